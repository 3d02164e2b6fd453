#pragma once
// What the program asks of the desktop it runs on.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace solvane {

// The user's language is Russian (any country).
bool SystemPrefersRussian();

// Every font family the screen offers, one entry per family, in the order
// of a sorted list (letter case aside).
void EnumFontNames(QStringList& list);
// A family as Qt names it, without the foundry it may add.
QString FaceOfFamily(const QString& family);

// The user's documents folder, or empty when it does not exist.
QString DocumentsFolder();

// Height of the primary screen in pixels.
int ScreenHeight();
int ScreenWidth();

// The part of the primary screen that windows may take.
QRect PrimaryScreenArea();

// The part of the screen at `point` that windows may take (without task
// bars and docks), or of the primary screen when no screen is there.
QRect AvailableScreenArea(QPoint point);

}  // namespace solvane
