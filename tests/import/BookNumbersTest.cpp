// Book identifiers of SWORD's versifications to our book numbers.

#include <gtest/gtest.h>
#include <versificationmgr.h>

#include <map>
#include <set>
#include <string>

#include "library/BookIds.h"

namespace solvane::import {
namespace {

TEST(BookNumbersTest, NumbersOfIdentifiers) {
  const std::map<std::string, int> expected{
      {"Gen", 1},     {"Mal", 39},     {"Matt", 40}, {"Rev", 66},   {"Tob", 67},   {"Jdt", 68},
      {"EsthGr", 69}, {"AddEsth", 69}, {"Wis", 70},  {"Sir", 71},   {"Bar", 72},   {"EpJer", 73},
      {"PrAzar", 74}, {"Sus", 75},     {"Bel", 76},  {"1Macc", 77}, {"2Macc", 78}, {"3Macc", 79},
      {"4Macc", 80},  {"1Esd", 81},    {"2Esd", 82}, {"PrMan", 83}, {"AddPs", 84}, {"Ps151", 84},
      {"PssSol", 85}, {"Odes", 86},    {"1En", 0},   {"AddDan", 0}, {"EpLao", 0},  {"gen", 0},
      {"", 0},
  };
  for (const auto& [id, number] : expected) EXPECT_EQ(BookNumberForOsisId(id), number) << id;
}

// Each book of every versification SWORD knows has a number of its own,
// except the three books our format has none for.
TEST(BookNumbersTest, EveryVersificationOfSword) {
  const std::set<std::string> withoutNumber{"1En", "AddDan", "EpLao"};
  auto* systems = sword::VersificationMgr::getSystemVersificationMgr();
  ASSERT_FALSE(systems->getVersificationSystems().empty());
  for (const sword::SWBuf& name : systems->getVersificationSystems()) {
    const auto* system = systems->getVersificationSystem(name.c_str());
    std::set<int> numbers;
    for (int i = 0; i < system->getBookCount(); ++i) {
      const std::string id = system->getBook(i)->getOSISName();
      const int number = BookNumberForOsisId(id);
      if (withoutNumber.count(id)) {
        EXPECT_EQ(number, 0) << name.c_str() << " " << id;
        continue;
      }
      EXPECT_NE(number, 0) << name.c_str() << " " << id;
      EXPECT_TRUE(numbers.insert(number).second) << name.c_str() << " " << id << " twice";
    }
  }
}

// The books of the KJV versification, in its order, are ours 1 to 66.
TEST(BookNumbersTest, KjvBooksInOrder) {
  const auto* kjv =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
  ASSERT_NE(kjv, nullptr);
  ASSERT_EQ(kjv->getBookCount(), 66);
  for (int i = 0; i < 66; ++i)
    EXPECT_EQ(BookNumberForOsisId(kjv->getBook(i)->getOSISName()), i + 1);
}

}  // namespace
}  // namespace solvane::import
