#include "richtext/RtfKeywords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "richtext/RichDocument.h"

namespace solvane {

namespace {

// The destinations to skip are those whose
// text is no part of the document body: tables, document information,
// pictures and objects, headers and footers, notes, list definitions, field
// instructions, shapes and the number texts of list items.
constexpr TRtfKeywordEntry kKeywords[] = {
    {"\n", TRtfKeyword::Par},
    {"*", TRtfKeyword::Ignorable},
    {"-", TRtfKeyword::Character, 0x00AD},
    {"\\", TRtfKeyword::Literal},
    {"_", TRtfKeyword::Character, 0x2011},
    {"annotation", TRtfKeyword::SkipDestination},
    {"ansi", TRtfKeyword::CharacterSet, 1252},
    {"ansicpg", TRtfKeyword::AnsiCodePage},
    {"atnauthor", TRtfKeyword::SkipDestination},
    {"atndate", TRtfKeyword::SkipDestination},
    {"atnicn", TRtfKeyword::SkipDestination},
    {"atnid", TRtfKeyword::SkipDestination},
    {"atnparent", TRtfKeyword::SkipDestination},
    {"atnref", TRtfKeyword::SkipDestination},
    {"atntime", TRtfKeyword::SkipDestination},
    {"atrfend", TRtfKeyword::SkipDestination},
    {"atrfstart", TRtfKeyword::SkipDestination},
    {"author", TRtfKeyword::SkipDestination},
    {"b", TRtfKeyword::Bold},
    {"background", TRtfKeyword::SkipDestination},
    {"bkmkend", TRtfKeyword::SkipDestination},
    {"bkmkstart", TRtfKeyword::SkipDestination},
    {"blipuid", TRtfKeyword::SkipDestination},
    {"blue", TRtfKeyword::Blue},
    {"bullet", TRtfKeyword::Character, 0x2022},
    {"buptim", TRtfKeyword::SkipDestination},
    {"category", TRtfKeyword::SkipDestination},
    {"cell", TRtfKeyword::Cell},
    {"cf", TRtfKeyword::Colour},
    {"colorschememapping", TRtfKeyword::SkipDestination},
    {"colortbl", TRtfKeyword::ColourTable},
    {"comment", TRtfKeyword::SkipDestination},
    {"company", TRtfKeyword::SkipDestination},
    {"cpg", TRtfKeyword::FontCodePage},
    {"creatim", TRtfKeyword::SkipDestination},
    {"datafield", TRtfKeyword::SkipDestination},
    {"datastore", TRtfKeyword::SkipDestination},
    {"defchp", TRtfKeyword::SkipDestination},
    {"deff", TRtfKeyword::DefaultFont},
    {"defpap", TRtfKeyword::SkipDestination},
    {"do", TRtfKeyword::SkipDestination},
    {"doccomm", TRtfKeyword::SkipDestination},
    {"docvar", TRtfKeyword::SkipDestination},
    {"dptxbxtext", TRtfKeyword::SkipDestination},
    {"ebcend", TRtfKeyword::SkipDestination},
    {"ebcstart", TRtfKeyword::SkipDestination},
    {"emdash", TRtfKeyword::Character, 0x2014},
    {"emspace", TRtfKeyword::Character, 0x2003},
    {"endash", TRtfKeyword::Character, 0x2013},
    {"enspace", TRtfKeyword::Character, 0x2002},
    {"f", TRtfKeyword::Font},
    {"factoidname", TRtfKeyword::SkipDestination},
    {"falt", TRtfKeyword::SkipDestination},
    {"fchars", TRtfKeyword::SkipDestination},
    {"fcharset", TRtfKeyword::FontCharset},
    {"ffdeftext", TRtfKeyword::SkipDestination},
    {"ffentrymcr", TRtfKeyword::SkipDestination},
    {"ffexitmcr", TRtfKeyword::SkipDestination},
    {"ffformat", TRtfKeyword::SkipDestination},
    {"ffhelptext", TRtfKeyword::SkipDestination},
    {"ffl", TRtfKeyword::SkipDestination},
    {"ffname", TRtfKeyword::SkipDestination},
    {"ffstattext", TRtfKeyword::SkipDestination},
    {"file", TRtfKeyword::SkipDestination},
    {"filetbl", TRtfKeyword::SkipDestination},
    {"fldinst", TRtfKeyword::SkipDestination},
    {"fldtype", TRtfKeyword::SkipDestination},
    {"fname", TRtfKeyword::SkipDestination},
    {"fontemb", TRtfKeyword::SkipDestination},
    {"fontfile", TRtfKeyword::SkipDestination},
    {"fonttbl", TRtfKeyword::FontTable},
    {"footer", TRtfKeyword::SkipDestination},
    {"footerf", TRtfKeyword::SkipDestination},
    {"footerl", TRtfKeyword::SkipDestination},
    {"footerr", TRtfKeyword::SkipDestination},
    {"footnote", TRtfKeyword::SkipDestination},
    {"formfield", TRtfKeyword::SkipDestination},
    {"fs", TRtfKeyword::FontSize},
    {"ftncn", TRtfKeyword::SkipDestination},
    {"ftnsep", TRtfKeyword::SkipDestination},
    {"ftnsepc", TRtfKeyword::SkipDestination},
    {"generator", TRtfKeyword::SkipDestination},
    {"green", TRtfKeyword::Green},
    {"gridtbl", TRtfKeyword::SkipDestination},
    {"header", TRtfKeyword::SkipDestination},
    {"headerf", TRtfKeyword::SkipDestination},
    {"headerl", TRtfKeyword::SkipDestination},
    {"headerr", TRtfKeyword::SkipDestination},
    {"hl", TRtfKeyword::SkipDestination},
    {"hlfr", TRtfKeyword::SkipDestination},
    {"hlinkbase", TRtfKeyword::SkipDestination},
    {"hlloc", TRtfKeyword::SkipDestination},
    {"hlsrc", TRtfKeyword::SkipDestination},
    {"hsv", TRtfKeyword::SkipDestination},
    {"htmltag", TRtfKeyword::SkipDestination},
    {"i", TRtfKeyword::Italic},
    {"info", TRtfKeyword::SkipDestination},
    {"keycode", TRtfKeyword::SkipDestination},
    {"keywords", TRtfKeyword::SkipDestination},
    {"latentstyles", TRtfKeyword::SkipDestination},
    {"lchars", TRtfKeyword::SkipDestination},
    {"ldblquote", TRtfKeyword::Character, 0x201C},
    {"levelnumbers", TRtfKeyword::SkipDestination},
    {"leveltext", TRtfKeyword::SkipDestination},
    {"lfolevel", TRtfKeyword::SkipDestination},
    {"line", TRtfKeyword::Character, 0x2028},
    {"linkval", TRtfKeyword::SkipDestination},
    {"list", TRtfKeyword::SkipDestination},
    {"listlevel", TRtfKeyword::SkipDestination},
    {"listname", TRtfKeyword::SkipDestination},
    {"listoverride", TRtfKeyword::SkipDestination},
    {"listoverridetable", TRtfKeyword::SkipDestination},
    {"listpicture", TRtfKeyword::SkipDestination},
    {"liststylename", TRtfKeyword::SkipDestination},
    {"listtable", TRtfKeyword::SkipDestination},
    {"listtext", TRtfKeyword::SkipDestination},
    {"lquote", TRtfKeyword::Character, 0x2018},
    {"ls", TRtfKeyword::ListOverride},
    {"lsdlockedexcept", TRtfKeyword::SkipDestination},
    {"ltrmark", TRtfKeyword::Character, 0x200E},
    {"mac", TRtfKeyword::CharacterSet, 10000},
    {"macc", TRtfKeyword::SkipDestination},
    {"maccPr", TRtfKeyword::SkipDestination},
    {"mailmerge", TRtfKeyword::SkipDestination},
    {"manager", TRtfKeyword::SkipDestination},
    {"mmath", TRtfKeyword::SkipDestination},
    {"mmathPict", TRtfKeyword::SkipDestination},
    {"mmathPr", TRtfKeyword::SkipDestination},
    {"nestcell", TRtfKeyword::Cell},
    {"nestrow", TRtfKeyword::Row},
    {"nesttableprops", TRtfKeyword::SkipDestination},
    {"nextfile", TRtfKeyword::SkipDestination},
    {"nonesttables", TRtfKeyword::SkipDestination},
    {"nonshppict", TRtfKeyword::SkipDestination},
    {"objalias", TRtfKeyword::SkipDestination},
    {"objclass", TRtfKeyword::SkipDestination},
    {"objdata", TRtfKeyword::SkipDestination},
    {"object", TRtfKeyword::SkipDestination},
    {"objname", TRtfKeyword::SkipDestination},
    {"objsect", TRtfKeyword::SkipDestination},
    {"objtime", TRtfKeyword::SkipDestination},
    {"oldcprops", TRtfKeyword::SkipDestination},
    {"oldpprops", TRtfKeyword::SkipDestination},
    {"oldsprops", TRtfKeyword::SkipDestination},
    {"oldtprops", TRtfKeyword::SkipDestination},
    {"oleclsid", TRtfKeyword::SkipDestination},
    {"operator", TRtfKeyword::SkipDestination},
    {"panose", TRtfKeyword::SkipDestination},
    {"par", TRtfKeyword::Par},
    {"pard", TRtfKeyword::Pard},
    {"password", TRtfKeyword::SkipDestination},
    {"passwordhash", TRtfKeyword::SkipDestination},
    {"pc", TRtfKeyword::CharacterSet, 437},
    {"pca", TRtfKeyword::CharacterSet, 850},
    {"pgdsc", TRtfKeyword::SkipDestination},
    {"pgdsctbl", TRtfKeyword::SkipDestination},
    {"picprop", TRtfKeyword::SkipDestination},
    {"pict", TRtfKeyword::SkipDestination},
    {"plain", TRtfKeyword::Plain},
    {"pn", TRtfKeyword::Numbering},
    {"pnlvl", TRtfKeyword::BulletLevel, 1},
    {"pnlvlblt", TRtfKeyword::BulletLevel, 1},
    {"pnlvlbody", TRtfKeyword::BulletLevel, 1},
    {"pnlvlcont", TRtfKeyword::BulletLevel, 0},
    {"pnseclvl", TRtfKeyword::SkipDestination},
    {"pntext", TRtfKeyword::SkipDestination},
    {"pntxta", TRtfKeyword::SkipDestination},
    {"pntxtb", TRtfKeyword::SkipDestination},
    {"printim", TRtfKeyword::SkipDestination},
    {"private", TRtfKeyword::SkipDestination},
    {"propname", TRtfKeyword::SkipDestination},
    {"protend", TRtfKeyword::SkipDestination},
    {"protstart", TRtfKeyword::SkipDestination},
    {"protusertbl", TRtfKeyword::SkipDestination},
    {"pxe", TRtfKeyword::SkipDestination},
    {"qc", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Centre)},
    {"qd", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Justified)},
    {"qj", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Justified)},
    {"ql", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Left)},
    {"qmspace", TRtfKeyword::Character, 0x2005},
    {"qr", TRtfKeyword::Alignment, static_cast<uint16_t>(TAlignment::Right)},
    {"rdblquote", TRtfKeyword::Character, 0x201D},
    {"red", TRtfKeyword::Red},
    {"result", TRtfKeyword::SkipDestination},
    {"revtbl", TRtfKeyword::SkipDestination},
    {"revtim", TRtfKeyword::SkipDestination},
    {"row", TRtfKeyword::Row},
    {"rquote", TRtfKeyword::Character, 0x2019},
    {"rsidtbl", TRtfKeyword::SkipDestination},
    {"rtlmark", TRtfKeyword::Character, 0x200F},
    {"rxe", TRtfKeyword::SkipDestination},
    {"sect", TRtfKeyword::Par},
    {"shp", TRtfKeyword::SkipDestination},
    {"shpgrp", TRtfKeyword::SkipDestination},
    {"shpinst", TRtfKeyword::SkipDestination},
    {"shppict", TRtfKeyword::SkipDestination},
    {"shprslt", TRtfKeyword::SkipDestination},
    {"shptxt", TRtfKeyword::SkipDestination},
    {"sn", TRtfKeyword::SkipDestination},
    {"sp", TRtfKeyword::SkipDestination},
    {"staticval", TRtfKeyword::SkipDestination},
    {"strike", TRtfKeyword::Strikeout},
    {"striked", TRtfKeyword::Strikeout},
    {"stylesheet", TRtfKeyword::SkipDestination},
    {"subject", TRtfKeyword::SkipDestination},
    {"sv", TRtfKeyword::SkipDestination},
    {"svb", TRtfKeyword::SkipDestination},
    {"tab", TRtfKeyword::Character, 0x0009},
    {"tc", TRtfKeyword::SkipDestination},
    {"template", TRtfKeyword::SkipDestination},
    {"themedata", TRtfKeyword::SkipDestination},
    {"title", TRtfKeyword::SkipDestination},
    {"txe", TRtfKeyword::SkipDestination},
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
    {"userprops", TRtfKeyword::SkipDestination},
    {"wgrffmtfilter", TRtfKeyword::SkipDestination},
    {"windowcaption", TRtfKeyword::SkipDestination},
    {"writereservation", TRtfKeyword::SkipDestination},
    {"writereservhash", TRtfKeyword::SkipDestination},
    {"xe", TRtfKeyword::SkipDestination},
    {"xform", TRtfKeyword::SkipDestination},
    {"xmlattrname", TRtfKeyword::SkipDestination},
    {"xmlattrvalue", TRtfKeyword::SkipDestination},
    {"xmlclose", TRtfKeyword::SkipDestination},
    {"xmlname", TRtfKeyword::SkipDestination},
    {"xmlnstbl", TRtfKeyword::SkipDestination},
    {"xmlopen", TRtfKeyword::SkipDestination},
    {"zwj", TRtfKeyword::Character, 0x200D},
    {"zwnj", TRtfKeyword::Character, 0x200C},
    {"{", TRtfKeyword::Literal},
    {"}", TRtfKeyword::Literal},
    {"~", TRtfKeyword::Character, 0x00A0},
};

