/*
 * Merges the words handled one by one with the skipped destination names into one table, and
 * builds a hash index over it at compile time, so nothing is set up at run time. A lookup hashes
 * the name to a slot, follows the index into the merged table and walks on until the name matches
 * or an empty slot shows that it is unknown. The compile-time checks guard what the lookup relies
 * on: no name in both lists, and no name longer than the lookup accepts.
 */
#include "richtext/RtfKeywords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "library/pages/RtfDestinations.h"
#include "richtext/RichDocument.h"

namespace solvane {

namespace {

// The words the reader acts on other than the destinations it skips, which
// the page builders know as well (library/pages/RtfDestinations.h).
constexpr TRtfKeywordEntry kActedOn[] = {
    {"\n", TRtfKeyword::Par},
    {"*", TRtfKeyword::Ignorable},
    {"-", TRtfKeyword::Character, 0x00AD},
    {"\\", TRtfKeyword::Literal},
    {"_", TRtfKeyword::Character, 0x2011},
    {"ansi", TRtfKeyword::CharacterSet, 1252},
    {"ansicpg", TRtfKeyword::AnsiCodePage},
    {"b", TRtfKeyword::Bold},
    {"blue", TRtfKeyword::Blue},
    {"bullet", TRtfKeyword::Character, 0x2022},
    {"cell", TRtfKeyword::Cell},
    {"cf", TRtfKeyword::Colour},
    {"colortbl", TRtfKeyword::ColourTable},
    {"cpg", TRtfKeyword::FontCodePage},
    {"deff", TRtfKeyword::DefaultFont},
    {"emdash", TRtfKeyword::Character, 0x2014},
    {"emspace", TRtfKeyword::Character, 0x2003},
    {"endash", TRtfKeyword::Character, 0x2013},
    {"enspace", TRtfKeyword::Character, 0x2002},
    {"f", TRtfKeyword::Font},
    {"fcharset", TRtfKeyword::FontCharset},
    {"fonttbl", TRtfKeyword::FontTable},
    {"fs", TRtfKeyword::FontSize},
    {"green", TRtfKeyword::Green},
    {"i", TRtfKeyword::Italic},
    {"ldblquote", TRtfKeyword::Character, 0x201C},
    {"line", TRtfKeyword::Character, 0x2028},
    {"lquote", TRtfKeyword::Character, 0x2018},
    {"ls", TRtfKeyword::ListOverride},
    {"ltrmark", TRtfKeyword::Character, 0x200E},
    {"mac", TRtfKeyword::CharacterSet, 10000},
    {"nestcell", TRtfKeyword::Cell},
    {"nestrow", TRtfKeyword::Row},
    {"par", TRtfKeyword::Par},
    {"pard", TRtfKeyword::Pard},
    {"pc", TRtfKeyword::CharacterSet, 437},
    {"pca", TRtfKeyword::CharacterSet, 850},
    {"plain", TRtfKeyword::Plain},
    {"pn", TRtfKeyword::Numbering},
    {"pnlvl", TRtfKeyword::BulletLevel, 1},
    {"pnlvlblt", TRtfKeyword::BulletLevel, 1},
    {"pnlvlbody", TRtfKeyword::BulletLevel, 1},
    {"pnlvlcont", TRtfKeyword::BulletLevel, 0},
    {"qc", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Centre)},
    {"qd", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Justified)},
    {"qj", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Justified)},
    {"ql", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Left)},
    {"qmspace", TRtfKeyword::Character, 0x2005},
    {"qr", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Right)},
    {"rdblquote", TRtfKeyword::Character, 0x201D},
    {"red", TRtfKeyword::Red},
    {"row", TRtfKeyword::Row},
    {"rquote", TRtfKeyword::Character, 0x2019},
    {"rtlmark", TRtfKeyword::Character, 0x200F},
    {"sect", TRtfKeyword::Par},
    {"strike", TRtfKeyword::Strikeout},
    {"striked", TRtfKeyword::Strikeout},
    {"tab", TRtfKeyword::Character, 0x0009},
    {"u", TRtfKeyword::Unicode},
    {"uc", TRtfKeyword::UnicodeSkip},
    {"ul", TRtfKeyword::Underline},
    {"uld", TRtfKeyword::Underline},
    {"uldash", TRtfKeyword::Underline},
    {"uldashd", TRtfKeyword::Underline},
    {"uldashdd", TRtfKeyword::Underline},
    {"uldb", TRtfKeyword::Underline},
    {"ulhwave", TRtfKeyword::Underline},
    {"ulldash", TRtfKeyword::Underline},
    {"ulnone", TRtfKeyword::UnderlineNone},
    {"ulth", TRtfKeyword::Underline},
    {"ulthd", TRtfKeyword::Underline},
    {"ulthdash", TRtfKeyword::Underline},
    {"ulthdashd", TRtfKeyword::Underline},
    {"ulthdashdd", TRtfKeyword::Underline},
    {"ulthldash", TRtfKeyword::Underline},
    {"ululdbwave", TRtfKeyword::Underline},
    {"ulw", TRtfKeyword::Underline},
    {"ulwave", TRtfKeyword::Underline},
    {"zwj", TRtfKeyword::Character, 0x200D},
    {"zwnj", TRtfKeyword::Character, 0x200C},
    {"{", TRtfKeyword::Literal},
    {"}", TRtfKeyword::Literal},
    {"~", TRtfKeyword::Character, 0x00A0},
};

