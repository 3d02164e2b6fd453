#include "cli/Commands.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "cli/ModuleArgument.h"
#include "library/AtomicFile.h"
#include "library/CodePage.h"
#include "library/ReadingFile.h"
#include "library/ReferenceReader.h"
#include "library/Shelf.h"
#include "library/SwordLocales.h"
#include "library/TextFile.h"
#include "library/TextHelpers.h"
#include "library/Titles.h"
#include "library/Utf8.h"
#include "library/pages/BiblePage.h"
#include "library/pages/BookList.h"
#include "library/pages/ComparePage.h"
#include "library/pages/CopyPage.h"
#include "library/pages/ParallelPage.h"
#include "library/search/SearchPage.h"
#include "richtext/RichText.h"
#include "richtext/RtfWriter.h"

namespace solvane::cli {

namespace {

// Every argument names something, so an empty one is malformed.
void ExpectArguments(const TArguments& args, size_t count) {
  // The callers index args without further checks, so this has to come before any use of them.
  if (args.size() != count) throw EUsage("wrong number of arguments");
  for (const std::string& arg : args)
    if (arg.empty()) throw EUsage("empty argument");
}

std::string Line(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + std::string(value) + "\n";
}

std::string Flag(bool value) { return value ? "1" : "0"; }

// Lists the numbers of the books that have lines and totals those lines in lineCount. With 3 lines
// in book 1 and 2 in book 40 it returns "1,40" and sets lineCount to 5.
std::string BookSummary(const RBible& bible, size_t& lineCount) {
  std::string books;
  lineCount = 0;
  for (int book = 1; book <= kBookCount; ++book) {
    const TBookLines& lines = bible.Lines[static_cast<size_t>(book)];
    if (lines.empty()) continue;
    if (!books.empty()) books += ',';
    books += std::to_string(book);
    lineCount += lines.size();
  }
  return books;
}

// A decimal number from `low` to `high`; anything else is malformed.
int DecimalArgument(const std::string& arg, int low, int high) {
  // The digit test refuses signs and spaces before parsing, so "-1" and "+5" are malformed
  // whatever the range.
  bool digits = arg.find_first_not_of("0123456789") == std::string::npos;
  std::optional<int32_t> value = digits ? ParseInt32(arg) : std::nullopt;
  if (!value || *value < low || *value > high) throw EUsage("malformed number: " + arg);
  return *value;
}

// FILE BOOK CHAPTER: the numbers checked before the module is made current,
// so that a malformed line is told as such whatever the module.
std::pair<int, int> ChapterArguments(const TArguments& args) {
  ExpectArguments(args, 3);
  int book = DecimalArgument(args[1], 1, kBookCount);
  int chapter = DecimalArgument(args[2], 1, UINT8_MAX);
  MakeNamedModuleCurrent(args[0]);
  return {book, chapter};
}

// Without a filter the answer comes from the current module, so the module named by FILE must be
// current before this is called.
TTestament TestamentArgument(const TArguments& args) {
  if (args.size() < 2) return CheckedTestament(CurrentBibleRecord());
  if (args[1] == "ot") return TTestament::OldOnly;
  if (args[1] == "nt") return TTestament::NewOnly;
  if (args[1] == "all") return TTestament::All;
  throw EUsage("unknown testament: " + args[1]);
}

TSearchKind SearchKindArgument(const std::string& arg) {
  if (arg == "any") return TSearchKind::AnyWord;
  if (arg == "every") return TSearchKind::EveryWord;
  if (arg == "phrase") return TSearchKind::Phrase;
  throw EUsage("unknown search type: " + arg);
}

// The options between FILE and QUERY; the book stays 0 unless given.
TSearchOptions SearchOptionsArgument(const TArguments& args) {
  TSearchOptions options;
  auto value = [&](size_t& i) -> const std::string& {
    // Moves the loop's own index onto the value, so the loop then steps past it. The last argument
    // is QUERY and is never taken as a value: for FILE --type any, i becomes 2, which equals size
    // - 1, and the option counts as having no value.
    if (++i >= args.size() - 1) throw EUsage("missing value of " + args[i - 1]);
    return args[i];
  };
  // Stops before QUERY, so a query that begins with dashes is still a query. An option given twice
  // keeps its last value.
  for (size_t i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--type") {
      options.Kind = SearchKindArgument(value(i));
    } else if (args[i] == "--range") {
      options.Range = DecimalArgument(value(i), 0, 5);
    } else if (args[i] == "--book") {
      // The range starts at 1, which leaves 0 free to mean that no book was given.
      options.CurrentBook = static_cast<uint8_t>(DecimalArgument(value(i), 1, kBookCount));
    } else if (args[i] == "--case") {
      options.CaseSensitive = true;
    } else if (args[i] == "--whole") {
      options.WholeWords = true;
    } else {
      throw EUsage("unknown option: " + args[i]);
    }
  }
  return options;
}

TRichDocument ReadDocument(const std::string& path) {
  TFileBytes bytes;
  if (!ReadFileBytes(path, bytes)) throw ELibraryError("cannot read " + path);
  return ReadRichText(bytes.View());
}

// The Notes page shows text that names no face in the face new notes are
// typed in, the program-wide module font, and saves it with that face: a
// saved file then shows the same in any word processor.
TRichDocument WithNotesFace(const TRichDocument& document) {
  const TFace face(DefaultBibleFont.Name);
  auto giveFace = [&](TCharFormat& format) {
    if (format.Face.Empty()) format.Face = face;
  };
  // A copy, so the document passed in stays as it was.
  std::vector<TParagraph> paragraphs = document.ParagraphValues();
  for (TParagraph& paragraph : paragraphs) {
    // The paragraph mark has a format of its own; without this an empty paragraph, which has no
    // runs, would be left without a face.
    giveFace(paragraph.MarkFormat);
    for (TRun& run : paragraph.Runs) giveFace(run.Format);
  }
  return TRichDocument(paragraphs);
}

}  // namespace

