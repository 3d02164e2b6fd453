/*
 * Writes a small home into a TTempHome and supplies the texts expected from it. WriteSampleHome
 * has to run first; the Sample functions read nothing from the home but spell out the results, so
 * a change to a module, title or setting needs the matching change there. Files are written in
 * lower case, while the expected names start with a capital.
 */
#pragma once
// A home with three modules, a titles file and settings, as a user might
// have it, and the documents solvane-cli prints for it.

#include <string>

#include "library/Titles.h"
#include "library/Utf8.h"
#include "support/TempHome.h"

namespace solvane::test {

inline const char kRussianName[] =
    "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9";  // "Russian" in Russian
inline const char kGenesisRu[] = "\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5";
inline const char kBookEmoji[] = "\xF0\x9F\x93\x96";

inline void WriteSampleHome(const TTempHome& home) {
  // Books 1, 40 and 67 set HasOT, HasNT and HasApocrypha in turn.
  home.WriteModule(
      "kjv.txt",
      "#name\tKing James Version\r\n#abbreviation\tKJV\r\n#copyright\tPublic domain\r\n"
      "#language\ten\r\n#filetype\tUnmapped-BCV\r\n#note\tThe 1769 text\r\n"
      "1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n"
      "1\t1\t2\tAnd the earth was without form, and void;\r\n"
      "40\t1\t1\tThe book of the generation of Jesus Christ,\r\n"
      "67\t1\t1\tThe book of the words of Tobit,\r\n");
  // Two empty fields precede the text, which puts it in column 5, counted from 0, instead of 3.
  home.WriteModule("rst.txt", std::string("#name\t") + kRussianName + "\r\n#abbreviation\tRST\r\n" +
                                  "1\t1\t1\t\t\t" + kGenesisRu + "\r\n43\t1\t1\t\t\tx\r\n");
  // With no #name line, the expected name, Web, comes from the file name.
  home.WriteModule("web_utf8.txt", "43\t1\t1\tIn the beginning was the Word\r\n");
  // The byte order mark must not spoil the first book number, and the third field of book 43 is no
  // part of its title.
  home.WriteTitles("ru.txt", std::string("\xEF\xBB\xBF") + "1\t" + kGenesisRu + "\r\n40\t" +
                                 kBookEmoji + "\r\n43\tIoann\textra\r\n");
  home.WriteUnitsIni(
      "[Rst.txt]\r\nDefaultFont=0\r\nDefaultTitles=0\r\nRightToLeft=1\r\nCompare=1\r\n"
      "FontName=Cardo\r\nFontSize=14\r\nTitlesLang=RU\r\nTitlesSize=11\r\nCharset=204\r\n");
  home.Write("tools.ini", "[Application]\r\nFontName=Times\r\nFontSize=20\r\n");
}

// Each line has seven fields, so empty ones keep their tabs.
inline std::string SampleList() {
  return "Kjv.txt\tKing James Version\tKJV\tPublic domain\ten\tUnmapped-BCV\tThe 1769 text\n"
         "Web_utf8.txt\tWeb\t\t\t\t\t\n"
         "Rst.txt\t" +
         std::string(kRussianName) + "\tRST\t\t\t\t\n";
}

inline std::string SampleInfoKjv() {
  return "FileName=Kjv.txt\nName=King James Version\nTextColumn=3\nHasOT=1\nHasNT=1\n"
         "HasApocrypha=1\nBooks=1,40,67\nLines=4\nDefaultFont=1\nDefaultTitles=1\n"
         "RightToLeft=0\nCompare=0\nFontName=MS Sans Serif\nFontSize=8\nTitlesLang=\n"
         "TitlesSize=9\nCharset=1\n";
}

// Charset is expected as 1 although the settings say 204.
inline std::string SampleInfoRst() {
  return "FileName=Rst.txt\nName=" + std::string(kRussianName) +
         "\nTextColumn=5\nHasOT=1\nHasNT=1\nHasApocrypha=0\nBooks=1,43\nLines=2\n"
         "DefaultFont=0\nDefaultTitles=0\nRightToLeft=1\nCompare=1\nFontName=Cardo\n"
         "FontSize=14\nTitlesLang=RU\nTitlesSize=11\nCharset=1\n";
}

inline std::string SampleTitles(bool national) {
  std::string out;
  // EnglishTitles is indexed by the book number itself, so entry 0 is not used. Books that ru.txt
  // leaves out keep their English title.
  for (int book = 1; book <= kBookCount; ++book) {
    std::string title = EncodeUtf8(EnglishTitles[static_cast<size_t>(book)]);
    if (national && book == 1) title = kGenesisRu;
    if (national && book == 40) title = kBookEmoji;
    if (national && book == 43) title = "Ioann";
    out += std::to_string(book) + "\t" + title + "\n";
  }
  return out;
}

}  // namespace solvane::test
