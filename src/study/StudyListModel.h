#pragma once
// The Study page's list as a model: the rows are the library's
// (library/study/StudyRows), the model only names the columns and turns the
// rows the filter lets through into text as the view asks for them, so a
// list of any length costs only the rows on screen.

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "library/study/StudyRows.h"

namespace solvane {

// The words the list shows, in the interface language.
struct TStudyListTexts {
  std::array<QString, 5> Headers;                          // by column
  std::array<QString, 3> Kinds;                            // bookmark, highlight, note
  std::array<QString, kHighlightColourCount + 1> Colours;  // by colour, None first
};

class TStudyListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn { kReference, kKind, kText, kFolder, kDate, kColumnCount };

  explicit TStudyListModel(QObject* parent);

  void SetTexts(const TStudyListTexts& texts);
  void Load(std::vector<TStudyEntry> entries);
  // Shows the rows `filter` lets through, in `order`.
  void Show(const TStudyFilter& filter, TStudyOrder order);
  const TStudyEntry& EntryAt(int row) const { return rows_.Row(shown_[row]).Entry; }
  // The row that shows the entry; -1 when the filter hides it or it is gone.
  int RowOf(TStudyKind kind, int64_t id) const;
  int Total() const { return rows_.Count(); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString Text(const TStudyRow& row, int column) const;

  TStudyRows rows_;
  std::vector<int> shown_;  // indices of rows_
  TStudyListTexts texts_;
};

}  // namespace solvane
