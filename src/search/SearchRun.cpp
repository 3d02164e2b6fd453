// The Search command: the dialog, then the search of the current module
// with its progress on the status bar, and the results on the Search page.

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/Shelf.h"
#include "library/pages/RtfDocument.h"
#include "library/search/SearchPage.h"
#include "platform/QtText.h"
#include "search/PacedStatus.h"
#include "search/SearchForm.h"
#include "view/PageCursor.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// The hourglass over a control while a command runs, however it ends.
class TBusyCursor {
 public:
  explicit TBusyCursor(QWidget* widget) : widget_(widget), before_(widget->cursor()) {
    widget_->setCursor(Qt::WaitCursor);
  }
  ~TBusyCursor() { widget_->setCursor(before_); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  QWidget* widget_;
  QCursor before_;
};

}  // namespace

void TMainForm::ToolButtonSearchClick() {
  if (Shelf->Count() == 0) return;
  TSearchForm& form = *Windows.SearchForm;
  // Text is Unicode here: the edit needs the module's face, not its charset.
  QFont font = form.Edit->font();
  font.setFamily(ToQString(CurrentModuleFont().Name));
  form.Edit->setFont(font);
  if (Dialogs().RunModal(form) == QDialog::Accepted) RunSearch(form.Edit->text());
}

void TMainForm::RunSearch(const QString& query) {
  StatusPanels[2]->clear();
  TPacedStatus status(*StatusPanels[2]);
  TSearchPage page;
  {
    TBusyCursor busy(ActiveRichEdit()->viewport());
    // The search holds the event loop; only the status panel shows it going on.
    page = BuildSearchPage(ToUtf16View(query), Windows.SearchForm->Options(), [&](int count) {
      if (status.Due()) status.Show(ToQString(SearchStatusText(count)));
    });
    status.Show(ToQString(page.StatusText));
    // Shown first, the page has its size when its document comes, which is
    // then laid out once, at that size; a page refused leaves the reader
    // where they were.
    int before = PageControl->currentIndex();
    ShowPage(kSearchPage);
    try {
      RichEditSearch->ShowSearchPage(
          page,
          QString("The results of the search in %1").arg(QString::fromStdString(BiblePath())));
    } catch (const ETooLargeToShow&) {
      ShowPage(before);
      throw;
    }
    SearchCursor->Mark(0);
  }
  RichEditSearch->setFocus();
  RichEditSearch->HideCaret();
}

}  // namespace solvane
