// The JSON file: what is written reads back as the same entries, a merge
// adds only what is new, and malformed files are refused whole.

#include <gmock/gmock.h>

#include <algorithm>

#include "StudyFiles.h"
#include "studyfiles/StudyJson.h"

namespace solvane {
namespace {

constexpr int64_t kNow = 1767225600;

class StudyJsonTest : public test::TStudyFolder {
 protected:
  // One entry of each kind; the expected counts of 3 and 5 further down depend on there being
  // three. The bookmark and the note share a verse and differ in kind, the highlight spans verses
  // 1 to 6, and the label and the note bring in a multi-byte character and a line end.
  void SetUp() override {
    store_ = test::OpenStudy(Path());
    store_->AddBookmark({43, 3, 16}, "love \xE2\x99\xA5", "gospel");
    store_->SetHighlight({19, 23, 1}, 6, THighlightColour::Violet);
    store_->SetNote({43, 3, 16}, "{\\rtf1 {\\b so} loved\\par the world}", "so loved\nthe world");
  }

  // Being a member of the derived class, the store is destroyed before the base's folder_, which
  // holds its file.
  std::unique_ptr<TStudyStore> store_;
};

// Everything but the ids, which are the store's own, one line each, sorted.
std::string Described(const std::vector<TStudyRecord>& records) {
  // Sorting whole lines hides the order of the records but not their number: a record held twice
  // gives two equal lines, so a duplicate still shows in a comparison.
  std::vector<std::string> lines;
  for (const TStudyRecord& r : records) {
    const TStudyEntry& e = r.Entry;
    // The highlight from SetUp starts its line, after the kind, with 19:23:1-6. Both forms of a
    // note and both times are included, so losing any of them makes the lines differ.
    lines.push_back(std::to_string(int(e.Kind)) + " " + std::to_string(e.Verse.Book) + ":" +
           std::to_string(e.Verse.Chapter) + ":" + std::to_string(e.Verse.Verse) + "-" +
           std::to_string(e.LastVerse) + " [" + e.Label + "|" + e.Folder + "|" +
           std::to_string(int(e.Colour)) + "|" + e.Plain + "|" + r.Rtf + "] " +
           std::to_string(e.Made) + " " + std::to_string(e.Changed) + "\n");
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line;
  return out;
}

TEST_F(StudyJsonTest, WhatIsWrittenReadsBackAsTheSameEntries) {
  std::vector<TStudyRecord> records = store_->Records();
  std::string json = StudyToJson(records);
  EXPECT_THAT(json, ::testing::HasSubstr("\"format\": \"solvane-study\""));
  EXPECT_THAT(json, ::testing::HasSubstr("\"colour\": \"violet\""));
  // Described compares the times too, so those in the file must come back and kNow must not take
  // their place.
  EXPECT_EQ(Described(StudyFromJson(json, kNow)), Described(records));
}

TEST_F(StudyJsonTest, AMergeAddsWhatIsNewAndASecondMergeChangesNothing) {
  std::string json = StudyToJson(store_->Records());
  // A second folder, since the database has the same file name in both. Declared before the store,
  // it outlives it.
  test::TTempFolder other;
  std::unique_ptr<TStudyStore> second = test::OpenStudy(other.Path() + "study.sqlite");
  second->AddBookmark({1, 1, 1}, "own", "");
  // The same verse as the note in the file but with other text, so the merge meets a verse that
  // already has a note.
  second->SetNote({43, 3, 16}, "{\\rtf1 mine}", "mine");

  EXPECT_EQ(second->Merge(StudyFromJson(json, kNow)), 3);
  std::vector<TStudyRecord> once = second->Records();
  // The two entries made here and the three merged: the differing note was added beside the one
  // already there, and neither replaced the other.
  EXPECT_EQ(once.size(), 5u);
  EXPECT_EQ(second->Merge(StudyFromJson(json, kNow)), 0);
  // The count of 0 only says that nothing was added; this also catches an entry altered in place,
  // such as a changed time.
  EXPECT_EQ(Described(second->Records()), Described(once));
  // The store merged into itself gains nothing either.
  EXPECT_EQ(store_->Merge(StudyFromJson(json, kNow)), 0);
}

TEST_F(StudyJsonTest, AnotherProgramsNotesNeedOnlyTextOrRtfAndNoTimes) {
  // The key "future" is unknown to the reader and must be passed over, not refused.
  std::string json = R"({"format": "solvane-study", "version": 1, "future": [1],
    "notes": [{"book": 1, "chapter": 1, "verse": 1, "text": "first\nsecond"},
              {"book": 1, "chapter": 1, "verse": 2, "rtf": "{\\rtf1 rich\\par text}"}],
    "highlights": [{"book": 1, "chapter": 2, "verse": 3, "colour": "pink"}]})";
  std::vector<TStudyRecord> records = StudyFromJson(json, kNow);
  // An assertion that stops the case, since the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(records.size(), 3u);
  // The highlight comes first although the file lists it after the notes. It gives no lastVerse,
  // so its range ends at its own verse, 3.
  EXPECT_EQ(records[0].Entry.LastVerse, 3);
  EXPECT_EQ(records[0].Entry.Made, kNow);
  EXPECT_EQ(records[1].Entry.Plain, "first\nsecond");
  // Each note gives one form and the reader derives the other: RTF is made from the text here, and
  // below \par becomes a line end in the plain text.
  EXPECT_THAT(records[1].Rtf, ::testing::StartsWith("{\\rtf1"));
  EXPECT_THAT(records[1].Rtf, ::testing::HasSubstr("second"));
  EXPECT_EQ(records[2].Entry.Plain, "rich\ntext");
  EXPECT_EQ(records[2].Entry.Changed, kNow);
}

struct TMalformed {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* Name;
  const char* Json;
  // Given without the leading "study file: ", which the test adds before comparing the whole
  // message.
  const char* Message;
};

// Needs no store or folder, since the text goes straight to StudyFromJson.
class StudyJsonMalformedTest : public ::testing::TestWithParam<TMalformed> {};

TEST_P(StudyJsonMalformedTest, IsRefusedWithWhereAndWhat) {
  try {
    StudyFromJson(GetParam().Json, kNow);
    // Reached only when nothing was thrown. An exception of another type passes the handler below
    // and fails the test through the framework.
    ADD_FAILURE() << "read";
  } catch (const EStudyJson& error) {
    EXPECT_EQ(std::string(error.what()), std::string("study file: ") + GetParam().Message);
  }
}

// Leaves the object open: the literal that follows is joined to it and must supply the closing
// brace, as "notes": {}} does.
#define SOLVANE_HEAD R"({"format": "solvane-study", "version": 1, )"
// Indexes in the messages count from 0. The two big verses fail at different steps:
// 18446744073709551615 does not fit a signed 64-bit number and is out of range, while 4294967297
// fits but is 2^32 + 1, which would pass as verse 1 if it were cut to 32 bits before the check.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudyJsonMalformedTest,
    ::testing::Values(
        TMalformed{"NotJson", "{\"format\": ", "not JSON"},
        TMalformed{"NotObject", "[1, 2]", "not a JSON object"},
        TMalformed{"OtherFormat", R"({"format": "notes", "version": 1})",
                   "format is not \"solvane-study\""},
        TMalformed{"NewerVersion", R"({"format": "solvane-study", "version": 2})",
                   "version 2 is of a newer program; this one reads version 1"},
        TMalformed{"NoVersion", R"({"format": "solvane-study"})",
                   "version is not a whole number from 1"},
        TMalformed{"ListNotList", SOLVANE_HEAD R"("notes": {}})", "notes is not a list"},
        TMalformed{"EntryNotObject", SOLVANE_HEAD R"("bookmarks": [3]})",
                   "bookmarks[0] is not an object"},
        TMalformed{"VerseNotNumber",
                   SOLVANE_HEAD R"("bookmarks": [{"book": 1, "chapter": 1, "verse": "1"}]})",
                   "bookmarks[0] verse is not a whole number"},
        TMalformed{"VerseFraction",
                   SOLVANE_HEAD R"("bookmarks": [{"book": 1, "chapter": 1, "verse": 1.5}]})",
                   "bookmarks[0] verse is not a whole number"},
        TMalformed{"BookOutside",
                   SOLVANE_HEAD R"("bookmarks": [{"book": 87, "chapter": 1, "verse": 1}]})",
                   "bookmarks[0] is not a verse of the Bible with content"},
        TMalformed{"HugeVerse",
                   SOLVANE_HEAD R"("bookmarks": [{"book": 1, "chapter": 1,
                                   "verse": 18446744073709551615}]})",
                   "bookmarks[0] verse is out of range"},
        TMalformed{"VerseBeyondInt",
                   SOLVANE_HEAD R"("bookmarks": [{"book": 1, "chapter": 1,
                                   "verse": 4294967297}]})",
                   "bookmarks[0] is not a verse of the Bible with content"},
        TMalformed{"RangeBackwards",
                   SOLVANE_HEAD R"("highlights": [{"book": 1, "chapter": 1, "verse": 5,
                                   "lastVerse": 4, "colour": "blue"}]})",
                   "highlights[0] is not a verse of the Bible with content"},
        TMalformed{"RangeEndless",
                   SOLVANE_HEAD R"("highlights": [{"book": 1, "chapter": 1, "verse": 5,
                                   "lastVerse": 2147483647, "colour": "blue"}]})",
                   "highlights[0] is not a verse of the Bible with content"},
        TMalformed{"NoColour",
                   SOLVANE_HEAD R"("highlights": [{"book": 1, "chapter": 1, "verse": 5,
                                   "colour": "none"}]})",
                   "highlights[0] colour is not one of the six colours"},
        TMalformed{"EmptyNote",
                   SOLVANE_HEAD R"("notes": [{"book": 1, "chapter": 1, "verse": 5}]})",
                   "notes[0] is not a verse of the Bible with content"},
        TMalformed{"RtfNotRtf",
                   SOLVANE_HEAD R"("notes": [{"book": 1, "chapter": 1, "verse": 5,
                                   "rtf": "plain"}]})",
                   "notes[0] rtf is not RTF"},
        TMalformed{"LabelNotText",
                   SOLVANE_HEAD R"("bookmarks": [{"book": 1, "chapter": 1, "verse": 1,
                                   "label": 7}]})",
                   "bookmarks[0] label is not a text"}),
    [](const auto& info) { return std::string(info.param.Name); });
#undef SOLVANE_HEAD

TEST_F(StudyJsonTest, AMalformedEntryAddsNothingOfTheFile) {
  // The first bookmark is valid and the second has book 0, so a reader that stored entries as it
  // went would leave one behind.
  std::string json = R"({"format": "solvane-study", "version": 1, "bookmarks": [
    {"book": 2, "chapter": 1, "verse": 1}, {"book": 0, "chapter": 1, "verse": 1}]})";
  // The argument is evaluated first, so the exception leaves before Merge is entered and the store
  // keeps the three entries from SetUp.
  EXPECT_THROW(store_->Merge(StudyFromJson(json, kNow)), EStudyJson);
  EXPECT_EQ(store_->Records().size(), 3u);
}

}  // namespace
}  // namespace solvane