std::string CommandList(const TArguments& args) {
  ExpectArguments(args, 0);
  std::string out;
  for (int i = 0; i < Shelf->Count(); ++i) {
    const RBible& b = Shelf->Get(i);
    // Six fields, each followed by a tab, and then the note, make seven columns a line.
    for (const std::string* field :
         {&b.FileName, &b.Name, &b.Abbreviation, &b.Copyright, &b.Language, &b.FileType}) {
      out += *field;
      out += '\t';
    }
    out += b.Note;
    out += '\n';
  }
  return out;
}

std::string CommandInfo(const TArguments& args) {
  ExpectArguments(args, 1);
  MakeNamedModuleCurrent(args[0]);
  const RBible& b = CurrentBibleRecord();
  size_t lineCount = 0;
  // A statement of its own, because lineCount must be filled before it is printed and the operands
  // of the long sum below have no fixed order of evaluation.
  std::string books = BookSummary(b, lineCount);
  return Line("FileName", b.FileName) + Line("Name", b.Name) +
         Line("TextColumn", std::to_string(b.TextColumn)) + Line("HasOT", Flag(b.HasOT)) +
         Line("HasNT", Flag(b.HasNT)) + Line("HasApocrypha", Flag(b.HasApocrypha)) +
         Line("Books", books) + Line("Lines", std::to_string(lineCount)) +
         Line("DefaultFont", Flag(b.DefaultFont)) + Line("DefaultTitles", Flag(b.DefaultTitles)) +
         Line("RightToLeft", Flag(b.RightToLeft)) + Line("Compare", Flag(b.Compare)) +
         Line("FontName", b.FontName) + Line("FontSize", std::to_string(b.FontSize)) +
         Line("TitlesLang", b.TitlesLang) + Line("TitlesSize", std::to_string(b.TitlesSize)) +
         Line("Charset", std::to_string(b.Charset));
}

std::string CommandTitles(const TArguments& args) {
  ExpectArguments(args, 1);
  MakeNamedModuleCurrent(args[0]);
  // Read after the module has become current. The loop prints a line for every book number,
  // whether or not the module has that book.
  const TTitleTable& titles = CurrentTitles();
  std::string out;
  for (int book = 1; book <= kBookCount; ++book)
    out += std::to_string(book) + "\t" + EncodeUtf8(titles[static_cast<size_t>(book)]) + "\n";
  return out;
}

std::string CommandBooks(const TArguments& args) {
  // One or two arguments are compared with their own number and pass; none is compared with 1 and
  // three with 2, so both fail.
  ExpectArguments(args, std::clamp<size_t>(args.size(), 1, 2));  // FILE, then the filter if given
  MakeNamedModuleCurrent(args[0]);
  std::string out;
  for (const std::u16string& title : ComputeBookList(TestamentArgument(args)).Titles)
    out += EncodeUtf8(title) + "\n";
  return out;
}

