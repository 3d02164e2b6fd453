// The moves from place to place as the history sees them: the place each
// leaves, and the place of the history shown as a jump shows it.

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "view/NavigationHistory.h"
#include "view/PlaceHeading.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::HookHistory() {
  History->Here = [this] { return PlaceShown(); };
  History->OnPlaceChosen = [this](const RActiveVerse& place) {
    ActiveVerse = place;
    OpenActiveVerse();
  };
}

// The page's mark is on the verse last clicked or jumped to, and a move
// may already have changed ActiveVerse when it asks.
RActiveVerse TMainForm::PlaceShown() const {
  RActiveVerse place = PlaceHeading->Chapter();
  int start = 0, end = 0;
  RichEditBible->GetSel(start, end);
  if (const TVerseStart* verse = RichEditBible->VerseHolding(start))
    place.Verse = static_cast<uint8_t>(verse->Verse);
  return place;
}

void TMainForm::RecordMove(const RActiveVerse& left) { History->Record(left, ActiveVerse); }

}  // namespace solvane
