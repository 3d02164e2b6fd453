/*
 * Turns study records into a JSON document and back. Writing sorts the records into one array for
 * each kind, after the format name and version; reading checks those two first, then walks the
 * arrays in the same order of kinds, so records of mixed kinds come back grouped. TEntryReader
 * fetches typed fields and names the entry in its errors, ReadEntry builds and checks a record
 * from them. A failure throws out of StudyFromJson, so no partial list is returned.
 */
#include "studyfiles/StudyJson.h"

#include <nlohmann/json.hpp>

#include "library/Utf8.h"
#include "library/study/HighlightColours.h"
#include "library/study/StudyRecordCheck.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace solvane {

namespace {

// Ordered, so the file reads as written: format and version first.
using TJson = nlohmann::ordered_json;

// Written and compared on reading: with another value, files already written would be refused.
constexpr const char* kFormatName = "solvane-study";

TJson VerseObject(const TStudyEntry& entry) {
  // A braced list whose items are pairs starting with a string becomes a JSON object, not an
  // array.
  return {{"book", entry.Verse.Book}, {"chapter", entry.Verse.Chapter},
          {"verse", entry.Verse.Verse}};
}

TJson EntryObject(const TStudyRecord& record) {
  const TStudyEntry& entry = record.Entry;
  TJson object = VerseObject(entry);
  // Fields a kind does not write are derived on reading: a bookmark or note ends at its own verse,
  // and a bookmark or highlight counts as changed when it was made.
  switch (entry.Kind) {
    case TStudyKind::Bookmark:
      object["label"] = entry.Label;
      object["folder"] = entry.Folder;
      break;
    case TStudyKind::Highlight:
      object["lastVerse"] = entry.LastVerse;
      object["colour"] = ColourKeyword(entry.Colour);
      break;
    case TStudyKind::Note:
      object["text"] = entry.Plain;
      object["rtf"] = record.Rtf;
      object["changed"] = entry.Changed;
      break;
  }
  object["made"] = entry.Made;
  return object;
}

const char* ListName(TStudyKind kind) {
  switch (kind) {
    case TStudyKind::Bookmark:
      return "bookmarks";
    case TStudyKind::Highlight:
      return "highlights";
    case TStudyKind::Note:
      return "notes";
  }
  return "";
}

// Sets the order of the lists in the file and of the records read. A kind left out here would be
// written but not read back.
constexpr TStudyKind kKinds[] = {TStudyKind::Bookmark, TStudyKind::Highlight, TStudyKind::Note};

// One entry of a list being read; its failures name the entry ("notes[3]").
class TEntryReader {
 public:
  // Keeps a reference to the object, so the parsed document must outlive the reader.
  TEntryReader(const TJson& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object.is_object()) Fail("is not an object");
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EStudyJson("study file: " + where_ + " " + what);
  }

  // An explicit null counts as a missing field. The pointer returned points into the document.
  const TJson* Field(const char* name) const {
    auto found = object_.find(name);
    return found == object_.end() || found->is_null() ? nullptr : &*found;
  }

  // The default serves a missing field only; a value of the wrong type, such as 3.0 or "3", fails
  // even when there is a default.
  int64_t Integer(const char* name, std::optional<int64_t> otherwise = std::nullopt) const {
    const TJson* field = Field(name);
    if (!field && otherwise) return *otherwise;
    if (!field || !field->is_number_integer()) Fail(std::string(name) + " is not a whole number");
    // The parser stores large positive numbers as unsigned; 9223372036854775808 would turn
    // negative in the conversion below.
    if (field->is_number_unsigned() && field->get<uint64_t>() > INT64_MAX)
      Fail(std::string(name) + " is out of range");
    return field->get<int64_t>();
  }

  // Verse numbers beyond int are out of the Bible too; kept as -1 for the check.
  int Number(const char* name) const {
    int64_t value = Integer(name);
    // A bare cast would typically turn 4294967297 into 1, a number that looks like a real verse.
    return value < 0 || value > INT32_MAX ? -1 : static_cast<int>(value);
  }

  std::string Text(const char* name) const {
    const TJson* field = Field(name);
    if (!field) return {};
    if (!field->is_string()) Fail(std::string(name) + " is not a text");
    return field->get<std::string>();
  }

 private:
  const TJson& object_;
  std::string where_;
};

