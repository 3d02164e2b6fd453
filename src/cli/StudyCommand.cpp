// solvane-cli study: the home folder's study data listed, written out as
// JSON or RTF, and a JSON file merged in.

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "cli/Commands.h"
#include "cli/ModuleArgument.h"
#include "library/AtomicFile.h"
#include "library/ReadingFile.h"
#include "library/TextFile.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "library/study/HighlightColours.h"
#include "library/study/StudyPath.h"
#include "studyfiles/StudyJson.h"
#include "studyfiles/StudyRtf.h"

namespace solvane::cli {

namespace {

// The words of a study command line: its positional arguments and options.
struct TStudyArguments {
  // The verb comes first, then what it needs: for "export rtf FILE --out PATH" this holds export,
  // rtf and FILE.
  std::vector<std::string> Words;
  std::string Database;
  // No value means that no --folder was given, which is distinct from an empty name; the reader
  // refuses the latter.
  std::optional<std::string> Folder;
  // While this is empty, StudyExport returns the document for standard output instead of writing a
  // file.
  std::string Out;
};

// Options may stand before, between or after the positional words, and a repeated option keeps its
// last value. The database path starts as the default, which --db replaces.
TStudyArguments ReadStudyArguments(const TArguments& args) {
  TStudyArguments read;
  read.Database = StudyDatabasePath();
  for (size_t i = 0; i < args.size(); ++i) {
    bool option = args[i] == "--db" || args[i] == "--folder" || args[i] == "--out";
    // This check comes before any step to a value, so the `++i` in the branches below cannot run
    // past the end.
    if (option && i + 1 == args.size()) throw EUsage("missing value of " + args[i]);
    if (args[i] == "--db") {
      read.Database = args[++i];
    } else if (args[i] == "--folder") {
      read.Folder = args[++i];
    } else if (args[i] == "--out") {
      read.Out = args[++i];
    } else if (args[i].starts_with("--") || args[i].empty()) {
      throw EUsage("unknown option: " + args[i]);
    } else {
      read.Words.push_back(args[i]);
    }
  }
  if (read.Database.empty() || (read.Folder && read.Folder->empty()))
    throw EUsage("empty argument");
  return read;
}

// A store that does not open comes back as null with its reason in `problem`; here that becomes an
// exception, so callers always get a usable store.
std::unique_ptr<TStudyStore> OpenStore(const std::string& path) {
  std::string problem;
  std::unique_ptr<TStudyStore> store = TStudyStore::Open(path, problem);
  if (!store) throw ELibraryError(problem);
  return store;
}

// Listing and writing out never make a database that is not there.
std::vector<TStudyRecord> StoredRecords(const TStudyArguments& read) {
  struct stat status {};
  if (stat(read.Database.c_str(), &status) != 0) return {};
  return OpenStore(read.Database)->Records(read.Folder);
}

// Free text may hold tabs and line ends, which would split a row or shift its columns. Each such
// character becomes one space, so "\r\n" gives two.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return text;
}

// PLACE, REFERENCE, KIND, ID, FOLDER or COLOUR, TEXT (label or note), tab-separated.
std::string ListLine(const TStudyEntry& entry) {
  const TVerseKey& verse = entry.Verse;
  // Chapter 3, verses 16 to 18 give "3:16-18"; when the last verse equals the first, the dash and
  // end are left out.
  std::string numbers = std::to_string(verse.Chapter) + ":" + std::to_string(verse.Verse);
  if (entry.LastVerse != verse.Verse) numbers += "-" + std::to_string(entry.LastVerse);
  std::string line = std::to_string(verse.Book) + ":" + numbers + "\t" +
                     EncodeUtf8(EnglishTitles[static_cast<size_t>(verse.Book)]) + " " + numbers;
  switch (entry.Kind) {
    case TStudyKind::Bookmark:
      line += "\tbookmark\t" + std::to_string(entry.Id) + "\t" + OneLine(entry.Folder) + "\t" +
              OneLine(entry.Label);
      break;
    case TStudyKind::Highlight:
      // The closing tab keeps the empty TEXT column, so a highlight has six columns like the other
      // kinds.
      line += "\thighlight\t" + std::to_string(entry.Id) + "\t" +
              std::string(ColourKeyword(entry.Colour)) + "\t";
      break;
    case TStudyKind::Note:
      line += "\tnote\t" + std::to_string(entry.Id) + "\t\t" + OneLine(entry.Plain);
      break;
  }
  return line + "\n";
}

std::string StudyList(const TStudyArguments& read) {
  if (read.Words.size() != 1 || !read.Out.empty()) throw EUsage("wrong arguments of study list");
  std::string out;
  for (const TStudyRecord& record : StoredRecords(read)) out += ListLine(record.Entry);
  return out;
}

std::string StudyExport(const TStudyArguments& read) {
  const std::vector<std::string>& words = read.Words;
  bool json = words.size() == 2 && words[1] == "json";
  bool rtf = words.size() == 3 && words[1] == "rtf";
  if (!json && !rtf) throw EUsage("wrong arguments of study export");
  // Done before the records are read, so an unknown module ends the command before the database is
  // opened or the output file touched.
  if (rtf) MakeNamedModuleCurrent(words[2]);
  std::vector<TStudyRecord> records = StoredRecords(read);
  std::string document = json ? StudyToJson(records) : StudyToRtf(records);
  if (read.Out.empty()) return document;
  WriteFileAtomically(read.Out, document);
  return {};
}

std::string StudyImport(const TStudyArguments& read) {
  if (read.Words.size() != 2 || read.Folder || !read.Out.empty())
    throw EUsage("wrong arguments of study import");
  const std::string& path = read.Words[1];
  // The JSON is read and parsed in full before the store is opened, so a file that fails here
  // leaves the database as it was.
  std::vector<TStudyRecord> records = WhileReading(path, [&] {
    TFileBytes bytes;
    if (!ReadFileBytes(path, bytes)) throw ELibraryError("cannot read " + path);
    return StudyFromJson(bytes.View(), static_cast<int64_t>(std::time(nullptr)));
  });
  // Unlike listing, this opens the store without first looking for the file. The result sets the
  // number added against the number read, as in "added 3 of 5 entries".
  int added = OpenStore(read.Database)->Merge(records);
  return "added " + std::to_string(added) + " of " + std::to_string(records.size()) +
         " entries\n";
}

}  // namespace

// The options are read before the verb is looked at, so a malformed option is refused whatever the
// verb. Each verb then checks its own word count and the options it does not take.
std::string CommandStudy(const TArguments& args) {
  TStudyArguments read = ReadStudyArguments(args);
  const std::string verb = read.Words.empty() ? "" : read.Words[0];
  if (verb == "list") return StudyList(read);
  if (verb == "export") return StudyExport(read);
  if (verb == "import") return StudyImport(read);
  throw EUsage("unknown study command");
}

}  // namespace solvane::cli
