#pragma once
// A top-level window's outer bounds, its frame included, as the desktop
// shows them and the settings keep them. Qt sizes a window without its
// frame, and the frame is known only once the window shows, since that is
// when a window manager frames it.

#include <QRect>

class QWidget;

namespace solvane {

// The outer bounds nearest those given that lie wholly in `area`: no larger
// than it, and moved into it. Any int is taken without overflow.
QRect FitIntoArea(int left, int top, int width, int height, const QRect& area);

// The outer bounds of a window that opens with no settings, on a screen of
// `screen` whose part that windows may take is `area`: the screen less 100
// pixels each way, as on the small screens the program was first made for,
// but never larger than the area nor wider than the reading pages read
// well, and centred in the area.
QRect FirstWindowFrame(const QSize& screen, const QRect& area);

// Gives the window the outer bounds `frame`: now, with the frame it has, and
// once more when its frame is first known, unless its size was set anew in
// between.
void SetFrameGeometry(QWidget& window, const QRect& frame);

}  // namespace solvane