// The note's RTF and text, each made from the other when only one is given.
void CompleteNote(const TEntryReader& reader, TStudyRecord& record) {
  std::string& plain = record.Entry.Plain;
  // Tested even when the plain text is given, so a bad rtf field is refused rather than replaced.
  if (!record.Rtf.empty() && !LooksLikeRtf(record.Rtf)) reader.Fail("rtf is not RTF");
  if (record.Rtf.empty() && !plain.empty()) record.Rtf = WriteRtf(ReadPlainText(plain));
  if (plain.empty() && !record.Rtf.empty()) {
    plain = EncodeUtf8(DocumentText(ReadRtf(record.Rtf)));
    // Takes off one line end at most: "Amen\n" becomes "Amen", while "Amen\n\n" keeps one.
    if (!plain.empty() && plain.back() == '\n') plain.pop_back();
  }
}

TStudyRecord ReadEntry(TStudyKind kind, const TEntryReader& reader, int64_t now) {
  TStudyRecord record;
  TStudyEntry& entry = record.Entry;
  entry.Kind = kind;
  entry.Verse = {reader.Number("book"), reader.Number("chapter"), reader.Number("verse")};
  entry.LastVerse = entry.Verse.Verse;
  entry.Made = entry.Changed = reader.Integer("made", now);
  switch (kind) {
    case TStudyKind::Bookmark:
      entry.Label = reader.Text("label");
      entry.Folder = reader.Text("folder");
      break;
    case TStudyKind::Highlight: {
      // Number fails on a missing field, so the field is looked up first; without it the highlight
      // covers its one verse.
      entry.LastVerse = reader.Field("lastVerse") ? reader.Number("lastVerse") : entry.Verse.Verse;
      std::optional<THighlightColour> colour = ColourOfKeyword(reader.Text("colour"));
      if (!colour || *colour == THighlightColour::None) reader.Fail("colour is not one of the six colours");
      entry.Colour = *colour;
      break;
    }
    case TStudyKind::Note:
      entry.Plain = reader.Text("text");
      record.Rtf = reader.Text("rtf");
      // A note without a time of change takes the time it was made, which is itself `now` if that
      // is missing too.
      entry.Changed = reader.Integer("changed", entry.Made);
      CompleteNote(reader, record);
      break;
  }
  // Comes last because the content of a note may have been filled in by CompleteNote just above.
  if (!ValidStudyRecord(record)) reader.Fail("is not a verse of the Bible with content");
  return record;
}

void CheckFormat(const TJson& document) {
  if (!document.is_object()) throw EStudyJson("study file: not a JSON object");
  auto format = document.find("format");
  // A format that is not a string compares unequal and is refused here as well.
  if (format == document.end() || *format != kFormatName)
    throw EStudyJson(std::string("study file: format is not \"") + kFormatName + "\"");
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer() || *version < 1)
    throw EStudyJson("study file: version is not a whole number from 1");
  // Kept apart from the test above so that the message can tell a newer file from a malformed one:
  // with kStudyJsonVersion at 1, version 0 fails above and version 2 here.
  if (*version > kStudyJsonVersion)
    throw EStudyJson("study file: version " + version->dump() +
                     " is of a newer program; this one reads version " +
                     std::to_string(kStudyJsonVersion));
}

}  // namespace

std::string StudyToJson(const std::vector<TStudyRecord>& records) {
  TJson document = {{"format", kFormatName}, {"version", kStudyJsonVersion}};
  // Creating the arrays first fixes their order and leaves an empty list in the file for a kind
  // without records.
  for (TStudyKind kind : kKinds) document[ListName(kind)] = TJson::array();
  for (const TStudyRecord& record : records)
    document[ListName(record.Entry.Kind)].push_back(EntryObject(record));
  // Text that is not UTF-8 cannot be written as JSON: U+FFFD stands in for it.
  return document.dump(2, ' ', false, TJson::error_handler_t::replace) + "\n";
}

std::vector<TStudyRecord> StudyFromJson(std::string_view text, int64_t now) {
  // With exceptions off, bad JSON comes back as a discarded value, which becomes an EStudyJson
  // here.
  TJson document = TJson::parse(text, nullptr, false);
  if (document.is_discarded()) throw EStudyJson("study file: not JSON");
  CheckFormat(document);
  std::vector<TStudyRecord> records;
  for (TStudyKind kind : kKinds) {
    auto list = document.find(ListName(kind));
    // A missing list means no entries of that kind, not an error.
    if (list == document.end()) continue;
    if (!list->is_array()) throw EStudyJson(std::string("study file: ") + ListName(kind) +
                                            " is not a list");
    for (size_t index = 0; index < list->size(); ++index) {
      // Counts from zero: "notes[3]" is the fourth note.
      std::string where = std::string(ListName(kind)) + "[" + std::to_string(index) + "]";
      records.push_back(ReadEntry(kind, TEntryReader((*list)[index], where), now));
    }
  }
  return records;
}

}  // namespace solvane
