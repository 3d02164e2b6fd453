#pragma once
// A chapter for the tests of verses that wrap: Genesis 1 of short verses
// "Verse N" around one verse long enough to wrap over several lines of a
// page.

#include <string>
#include <string_view>

namespace solvane::test {

inline constexpr int kLongVerse = 12;

// The header of a module called `name` and verses 1 to `verses` of Genesis 1.
inline std::string ShortVersesAroundALongOne(std::string_view name, int verses) {
  std::string module = "#name\t" + std::string(name) + "\r\n";
  for (int verse = 1; verse <= verses; ++verse) {
    std::string text = "Verse " + std::to_string(verse);
    if (verse == kLongVerse)
      for (int word = 0; word < 40; ++word) text += " and more";
    module += "1\t1\t" + std::to_string(verse) + "\t" + text + "\r\n";
  }
  return module;
}

}  // namespace solvane::test
