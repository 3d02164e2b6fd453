#include "notes/NotesZoom.h"

#include "library/ZoomLevels.h"
#include "platform/FormControls.h"
#include "view/SuperRichEdit.h"
#include "view/Zoom.h"

namespace solvane {

TNotesZoom::TNotesZoom(TSuperRichEdit& notes)
    : QObject(&notes), notes_(notes), percent_(kZoomNormal) {
  notes_.OnZoomWheel = [this](int steps) { Step(steps); };
}

// The text at the top of the view stays there; the caret and the selection
// stay where they are, as the document is the same.
void TNotesZoom::Step(int steps) {
  int level = ZoomStepped(percent_, steps);
  if (level == percent_) return;
  TSuperRichEdit::TScrollPlace top = notes_.ParagraphAtTop();
  try {
    notes_.SetViewScale(level / 100.0);
  } catch (const ETooLargeToShow& refusal) {
    emit Refused(ZoomRefusedText(level, refusal));
    return;
  }
  notes_.ScrollParagraphTo(top);
  percent_ = level;
  emit Zoomed(Pick("Notes zoom %1%", "Масштаб заметок %1%").arg(level));
}

}  // namespace solvane