std::string CommandChapter(const TArguments& args) {
  auto [book, chapter] = ChapterArguments(args);
  return BuildBiblePage(book, chapter).Document;
}

// Verse 0 is a place the window can be in: a click before the first verse.
std::string CommandCompare(const TArguments& args) {
  ExpectArguments(args, 4);
  // The ranges are checked before the casts, so a chapter of 300 is refused instead of wrapping to
  // 44.
  RActiveVerse place{static_cast<uint8_t>(DecimalArgument(args[1], 1, kBookCount)),
                     static_cast<uint8_t>(DecimalArgument(args[2], 1, UINT8_MAX)),
                     static_cast<uint8_t>(DecimalArgument(args[3], 0, UINT8_MAX))};
  MakeNamedModuleCurrent(args[0]);
  LoadCompareModules();
  return BuildComparePage(place);
}

std::string CommandParallel(const TArguments& args) {
  auto [book, chapter] = ChapterArguments(args);
  return BuildParallelPage(book, chapter).Document;
}

// The ends of the range are verse numbers as a selection reads them: 0 for
// a number field that is no number, and no check against the chapter.
std::string CommandCopy(const TArguments& args) {
  ExpectArguments(args, 5);
  int book = DecimalArgument(args[1], 1, kBookCount);
  int chapter = DecimalArgument(args[2], 1, UINT8_MAX);
  // The two ends are not compared here; a first verse above the last goes to BuildCopyPage as
  // given.
  int first = DecimalArgument(args[3], 0, INT32_MAX);
  int last = DecimalArgument(args[4], 0, INT32_MAX);
  MakeNamedModuleCurrent(args[0]);
  return BuildCopyPage(book, chapter, first, last);
}

// Read with the names of the locale files SWORD would read, as the go-to
// box reads it.
std::string CommandGoto(const TArguments& args) {
  ExpectArguments(args, 2);
  MakeNamedModuleCurrent(args[0]);
  TReferenceReader reader(ReadSwordLocales(SwordLocalesFolder()));
  std::u16string typed = SystemToWide(args[1]);
  RReferenceRead read = reader.Read(typed);
  // A reference that cannot be read is a failure of the command, not a usage error, and the
  // message needs the typed text as well as the result.
  if (read.Error != TReferenceError::None) throw ELibraryError(ReferenceErrorText(read, typed));
  // Book 43, chapter 3, verse 16 comes out as "43 3 16".
  return std::to_string(read.Place.Book) + " " + std::to_string(read.Place.Chapter) + " " +
         std::to_string(read.Place.Verse) + "\n";
}

std::string CommandSearch(const TArguments& args, std::string& status) {
  // Two or more arguments pass, while none or one is compared with 2 and fails.
  // SearchOptionsArgument needs this, since it subtracts 1 from the size, and it keeps QUERY apart
  // from FILE.
  ExpectArguments(args, std::max<size_t>(args.size(), 2));  // FILE, the options, QUERY
  TSearchOptions options = SearchOptionsArgument(args);
  MakeNamedModuleCurrent(args[0]);
  // The default book depends on the module's contents, so it can be filled in only once the module
  // is current.
  if (options.CurrentBook == 0)
    options.CurrentBook = ComputeBookList(CheckedTestament(CurrentBibleRecord())).FirstBook;
  TSearchPage page = BuildSearchPage(SystemToWide(args.back()), options);
  status = page.StatusText;
  return page.Document;
}

// Line breaks inside a paragraph come out as line ends, as the control
// gives its plain text.
std::string CommandRtfToText(const TArguments& args) {
  ExpectArguments(args, 1);
  return WhileReading(args[0], [&] {
    std::u16string text = DocumentText(ReadDocument(args[0]));
    // Done before encoding, while a line break is still a single UTF-16 unit that can be exchanged
    // one for one.
    std::replace(text.begin(), text.end(), kLineBreak, u'\n');
    return EncodeUtf8(text);
  });
}

std::string CommandRtfCopy(const TArguments& args) {
  ExpectArguments(args, 2);
  // The document is read in full before the output is touched, so a failed read leaves an existing
  // OUT as it was.
  TRichDocument document = WhileReading(args[0], [&] { return ReadDocument(args[0]); });
  WriteFileAtomically(args[1], WriteRtf(WithNotesFace(document)));
  return {};
}

}  // namespace solvane::cli
