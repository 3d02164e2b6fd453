#include "import/BookNumbers.h"

#include <algorithm>
#include <iterator>

namespace solvane::import {

namespace {

struct TBookId {
  std::string_view OsisId;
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

}  // namespace

int BookNumberForOsisId(std::string_view osisId) {
  auto found = std::find_if(std::begin(kBookIds), std::end(kBookIds),
                            [&](const TBookId& book) { return book.OsisId == osisId; });
  return found == std::end(kBookIds) ? 0 : found->Number;
}

}  // namespace solvane::import
