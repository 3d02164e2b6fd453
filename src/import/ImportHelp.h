/*
 * Holds what solvane-import prints about itself as two compile-time strings, a short usage summary
 * and the full help. The help restates by hand rules that are coded elsewhere: the option parser,
 * the file naming, the replacement check and the exit statuses. A change to any of those has to be
 * repeated here, since nothing ties the text to them.
 */
#pragma once
// What solvane-import says about its own command line.

namespace solvane::import {

// Has no line end of its own, unlike kImportHelp, so a caller that wants a whole line adds one.
inline constexpr const char* kImportUsage =
    "usage: solvane-import --list | [--out DIR] [--force] [--] MODULE | --help";

// The numbers are copies: 100 bytes is kLongestStem in ModuleFileName.cpp, and 0 to 6 are the
// values of TImportStatus.
inline constexpr const char* kImportHelp =
    "solvane-import writes an installed SWORD Bible module as a module file of ours.\n"
    "\n"
    "  solvane-import --list     the installed Bibles: name, language, description\n"
    "  solvane-import [--out DIR] [--force] [--] MODULE\n"
    "                            writes MODULE (a name from --list, or the module's\n"
    "                            abbreviation) to DIR/FILE.txt\n"
    "  solvane-import --help     this text\n"
    "\n"
    "  --out DIR   the folder to write to, made when it is missing; without it, the\n"
    "              Bibles folder of the home folder solvane uses: SOLVANE_HOME, else\n"
    "              for an installed program $XDG_DATA_HOME/solvane (by default\n"
    "              ~/.local/share/solvane), else the folder of the program\n"
    "  --force     replace DIR/FILE.txt even when it was not written from MODULE\n"
    "  --          ends the options, for a module whose name starts with '-'\n"
    "\n"
    "FILE is the module's name, keeping its letters and digits of any script, '-' and\n"
    "'_'; every other character becomes '_', and the name is cut to 100 bytes. The file is\n"
    "UTF-8 with CR LF line ends: the header lines #name (the module's description),\n"
    "#abbreviation, #copyright, #language, #filetype and #note (\"SWORD module MODULE,\n"
    "version V\"), then a line \"book<TAB>chapter<TAB>verse<TAB>text\" for each verse.\n"
    "An existing file whose #note names MODULE, in any version, is replaced; any other\n"
    "file is left as it is unless --force is given.\n"
    "\n"
    "Exit status: 0 done, 1 no such module (or an abbreviation that several modules\n"
    "have), 2 usage error, 3 not a Bible, 4 the folder or file cannot be written, 5 the\n"
    "module has no verse text, 6 the file was not written from MODULE (see --force).\n";

}  // namespace solvane::import
