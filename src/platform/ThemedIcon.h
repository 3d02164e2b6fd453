#pragma once
// The program's icons, drawn for the palette they are shown on. They are
// drawn in dark strokes for a light tool bar; on a dark one each colour of
// them that would fade into the bar is shown in a lighter shade of itself.
// Drawn from the SVG at the pixels asked for, so they stay crisp at any
// device pixel ratio.

#include <QIcon>

namespace solvane {

// The contrast an icon's colours keep against a dark bar. WCAG asks 3:1 of
// graphics; their strokes are thin, and the edges of a line drawn between
// pixels are paler than its colour, so the colour keeps the text figure.
constexpr double kIconContrast = 4.5;

// `:/icons/<name>.svg`.
QIcon ThemedIcon(const char* name);

}  // namespace solvane
