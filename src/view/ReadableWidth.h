#pragma once
// Readable line length of the reading pages (Bible, Search, Compare): on a
// view wider than about ninety characters of the page's text the lines
// stop there, in a column with even margins left and right, as printed
// books and reading programs set them; narrower views are not changed. A
// checkable item of the Tools menu, on unless tools.ini says otherwise.
// The column follows the page's font at the size it is shown (zoom
// included) and the view's width; only the view changes, never the pages'
// documents.

#include <QObject>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QTextDocument;

namespace solvane {

class TProfileFile;
class TSuperRichEdit;

// The widest column, in pixels, that keeps the lines of `document` to a
// readable length: about ninety characters of the font most of its text is
// shown in, and never narrower than the narrowest page (kNarrowestPageText)
// the page capacity is measured on.
int ReadableColumnWidth(const QTextDocument& document);

class TReadableWidth : public QObject {
  Q_OBJECT

 public:
  // Adds the item at the end of `tools`.
  TReadableWidth(QMenu& tools, QObject* parent);
  // The pages the column applies to.
  void Attach(std::vector<TSuperRichEdit*> pages);

  void ApplyLanguage();

  // Key "ReadableWidth" of tools.ini, a flag; on when missing.
  void Load(const TProfileFile& file, std::string_view section);
  void Save(TProfileFile& file, std::string_view section) const;

  bool On() const;
  // Lays the pages out again with the paragraph at the top of each kept.
  void SetOn(bool on);

 private:
  void ApplyTo(TSuperRichEdit& page) const;

  QAction* miReadableWidth;
  std::vector<TSuperRichEdit*> pages_;
};

}  // namespace solvane
