#pragma once
// The heading above the Bible page: the book and chapter the page shows, in
// the module's own titles ("John 3", "От Иоанна 3"), read by screen readers
// as the page's place.

#include <QLabel>

#include "library/ActiveVerse.h"

namespace solvane {

class TPlaceHeading : public QLabel {
  Q_OBJECT

 public:
  explicit TPlaceHeading(QWidget* parent);

  // Empty for no book.
  void ShowChapter(const RActiveVerse& place);
  // The chapter last shown, with the verse it was shown at.
  const RActiveVerse& Chapter() const { return chapter_; }

 private:
  RActiveVerse chapter_;
};

}  // namespace solvane
