/*
 * Reads paragraphs and runs out of flat tables in which a record stores only where it starts, its
 * end being the start of the next record or the end of the table. A view holds the document and an
 * index, and goes from paragraph record to run record to text and format. Building from values
 * leaves joining and format lookup to the builder, while comparing works on the tables without
 * making values.
 */
#include "richtext/RichDocument.h"

#include <algorithm>

#include "richtext/RichDocumentBuilder.h"

namespace solvane {

TAlignment TParagraphView::Alignment() const { return document_.paragraphs_[index_].Alignment; }

bool TParagraphView::Bullet() const { return document_.paragraphs_[index_].Bullet; }

uint32_t TParagraphView::MarkFormatIndex() const {
  return document_.paragraphs_[index_].MarkFormat;
}

const TCharFormat& TParagraphView::MarkFormat() const {
  return document_.formats_[MarkFormatIndex()];
}

size_t TParagraphView::FirstRun() const { return document_.paragraphs_[index_].FirstRun; }

size_t TParagraphView::RunCount() const {
  // With FirstRun at 0, 2 and 2 and five runs in all, the counts are 2, 0 and 3: equal starts make
  // an empty paragraph, and the last one ends with the table.
  size_t next = index_ + 1;
  size_t end = next < document_.paragraphs_.size() ? document_.paragraphs_[next].FirstRun
                                                   : document_.runs_.size();
  return end - FirstRun();
}

TRunView TParagraphView::Run(size_t run) const {
  size_t at = FirstRun() + run;
  const TRichDocument::TRunRecord& record = document_.runs_[at];
  std::u16string_view text = document_.text_;
  uint32_t format = record.Format;
  return {text.substr(record.Start, document_.RunEnd(at) - record.Start), format,
          document_.formats_[format]};
}

std::u16string_view TParagraphView::Text() const {
  size_t count = RunCount();
  // An empty paragraph's first run is the next paragraph's or lies past the table, so it must not
  // be looked up.
  if (count == 0) return {};
  size_t start = document_.runs_[FirstRun()].Start;
  return std::u16string_view(document_.text_)
      .substr(start, document_.RunEnd(FirstRun() + count - 1) - start);
}

TParagraph TParagraphView::Value() const {
  TParagraph paragraph{Alignment(), Bullet(), {}, MarkFormat()};
  paragraph.Runs.reserve(RunCount());
  for (size_t i = 0; i < RunCount(); ++i) {
    TRunView run = Run(i);
    paragraph.Runs.push_back(TRun{std::u16string(run.Text), run.Format});
  }
  return paragraph;
}

TRichDocument::TRichDocument(const std::vector<TParagraph>& paragraphs) {
  TRichDocumentBuilder builder;
  for (const TParagraph& paragraph : paragraphs) {
    // An empty run adds no record, yet its format still enters the table; documents that differ
    // only in this compare equal.
    for (const TRun& run : paragraph.Runs)
      builder.Append(run.Text, builder.FormatIndex(run.Format));
    builder.EndParagraph(builder.FormatIndex(paragraph.MarkFormat), paragraph.Alignment,
                         paragraph.Bullet);
  }
  *this = builder.Finish();
}

std::vector<TParagraph> TRichDocument::ParagraphValues() const {
  std::vector<TParagraph> values;
  values.reserve(ParagraphCount());
  for (size_t i = 0; i < ParagraphCount(); ++i) values.push_back(Paragraph(i).Value());
  return values;
}

size_t TRichDocument::RunEnd(size_t run) const {
  return run + 1 < runs_.size() ? runs_[run + 1].Start : text_.size();
}

bool TRichDocument::operator==(const TRichDocument& other) const {
  if (text_ != other.text_ || paragraphs_.size() != other.paragraphs_.size() ||
      runs_.size() != other.runs_.size()) {
    return false;
  }
  // Both tables hold each format once, so a format can only match one of
  // the other's: each pair is compared once, not once for each run, which
  // matters for long face names.
  std::vector<int64_t> match(formats_.size(), -1);
  // The match is -1 until found, a value no index equals. Once format 0 here has matched 1 there,
  // meeting 2 there fails without comparing the formats again.
  auto sameFormat = [&](uint32_t mine, uint32_t theirs) {
    if (match[mine] < 0 && formats_[mine] == other.formats_[theirs]) match[mine] = theirs;
    return match[mine] == theirs;
  };
  auto sameParagraph = [&](const TParagraphRecord& a, const TParagraphRecord& b) {
    return a.FirstRun == b.FirstRun && a.Alignment == b.Alignment && a.Bullet == b.Bullet &&
           sameFormat(a.MarkFormat, b.MarkFormat);
  };
  auto sameRun = [&](const TRunRecord& a, const TRunRecord& b) {
    return a.Start == b.Start && sameFormat(a.Format, b.Format);
  };
  return std::ranges::equal(paragraphs_, other.paragraphs_, sameParagraph) &&
         std::ranges::equal(runs_, other.runs_, sameRun);
}

}  // namespace solvane
