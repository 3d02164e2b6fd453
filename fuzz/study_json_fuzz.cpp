// A study JSON file is outside input: any bytes are read or refused with
// EStudyJson; what is read is valid for the store, writes out and reads back
// as the same entries, and merges into a store once, never twice.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "FuzzHome.h"
#include "library/study/StudyRecordCheck.h"
#include "richtext/RtfReader.h"
#include "studyfiles/StudyJson.h"

namespace {

using namespace solvane;
using fuzz::Require;

constexpr int64_t kNow = 1767225600;

bool SameRecords(const std::vector<TStudyRecord>& a, const std::vector<TStudyRecord>& b) {
  auto key = [](const TStudyRecord& r) {
    const TStudyEntry& e = r.Entry;
    return std::tie(e.Kind, e.Verse, e.LastVerse, e.Label, e.Folder, e.Colour, e.Plain, e.Made,
                    e.Changed, r.Rtf);
  };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (key(a[i]) != key(b[i])) return false;
  return true;
}

void CheckMerge(const std::vector<TStudyRecord>& records) {
  std::string problem;
  std::unique_ptr<TStudyStore> store = TStudyStore::Open(":memory:", problem);
  Require(store != nullptr, "a store in memory opens");
  int added = store->Merge(records);
  Require(added <= static_cast<int>(records.size()), "a merge adds at most what it is given");
  Require(store->Merge(records) == 0, "a second merge adds nothing");
  Require(store->Entries().Entries.size() == static_cast<size_t>(added),
          "the store lists what was added");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TStudyRecord> records;
  try {
    records = StudyFromJson(text, kNow);
  } catch (const EStudyJson&) {
    return 0;
  }
  for (const TStudyRecord& record : records) {
    Require(ValidStudyRecord(record), "what is read is valid for the store");
    if (record.Entry.Kind == TStudyKind::Note)
      Require(LooksLikeRtf(record.Rtf), "a note has its RTF");
  }
  Require(SameRecords(StudyFromJson(StudyToJson(records), kNow), records),
          "what is written reads back");
  CheckMerge(records);
  return 0;
}
