/*
 * Answers a layout's questions about its device from the shown widget, multiplying only the four
 * resolution metrics by the scale.
 */
#include "platform/ScaledMetrics.h"

#include <QWidget>
#include <cmath>

namespace solvane {

int TScaledMetrics::metric(PaintDeviceMetric metric) const {
  // Whole numbers only: 96 at 1.25 gives 120, while 96 at 1.01 rounds to 97.
  auto scaled = [this](int dpi) { return static_cast<int>(std::lround(dpi * scale_)); };
  switch (metric) {
    case PdmDpiX:
      return scaled(shown_.logicalDpiX());
    case PdmDpiY:
      return scaled(shown_.logicalDpiY());
    case PdmPhysicalDpiX:
      return scaled(shown_.physicalDpiX());
    case PdmPhysicalDpiY:
      return scaled(shown_.physicalDpiY());
    case PdmWidth:
      return shown_.width();
    case PdmHeight:
      return shown_.height();
    case PdmWidthMM:
      return shown_.widthMM();
    case PdmHeightMM:
      return shown_.heightMM();
    case PdmNumColors:
      return shown_.colorCount();
    case PdmDepth:
      return shown_.depth();
    case PdmDevicePixelRatio:
      return static_cast<int>(shown_.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
      // Fixed point, which keeps the fraction the plain ratio above drops: 1.5 becomes 1.5 times
      // Qt's factor, not 1.
      return static_cast<int>(shown_.devicePixelRatio() * devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace solvane
