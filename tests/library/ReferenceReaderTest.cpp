// A reference as a reader types it into the go-to box: its parts, the book
// names of every language the locale files give, and the verse it must
// name in the current module.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "library/Language.h"
#include "library/ModuleChange.h"
#include "library/ReferenceReader.h"
#include "library/SwordLocales.h"
#include "library/Utf8.h"
#include "support/TempHome.h"

namespace solvane {
namespace {

using test::TLibraryTest;
using test::TScopedEnv;
using test::TTempFolder;

// A few names of the locale files SWORD ships, each in the encoding its
// [Meta] names.
constexpr std::string_view kRussianLocale =
    "[Meta]\nName=ru\nEncoding=UTF-8\n\n[Text]\nGenesis=Бытие\nJohn=От Иоанна\n"
    "I Corinthians=1-е Коринфянам\nPsalms=Псалтирь\n\n"
    "[Pref Abbrevs]\n# John\nJohn=Ин\n\n[Book Abbrevs]\nИН=John\nИОАННА=John\n1 КОР=1Cor\n"
    "ИИСУС=Unknown\n";
// The byte E9 is é in ISO 8859-1 but not valid UTF-8 here, so Génesis comes out right only when
// the named encoding is applied. The lines end in CR LF, and the CR must not stay on a name.
constexpr std::string_view kSpanishLatin1Locale =
    "[Meta]\r\nName=es\r\nEncoding=ISO8859-1\r\n\r\n[Text]\r\nGenesis=G\xE9nesis\r\nJohn=Juan\r\n"
    "Song of Solomon=Cantares\r\nJoshua=Josu\xE9\r\n[Book Abbrevs]\r\nJN=John\r\n";
// A UTF-8 byte order mark comes first although the file names CP1251. [Meta] must still be
// recognised behind it, or the encoding is not found and the five bytes do not become Буття.
constexpr std::string_view kUkrainianCp1251Locale =
    "\xEF\xBB\xBF[Meta]\nName=uk_UA-cp1251\nEncoding=CP1251\n[Text]\nGenesis="
    "\xc1\xf3\xf2\xf2\xff\n";

std::u16string Wide(std::string_view utf8) { return DecodeUtf8(utf8); }

// Gives each test a small library with one sparse module, and runs tables of references through a
// reader. Start comes before any reading, since the answers depend on the current module.
class ReferenceReaderTest : public TLibraryTest {
 protected:
  // Genesis 1, John 3, 1 Corinthians 13, Psalm 23 and Song 2, and Joshua and
  // Job for the books that share a beginning.
  void Start(const std::string& unitsIni = "") {
    // The tests rely on the gaps: 1 Corinthians 13 begins at verse 4, Psalm 23 has only verses 1
    // and 4, and Judges, Jude and Revelation are absent.
    home.WriteModule("m.txt",
                     "#name\tM\r\n1\t1\t1\tIn the beginning\r\n1\t1\t2\tv\r\n6\t1\t1\tv\r\n"
                     "18\t1\t1\tv\r\n19\t23\t1\tv\r\n19\t23\t4\tv\r\n22\t2\t1\tv\r\n"
                     "43\t3\t16\tv\r\n46\t13\t4\tv\r\n46\t13\t7\tv\r\n");
    // The files are on disk before LibraryStartup runs. An empty argument writes no settings file
    // at all.
    if (!unitsIni.empty()) home.WriteUnitsIni(unitsIni);
    LibraryStartup();
    MakeModuleCurrent(test::ModuleIndex("M.txt"));
  }

  TReferenceReader Reader() const {
    return TReferenceReader({ReadSwordLocale(kRussianLocale), ReadSwordLocale(kSpanishLatin1Locale),
                             ReadSwordLocale(kUkrainianCp1251Locale)});
  }

  // A row that expects an error leaves Place as {}, which ExpectRows then does not compare.
  struct TRow {
    std::string_view Text;
    std::array<int, 3> Place;  // book, chapter, verse; zeros with an error
    TReferenceError Error = TReferenceError::None;
  };

