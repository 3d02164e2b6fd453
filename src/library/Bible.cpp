/*
 * Resets records and keeps the shelf's owned ones; deleting a record shifts the index of those
 * behind it down by one.
 */
#include "library/Bible.h"

#include <stdexcept>

namespace solvane {

void ClearBible(RBible& bible) { bible = RBible(); }

int TShelfList::Add(std::unique_ptr<RBible> bible) {
  items_.push_back(std::move(bible));
  return Count() - 1;
}

RBible& TShelfList::Get(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("shelf index out of range");
  return *items_[static_cast<size_t>(index)];
}

void TShelfList::Delete(int index) {
  // Called for its range check alone, as erase makes none.
  Get(index);
  items_.erase(items_.begin() + index);
}

}  // namespace solvane
