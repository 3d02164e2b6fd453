/*
 * Keeps the book titles in force and looks books up in them. LoadNationalTitles fills the shared
 * NationalTitles from the file that TitlesFilePath finds, with ApplyTitlesText laying its lines
 * over a copy of the English titles; CurrentTitles and TitleToBook only read. NationalTitles does
 * not record which module it was built for, so it has to be loaded again after the current module
 * or its TitlesLang changes.
 */
#include "library/Titles.h"

#include <filesystem>
#include <vector>

#include "library/AppPath.h"
#include "library/BibleText.h"
#include "library/Errors.h"
#include "library/FileList.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"

namespace solvane {

const TTitleTable EnglishTitles{
    u"",
    u"Genesis", u"Exodus", u"Leviticus", u"Numbers", u"Deuteronomy", u"Joshua", u"Judges",
    u"Ruth", u"1 Samuel", u"2 Samuel", u"1 Kings", u"2 Kings", u"1 Chronicles",
    u"2 Chronicles", u"Ezra", u"Nehemiah", u"Esther", u"Job", u"Psalms", u"Proverbs",
    u"Ecclesiastes", u"Song of Solomon", u"Isaiah", u"Jeremiah", u"Lamentations", u"Ezekiel",
    u"Daniel", u"Hosea", u"Joel", u"Amos", u"Obadiah", u"Jonah", u"Micah", u"Nahum",
    u"Habakkuk", u"Zephaniah", u"Haggai", u"Zechariah", u"Malachi",
    u"Matthew", u"Mark", u"Luke", u"John", u"Acts", u"Romans", u"1Corinthians",
    u"2Corinthians", u"Galatians", u"Ephesians", u"Philippians", u"Colossians",
    u"1Thessalonians", u"2Thessalonians", u"1Timothy", u"2Timothy", u"Titus", u"Philemon",
    u"Hebrews", u"James", u"1Peter", u"2Peter", u"1John", u"2John", u"3John", u"Jude",
    u"Revelation",
    u"Tobit", u"Judith", u"Esther-Greek", u"Wisdom of Solomon", u"Sirach", u"Baruch",
    u"Epistle of Jeremiah", u"Prayer of Azariah", u"Susanna", u"Bel and the Dragon",
    u"1 Maccabees", u"2 Maccabees", u"3 Maccabees", u"4 Maccabees", u"1 Esdras", u"2 Esdras",
    u"Prayer of Manasseh", u"Psalm 151", u"Psalm of Solomon", u"Odes"};

TTitleTable NationalTitles;

namespace {

// A settings value must not lead the program out of Titles; an empty one
// names no file.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace

const TTitleTable& CurrentTitles() {
  return CurrentBibleRecord().DefaultTitles ? EnglishTitles : NationalTitles;
}

std::string TitlesFilePath() {
  const std::string& lang = CurrentBibleRecord().TitlesLang;
  if (!IsPlainFileName(lang)) return {};
  std::string folder = AppPath() + "Titles/";
  std::string wanted = lang + ".txt";
  std::error_code error;
  // Tried first so that an exact name wins over one that differs only in case. The error code
  // makes a failing check count as absent instead of throwing.
  if (std::filesystem::exists(folder + wanted, error)) return folder + wanted;
  for (const std::string& name : FindFiles(folder + "*.txt"))
    if (EqualsIgnoringAsciiCase(name, wanted)) return folder + name;
  return folder + wanted;
}

void ApplyTitlesText(std::string_view text, TTitleTable& titles) {
  TTextLines lines(text);
  std::string_view line;
  std::vector<std::string_view> fields;
  while (lines.Next(line)) {
    // EF opens the UTF-8 byte order mark, whose three bytes would otherwise stand in front of the
    // book number.
    if (line.size() > 3 && static_cast<unsigned char>(line[0]) == 0xEF) line.remove_prefix(3);
    auto book = static_cast<uint8_t>(MyStrToInt(BookPrefix(line)));
    if (book == 0 || book > kBookCount) continue;
    SplitTabs(line, fields);
    if (fields.size() < 2) continue;
    // Where UnicodePlatform is false the conversion uses the current module's Charset, so the
    // module must be selected before its titles are applied.
    titles[book] = ModuleTextToWide(fields[1]);
  }
}

void LoadNationalTitles() {
  // The English titles go in first, so a missing file or a book it leaves out shows English and
  // not the previous module's title.
  NationalTitles = EnglishTitles;
  if (CurrentBibleRecord().DefaultTitles) return;
  std::string path = TitlesFilePath();
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
  TFileBytes bytes;
  if (!ReadFileBytes(path, bytes)) throw EInOutError(path);
  ApplyTitlesText(bytes.View(), NationalTitles);
}

int TitleToBook(std::u16string_view title) {
  const TTitleTable& titles = CurrentTitles();
  // Counting down makes the first hit the highest book, and stopping at 1 keeps the empty slot 0
  // from matching an empty title.
  for (int book = kBookCount; book >= 1; --book)
    if (titles[static_cast<size_t>(book)] == title) return book;
  return 0;
}

void ResetNationalTitles() { NationalTitles = TTitleTable(); }

}  // namespace solvane
