// The Study page in the window: an entry opens its verse as the go-to box
// does, on the Bible page; what the page removes, restores or imports is
// drawn on the Bible page at once; the Edit menu's Undo follows its undo.

#include "app/MainForm.h"
#include "platform/Application.h"
#include "study/StudyCommands.h"
#include "study/StudyPage.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::HookStudyPage() {
  StudyPage->SetStore(Study->Store());
  connect(StudyPage, &TStudyPage::VerseChosen, this, Guarded([this](RActiveVerse place) {
            ActiveVerse = place;
            ShowPage(kBiblePage);
            GotoActiveVerse();
            RichEditBible->setFocus();
          }));
  connect(StudyPage, &TStudyPage::StoreChanged, Study, Guarded([this] { Study->ShowChapter(); }));
  connect(StudyPage, &TStudyPage::UndoChanged, this, Guarded([this] { ActionList2Update(); }));
}

}  // namespace solvane
