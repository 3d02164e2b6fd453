#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "library/TextFile.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

using namespace std::string_literals;
using TLines = std::vector<std::string>;

TLines LinesInMemory(std::string_view text) {
  TTextLines reader(text);
  TLines lines;
  // Each view is copied into a string, so the result does not depend on the reader's storage.
  for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
  return lines;
}

TLines LinesOfFile(const std::string& path) {
  TTextFile file;
  EXPECT_TRUE(file.Open(path));
  TLines lines;
  for (std::string_view line; file.ReadLine(line);) lines.emplace_back(line);
  // The loop ends when ReadLine returns false, which alone does not tell a read error from the end
  // of the text.
  EXPECT_FALSE(file.Failed());
  return lines;
}

// The line rule written out byte by byte, to check the readers against.
TLines ReferenceLines(std::string_view text) {
  TLines lines;
  std::string line;
  // True while bytes have come since the last CR. It keeps "a\r" at one line, yet lets the
  // unfinished "b" of "a\rb" count.
  bool open = false;
  for (size_t i = 0; i < text.size() && text[i] != 26; ++i) {
    if (text[i] == '\r') {
      lines.push_back(line);
      line.clear();
      open = false;
      // Skips the LF that belongs to this CR. In "a\r\r\nb" the first CR is followed by another
      // CR, so nothing is skipped and the second one adds an empty line.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

struct TLineCase {
  std::string Text;
  TLines Lines;
};

// The s suffix in the last case keeps the zero bytes, where a plain literal would end at the first
// one.
const std::vector<TLineCase> kLineCases{
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\rb", {"a", "b"}},
    {"a\rb\r", {"a", "b"}},
    {"a\nb\n", {"a\nb\n"}},  // a lone LF is an ordinary byte
    {"a\r\r\nb", {"a", "", "b"}},
    {"a\n\rb", {"a\n", "b"}},
    {"a\r\n\nb", {"a", "\nb"}},
    {"a\r\n\r\n", {"a", ""}},
    {"\r", {""}},
    {"\r\n", {""}},
    {"", {}},
    {"a\x1az\r\nc", {"a"}},
    {"a\r\n\x1a\r\nb", {"a"}},
    {"\x1az", {}},
    {"a\r\x1a", {"a"}},
    {"a\0b\r\nc\0"s, {"a\0b"s, "c\0"s}},
};

TEST(TextLinesTest, FollowsTheLineRule) {
  for (const TLineCase& c : kLineCases) EXPECT_EQ(LinesInMemory(c.Text), c.Lines) << c.Text;
}

TEST(TextFileTest, ReadsAFileByTheSameRule) {
  test::TTempFolder folder;
  for (const TLineCase& c : kLineCases)
    EXPECT_EQ(LinesOfFile(folder.Write("case.txt", c.Text)), c.Lines) << c.Text;
}

// Lines that cross the reader's chunks: a CR as the last byte of a chunk
// with its LF in the next one, a byte 26 after the first chunk, lines far
// longer than a chunk.
TEST(TextFileTest, AgreesWithTheRuleAcrossChunkBoundaries) {
  test::TTempFolder folder;
  // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
  std::mt19937 random(20240601);
  const char alphabet[] = {'a', 'b', '\t', '\r', '\n', '\0', 26};
  for (size_t size : {4095u, 4096u, 4097u, 8191u, 8192u, 12289u, 40000u}) {
    for (int round = 0; round < 8; ++round) {
      std::string text(size, 'x');
      // Few line ends in early rounds, so that some lines span chunks.
      std::uniform_int_distribution<int> pick(0, round < 4 ? 1000 : 10);
      for (char& c : text) {
        int p = pick(random);
        // Early rounds replace about 7 bytes in 1001, later ones 7 in 11.
        if (p < 7) c = alphabet[p];
      }
      // Byte 26 would end many texts after a few bytes, so even rounds remove it to exercise the
      // whole length. The text may then be shorter than `size`.
      if (round % 2 == 0) text.erase(std::remove(text.begin(), text.end(), char{26}), text.end());
      TLines expected = ReferenceLines(text);
      EXPECT_EQ(LinesInMemory(text), expected) << "size " << size << " round " << round;
      EXPECT_EQ(LinesOfFile(folder.Write("random.txt", text)), expected)
          << "size " << size << " round " << round;
    }
  }
}

TEST(TextFileTest, CrLfSplitAtEveryChunkBoundary) {
  test::TTempFolder folder;
  // With 4095 letters the CR is byte 4095, the last of a 4096-byte chunk, and the LF opens the
  // next. A reader that forgot the CR would give "\nb" as the second line.
  for (size_t at : {4095u, 8191u, 16383u}) {
    std::string text = std::string(at, 'a') + "\r\n" + "b";
    EXPECT_EQ(LinesOfFile(folder.Write("split.txt", text)), (TLines{std::string(at, 'a'), "b"}));
  }
}

TEST(TextFileTest, DoesNotOpenAMissingFileOrAFolder) {
  test::TTempFolder folder;
  TTextFile missing;
  EXPECT_FALSE(missing.Open(folder.Path() + "missing.txt"));
  TTextFile directory;
  // Linux lets a folder be opened for reading and fails only at the read, so Open has to refuse it
  // itself.
  EXPECT_FALSE(directory.Open(folder.MakeFolder("x.txt")));
}

TEST(TextFileTest, ReadingTheFirstLinesReadsLittleOfALongFile) {
  test::TTempFolder folder;
  std::string text;
  while (text.size() < 1'000'000) text += "1\t1\t1\tIn the beginning\r\n";
  TTextFile file;
  ASSERT_TRUE(file.Open(folder.Write("long.txt", text)));
  std::string_view line;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(file.ReadLine(line));
  EXPECT_EQ(line, "1\t1\t1\tIn the beginning");
  // Ten lines of 24 bytes need only 240 bytes. The bound of two 4096-byte chunks shows that the
  // file is not read whole.
  EXPECT_LE(file.BytesRead(), 8192u);
}

// Read into memory and mapped, a file gives the same bytes and the same
// refusals.
const std::vector<std::pair<const char*, bool (*)(const std::string&, TFileBytes&)>> kReaders{
    {"read", ReadFileBytes}, {"mapped", MapFileBytes}};

TEST(FileBytesTest, ReadsEveryByteOfAFile) {
  test::TTempFolder folder;
  for (const auto& [name, read] : kReaders) {
    for (const std::string& content : {""s, "a"s, "\0\r\n\x1a tail"s, std::string(100000, 'z')}) {
      TFileBytes bytes;
      ASSERT_TRUE(read(folder.Write("bytes.bin", content), bytes)) << name;
      EXPECT_EQ(bytes.View(), content) << name;
    }
  }
}

TEST(FileBytesTest, FailsForAMissingFileAndAFolder) {
  test::TTempFolder folder;
  for (const auto& [name, read] : kReaders) {
    TFileBytes bytes;
    EXPECT_FALSE(read(folder.Path() + "missing.txt", bytes)) << name;
    EXPECT_FALSE(read(folder.MakeFolder("x.txt"), bytes)) << name;
    EXPECT_TRUE(bytes.View().empty()) << name;
  }
}

// The mapped bytes are the system's pages, not a copy, and stay valid when
// the record is moved and when the file is replaced by another, as a file
// written atomically is.
TEST(FileBytesTest, AMappedFileIsNotCopied) {
  test::TTempFolder folder;
  std::string path = folder.Write("module.txt", "1\t1\t1\tIn the beginning\r\n");
  TFileBytes mapped;
  ASSERT_TRUE(MapFileBytes(path, mapped));
  EXPECT_EQ(mapped.Data, nullptr);
  ASSERT_NE(mapped.Mapping.Bytes(), nullptr);
  TFileBytes moved = std::move(mapped);
  EXPECT_EQ(moved.View(), "1\t1\t1\tIn the beginning\r\n");
  std::filesystem::rename(folder.Write("new.txt", "2\t1\t1\tchanged\r\n"), path);
  EXPECT_EQ(moved.View(), "1\t1\t1\tIn the beginning\r\n");
}

}  // namespace
}  // namespace solvane
