// The Study page's files: what the folder box chooses (a folder, or
// everything) written as RTF for a word processor or as JSON, and a JSON
// file merged into the store.

#include <QComboBox>
#include <QDateTime>
#include <QFile>

#include "library/AtomicFile.h"
#include "library/TextFile.h"
#include "platform/FormControls.h"
#include "study/StudyPage.h"
#include "studyfiles/StudyJson.h"
#include "studyfiles/StudyRtf.h"

namespace solvane {

namespace {

const char* const kJsonFilter = "JSON Files (*.JSON)|*.JSON";
const char* const kRtfFilter = "Rich Text Files (*.RTF)|*.RTF";

std::string FilePath(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

void TStudyPage::Export(bool json) {
  if (!store_) return;
  exportSetup_.Filter = json ? kJsonFilter : kRtfFilter;
  std::optional<QString> file = Dialogs().ChooseFileToSave(this, exportSetup_);
  if (!file) return;
  exportSetup_.FileName = *file;
  std::optional<std::string> folder;
  if (ComboBoxStudyFolder->currentIndex() > 0)
    folder = ComboBoxStudyFolder->currentData().toString().toStdString();
  std::vector<TStudyRecord> records = store_->Records(folder);
  WriteFileAtomically(FilePath(*file), json ? StudyToJson(records) : StudyToRtf(records));
}

// A file that refuses to be read adds nothing: the reader takes it whole or
// not at all, and the store merges it in one transaction.
void TStudyPage::Import() {
  if (!store_) return;
  importSetup_.Filter = kJsonFilter;
  std::optional<QString> file = Dialogs().ChooseFileToOpen(this, importSetup_);
  if (!file) return;
  importSetup_.FileName = *file;
  TFileBytes bytes;
  if (!ReadFileBytes(FilePath(*file), bytes))
    throw EStudyError(PickLang("The file cannot be read.", "Файл не удаётся прочитать.").data());
  int added = store_->Merge(StudyFromJson(bytes.View(), QDateTime::currentSecsSinceEpoch()));
  Changed();
  Dialogs().ShowMessage(this, Pick("Entries added: %1.", "Добавлено записей: %1.").arg(added));
}

}  // namespace solvane
