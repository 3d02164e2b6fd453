/*
 * A bold label, two points larger than its default font, that names a chapter and remembers the
 * place given.
 */
#include "view/PlaceHeading.h"

#include "library/History.h"
#include "platform/QtText.h"

namespace solvane {

TPlaceHeading::TPlaceHeading(QWidget* parent) : QLabel(parent) {
  setObjectName("PlaceHeading");
  QFont heading = font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 2);
  setFont(heading);
  setContentsMargins(6, 3, 6, 3);
  setTextFormat(Qt::PlainText);
}

void TPlaceHeading::ShowChapter(const RActiveVerse& place) {
  chapter_ = place;
  // Verse 0 keeps the verse out of the name; chapter_ still holds it.
  QString name = place.Book == 0 ? QString() : ToQString(PlaceName({place.Book, place.Chapter, 0}));
  setText(name);
  setAccessibleName(name);
}

}  // namespace solvane
