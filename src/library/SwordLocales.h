#pragma once
// The book names of the SWORD library's locale files (locales.d), read as
// data: each file gives one language's names and abbreviations of the books.

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

struct TBookName {
  std::u16string Name;
  int Book = 0;  // our number, 1 to 86
  bool operator==(const TBookName&) const = default;
};

struct TSwordLocale {
  std::string Name;                      // [Meta] Name, such as "ru" or "ru_RU-cp1251"
  std::vector<TBookName> Titles;         // [Text]: the full names
  std::vector<TBookName> Abbreviations;  // [Book Abbrevs] and [Pref Abbrevs]
};

// The folder SWORD reads its locales from: locales.d of SWORD_PATH when that
// is set, else of /usr/share/sword. Ends with a separator.
std::string SwordLocalesFolder();

// One locale file, decoded by its [Meta] Encoding (UTF-8 when it names
// none). Lines that name no book of ours are left out.
TSwordLocale ReadSwordLocale(std::string_view bytes);

// Every *.conf of the folder, in name order; none for a missing folder.
std::vector<TSwordLocale> ReadSwordLocales(const std::string& folder);

}  // namespace solvane
