#pragma once
// The Study page: every bookmark, highlight and note in one list, sorted
// newest first or in Bible order and filtered as the reader types; an entry
// opens its verse, Delete removes it and Undo puts it back while the page
// stays open; the study data goes out as RTF or JSON and comes in as JSON.
// The store is the window's (opened with the Bible page's commands); the
// page lists nothing and offers nothing without one.

#include <QWidget>
#include <vector>

#include "library/ActiveVerse.h"
#include "library/study/StudyStore.h"
#include "platform/Dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace solvane {

class TStudyListModel;

class TStudyPage : public QWidget {
  Q_OBJECT

 public:
  explicit TStudyPage(QWidget* parent);

  void SetStore(TStudyStore* store);
  void ApplyLanguage();
  // Reads the store again, keeping the filter and the entry chosen.
  void Refresh();
  bool CanUndo() const { return !removed_.empty(); }
  // Puts back the entry removed last.
  void Undo();

 signals:
  // A click or Enter on an entry: its first verse.
  void VerseChosen(RActiveVerse place);
  // Delete, Undo or an import changed what the store keeps.
  void StoreChanged();
  void UndoChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  QWidget* NewFilterRows();
  QWidget* NewToolRow();
  void HookControls();
  void ShowFolders(const std::vector<std::string>& folders);
  void ApplyFilter();
  void ChooseRow(int row);
  void OpenCurrent();
  void DeleteCurrent();
  void Changed();
  void Export(bool json);
  void Import();

  TStudyStore* store_ = nullptr;
  TStudyListModel* model_;
  std::vector<TStudyRecord> removed_;  // the undo stack, last removed last
  TFileDialogSetup exportSetup_;
  TFileDialogSetup importSetup_;

  QLabel* LabelStudyFind;
  QLineEdit* EditStudyFind;
  QLabel* LabelStudyFolder;
  QComboBox* ComboBoxStudyFolder;
  QLabel* LabelStudyColour;
  QComboBox* ComboBoxStudyColour;
  QLabel* LabelStudyOrder;
  QComboBox* ComboBoxStudyOrder;
  QPushButton* ButtonStudyDelete;
  QPushButton* ButtonStudyUndo;
  QLabel* LabelStudyExport;
  QPushButton* ButtonStudyExportRtf;
  QPushButton* ButtonStudyExportJson;
  QPushButton* ButtonStudyImport;
  QTreeView* ListStudy;
};

}  // namespace solvane
