#pragma once
// Zoom of the reading pages (Bible, Search, Compare): Ctrl+plus, Ctrl+minus,
// Ctrl+0 and Ctrl with the wheel show them larger or smaller in steps, from
// half to four times, at the same place. Only the view changes: the pages'
// documents, and what is copied, saved and printed of them, keep their sizes.

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace solvane {

class ETooLargeToShow;
class TSuperRichEdit;

// What the status bar tells of a level at which a page would not fit.
QString ZoomRefusedText(int percent, const ETooLargeToShow& refusal);

class TZoom : public QObject {
  Q_OBJECT

 public:
  // The actions' shortcuts work anywhere in `window`.
  explicit TZoom(QWidget* window);
  // The pages zoomed, and those that Ctrl with the wheel zooms.
  void Attach(std::vector<TSuperRichEdit*> pages);

  QMenu* Menu;  // the three actions, for the window's menu
  QAction* ZoomInCmd;
  QAction* ZoomOutCmd;
  QAction* ZoomResetCmd;

  void ApplyLanguage();
  int Percent() const { return percent_; }
  // Shows the pages at the level nearest `percent` (ZoomLevelNear).
  void ZoomTo(int percent);
  void Step(int steps);

 signals:
  void Zoomed(const QString& message);  // the level reached, for the status bar
  // A level at which a page would not fit: the pages stay as they were.
  void Refused(const QString& message);

 private:
  std::vector<TSuperRichEdit*> pages_;
  int percent_;
};

}  // namespace solvane
