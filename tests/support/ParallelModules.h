#pragma once
// Three modules for the parallel page of Psalm 1, named so that the shelf
// keeps this order: A, the current one, with added words and a verse
// whose braces and control words would break a table; B without the
// Psalms; C right to left in a font of its own, with verses A lacks.

#include <string>

#include "support/LibraryStart.h"
#include "support/TempHome.h"

namespace solvane::test {

inline void StartParallelModules(const TTempHome& home) {
  home.WriteModule("a.txt",
                   "#name\tAlpha {A}\r\n19\t1\t1\tBlessed [is] the man\r\n"
                   "19\t1\t2\tHis <i>delight</i>\r\n"
                   "19\t1\t3\t} a \\cell b \\row c \\pard{\\b d\r\n19\t2\t1\tWhy\r\n");
  home.WriteModule("b.txt", "#name\tBeta\r\n1\t1\t1\tIn the beginning\r\n");
  home.WriteModule("c.txt", "#name\tGamma\r\n19\t1\t4\tnot so\r\n19\t1\t2\tin the law\r\n");
  home.WriteUnitsIni(
      "[A.txt]\r\nCompare=1\r\n[B.txt]\r\nCompare=1\r\n"
      "[C.txt]\r\nCompare=1\r\nRightToLeft=1\r\nDefaultFont=0\r\nFontName=Cardo\r\nFontSize="
      "14\r\n");
  StartLibraryWith("A.txt", 10);
}

}  // namespace solvane::test