  // One reader takes all the rows in turn, so state left over from one row would show in the next.
  // EXPECT lets the remaining rows run after a mismatch.
  void ExpectRows(TReferenceReader& reader, std::initializer_list<TRow> rows) {
    for (const TRow& row : rows) {
      RReferenceRead read = reader.Read(Wide(row.Text));
      std::array<int, 3> place{read.Place.Book, read.Place.Chapter, read.Place.Verse};
      EXPECT_EQ(read.Error, row.Error) << row.Text;
      if (row.Error == TReferenceError::None) {
        EXPECT_EQ(place, row.Place) << row.Text;
      }
    }
  }
};

// Colon, dot, comma or space may part chapter from verse, and the book may touch its chapter, as
// in Jn3:16. A digit that begins a name belongs to the book: 1Cor. 13:7 is book 46, chapter 13. A
// range gives the place where it starts, so 13:4-7 reads as verse 4.
TEST_F(ReferenceReaderTest, ReadsWhatReadersType) {
  Start();
  TReferenceReader reader = Reader();
  using enum TReferenceError;
  ExpectRows(reader, {
                         {"John 3:16", {43, 3, 16}},
                         {"john 3 16", {43, 3, 16}},
                         {"Jn3:16", {43, 3, 16}},
                         {"  JOHN 3.16 ", {43, 3, 16}},
                         {"John 3, 16", {43, 3, 16}},
                         {"1 Cor 13:4-7", {46, 13, 4}},
                         {"1 Cor 13:4 - 13:7", {46, 13, 4}},
                         {"1Cor. 13:7", {46, 13, 7}},
                         // A chapter alone opens at its first verse, here 4.
                         {"1Co 13", {46, 13, 4}},
                         {"Ps 23", {19, 23, 1}},
                         {"Ps 23:4", {19, 23, 4}},
                         {"Psalms 23:4", {19, 23, 4}},
                         {"Song 2:1", {22, 2, 1}},
                         {"Song of Solomon 2:1", {22, 2, 1}},
                         {"Gen", {1, 1, 1}},  // a book alone: its first chapter
                         {"Genesis 1:2", {1, 1, 2}},
                         {"Gn 1", {1, 1, 1}},
                         // SWORD's English names and OSIS identifiers.
                         {"I Corinthians 13:4", {46, 13, 4}},
                         {"1Cor 13:4", {46, 13, 4}},
                     });
}

// No language is set here: one reader knows the names of all its locales at once. Case does not
// count, as the file's ИОАННА is found by иоанна. Samuel is recognised without its number, so the
// error is BookMissing and not UnknownBook.
TEST_F(ReferenceReaderTest, NamesOfEveryLanguageOfTheLocaleFiles) {
  Start();
  TReferenceReader reader = Reader();
  ExpectRows(reader, {
                         {"Ин 3:16", {43, 3, 16}},
                         {"Иоанна 3:16", {43, 3, 16}},
                         {"иоанна 3 16", {43, 3, 16}},
                         {"От Иоанна 3:16", {43, 3, 16}},
                         {"1 Кор 13:4", {46, 13, 4}},
                         {"Псалтирь 23:4", {19, 23, 4}},
                         {"Бытие 1:1", {1, 1, 1}},
                         // The title without the words before its name.
                         {"Иоанна 3:16", {43, 3, 16}},
                         {"Samuel 1:1", {}, TReferenceError::BookMissing},
                         // Decoded from ISO 8859-1 and from code page 1251.
                         {"Juan 3:16", {43, 3, 16}},
                         {"Génesis 1:2", {1, 1, 2}},
                         {"Cantares 2:1", {22, 2, 1}},
                         {"Буття 1:1", {1, 1, 1}},
                     });
}

// The current module settles which book a beginning means: Jo fits books 6, 18 and 43, all
// present, and the lowest wins. Books the module lacks are passed over, which lets Ju reach Juan.
TEST_F(ReferenceReaderTest, APrefixOfSeveralBooksTakesTheFirstTheModuleHolds) {
  Start();
  TReferenceReader reader = Reader();
  ExpectRows(reader, {
                         {"Jo 1:1", {6, 1, 1}},      // Joshua before Job, Joel, Jonah and John
                         {"Job 1", {18, 1, 1}},      // a whole name before the longer ones
                         {"Jua 3:16", {43, 3, 16}},  // only Spanish names begin so
                         // Judges and Jude are not in the module; the Spanish John is.
                         {"Ju 3:16", {43, 3, 16}},
                         {"Ps 23:4", {19, 23, 4}},  // Psalms, not the Psalms of Solomon
                         {"Ио 3:16", {43, 3, 16}},
                     });
}

// Each error names the first part that fails: the form, the book's name, the book in the module,
// the chapter, then the verse. A gap counts as missing, so Ps 23:2 fails between verses 1 and 4
// and does not move to a neighbour. A chapter too large for 32 bits must give ChapterMissing too.
TEST_F(ReferenceReaderTest, WhatNamesNoVerseOfTheModuleSaysWhy) {
  Start();
  TReferenceReader reader = Reader();
  using enum TReferenceError;
  ExpectRows(reader, {
                         {"", {}, NotAReference},
                         {"3:16", {}, NotAReference},
                         {"John 3:16 and more", {}, NotAReference},
                         {"John 3:x", {}, NotAReference},
                         {"Xyz 3:16", {}, UnknownBook},
                         {"Revelation 1:1", {}, BookMissing},
                         {"Tobit 1:1", {}, BookMissing},
                         {"Jude 1", {}, BookMissing},  // a whole name does not move on
                         {"John 4:1", {}, ChapterMissing},
                         {"John 259:1", {}, ChapterMissing},  // not read as chapter 3 in a byte
                         {"John 999999999999:1", {}, ChapterMissing},
                         {"John 3:17", {}, VerseMissing},
                         {"Ps 23:0", {}, VerseMissing},
                         {"Ps 23:2", {}, VerseMissing},
                     });
}

// The book is given by its full name even when Rev was typed. The Russian text still says John,
// although the Russian locale has a title for that book.
TEST_F(ReferenceReaderTest, ErrorTextsNameWhatIsMissing) {
  Start();
  TReferenceReader reader = Reader();
  const struct {
    std::string_view Text;
    std::string_view English;
    std::string_view Russian;
  } rows[] = {
      {"Xyz 3:16", "No book is named so: Xyz 3:16", "Нет книги с таким названием: Xyz 3:16"},
      {"Rev 1:1", "This module has no Revelation", "В этом модуле нет книги Revelation"},
      {"John 4", "John has no chapter 4 in this module", "John: нет главы 4 в этом модуле"},
      {"John 3:17", "John 3 has no verse 17 in this module", "John 3: нет стиха 17 в этом модуле"},
      {"3:16", "Not a reference: 3:16", "Это не ссылка: 3:16"},
  };
  for (const auto& row : rows) {
    RReferenceRead read = reader.Read(Wide(row.Text));
    // The same read is put into words twice, so the language is chosen when the text is made, not
    // when the reference is read. The switch is global, and the loop leaves it at English for the
    // next read.
    LangRussian = false;
    EXPECT_EQ(ReferenceErrorText(read, Wide(row.Text)), row.English);
    LangRussian = true;
    EXPECT_EQ(ReferenceErrorText(read, Wide(row.Text)), row.Russian);
    LangRussian = false;
  }
}

TEST_F(ReferenceReaderTest, TheModulesNationalTitlesAndTheirChange) {
  home.WriteTitles("xx.txt", "43\tEvangelium nach Johannes\r\n6\tJosua\r\n");
  home.WriteModule("n.txt", "#name\tN\r\n43\t3\t16\tv\r\n");
  // The module, its titles and its settings section must all exist by now, because Start loads the
  // library. M is current afterwards, so the reader is first used with a module other than N.
  Start("[N.txt]\r\nDefaultTitles=0\r\nTitlesLang=xx\r\n");
  TReferenceReader reader = Reader();
  // The module's own titles come before English names that begin so.
  ExpectRows(reader, {{"John 3:16", {43, 3, 16}}, {"Jos 1:1", {6, 1, 1}}});
  // The reader is kept across the change and must follow the new module. Jos still matches a
  // title, Josua, but N holds only book 43, hence BookMissing.
  MakeModuleCurrent(test::ModuleIndex("N.txt"));
  ExpectRows(reader, {
                         {"Evangelium nach Johannes 3:16", {43, 3, 16}},
                         {"Ev 3:16", {43, 3, 16}},
                         {"Jos 1:1", {}, TReferenceError::BookMissing},
                     });
}

TEST_F(ReferenceReaderTest, SuggestionsAreTheBooksOfTheModuleInTheReadersLanguages) {
  Start();
  TReferenceReader reader = Reader();
  std::vector<std::u16string> english = reader.BookSuggestions();
  EXPECT_EQ(english.front(), u"Genesis");
  EXPECT_NE(std::ranges::find(english, u"Song of Solomon"), english.end());
  // Revelation is left out because the module lacks it, and Juan because it is Spanish, although
  // the reader would accept Juan when typed.
  EXPECT_EQ(std::ranges::find(english, u"Revelation"), english.end());
  EXPECT_EQ(std::ranges::find(english, u"Juan"), english.end());
  LangRussian = true;
  std::vector<std::u16string> russian = reader.BookSuggestions();
  LangRussian = false;
  EXPECT_NE(std::ranges::find(russian, u"От Иоанна"), russian.end());
  EXPECT_NE(std::ranges::find(russian, u"John"), russian.end());
  // English names stay beside the Russian ones, and joining them must not offer the same name
  // twice.
  EXPECT_EQ(std::ranges::count(russian, u"Genesis"), 1);
}

// The sections run in opposite directions: [Text] and [Pref Abbrevs] have the English name on the
// left, [Book Abbrevs] has the local one there. Both abbreviation sections end up in one list, in
// file order, and Ин and ИН stay separate entries because case is kept.
TEST(SwordLocalesTest, EachFileInItsEncodingWithItsSections) {
  TSwordLocale russian = ReadSwordLocale(kRussianLocale);
  EXPECT_EQ(russian.Name, "ru");
  EXPECT_EQ(russian.Titles,
            (std::vector<TBookName>{
                {u"Бытие", 1}, {u"От Иоанна", 43}, {u"1-е Коринфянам", 46}, {u"Псалтирь", 19}}));
  // An identifier of no book of ours is left out.
  EXPECT_EQ(russian.Abbreviations,
            (std::vector<TBookName>{{u"Ин", 43}, {u"ИН", 43}, {u"ИОАННА", 43}, {u"1 КОР", 46}}));
  TSwordLocale spanish = ReadSwordLocale(kSpanishLatin1Locale);
  EXPECT_EQ(spanish.Titles.front(), (TBookName{u"Génesis", 1}));
  // Josué is last because the titles keep the order of the file, not of the books: 6 comes after
  // 22.
  EXPECT_EQ(spanish.Titles.back(), (TBookName{u"Josué", 6}));
  EXPECT_EQ(ReadSwordLocale(kUkrainianCp1251Locale).Titles,
            (std::vector<TBookName>{{u"Буття", 1}}));
}

TEST(SwordLocalesTest, TheFolderIsFoundAsSwordFindsIt) {
  {
    TScopedEnv path("SWORD_PATH", "/opt/sword");
    EXPECT_EQ(SwordLocalesFolder(), "/opt/sword/locales.d/");
  }
  {
    // An empty SWORD_PATH counts as none and gives the system folder.
    TScopedEnv path("SWORD_PATH", "");
    EXPECT_EQ(SwordLocalesFolder(), "/usr/share/sword/locales.d/");
  }
  TTempFolder folder;
  folder.Write("locales.d/ru-utf8.conf", kRussianLocale);
  folder.Write("locales.d/es.conf", kSpanishLatin1Locale);
  // This file has a valid [Text] section, so only its extension keeps it out of the two locales
  // expected.
  folder.Write("locales.d/readme.txt", "[Text]\nGenesis=Nope\n");
  TScopedEnv path("SWORD_PATH", folder.Path());
  std::vector<TSwordLocale> locales = ReadSwordLocales(SwordLocalesFolder());
  // ASSERT, because the lines below index both entries.
  ASSERT_EQ(locales.size(), 2u);
  EXPECT_EQ(locales[0].Name, "es");  // in name order
  EXPECT_EQ(locales[1].Name, "ru");
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(ReadSwordLocales(folder.Path() + "missing/").empty());
}

// The locale files Debian's libsword-common installs, where they are.
TEST_F(ReferenceReaderTest, TheLocaleFilesOfThisMachine) {
  TScopedEnv path("SWORD_PATH", std::nullopt);
  // The rows below need Russian and Spanish names, so without both files the test is skipped, not
  // failed.
  if (!std::filesystem::exists(SwordLocalesFolder() + "ru-utf8.conf") ||
      !std::filesystem::exists(SwordLocalesFolder() + "es-utf8.conf"))
    GTEST_SKIP() << "no SWORD locale files in " << SwordLocalesFolder();
  Start();
  TReferenceReader reader(ReadSwordLocales(SwordLocalesFolder()));
  ExpectRows(reader, {
                         {"Ин 3:16", {43, 3, 16}},
                         {"Иоанна 3:16", {43, 3, 16}},
                         {"Juan 3:16", {43, 3, 16}},
                         {"John 3:16", {43, 3, 16}},
                         {"1 Cor 13:4-7", {46, 13, 4}},
                         {"Ps 23", {19, 23, 1}},
                     });
}

}  // namespace
}  // namespace solvane
