#pragma once
// A stand-in for a widget that a text layout measures against: the same as
// the widget, but with more (or fewer) pixels to the inch. A document laid
// out against it is shown larger without a size in it changing: its fonts,
// margins and indents are turned into pixels at the stand-in's resolution.

#include <QPaintDevice>

class QWidget;

namespace solvane {

class TScaledMetrics : public QPaintDevice {
 public:
  TScaledMetrics(const QWidget& shown, double scale) : shown_(shown), scale_(scale) {}
  double Scale() const { return scale_; }
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  const QWidget& shown_;
  double scale_;
};

}  // namespace solvane
