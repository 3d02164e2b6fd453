#pragma once
// Zoom of the notes: Ctrl with the wheel over them shows them larger or
// smaller, in the steps of the reading pages, for this run. Only the view
// changes (TRichEditBase::SetViewScale): the notes saved, copied and
// printed, the size box and the sizes the user sets keep their own values.
// The zoom keys stay the reading pages'.

#include <QObject>
#include <QString>

namespace solvane {

class TSuperRichEdit;

class TNotesZoom : public QObject {
  Q_OBJECT

 public:
  explicit TNotesZoom(TSuperRichEdit& notes);

  int Percent() const { return percent_; }
  void Step(int steps);

 signals:
  void Zoomed(const QString& message);   // the level reached, for the status bar
  void Refused(const QString& message);  // the notes would not fit at that level

 private:
  TSuperRichEdit& notes_;
  int percent_;
};

}  // namespace solvane
