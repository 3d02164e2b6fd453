#pragma once
// The frame every page document starts with, written out as the tests
// expect it: the font table up to its second font, and the colour table.

namespace solvane::test {

inline const char kExpectedFontTableStart[] =
    "{\\rtf1\\ansi\\ansicpg1251\r\n"
    "{\\fonttbl\r\n"
    "{\\f0 \\fcharset0 Arial;}\r\n";

inline const char kExpectedColourTable[] =
    "}\r\n"
    "{\\colortbl;\r\n"
    "\\red0\\green0\\blue0;\r\n"
    "\\red255\\green0\\blue0;\r\n"
    "\\red0\\green0\\blue128;\r\n"
    "\\red0\\green128\\blue0;\r\n"
    "\\red0\\green255\\blue255;\r\n"
    "\\red255\\green0\\blue255;\r\n"
    "}\r\n";

}  // namespace solvane::test
