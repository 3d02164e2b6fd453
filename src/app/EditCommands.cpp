// The clipboard and undo commands of the Edit menu, the tool bar and the
// pop-up menu. They work on the page showing: the view pages allow copying
// only, the Notes page everything.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "app/MainForm.h"
#include "compare/ParallelView.h"
#include "platform/Application.h"
#include "study/StudyPage.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// A page's own keys for the edit commands run the commands instead, so that
// a key does only what its command allows: a read-only page would copy the
// one character a click selects, which Copy refuses.
class TEditKeys : public QObject {
 public:
  using TKeys = std::vector<std::pair<QKeySequence::StandardKey, QAction*>>;
  TEditKeys(QObject* parent, TKeys keys) : QObject(parent), keys_(std::move(keys)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    for (const auto& [key, command] : keys_) {
      if (!static_cast<QKeyEvent*>(event)->matches(key)) continue;
      if (command->isEnabled()) command->trigger();
      return true;
    }
    return false;
  }

 private:
  TKeys keys_;
};

}  // namespace

// The Study page's undo brings back the entry it removed last.
void TMainForm::EditUndo() {
  if (PageControl->currentIndex() == kStudyPage) StudyPage->Undo();
  else ActiveRichEdit()->undo();
}

// A cut made of its two steps, so that it is the same on every page.
void TMainForm::EditCut() {
  ActiveRichEdit()->copy();
  ActiveRichEdit()->ClearSelection();
}

void TMainForm::EditCopy() { ActiveRichEdit()->copy(); }

void TMainForm::EditPaste() { ActiveRichEdit()->paste(); }

void TMainForm::EditDelCmdExecute() { ActiveRichEdit()->ClearSelection(); }

void TMainForm::miSelectAllClick() {
  ActiveRichEdit()->SelectAllText();
  ActiveRichEdit()->setFocus();
}

// A click on the Bible page selects the verse's first character to mark the
// active verse: that is enough for Copy Special, but not worth a Copy.
void TMainForm::ActionList2Update() {
  int page = PageControl->currentIndex();
  // The Study page has no text of its own to copy: the Bible page's is hidden.
  int length = page == kStudyPage ? 0 : ActiveRichEdit()->SelLength();
  bool copy = length >= (page == kBiblePage ? 2 : 1);
  bool notes = page == kNotesPage;
  EditCopyCmd->setEnabled(copy);
  SpecialCmd->setEnabled((page == kBiblePage && length >= 1) ||
                         (page == kComparePage && Parallel->WholeChapter()));
  EditCutCmd->setEnabled(notes && copy);
  EditDelCmd->setEnabled(notes && copy);
  EditUndoCmd->setEnabled(page == kStudyPage ? StudyPage->CanUndo()
                                             : notes && RichEditNotes->CanUndo());
  EditPasteCmd->setEnabled(notes && RichEditNotes->CanPasteAny());
  // They would act on the Bible page hidden behind the Study page.
  miSelectAll->setEnabled(page != kStudyPage);
  FilePrintCmd->setEnabled(page != kStudyPage);
}

// The enabled states follow every change that can alter them: the page, a
// page's selection, the notes' undo history and the clipboard.
void TMainForm::HookEditCommands() {
  auto update = Guarded([this] { ActionList2Update(); });
  connect(EditUndoCmd, &QAction::triggered, this, Guarded([this] { EditUndo(); }));
  connect(EditCutCmd, &QAction::triggered, this, Guarded([this] { EditCut(); }));
  connect(EditCopyCmd, &QAction::triggered, this, Guarded([this] { EditCopy(); }));
  connect(EditPasteCmd, &QAction::triggered, this, Guarded([this] { EditPaste(); }));
  connect(EditDelCmd, &QAction::triggered, this, Guarded([this] { EditDelCmdExecute(); }));
  connect(miSelectAll, &QAction::triggered, this, Guarded([this] { miSelectAllClick(); }));
  connect(SpecialCmd, &QAction::triggered, this, Guarded([this] { SpecialCmdExecute(); }));
  connect(PageControl, &QTabWidget::currentChanged, this, update);
  auto* keys = new TEditKeys(this, {{QKeySequence::Undo, EditUndoCmd},
                                    {QKeySequence::Cut, EditCutCmd},
                                    {QKeySequence::Copy, EditCopyCmd},
                                    {QKeySequence::Paste, EditPasteCmd},
                                    {QKeySequence::SelectAll, miSelectAll}});
  for (TSuperRichEdit* edit :
       {RichEditBible, RichEditSearch, RichEditCompare, &Parallel->Page(), RichEditNotes}) {
    edit->installEventFilter(keys);
    // A new document's caret moves without a selection change.
    for (auto signal : {&QTextEdit::selectionChanged, &QTextEdit::cursorPositionChanged})
      connect(edit, signal, this, update);
    connect(edit, &QTextEdit::undoAvailable, this, update);
  }
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, update);
  ActionList2Update();
}

}  // namespace solvane
