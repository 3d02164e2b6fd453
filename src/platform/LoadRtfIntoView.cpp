#include "platform/LoadRtfIntoView.h"

#include <limits>

namespace solvane {

void LoadRtfIntoView(const TMemoryStream& stream, TRichEditBase& view) {
  view.SetMaxLength(static_cast<int>(std::min<size_t>(stream.size(), std::numeric_limits<int>::max())));
  view.LoadFromStream(stream);
  view.ScrollToTop();
}

}  // namespace solvane
