/*
 * Lays a label with a link over the Compare page, as a child of its viewport, and passes a
 * followed link on as OptionsAsked. Update belongs after the page is rendered, because it places
 * the label by the height of the document loaded at that moment.
 */
#include "compare/CompareHint.h"

#include <QTextDocument>
#include <QTextEdit>

#include "library/pages/ComparePage.h"
#include "platform/FormControls.h"

namespace solvane {

TCompareHint::TCompareHint(QTextEdit* page) : QLabel(page->viewport()), Page(page) {
  setObjectName("CompareHint");
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QLabel::linkActivated, this, [this] { emit OptionsAsked(); });
  hide();
}

void TCompareHint::ApplyLanguage() {
  setText(
      Pick("No translation is marked for comparison. <a href=\"options\">Choose translations"
           "...</a>",
           "Для сравнения не отмечен ни один перевод. <a href=\"options\">Выбрать "
           "переводы...</a>"));
  adjustSize();
}

// Where the first translation would start: below the heading the page
// shows, at the document's left margin.
void TCompareHint::Update() {
  setVisible(!AnyModuleMarkedForCompare());
  // isHidden() tells only of an explicit hide; isVisible() would also be false while the page
  // itself is not shown, and the label would stay unplaced.
  if (isHidden()) return;
  const int margin = static_cast<int>(Page->document()->documentMargin());
  move(margin, static_cast<int>(Page->document()->size().height()));
  adjustSize();
}

}  // namespace solvane
