#pragma once
// Genesis 1 of a module whose verses hold text that breaks them into more
// paragraphs, and number fields that are no plain number: the verses that
// a click and a jump find on the window's pages must be those that the
// page shows. Every verse holds "word".

namespace solvane::test {

constexpr char kBrokenVerses[] =
    "#name\tBroken\r\n"
    "1\t1\t1\tword\\line line\r\n"
    "1\t1\t2\tword\\par paragraph\r\n"
    "1\t1\t3\tword<br>tag\r\n"
    "1\t1\t4\tword\xE2\x80\xA9separator\r\n"
    "1\t1\t5\t{\\*\\note \\par}word\r\n"
    "1\t1\t07\tword padded\r\n"
    "1\t1\tx\tword no number\r\n"
    "1\t1\t300\tword large\r\n";

// The number fields, in page order, and the text block each verse starts.
constexpr const char* kBrokenVerseFields[] = {"1", "2", "3", "4", "5", "07", "x", "300"};
constexpr int kBrokenVerseBlocks[] = {0, 1, 3, 5, 7, 8, 9, 10};

}  // namespace solvane::test