// The array is sized from both lists, so a name added to either needs no change here. The acted-on
// words come first and the skipped destinations fill the rest exactly.
constexpr auto MakeKeywords() {
  std::array<TRtfKeywordEntry, std::size(kActedOn) + std::size(kSkippedRtfDestinations)> all{};
  auto end = std::ranges::copy(kActedOn, all.begin()).out;
  for (std::string_view name : kSkippedRtfDestinations)
    *end++ = {name, TRtfKeyword::SkipDestination};
  return all;
}
// Entries found by a lookup are handed out as pointers into this array, which lives as long as the
// program.
constexpr auto kKeywords = MakeKeywords();

// A word in both lists would get two entries. The probe would stop at the acted-on one, which is
// stored first, and the skip would silently never happen.
static_assert(std::ranges::none_of(kActedOn, [](const TRtfKeywordEntry& entry) {
  return IsSkippedRtfDestination(entry.Name);
}));
// Each of these destinations needs a keyword that gives its group a state of its own. Without one,
// the group's content would be read as document text.
static_assert(std::ranges::all_of(kTableRtfDestinations, [](std::string_view name) {
  return std::ranges::any_of(kActedOn, [name](const TRtfKeywordEntry& entry) {
    return entry.Name == name &&
           (entry.Keyword == TRtfKeyword::FontTable || entry.Keyword == TRtfKeyword::ColourTable ||
            entry.Keyword == TRtfKeyword::Numbering);
  });
}));

// Control words are looked up in an open-addressing hash table made at
// compile time: a lookup costs one hash and about one comparison.
constexpr size_t kSlotCount = 1024;  // a power of two, well above the word count
constexpr size_t kLongestName = 24;

// The mask keeps the low ten bits of the hash, which works as a remainder only while kSlotCount is
// a power of two. For example, "b" hashes to 0xE70C2DE5, whose low ten bits give slot 485.
constexpr size_t SlotOf(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // The cast keeps bytes above 127 from being sign-extended where char is signed, so the slot is
  // the same on every platform.
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash & (kSlotCount - 1);
}

// Each slot holds an index into kKeywords, or -1 when empty. The index needs far less room than a
// copy of the entry would.
constexpr std::array<int16_t, kSlotCount> MakeSlots() {
  std::array<int16_t, kSlotCount> slots{};
  slots.fill(-1);
  for (size_t i = 0; i < std::size(kKeywords); ++i) {
    // On a collision the entry moves to the next free slot, going from 1023 back to 0.
    // FindRtfKeyword must probe in the same order, or displaced words would not be found.
    size_t slot = SlotOf(kKeywords[i].Name);
    while (slots[slot] >= 0) slot = (slot + 1) & (kSlotCount - 1);
    slots[slot] = static_cast<int16_t>(i);
  }
  return slots;
}
constexpr std::array<int16_t, kSlotCount> kSlots = MakeSlots();

// FindRtfKeyword rejects longer names before hashing, so a longer entry could never be found.
// Raise kLongestName when a longer word is added.
static_assert(std::ranges::all_of(kKeywords, [](const TRtfKeywordEntry& entry) {
  return entry.Name.size() <= kLongestName;
}));

// Names are short, so a loop beats a call of the library's comparison.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

// The comparison is exact, case included, so "Par" does not find "par". The result must not be
// freed and stays valid.
const TRtfKeywordEntry* FindRtfKeyword(std::string_view name) {
  // Control words in the input can be of any length, so this bounds the cost of hashing and
  // comparing them.
  if (name.size() > kLongestName) return nullptr;
  // The loop ends because the table always has empty slots. Entries are never removed, so an empty
  // slot proves that the name is not further along.
  for (size_t slot = SlotOf(name); kSlots[slot] >= 0; slot = (slot + 1) & (kSlotCount - 1)) {
    const TRtfKeywordEntry& entry = kKeywords[kSlots[slot]];
    if (SameName(entry.Name, name)) return &entry;
  }
  return nullptr;
}

}  // namespace solvane
