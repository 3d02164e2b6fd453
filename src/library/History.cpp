#include "library/History.h"

#include "library/Titles.h"
#include "library/Utf8.h"

namespace solvane {

namespace {

bool SamePlace(const RActiveVerse& a, const RActiveVerse& b) {
  return a.Book == b.Book && a.Chapter == b.Chapter && a.Verse == b.Verse;
}

}  // namespace

std::u16string PlaceName(const RActiveVerse& place) {
  std::string numbers = " " + std::to_string(place.Chapter);
  if (place.Verse != 0) numbers += ":" + std::to_string(place.Verse);
  return CurrentTitles()[place.Book] + DecodeUtf8(numbers);
}

// Before a book is shown there is no place to return to.
void THistory::Move(const RActiveVerse& left, const RActiveVerse& to) {
  if (left.Book == 0 || SamePlace(left, to)) return;
  forward_.clear();
  back_.push_front(left);
  if (back_.size() > kMaxPlaces) back_.pop_back();
}

RActiveVerse THistory::Back(const RActiveVerse& here, size_t steps) {
  return Step(back_, forward_, here, steps);
}

RActiveVerse THistory::Forward(const RActiveVerse& here, size_t steps) {
  return Step(forward_, back_, here, steps);
}

// Each place passed moves to the other side in turn, so the other side
// lists them nearest first as well. A page that shows no book is left
// without a trace.
RActiveVerse THistory::Step(std::deque<RActiveVerse>& from, std::deque<RActiveVerse>& to,
                            const RActiveVerse& here, size_t steps) {
  if (steps == 0 || steps > from.size()) return here;
  RActiveVerse place = here;
  for (size_t step = 0; step < steps; ++step) {
    if (place.Book != 0) to.push_front(place);
    place = from.front();
    from.pop_front();
  }
  return place;
}

}  // namespace solvane
