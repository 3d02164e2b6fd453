// Finding a byte sequence, sixteen starts at a time.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "library/search/ByteSearch.h"

namespace solvane {
namespace {

TEST(FindBytes, SmallCases) {
  struct Case {
    std::string_view haystack, needle;
    size_t found;
  } cases[] = {
      {"", "", 0},
      {"abc", "", 0},
      {"", "a", std::string_view::npos},
      {"ab", "abc", std::string_view::npos},
      {"xay", "a", 1},
      {"xxab", "ab", 2},
      {"aba", "aa", std::string_view::npos},
      {std::string_view("a\0b\xFF", 4), std::string_view("\0b\xFF", 3), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindBytes(c.haystack, c.needle), c.found) << c.needle;
}

// Texts of two letters hold many starts that pass the probe bytes and fail
// elsewhere; every length around the block sizes is tried, with needles
// cut from the text itself, so the first of several occurrences must be
// the one found, whichever two bytes are tested first.
TEST(FindBytes, AgreesWithAPlainSearch) {
  std::minstd_rand random(7);
  for (size_t size = 0; size <= 200; ++size) {
    std::string text;
    for (size_t i = 0; i < size; ++i) text += static_cast<char>('a' + random() % 2);
    for (size_t length = 1; length <= 20 && length <= size + 1; ++length) {
      size_t from = size > length ? random() % (size - length + 1) : 0;
      std::string needle = text.substr(from, length);
      if (needle.size() < length) needle += 'c';
      size_t expected = std::string_view(text).find(needle);
      EXPECT_EQ(FindBytes(text, needle), expected) << text << " / " << needle;
      if (length < 2) continue;
      size_t first = random() % (length - 1);
      TProbes probes{first, first + 1 + random() % (length - 1 - first)};
      EXPECT_EQ(FindBytes(text, needle, probes), expected)
          << text << " / " << needle << " probes " << probes.First << "," << probes.Second;
    }
  }
}

TEST(RarestProbes, TheTwoRarestBytesInOrder) {
  TByteCounts counts{};
  counts['a'] = 100;
  counts['b'] = 5;
  counts['c'] = 50;
  counts['d'] = 1;
  struct Case {
    std::string_view needle;
    size_t first, second;
  } cases[] = {{"abcd", 1, 3}, {"da", 0, 1}, {"aa", 0, 1}, {"bcab", 0, 3}, {"acca", 1, 2}};
  for (const Case& c : cases) {
    TProbes probes = RarestProbes(c.needle, counts);
    EXPECT_EQ(probes.First, c.first) << c.needle;
    EXPECT_EQ(probes.Second, c.second) << c.needle;
  }
}

}  // namespace
}  // namespace solvane
