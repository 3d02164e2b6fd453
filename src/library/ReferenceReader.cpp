#include "library/ReferenceReader.h"

#include <algorithm>
#include <optional>
#include <span>

#include "library/BookIds.h"
#include "library/Language.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/Utf8.h"
#include "library/pages/BiblePage.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

// Where names clash, the module's own titles win over English, and
// English over the other languages.
constexpr int kModuleRank = 0;
constexpr int kEnglishRank = 1;
constexpr int kLocaleRank = 2;
// A title without its first words ("Иоанна" of "От Иоанна", "Samuel" of
// "1 Samuel") is how many readers write it, below every whole name.
constexpr int kTitleTailRank = 3;

// Short forms readers write that begin no longer name of the book; the
// others ("Gen", "Matt") are found as the beginnings of the full names.
struct TAbbreviation {
  std::u16string_view Name;
  int Book;
};
constexpr TAbbreviation kEnglishAbbreviations[] = {
    {u"Gn", 1},          {u"Ex", 2},   {u"Lv", 3},   {u"Nm", 4},
    {u"Dt", 5},          {u"Jos", 6},  {u"Jdg", 7},  {u"Jg", 7},
    {u"Rt", 8},          {u"1Sm", 9},  {u"2Sm", 10}, {u"1Ki", 11},
    {u"2Ki", 12},        {u"1Ch", 13}, {u"2Ch", 14}, {u"Ne", 16},
    {u"Es", 17},         {u"Jb", 18},  {u"Psa", 19}, {u"Pss", 19},
    {u"Psalm", 19},      {u"Pr", 20},  {u"Prv", 20}, {u"Ec", 21},
    {u"Qoh", 21},        {u"SS", 22},  {u"SoS", 22}, {u"Song of Songs", 22},
    {u"Canticles", 22},  {u"Is", 23},  {u"Jr", 24},  {u"Lm", 25},
    {u"Ezk", 26},        {u"Dn", 27},  {u"Ho", 28},  {u"Jl", 29},
    {u"Am", 30},         {u"Ob", 31},  {u"Jon", 32}, {u"Mi", 33},
    {u"Na", 34},         {u"Hb", 35},  {u"Zp", 36},  {u"Hg", 37},
    {u"Zc", 38},         {u"Ml", 39},  {u"Mt", 40},  {u"Mk", 41},
    {u"Mr", 41},         {u"Lk", 42},  {u"Jn", 43},  {u"Jhn", 43},
    {u"Ac", 44},         {u"Rm", 45},  {u"1Co", 46}, {u"2Co", 47},
    {u"Ga", 48},         {u"Ep", 49},  {u"Php", 50}, {u"Phi", 50},
    {u"Cl", 51},         {u"1Th", 52}, {u"2Th", 53}, {u"1Ti", 54},
    {u"2Ti", 55},        {u"Ti", 56},  {u"Phm", 57}, {u"Hbr", 58},
    {u"Jm", 59},         {u"1Pe", 60}, {u"2Pe", 61}, {u"1Jn", 62},
    {u"2Jn", 63},        {u"3Jn", 64}, {u"Jud", 65}, {u"Rv", 66},
    {u"Apocalypse", 66},
};

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// Reads the digits at `at`, past them; nullopt when none stand there. A
// number too long for any chapter is kept as one no module has.
std::optional<int> ReadNumber(std::u16string_view text, size_t& at) {
  if (at >= text.size() || !IsDigit(text[at])) return std::nullopt;
  int number = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at)
    number = std::min(number * 10 + (text[at] - u'0'), 100000);
  return number;
}

void SkipBlanks(std::u16string_view text, size_t& at) {
  while (at < text.size() && text[at] <= u' ') ++at;
}

// "3:16", "3 16", "3.16", "3,16"; a blank may stand around the mark.
bool SkipVerseMark(std::u16string_view text, size_t& at) {
  size_t start = at;
  SkipBlanks(text, at);
  if (at < text.size() && (text[at] == u':' || text[at] == u'.' || text[at] == u',')) ++at;
  SkipBlanks(text, at);
  return at > start;
}

