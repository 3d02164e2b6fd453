#include "view/ReadableWidth.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <unordered_map>

#include "library/ProfileFile.h"
#include "platform/FormControls.h"
#include "richtext/PageCapacity.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// Letters of ordinary text, the space among them: their mean advance is
// close to that of running text in Latin, Cyrillic and Greek faces alike,
// where a font's own average width (OS/2) of a serif face is a third wider.
const QString kSampleText = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
// Of the sample's mean advance: lines of running text then hold 85 to 95
// characters.
constexpr double kColumnCharacters = 85;
// The text read to find the font the page is written in.
constexpr int kSampledCharacters = 4000;

// The font that most of the page's first few thousand characters are shown
// in: the body text, not the verse numbers or the headings.
QFont BodyFont(const QTextDocument& document) {
  struct TUse {
    QFont Font;
    int Characters = 0;
  };
  std::unordered_map<QString, TUse> uses;
  int seen = 0;
  for (QTextBlock block = document.begin(); block.isValid() && seen < kSampledCharacters;
       block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      QTextFragment fragment = piece.fragment();
      QFont font = fragment.charFormat().font().resolve(document.defaultFont());
      TUse& use = uses[font.key()];
      use.Font = font;
      use.Characters += fragment.length();
      seen += fragment.length();
    }
  }
  QFont body = document.defaultFont();
  int most = 0;
  for (const auto& [key, use] : uses) {
    if (use.Characters <= most) continue;
    body = use.Font;
    most = use.Characters;
  }
  return body;
}

}  // namespace

int ReadableColumnWidth(const QTextDocument& document) {
  QFontMetricsF metrics(BodyFont(document));
  double advance = metrics.horizontalAdvance(kSampleText) / kSampleText.size();
  return std::max(kNarrowestPageText, qRound(advance * kColumnCharacters));
}

TReadableWidth::TReadableWidth(QMenu& tools, QObject* parent) : QObject(parent) {
  miReadableWidth = tools.addAction(QString());
  miReadableWidth->setObjectName("miReadableWidth");
  miReadableWidth->setCheckable(true);
  miReadableWidth->setChecked(true);
  connect(miReadableWidth, &QAction::toggled, this, &TReadableWidth::SetOn);
}

void TReadableWidth::Attach(std::vector<TSuperRichEdit*> pages) {
  pages_ = std::move(pages);
  for (TSuperRichEdit* page : pages_) ApplyTo(*page);
}

void TReadableWidth::ApplyLanguage() {
  miReadableWidth->setText(Pick("&Readable Line Length", "&Удобная длина строки"));
}

bool TReadableWidth::On() const { return miReadableWidth->isChecked(); }

void TReadableWidth::SetOn(bool on) {
  // The item's own signal calls here again when the setting turns it.
  if (miReadableWidth->isChecked() != on) return miReadableWidth->setChecked(on);
  for (TSuperRichEdit* page : pages_) {
    TSuperRichEdit::TScrollPlace top = page->ParagraphAtTop();
    ApplyTo(*page);
    page->ScrollParagraphTo(top);
  }
}

void TReadableWidth::ApplyTo(TSuperRichEdit& page) const {
  page.SetTextColumn(On() ? TRichEditBase::TColumnWidth(ReadableColumnWidth) : nullptr);
}

void TReadableWidth::Load(const TProfileFile& file, std::string_view section) {
  SetOn(file.ReadBool(section, "ReadableWidth", true));
}

void TReadableWidth::Save(TProfileFile& file, std::string_view section) const {
  file.WriteBool(section, "ReadableWidth", On());
}

}  // namespace solvane
