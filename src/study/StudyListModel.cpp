/*
 * Holds the study entries in rows_ and a second vector, shown_, of indices into them, and serves
 * both to a view as a flat table. Row numbers from the view are positions in shown_ and pass
 * through it to reach an entry. Load replaces the entries and leaves shown_ empty, so the list
 * stays blank until Show fills it for a filter and an order.
 */
#include "study/StudyListModel.h"

#include <QColor>
#include <QDateTime>
#include <algorithm>

#include "platform/QtText.h"
#include "richtext/HighlightWash.h"

namespace solvane {

namespace {

// Without a line break find gives npos and substr takes the whole text. Trimming also drops the
// carriage return of a CRLF ending: "Grace\r\nmore" becomes "Grace".
QString FirstLine(const std::string& text) {
  return QString::fromStdString(text.substr(0, text.find('\n'))).trimmed();
}

}  // namespace

TStudyListModel::TStudyListModel(QObject* parent) : QAbstractTableModel(parent) {}

void TStudyListModel::SetTexts(const TStudyListTexts& texts) {
  texts_ = texts;
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
  // An empty list has no last row: rowCount() - 1 would be -1, which makes no valid index.
  if (!shown_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

void TStudyListModel::Load(std::vector<TStudyEntry> entries) {
  beginResetModel();
  // The old indices belong to the rows about to be replaced.
  shown_.clear();
  rows_.Load(std::move(entries));
  endResetModel();
}

void TStudyListModel::Show(const TStudyFilter& filter, TStudyOrder order) {
  beginResetModel();
  shown_ = rows_.Shown(filter, order);
  endResetModel();
}

int TStudyListModel::RowOf(TStudyKind kind, int64_t id) const {
  auto found = std::ranges::find_if(shown_, [&](int row) {
    const TStudyEntry& entry = rows_.Row(row).Entry;
    return entry.Kind == kind && entry.Id == id;
  });
  return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

// A valid parent is a cell, and the cells of a table have no children.
int TStudyListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TStudyListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString TStudyListModel::Text(const TStudyRow& row, int column) const {
  const TStudyEntry& entry = row.Entry;
  switch (column) {
    case kReference:
      return ToQString(StudyReference(row.Entry));
    case kKind:
      // Kind values count from 1 and the array from 0, so kind 1 reads Kinds[0].
      return texts_.Kinds[static_cast<int>(entry.Kind) - 1];
    case kText:
      if (entry.Kind == TStudyKind::Highlight)
        return texts_.Colours[static_cast<int>(entry.Colour)];
      return FirstLine(entry.Kind == TStudyKind::Note ? entry.Plain : entry.Label);
    case kFolder:
      return QString::fromStdString(entry.Folder);
    default:
      // The same date in either language and on every system.
      return QDateTime::fromSecsSinceEpoch(entry.Changed).toString("yyyy-MM-dd");
  }
}

QVariant TStudyListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TStudyRow& row = rows_.Row(shown_[index.row()]);
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return Text(row, index.column());
  bool swatch = index.column() == kText && row.Entry.Kind == TStudyKind::Highlight;
  if (role == Qt::DecorationRole && swatch) return ToQColor(HighlightHue(row.Entry.Colour));
  return {};
}

QVariant TStudyListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumnCount)
    return {};
  return texts_.Headers[section];
}

}  // namespace solvane
