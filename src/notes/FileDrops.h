#pragma once
// Files dropped on the main window, wherever they land: on the window's
// frame or on one of its pages, which would otherwise take a file's
// address as text to insert.

#include <QObject>
#include <QStringList>
#include <functional>

namespace solvane {

class TFileDrops : public QObject {
 public:
  // `onDrop` receives the local paths of a drop, in the order dropped.
  TFileDrops(QObject* owner, std::function<void(const QStringList&)> onDrop);

  // Takes the file drops meant for `target` (a widget that accepts drops).
  void Watch(QObject* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QStringList&)> onDrop_;
};

}  // namespace solvane
