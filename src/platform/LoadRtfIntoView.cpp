/*
 * Shows a stream from its top; on a refusal it empties the view and rethrows the error with `what`
 * named.
 */
#include "platform/LoadRtfIntoView.h"

#include <limits>

namespace solvane {

void LoadRtfIntoView(const TMemoryStream& stream, TRichEditBase& view, const QString& what) {
  // Capped, as a larger size would not fit an int.
  view.SetMaxLength(static_cast<int>(std::min<size_t>(stream.size(), std::numeric_limits<int>::max())));
  try {
    view.LoadFromStream(stream);
  } catch (const ETooLargeToShow& refusal) {
    view.clear();
    throw refusal.Naming(what);
  }
  view.ScrollToTop();
}

}  // namespace solvane