// Control words are looked up in an open-addressing hash table made at
// compile time: a lookup costs one hash and about one comparison.
constexpr size_t kSlotCount = 1024;  // a power of two, well above the word count
constexpr size_t kLongestName = 24;

constexpr size_t SlotOf(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash & (kSlotCount - 1);
}

constexpr std::array<int16_t, kSlotCount> MakeSlots() {
  std::array<int16_t, kSlotCount> slots{};
  slots.fill(-1);
  for (size_t i = 0; i < std::size(kKeywords); ++i) {
    size_t slot = SlotOf(kKeywords[i].Name);
    while (slots[slot] >= 0) slot = (slot + 1) & (kSlotCount - 1);
    slots[slot] = static_cast<int16_t>(i);
  }
  return slots;
}
constexpr std::array<int16_t, kSlotCount> kSlots = MakeSlots();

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

const TRtfKeywordEntry* FindRtfKeyword(std::string_view name) {
  if (name.size() > kLongestName) return nullptr;
  for (size_t slot = SlotOf(name); kSlots[slot] >= 0; slot = (slot + 1) & (kSlotCount - 1)) {
    const TRtfKeywordEntry& entry = kKeywords[kSlots[slot]];
    if (SameName(entry.Name, name)) return &entry;
  }
  return nullptr;
}

}  // namespace solvane
