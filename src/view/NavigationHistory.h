#pragma once
// Back and forward through the places read in this run: two tool bar
// buttons whose drop-down lists name the places, Alt+Left and Alt+Right,
// and the mouse's back and forward buttons anywhere in the window. It keeps
// the history; the window tells it of each move and shows the place it
// asks for.

#include <QObject>
#include <functional>

#include "library/History.h"

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace solvane {

class TNavigationHistory : public QObject {
  Q_OBJECT

 public:
  // The buttons go at the end of `bar`; the actions and the mouse buttons
  // work in the whole `window`.
  TNavigationHistory(QToolBar* bar, QWidget* window);

  void ApplyLanguage();

  // The place the window shows, which a move through the history leaves.
  std::function<RActiveVerse()> Here;
  // Shows a place of the history; the window records nothing for it.
  std::function<void(const RActiveVerse&)> OnPlaceChosen;

  void Record(const RActiveVerse& left, const RActiveVerse& to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* NewHistoryButton(QToolBar* bar, const char* name, QAction* action);
  void ListPlaces(QMenu* menu, bool back);
  void GoBack(size_t steps = 1);
  void GoForward(size_t steps = 1);
  void Go(const RActiveVerse& place);
  void EnableButtons();

  QWidget* window_;
  THistory history_;
  QAction* BackCmd;
  QAction* ForwardCmd;
  QToolButton* ToolButtonBack;
  QToolButton* ToolButtonForward;
};

}  // namespace solvane