// The end of a range ("-7", "–4:2") is read past; anything else after the
// verse is no reference.
bool OnlyRangeEndFollows(std::u16string_view rest) {
  rest = WideTrim(rest);
  if (rest.empty()) return true;
  if (rest[0] != u'-' && rest[0] != u'\u2013') return false;
  return std::ranges::all_of(rest.substr(1), [](char16_t unit) {
    return IsDigit(unit) || unit == u':' || unit == u'.' || unit <= u' ';
  });
}

// The name runs from the start to the first digit after a letter, so the
// number of "1 Cor" and "1Co" belongs to it.
size_t NameEnd(std::u16string_view text, bool& hasLetter) {
  size_t at = 0;
  hasLetter = false;
  for (; at < text.size() && !(hasLetter && IsDigit(text[at])); ++at)
    if (IsWordChar(text[at])) hasLetter = true;
  return at;
}

struct RChapterFound {
  bool Chapter = false;
  int Verse = 0;  // the verse looked for, or the first of the chapter; 0 when absent
};

// The verse field of a line LineChapter takes: its third, trimmed as the
// page trims it.
std::string_view VerseField(std::string_view line) {
  size_t second = line.find('\t', line.find('\t') + 1);
  size_t third = line.find('\t', second + 1);
  return TrimBlanks(line.substr(second + 1, third - second - 1));
}

// A verse is found by the number its paragraph shows, which the jump to it
// looks for.
RChapterFound FindVerse(std::span<const std::string_view> lines, int chapter,
                        std::optional<int> verse) {
  RChapterFound found;
  for (std::string_view line : lines) {
    if (LineChapter(line) != chapter) continue;
    found.Chapter = true;
    int shown = VerseStartOf(0, VerseField(line)).Shown;
    if (shown >= 0 && (verse ? shown == *verse : shown > 0)) return {true, shown};
  }
  return found;
}

void AddTitle(TBookNameIndex& index, std::u16string_view title, int book, int rank) {
  index.Add(title, book, rank);
  for (size_t space = title.find(u' '); space != std::u16string_view::npos;
       space = title.find(u' ', space + 1))
    index.Add(title.substr(space + 1), book, kTitleTailRank);
}

void AddEnglishNames(TBookNameIndex& index) {
  for (int book = 1; book <= kBookCount; ++book) {
    AddTitle(index, EnglishTitles[static_cast<size_t>(book)], book, kEnglishRank);
    std::string_view id = OsisIdOf(book), name = SwordNameOf(book);
    index.Add(std::u16string(id.begin(), id.end()), book, kEnglishRank);
    index.Add(std::u16string(name.begin(), name.end()), book, kEnglishRank);
  }
  for (const TAbbreviation& name : kEnglishAbbreviations)
    index.Add(name.Name, name.Book, kEnglishRank);
}

void AddLocaleNames(const std::vector<TSwordLocale>& locales, TBookNameIndex& index) {
  for (const TSwordLocale& locale : locales) {
    for (const TBookName& name : locale.Titles) AddTitle(index, name.Name, name.Book, kLocaleRank);
    for (const TBookName& name : locale.Abbreviations) index.Add(name.Name, name.Book, kLocaleRank);
  }
}

void AddSuggestion(std::vector<std::u16string>& names, std::u16string_view name, int book) {
  if (name.empty() || CurrentBibleRecord().Lines[static_cast<size_t>(book)].empty()) return;
  if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
}

}  // namespace

std::optional<RTypedReference> SplitReference(std::u16string_view text) {
  text = WideTrim(text);
  bool hasLetter = false;
  size_t at = NameEnd(text, hasLetter);
  if (!hasLetter) return std::nullopt;
  RTypedReference reference;
  reference.Book = WideTrim(text.substr(0, at));
  if (at == text.size()) return reference;
  reference.Chapter = *ReadNumber(text, at);
  // "Ps 23 -" leaves the blank before the dash to the range.
  size_t afterChapter = at;
  if (SkipVerseMark(text, at)) reference.Verse = ReadNumber(text, at);
  if (!reference.Verse) at = afterChapter;
  if (!OnlyRangeEndFollows(text.substr(at))) return std::nullopt;
  return reference;
}

