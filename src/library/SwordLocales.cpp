/*
 * Turns SWORD locale files into lists of names paired with book numbers. ReadSwordLocale decodes
 * the bytes of one file, then walks its lines while remembering the section last opened, which
 * decides whether the key or the value of an entry is the name. ReadSwordLocales does this for
 * each file of a folder and passes over those that cannot be read.
 */
#include "library/SwordLocales.h"

#include <cstdlib>

#include "library/BookIds.h"
#include "library/CodePage.h"
#include "library/FileList.h"
#include "library/TextFile.h"
#include "library/TextHelpers.h"
#include "library/Utf8.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

enum class TSection { Other, Meta, Text, BookAbbrevs, PrefAbbrevs };

TSection SectionNamed(std::u16string_view name) {
  if (name == u"Meta") return TSection::Meta;
  if (name == u"Text") return TSection::Text;
  if (name == u"Book Abbrevs") return TSection::BookAbbrevs;
  if (name == u"Pref Abbrevs") return TSection::PrefAbbrevs;
  return TSection::Other;
}

// The keys that name books are ASCII: English names and OSIS identifiers.
std::string Ascii(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// The Encoding line comes before any name, in ASCII, so it is found in the
// bytes before they are decoded.
std::string EncodingOf(std::string_view bytes) {
  size_t at = bytes.find("Encoding=");
  if (at == std::string_view::npos) return "UTF-8";
  std::string_view rest = bytes.substr(at + 9);
  // On a last line without '\n', find gives npos and substr takes all that is left.
  return std::string(TrimBlanks(rest.substr(0, rest.find('\n'))));
}

std::u16string DecodeLocale(std::string_view bytes) {
  // A byte order mark would otherwise stand before the '[' of the first section line.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::string encoding = EncodingOf(bytes);
  if (EqualsIgnoringAsciiCase(encoding, "UTF-8")) return DecodeUtf8Lenient(bytes);
  return DecodeFromCharset(bytes, encoding);
}

void AddName(std::vector<TBookName>& names, std::u16string_view name, int book) {
  name = WideTrim(name);
  // Book 0 stands for a key that matched no book.
  if (book != 0 && !name.empty()) names.push_back({std::u16string(name), book});
}

void ReadEntry(TSection section, std::u16string_view key, std::u16string_view value,
               TSwordLocale& locale) {
  switch (section) {
    case TSection::Meta:
      if (key == u"Name") locale.Name = Ascii(value);
      break;
    case TSection::Text:
      AddName(locale.Titles, value, BookNumberForSwordName(Ascii(key)));
      break;
    case TSection::BookAbbrevs:
      // The abbreviation is the key here, as in JN=John; in the next case it is the value, as in
      // John=Jn.
      AddName(locale.Abbreviations, key, BookNumberForOsisId(Ascii(value)));
      break;
    case TSection::PrefAbbrevs:
      AddName(locale.Abbreviations, value, BookNumberForOsisId(Ascii(key)));
      break;
    case TSection::Other:
      break;
  }
}

}  // namespace

std::string SwordLocalesFolder() {
  const char* path = std::getenv("SWORD_PATH");
  // An empty SWORD_PATH counts as unset, which also keeps `folder` from being empty when back() is
  // called.
  std::string folder = path != nullptr && *path != '\0' ? path : "/usr/share/sword";
  if (folder.back() != '/') folder += '/';
  return folder + "locales.d/";
}

TSwordLocale ReadSwordLocale(std::string_view bytes) {
  TSwordLocale locale;
  std::u16string text = DecodeLocale(bytes);
  TSection section = TSection::Other;
  std::u16string_view rest = text;
  while (!rest.empty()) {
    size_t end = rest.find(u'\n');
    std::u16string_view line = WideTrim(rest.substr(0, end));
    // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
    // text and the loop would never end.
    rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
    if (line.starts_with(u'[') && line.ends_with(u']')) {
      // An unknown section becomes Other, so its entries are ignored instead of falling to the
      // section before.
      section = SectionNamed(line.substr(1, line.size() - 2));
      continue;
    }
    // Only the first '=' splits the line; later ones stay in the value.
    size_t equals = line.find(u'=');
    if (line.starts_with(u'#') || equals == std::u16string_view::npos) continue;
    ReadEntry(section, WideTrim(line.substr(0, equals)), WideTrim(line.substr(equals + 1)), locale);
  }
  return locale;
}

std::vector<TSwordLocale> ReadSwordLocales(const std::string& folder) {
  std::vector<TSwordLocale> locales;
  for (const std::string& name : FindFiles(folder + "*.conf")) {
    TFileBytes bytes;
    if (ReadFileBytes(folder + name, bytes)) locales.push_back(ReadSwordLocale(bytes.View()));
  }
  return locales;
}

}  // namespace solvane
