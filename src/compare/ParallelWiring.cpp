// The parallel view in the window: the verse it chooses becomes the active
// verse, which the Bible page follows; it builds its chapter again after
// each chapter the Bible page shows; the Compare tab shows the page chosen;
// its menu and its hint's link are the window's.

#include <QCursor>
#include <QMenu>
#include <QTabWidget>
#include <cstdint>

#include "app/MainForm.h"
#include "compare/ParallelView.h"
#include "library/ActiveVerse.h"
#include "platform/Application.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::HookParallelView() {
  connect(Parallel, &TParallelView::VerseChosen, this, Guarded([this](int verse) {
            ActiveVerse.Verse = static_cast<uint8_t>(verse);
            SelectVerseLine();
          }));
  connect(Parallel, &TParallelView::ChoiceChanged, this, Guarded([this] {
            if (PageControl->currentIndex() == kComparePage) ShowCompare(false);
            ActionList2Update();
          }));
  connect(Parallel, &TParallelView::OptionsAsked, this, Guarded([this] { ShowCompare(true); }));
  connect(Parallel, &TParallelView::MenuAsked, this, [this] { PopupMenu->popup(QCursor::pos()); });
  connect(RichEditBible, &TSuperRichEdit::BiblePageShown, Parallel, &TParallelView::ChapterShown);
}

}  // namespace solvane
