/*
 * Builds an RTF page from made-up entries that depend on the entry number alone. A caller can
 * therefore take an entry's reference and verse pieces directly and get the same content that the
 * RTF string holds.
 */
#include "SearchPage.h"

#include <iterator>

namespace solvane::bench {

namespace {

const char* const kBooks[] = {"Genesis", "Exodus", "Psalms", "Isaiah", "Matthew", "Romans"};

}  // namespace

// The book changes with each entry and the chapter every 30: entry 98 gives book 98 % 6 = 2,
// chapter 98 / 30 + 1 = 4, verse 98 % 30 + 1 = 9, so "Psalms 4:9".
std::string SearchPageReference(int entry) {
  return std::string(kBooks[static_cast<size_t>(entry) % std::size(kBooks)]) + " " +
         std::to_string(entry / 30 + 1) + ":" + std::to_string(entry % 30 + 1);
}

TSearchPageVerse SearchPageVerse(int entry) {
  return {"And it came to pass in the " + std::to_string(entry % 40 + 1) +
              "th year, that the word of the ",
          "LORD",
          " came unto the prophet, saying, Go and speak unto all the people of the land, and "
          "say unto them that the days are at hand, and the ",
          "word", " of every vision shall be fulfilled in its season."};
}

std::string SearchPageRtf(int entries) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\r\n{\\fonttbl\r\n{\\f0 \\fcharset0 Arial;}\r\n"
      "{\\f1 \\fcharset0 Times New Roman;}\r\n}\r\n{\\colortbl;\r\n\\red0\\green0\\blue0;\r\n"
      "\\red255\\green0\\blue0;\r\n\\red0\\green0\\blue128;\r\n\\red0\\green128\\blue0;\r\n"
      "\\red0\\green255\\blue255;\r\n\\red255\\green0\\blue255;\r\n}\r\n\\f1\\cf1\\fs24\\ql\r\n";
  for (int entry = 0; entry < entries; ++entry) {
    TSearchPageVerse verse = SearchPageVerse(entry);
    // Colour numbers count from the empty first slot of the table: 1 is black, 2 red, 3 navy.
    rtf += "\\f1\\cf3 " + SearchPageReference(entry) + "\\f1\\cf1  " + verse.Before + "\\cf2 " +
           verse.FirstMatch + "\\cf1 " + verse.Between + "\\cf2 " + verse.SecondMatch + "\\cf1 " +
           verse.After + "\\i0\\par\\par\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

}  // namespace solvane::bench
