// The notes document and its file commands: New, Open, Save and Save As,
// the question about unsaved notes before anything replaces them,
// a dropped file and the file named on the command line.

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QShowEvent>
#include <utility>

#include "app/MainForm.h"
#include "notes/FileDrops.h"
#include "platform/Application.h"
#include "view/LeftPanel.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

const QString kUntitled = QStringLiteral("Untitled");

// Only a name that already ends in the extension, in any letter case, is
// left as chosen.
QString WithRtfExtension(const QString& path) {
  return path.endsWith(".rtf", Qt::CaseInsensitive) ? path : path + ".rtf";
}

}  // namespace

void TMainForm::HookNotesFile() {
  connect(FileNewCmd, &QAction::triggered, this, Guarded([this] { FileNew(); }));
  connect(FileOpenCmd, &QAction::triggered, this, Guarded([this] { FileOpen(); }));
  connect(FileSaveCmd, &QAction::triggered, this, Guarded([this] { FileSave(); }));
  connect(FileSaveAsCmd, &QAction::triggered, this, Guarded([this] { FileSaveAs(); }));
  RichEditNotes->OnChange = [this] { ShowNotesModified(); };
  auto* drops =
      new TFileDrops(this, Guarded([this](const QStringList& files) { FilesDropped(files); }));
  drops->Watch(this);
  for (TSuperRichEdit* edit : {RichEditBible, RichEditSearch, RichEditCompare, RichEditNotes})
    drops->Watch(edit->viewport());
}

// Notes the user asked to keep are never dropped: when the save does not
// happen, the operation that asked stops, silently for a cancelled choice
// of file, with the failure's message for a failed write.
void TMainForm::AskSaveNotes() {
  if (!RichEditNotes->Modified()) return;
  ShowPage(kNotesPage);
  switch (Dialogs().AskYesNoCancel(this, QString("Save changes to %1?").arg(NotesFileName))) {
    case TAnswer::Cancel:
      throw EAbort();
    case TAnswer::Yes:
      FileSave();
      if (RichEditNotes->Modified()) throw EAbort();
      return;
    case TAnswer::No:
      return;
  }
}

void TMainForm::FileNew() {
  AskSaveNotes();
  ShowPage(kNotesPage);
  RichEditNotes->clear();
  BindNotes(kUntitled);
}

void TMainForm::LoadNotesFile(const QString& path) {
  ShowPage(kNotesPage);
  RichEditNotes->LoadFromFile(path);
  RichEditNotes->setFocus();
  BindNotes(path);
}

void TMainForm::FileOpen() {
  AskSaveNotes();
  std::optional<QString> chosen = Dialogs().ChooseFileToOpen(this, OpenDialog);
  if (!chosen) return;
  OpenDialog.FileName = *chosen;
  LoadNotesFile(*chosen);
  RichEditNotes->setReadOnly(false);
  ShowNotesFile(*chosen);
}

void TMainForm::FileSave() {
  if (!RichEditNotes->Modified()) return;
  ShowPage(kNotesPage);
  if (NotesFileName == kUntitled) {
    FileSaveAs();
    return;
  }
  RichEditNotes->SaveToFile(NotesFileName);
  BindNotes(NotesFileName);
}

void TMainForm::FileSaveAs() {
  std::optional<QString> chosen = Dialogs().ChooseFileToSave(this, SaveDialog);
  if (!chosen) return;
  QString path = WithRtfExtension(*chosen);
  SaveDialog.FileName = path;
  if (QFileInfo::exists(path) &&
      Dialogs().AskYesNoCancel(this, QString("OK to overwrite %1").arg(path)) != TAnswer::Yes)
    return;
  RichEditNotes->SaveToFile(path);
  BindNotes(path);
  ShowNotesFile(path);
}

// A failed save keeps the window open and says why, so that the notes are
// not lost without the user knowing.
void TMainForm::FormCloseQuery(bool& canClose) {
  bool asked = false;
  RunHandler([&] {
    AskSaveNotes();
    asked = true;
  });
  if (!asked) canClose = false;
}

void TMainForm::FilesDropped(const QStringList& files) {
  if (files.isEmpty() || files.first().isEmpty()) return;
  AskSaveNotes();
  LoadNotesFile(files.first());
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

// The command line is read once: showing the window again opens nothing.
void TMainForm::FormShow() {
  setAcceptDrops(true);
  ShowNotesModified();
  PanelLeft->FocusBookList();
  QStringList arguments = std::exchange(CommandLine, {});
  if (!arguments.isEmpty() && QFileInfo(arguments.first()).isFile())
    LoadNotesFile(arguments.first());
}

void TMainForm::BindNotes(const QString& path) {
  NotesFileName = path;
  RichEditNotes->SetModified(false);
  ShowNotesModified();
}

void TMainForm::ShowNotesFile(const QString& path) {
  StatusPanels[3]->setText(" " + QFileInfo(path).fileName());
}

}  // namespace solvane
