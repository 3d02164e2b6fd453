/*
 * Builds one rich text document from study records: a heading, then each passage followed by what
 * is kept on it. Passages and notes arrive as RTF or plain text, are read into paragraphs and
 * gathered in one list, which is written out as RTF once at the end. Records are compared with the
 * one before them, so those of one place must stand together.
 */
#include "studyfiles/StudyRtf.h"

#include "library/BibleText.h"
#include "library/Language.h"
#include "library/Utf8.h"
#include "library/pages/CopyPage.h"
#include "library/study/HighlightColours.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace solvane {

namespace {

using TParagraphs = std::vector<TParagraph>;

void AddLine(TParagraphs& document, std::string_view text, TCharFormat format) {
  TParagraph paragraph;
  paragraph.Runs.push_back({DecodeUtf8Lenient(text), format});
  // The paragraph mark carries the format too, so it matches the text before it.
  paragraph.MarkFormat = format;
  document.push_back(std::move(paragraph));
}

void AddParagraphs(TParagraphs& document, const TRichDocument& part) {
  std::vector<TParagraph> paragraphs = part.ParagraphValues();
  document.insert(document.end(), paragraphs.begin(), paragraphs.end());
}

TCharFormat Italic() {
  TCharFormat format;
  format.Style.Italic = true;
  return format;
}

// What is kept on the verse, in words, or a note's own paragraphs.
void AddKept(TParagraphs& document, const TStudyRecord& record) {
  const TStudyEntry& entry = record.Entry;
  switch (entry.Kind) {
    case TStudyKind::Bookmark: {
      // A bookmark "Hope" in the folder "Prayer" gives "Bookmark: Hope (Prayer)" in English.
      std::string line = std::string(PickLang("Bookmark: ", "Закладка: ")) + entry.Label;
      if (!entry.Folder.empty()) line += " (" + entry.Folder + ")";
      return AddLine(document, line, Italic());
    }
    case TStudyKind::Highlight:
      return AddLine(document,
                     std::string(PickLang("Highlighted: ", "Выделено: ")) +
                         std::string(ColourName(entry.Colour)),
                     Italic());
    case TStudyKind::Note:
      return AddParagraphs(document, record.Rtf.empty() ? ReadPlainText(entry.Plain)
                                                        : ReadRtf(record.Rtf));
  }
}

bool SamePlace(const TStudyEntry& a, const TStudyEntry& b) {
  // The end counts as well: a bookmark on verse 3 and a highlight on verses 3 to 5 each get their
  // own passage.
  return a.Verse == b.Verse && a.LastVerse == b.LastVerse;
}

}  // namespace

std::string StudyToRtf(const std::vector<TStudyRecord>& records) {
  LoadBible();
  TParagraphs document;
  TCharFormat heading;
  heading.Style.Bold = true;
  // In half-points: 32 is 16 points.
  heading.HalfPoints = 32;
  AddLine(document, PickLang("Bookmarks, highlights and notes", "Закладки, выделения и заметки"),
          heading);
  for (size_t index = 0; index < records.size(); ++index) {
    const TStudyEntry& entry = records[index].Entry;
    // A bookmark and a note on the same verse share one passage; with another place between them
    // it would be written twice. The index test keeps the first record from looking before the
    // start.
    if (index == 0 || !SamePlace(records[index - 1].Entry, entry)) {
      AddLine(document, "", {});
      AddParagraphs(document, ReadRtf(BuildCopyPage(entry.Verse.Book, entry.Verse.Chapter,
                                                    entry.Verse.Verse, entry.LastVerse)));
    }
    AddKept(document, records[index]);
  }
  return WriteRtf(TRichDocument(document));
}

}  // namespace solvane
