#pragma once
// Changes a list as the program does, not the user: no selection signal
// reaches the list's handlers.

#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>

namespace solvane {

inline void SelectRowQuietly(QListWidget& list, int row) {
  QSignalBlocker blocker(list);
  list.setCurrentRow(row);
}

// Replaces the items in one batch and selects the first.
inline void SetListItems(QListWidget& list, const QStringList& items) {
  QSignalBlocker blocker(list);
  list.clear();
  list.addItems(items);
  list.setCurrentRow(0);
}

}  // namespace solvane
