// The Encoding menu of systems without a wide window interface: the
// character set of the current module's text, one item per set.

#include <QAction>
#include <QMenu>

#include "app/MainForm.h"
#include "library/Charsets.h"
#include "library/Shelf.h"
#include "library/Titles.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"

namespace solvane {

void TMainForm::BuildEncodingMenu() {
  miCharset->clear();
  if (Shelf->Count() == 0) return;
  for (const TEncodingRow& row : EncodingTable) {
    QAction* item = miCharset->addAction(ToQString(row.Name));
    item->setObjectName("CharsetItem" + QString::number(row.Charset));
    item->setData(row.Charset);
    item->setCheckable(true);
    item->setChecked(row.Charset == CurrentBibleRecord().Charset);
    connect(item, &QAction::triggered, this, Guarded([this, item] { EncodingItemClick(item); }));
  }
}

void TMainForm::EncodingItemClick(QAction* item) {
  RBible& bible = CurrentBibleRecord();
  bible.Charset = static_cast<uint8_t>(item->data().toInt());
  for (QAction* other : miCharset->actions()) other->setChecked(false);
  item->setChecked(true);
  RenderInPlace([this, &bible] {
    // National titles are decoded in the module's code page.
    if (!UnicodePlatform && !bible.DefaultTitles) {
      LoadNationalTitles();
      PanelLeft->FillBookList();
    }
  });
}

}  // namespace solvane