TReferenceReader::TReferenceReader(std::vector<TSwordLocale> locales)
    : locales_(std::move(locales)) {}

void TReferenceReader::Refresh() {
  const TTitleTable& titles = CurrentTitles();
  if (indexedTitles_ == titles) return;
  index_.Clear();
  for (int book = 1; book <= kBookCount; ++book)
    AddTitle(index_, titles[static_cast<size_t>(book)], book, kModuleRank);
  AddEnglishNames(index_);
  AddLocaleNames(locales_, index_);
  index_.Finish();
  indexedTitles_ = titles;
}

RReferenceRead TReferenceReader::Read(std::u16string_view text) {
  std::optional<RTypedReference> typed = SplitReference(text);
  if (!typed) return {{}, TReferenceError::NotAReference};
  RReferenceRead read{{}, TReferenceError::None, typed->Chapter, typed->Verse.value_or(0)};
  Refresh();
  const RBible& bible = CurrentBibleRecord();
  auto lines = [&](int book) -> const TBookLines& {
    return bible.Lines[static_cast<size_t>(book)];
  };
  int book = index_.Find(typed->Book, [&](int number) { return !lines(number).empty(); });
  read.Place.Book = static_cast<uint8_t>(book);
  if (book == 0) return {{}, TReferenceError::UnknownBook};
  if (lines(book).empty()) return {read.Place, TReferenceError::BookMissing};
  std::span<const std::string_view> chapter =
      chapters_[static_cast<size_t>(book)].Of(lines(book), typed->Chapter);
  RChapterFound found = FindVerse(chapter, typed->Chapter, typed->Verse);
  if (!found.Chapter) return {read.Place, TReferenceError::ChapterMissing, read.Chapter};
  if (found.Verse == 0)
    return {read.Place, TReferenceError::VerseMissing, read.Chapter, read.Verse};
  read.Place.Chapter = static_cast<uint8_t>(typed->Chapter);
  read.Place.Verse = static_cast<uint8_t>(found.Verse);
  return read;
}

std::vector<std::u16string> TReferenceReader::BookSuggestions() const {
  std::vector<std::u16string> names;
  const TTitleTable& titles = CurrentTitles();
  for (int book = 1; book <= kBookCount; ++book)
    AddSuggestion(names, titles[static_cast<size_t>(book)], book);
  for (int book = 1; book <= kBookCount; ++book)
    AddSuggestion(names, EnglishTitles[static_cast<size_t>(book)], book);
  if (!LangRussian) return names;
  for (const TSwordLocale& locale : locales_)
    if (locale.Name == "ru")
      for (const TBookName& name : locale.Titles) AddSuggestion(names, name.Name, name.Book);
  return names;
}

std::string ReferenceErrorText(const RReferenceRead& read, std::u16string_view typed) {
  std::string title =
      read.Place.Book == 0 ? std::string() : EncodeUtf8(CurrentTitles()[read.Place.Book]);
  std::string chapter = std::to_string(read.Chapter), verse = std::to_string(read.Verse);
  switch (read.Error) {
    case TReferenceError::NotAReference:
      return std::string(PickLang("Not a reference: ", "Это не ссылка: ")) + EncodeUtf8(typed);
    case TReferenceError::UnknownBook:
      return std::string(PickLang("No book is named so: ", "Нет книги с таким названием: ")) +
             EncodeUtf8(WideTrim(typed));
    case TReferenceError::BookMissing:
      return std::string(PickLang("This module has no ", "В этом модуле нет книги ")) + title;
    case TReferenceError::ChapterMissing:
      return title + std::string(PickLang(" has no chapter ", ": нет главы ")) + chapter +
             std::string(PickLang(" in this module", " в этом модуле"));
    case TReferenceError::VerseMissing:
      return title + " " + chapter + std::string(PickLang(" has no verse ", ": нет стиха ")) +
             verse + std::string(PickLang(" in this module", " в этом модуле"));
    case TReferenceError::None:
      break;
  }
  return {};
}

}  // namespace solvane
