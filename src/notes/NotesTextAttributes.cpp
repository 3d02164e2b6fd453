#include "notes/NotesTextAttributes.h"

namespace solvane {

TNotesTextAttributes::TNotesTextAttributes(TRichEditBase& notes)
    : notes_(notes), selected_(notes.SelLength() > 0) {}

TCharStyle TNotesTextAttributes::Style() const {
  return selected_ ? notes_.SelAttributes().Style : notes_.DefAttributes().Style;
}

void TNotesTextAttributes::SetStyle(TCharStyle style) {
  if (selected_) return notes_.SetSelStyle(style);
  TCharAttributes defaults = notes_.DefAttributes();
  defaults.Style = style;
  SetDefaults(defaults);
}

void TNotesTextAttributes::SetFace(const QString& face) {
  if (selected_) return notes_.SetSelFace(face);
  TCharAttributes defaults = notes_.DefAttributes();
  defaults.Face = face;
  SetDefaults(defaults);
}

void TNotesTextAttributes::SetSize(int points) {
  if (selected_) return notes_.SetSelSize(points);
  TCharAttributes defaults = notes_.DefAttributes();
  defaults.Size = points;
  SetDefaults(defaults);
}

// The defaults are how all the unformatted text shows and is saved, so a
// change to them is a change to the notes, as a change to a selection is.
void TNotesTextAttributes::SetDefaults(const TCharAttributes& defaults) {
  notes_.SetDefAttributes(defaults.Face, defaults.Size, defaults.Style);
  notes_.SetModified(true);
}

}  // namespace solvane
