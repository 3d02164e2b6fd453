/*
 * Translates between our book numbers and the two kinds of names SWORD uses, by linear search or
 * direct indexing in two constant tables. Rows of the identifier table carry their number, so two
 * identifiers can share one. The name table carries none: a name's place, counted from 1, is its
 * number. Look-ups compare exactly, case included, and change no state, so they can be called in
 * any order. The views handed back point to string literals and stay valid for the whole run.
 */
#include "library/BookIds.h"

#include <algorithm>
#include <iterator>

namespace solvane {

namespace {

// One identifier with its number. Rows are searched from the top, so the order matters where a
// number occurs twice: the upper row decides what OsisIdOf gives. For BookNumberForOsisId the
// order is free as long as no identifier is repeated.
struct TBookId {
  // Matched as a whole and by case, so "gen" does not find "Gen".
  std::string_view OsisId;
  // From 1 to 86, with 69 and 84 in two rows each. A row must not use 0, which the look-up returns
  // for an unknown identifier.
  int Number;
};

// Every identifier that a SWORD versification gives these books. The
// Greek Esther is EsthGr in NRSVA and AddEsth (the additions) in KJVA and
// Luther; Psalm 151 is AddPs in SWORD and Ps151 in the OSIS book list.
// Left out on purpose: 1En, AddDan (Luther's Additions to Daniel as one
// book) and EpLao, which have no number of ours.
constexpr TBookId kBookIds[] = {
    {"Gen", 1},    {"Exod", 2},   {"Lev", 3},     {"Num", 4},      {"Deut", 5},    {"Josh", 6},
    {"Judg", 7},   {"Ruth", 8},   {"1Sam", 9},    {"2Sam", 10},    {"1Kgs", 11},   {"2Kgs", 12},
    {"1Chr", 13},  {"2Chr", 14},  {"Ezra", 15},   {"Neh", 16},     {"Esth", 17},   {"Job", 18},
    {"Ps", 19},    {"Prov", 20},  {"Eccl", 21},   {"Song", 22},    {"Isa", 23},    {"Jer", 24},
    {"Lam", 25},   {"Ezek", 26},  {"Dan", 27},    {"Hos", 28},     {"Joel", 29},   {"Amos", 30},
    {"Obad", 31},  {"Jonah", 32}, {"Mic", 33},    {"Nah", 34},     {"Hab", 35},    {"Zeph", 36},
    {"Hag", 37},   {"Zech", 38},  {"Mal", 39},    {"Matt", 40},    {"Mark", 41},   {"Luke", 42},
    {"John", 43},  {"Acts", 44},  {"Rom", 45},    {"1Cor", 46},    {"2Cor", 47},   {"Gal", 48},
    {"Eph", 49},   {"Phil", 50},  {"Col", 51},    {"1Thess", 52},  {"2Thess", 53}, {"1Tim", 54},
    {"2Tim", 55},  {"Titus", 56}, {"Phlm", 57},   {"Heb", 58},     {"Jas", 59},    {"1Pet", 60},
    {"2Pet", 61},  {"1John", 62}, {"2John", 63},  {"3John", 64},   {"Jude", 65},   {"Rev", 66},
    {"Tob", 67},   {"Jdt", 68},   {"EsthGr", 69}, {"AddEsth", 69}, {"Wis", 70},    {"Sir", 71},
    {"Bar", 72},   {"EpJer", 73}, {"PrAzar", 74}, {"Sus", 75},     {"Bel", 76},    {"1Macc", 77},
    {"2Macc", 78}, {"3Macc", 79}, {"4Macc", 80},  {"1Esd", 81},    {"2Esd", 82},   {"PrMan", 83},
    {"AddPs", 84}, {"Ps151", 84}, {"PssSol", 85}, {"Odes", 86},
};

// The English names of SWORD's canons, in our book order from 1.
constexpr std::string_view kSwordNames[] = {"Genesis",
                                            "Exodus",
                                            "Leviticus",
                                            "Numbers",
                                            "Deuteronomy",
                                            "Joshua",
                                            "Judges",
                                            "Ruth",
                                            "I Samuel",
                                            "II Samuel",
                                            "I Kings",
                                            "II Kings",
                                            "I Chronicles",
                                            "II Chronicles",
                                            "Ezra",
                                            "Nehemiah",
                                            "Esther",
                                            "Job",
                                            "Psalms",
                                            "Proverbs",
                                            "Ecclesiastes",
                                            "Song of Solomon",
                                            "Isaiah",
                                            "Jeremiah",
                                            "Lamentations",
                                            "Ezekiel",
                                            "Daniel",
                                            "Hosea",
                                            "Joel",
                                            "Amos",
                                            "Obadiah",
                                            "Jonah",
                                            "Micah",
                                            "Nahum",
                                            "Habakkuk",
                                            "Zephaniah",
                                            "Haggai",
                                            "Zechariah",
                                            "Malachi",
                                            "Matthew",
                                            "Mark",
                                            "Luke",
                                            "John",
                                            "Acts",
                                            "Romans",
                                            "I Corinthians",
                                            "II Corinthians",
                                            "Galatians",
                                            "Ephesians",
                                            "Philippians",
                                            "Colossians",
                                            "I Thessalonians",
                                            "II Thessalonians",
                                            "I Timothy",
                                            "II Timothy",
                                            "Titus",
                                            "Philemon",
                                            "Hebrews",
                                            "James",
                                            "I Peter",
                                            "II Peter",
                                            "I John",
                                            "II John",
                                            "III John",
                                            "Jude",
                                            "Revelation of John",
                                            "Tobit",
                                            "Judith",
                                            "Esther (Greek)",
                                            "Wisdom",
                                            "Sirach",
                                            "Baruch",
                                            "Epistle of Jeremiah",
                                            "Prayer of Azariah",
                                            "Susanna",
                                            "Bel and the Dragon",
                                            "I Maccabees",
                                            "II Maccabees",
                                            "III Maccabees",
                                            "IV Maccabees",
                                            "I Esdras",
                                            "II Esdras",
                                            "Prayer of Manasses",
                                            "Additional Psalm",
                                            "Psalms of Solomon",
                                            "Odes"};

}  // namespace

// Different identifiers can lead to one number: "EsthGr" and "AddEsth" both give 69, "AddPs" and
// "Ps151" both give 84. An identifier without a row, such as "AddDan", gives 0.
int BookNumberForOsisId(std::string_view osisId) {
  auto found = std::find_if(std::begin(kBookIds), std::end(kBookIds),
                            [&](const TBookId& book) { return book.OsisId == osisId; });
  // The end test has to come before the access, because the end position lies past the last row
  // and must not be read.
  return found == std::end(kBookIds) ? 0 : found->Number;
}

// Works the number out from the name's place in kSwordNames, so adding, removing or moving a name
// there would renumber the books behind it and break the agreement with kBookIds.
int BookNumberForSwordName(std::string_view name) {
  auto found = std::find(std::begin(kSwordNames), std::end(kSwordNames), name);
  // The difference of the two positions counts from 0: "I Samuel" is at index 8 and gives 9,
  // "Odes" is at 85 and gives 86. The second name of book 69 is handled apart, since the table has
  // one place per number and "Esther (Greek)" holds that one.
  if (found != std::end(kSwordNames)) return static_cast<int>(found - std::begin(kSwordNames)) + 1;
  // The additions are what most canons file as the Greek Esther.
  return name == "Additions to Esther" ? 69 : 0;
}

// Where a number has two rows the upper one is found, so 69 gives "EsthGr" and 84 gives "AddPs".
// Going from "AddEsth" to its number and back thus ends at "EsthGr"; swapping the two rows would
// change that.
std::string_view OsisIdOf(int book) {
  // Searched by number and not indexed, because the double rows push later books out of step:
  // "Wis" is book 70 but stands at index 70 where book - 1 would be 69, and "Odes", book 86,
  // stands at index 87.
  auto found = std::find_if(std::begin(kBookIds), std::end(kBookIds),
                            [&](const TBookId& id) { return id.Number == book; });
  // A number outside 1 to 86 matches no row and gives an empty view.
  return found == std::end(kBookIds) ? std::string_view() : found->OsisId;
}

// Undoes BookNumberForSwordName for the names in the table. Book 69 gives "Esther (Greek)", not
// the other name accepted for it.
std::string_view SwordNameOf(int book) {
  // The range test guards the array access, which has no check of its own: book 0 would read
  // before the first name and book 87 past the last. The size is cast so that both sides of the
  // comparison are signed.
  return book >= 1 && book <= static_cast<int>(std::size(kSwordNames)) ? kSwordNames[book - 1]
                                                                       : std::string_view();
}

}  // namespace solvane
