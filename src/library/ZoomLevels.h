#pragma once
// The sizes the reading pages are shown at, in percent of the sizes their
// documents give.

namespace solvane {

constexpr int kZoomNormal = 100;

// The level nearest `percent` of those offered, from half to four times; a
// value read from a settings file is taken so.
int ZoomLevelNear(int percent);

// The level `steps` levels above (below, when negative) the one nearest
// `percent`, held at the smallest and the largest.
int ZoomStepped(int percent, int steps);

}  // namespace solvane
