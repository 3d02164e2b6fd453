// Showing the longest chapter, Psalm 119: its page document built, loaded
// into a shown rich text control and laid out, against the least a Qt
// program must do for the same content: insert its paragraphs and formats,
// made beforehand, with a cursor into a fresh document inside one edit
// block, give it the width of a text edit of the same size, hand it over
// and lay it out. Then the whole click, in milliseconds: the page built,
// loaded and painted.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "library/pages/BiblePage.h"
#include "platform/LoadRtfIntoView.h"
#include "platform/RichEditBase.h"
#include "platform/RichTextQt.h"
#include "richtext/PageCapacity.h"
#include "richtext/RichText.h"
#include "view/ReadableWidth.h"

namespace {

using namespace solvane;
using bench::kLongestChapter;
using bench::kPsalms;
using bench::LayOut;
using bench::Shown;

// The chapter's paragraphs in Qt's terms, made before any timing.
struct TQtParagraph {
  QTextBlockFormat Block;
  size_t Mark = 0;
  std::vector<std::pair<QString, size_t>> Runs;  // text and format index
};

struct TQtContent {
  std::vector<QTextCharFormat> Formats;
  std::vector<TQtParagraph> Paragraphs;
};

TQtParagraph ParagraphInQtTerms(TParagraphView paragraph) {
  TQtParagraph qt;
  qt.Block.setAlignment(AlignmentToQt(paragraph.Alignment()));
  qt.Mark = paragraph.MarkFormatIndex();
  for (size_t run = 0; run < paragraph.RunCount(); ++run) {
    TRunView piece = paragraph.Run(run);
    auto size = static_cast<qsizetype>(piece.Text.size());
    qt.Runs.emplace_back(QString::fromUtf16(piece.Text.data(), size), piece.FormatIndex);
  }
  return qt;
}

const TQtContent& ChapterInQtTerms() {
  static const TQtContent content = [] {
    bench::ModuleWithLongestChapter();
    TRichDocument model = ReadRichText(BuildBiblePage(kPsalms, kLongestChapter).Document);
    TQtContent qt;
    for (const TCharFormat& format : model.Formats()) qt.Formats.push_back(CharFormatToQt(format));
    for (size_t i = 0; i < model.ParagraphCount(); ++i)
      qt.Paragraphs.push_back(ParagraphInQtTerms(model.Paragraph(i)));
    return qt;
  }();
  return content;
}

// Undo is off, as a load needs none.
void InsertContent(QTextDocument& document, const TQtContent& content) {
  document.setUndoRedoEnabled(false);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (size_t i = 0; i < content.Paragraphs.size(); ++i) {
    const TQtParagraph& paragraph = content.Paragraphs[i];
    const QTextCharFormat& mark = content.Formats[paragraph.Mark];
    if (i == 0) {
      cursor.setBlockFormat(paragraph.Block);
      cursor.setBlockCharFormat(mark);
    } else {
      cursor.insertBlock(paragraph.Block, mark);
    }
    for (const auto& [text, format] : paragraph.Runs)
      cursor.insertText(text, content.Formats[format]);
  }
  cursor.endEditBlock();
}

void CursorInsertsIntoFreshDocument(benchmark::State& state) {
  const TQtContent& content = ChapterInQtTerms();
  bench::ShowFreshDocuments(state, Shown<QTextEdit>(),
                            [&](QTextDocument& document) { InsertContent(document, content); });
}
BENCHMARK(CursorInsertsIntoFreshDocument)->Unit(benchmark::kMillisecond);

// The Bible page's control as the window sets it: a little space after each
// paragraph, the lines in a readable column.
TRichEditBase& BiblePageEdit() {
  TRichEditBase& edit = Shown<TRichEditBase>();
  edit.SetSpaceAfterParagraphs(kReadingSpaceAfter);
  edit.SetTextColumn(ReadableColumnWidth);
  return edit;
}

// What a click on the chapter does before the program waits for events.
void LoadLongestChapter(TRichEditBase& edit) {
  LoadRtfIntoView(BuildBiblePage(kPsalms, kLongestChapter).Document, edit, "Psalm 119");
}

void BuildAndLoadPsalm119(benchmark::State& state) {
  bench::ModuleWithLongestChapter();
  TRichEditBase& edit = BiblePageEdit();
  for (auto _ : state) {
    LoadLongestChapter(edit);
    LayOut(edit);
  }
  state.counters["blocks"] = edit.document()->blockCount();
}
BENCHMARK(BuildAndLoadPsalm119)->Unit(benchmark::kMillisecond);

// The first paint needs only the lines it shows laid out: Qt lays out the
// rest of the chapter afterwards, in steps between events.
void ClickToPainted(benchmark::State& state) {
  bench::ModuleWithLongestChapter();
  TRichEditBase& edit = BiblePageEdit();
  QImage screen(edit.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    LoadLongestChapter(edit);
    edit.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(ClickToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    bench::TFigure painted =
        bench::Milliseconds(results, "ClickToPainted", "click to painted, Psalm 119");
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "BuildAndLoadPsalm119", "CursorInsertsIntoFreshDocument", 1.5),
        painted, bench::Frames(painted)};
  });
}
