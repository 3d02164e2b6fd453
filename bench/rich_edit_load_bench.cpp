// A Search page of 1,000 entries loaded into a shown rich text control and
// laid out, against the least a Qt program must do for the same content:
// insert it with a cursor into a fresh document inside one edit block, hand
// that to the control and lay it out.

#include <benchmark/benchmark.h>

#include <QTextCursor>
#include <QTextDocument>

#include "BenchApplication.h"
#include "RatioReport.h"
#include "SearchPage.h"
#include "ShownEdit.h"
#include "platform/LoadRtfIntoView.h"
#include "platform/RichEditBase.h"

namespace {

using namespace solvane;
using bench::LayOut;
using bench::Shown;

QTextCharFormat Coloured(const QColor& colour) {
  QTextCharFormat format;
  format.setFontFamilies({"Times New Roman"});
  format.setFontPointSize(12);
  format.setForeground(colour);
  return format;
}

void InsertSearchPage(QTextDocument& document) {
  const QTextCharFormat navy = Coloured(QColor(0, 0, 128));
  const QTextCharFormat black = Coloured(Qt::black);
  const QTextCharFormat red = Coloured(Qt::red);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (int entry = 0; entry < bench::kSearchPageEntries; ++entry) {
    bench::TSearchPageVerse verse = bench::SearchPageVerse(entry);
    if (entry > 0) cursor.insertBlock();
    cursor.insertText(QString::fromStdString(bench::SearchPageReference(entry)), navy);
    cursor.insertText(QString::fromStdString(" " + verse.Before), black);
    cursor.insertText(QString::fromStdString(verse.FirstMatch), red);
    cursor.insertText(QString::fromStdString(verse.Between), black);
    cursor.insertText(QString::fromStdString(verse.SecondMatch), red);
    cursor.insertText(QString::fromStdString(verse.After), black);
    cursor.insertBlock();
  }
  cursor.endEditBlock();
}

void CursorInsertsIntoFreshDocument(benchmark::State& state) {
  bench::ShowFreshDocuments(state, Shown<TRichEditBase>(), InsertSearchPage);
}
BENCHMARK(CursorInsertsIntoFreshDocument)->Unit(benchmark::kMillisecond);

void LoadRtfIntoShownControl(benchmark::State& state) {
  TRichEditBase& edit = Shown<TRichEditBase>();
  const std::string rtf = bench::SearchPageRtf();
  for (auto _ : state) {
    LoadRtfIntoView(rtf, edit, "A page");
    LayOut(edit);
  }
  state.counters["blocks"] = edit.document()->blockCount();
  state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(LoadRtfIntoShownControl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{bench::TimeRatio(results, "LoadRtfIntoShownControl",
                                                        "CursorInsertsIntoFreshDocument", 1.5)};
  });
}
