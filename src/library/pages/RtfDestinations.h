#pragma once
// The RTF destinations whose text is no part of a document's body. The
// reader passes over a group that one of the skipped words opens, and reads
// the font table, the colour table and old-style list numbering for their
// own content; the page builders pass over all of them when they count the
// paragraphs of module text, so that both agree on where each verse's
// paragraph is.

#include <algorithm>
#include <string_view>

namespace solvane {

// Tables, document information, pictures and objects, headers and footers,
// notes, list definitions, field instructions, shapes and the number texts
// of list items. Sorted, as the look-up needs.
// clang-format off
inline constexpr std::string_view kSkippedRtfDestinations[] = {
    "annotation", "atnauthor", "atndate", "atnicn", "atnid", "atnparent", "atnref", "atntime",
    "atrfend", "atrfstart", "author", "background", "bkmkend", "bkmkstart", "blipuid", "buptim",
    "category", "colorschememapping", "comment", "company", "creatim", "datafield", "datastore",
    "defchp", "defpap", "do", "doccomm", "docvar", "dptxbxtext", "ebcend", "ebcstart",
    "factoidname", "falt", "fchars", "ffdeftext", "ffentrymcr", "ffexitmcr", "ffformat",
    "ffhelptext", "ffl", "ffname", "ffstattext", "file", "filetbl", "fldinst", "fldtype", "fname",
    "fontemb", "fontfile", "footer", "footerf", "footerl", "footerr", "footnote", "formfield",
    "ftncn", "ftnsep", "ftnsepc", "generator", "gridtbl", "header", "headerf", "headerl", "headerr",
    "hl", "hlfr", "hlinkbase", "hlloc", "hlsrc", "hsv", "htmltag", "info", "keycode", "keywords",
    "latentstyles", "lchars", "levelnumbers", "leveltext", "lfolevel", "linkval", "list",
    "listlevel", "listname", "listoverride", "listoverridetable", "listpicture", "liststylename",
    "listtable", "listtext", "lsdlockedexcept", "macc", "maccPr", "mailmerge", "manager", "mmath",
    "mmathPict", "mmathPr", "nesttableprops", "nextfile", "nonesttables", "nonshppict", "objalias",
    "objclass", "objdata", "object", "objname", "objsect", "objtime", "oldcprops", "oldpprops",
    "oldsprops", "oldtprops", "oleclsid", "operator", "panose", "password", "passwordhash", "pgdsc",
    "pgdsctbl", "picprop", "pict", "pnseclvl", "pntext", "pntxta", "pntxtb", "printim", "private",
    "propname", "protend", "protstart", "protusertbl", "pxe", "result", "revtbl", "revtim",
    "rsidtbl", "rxe", "shp", "shpgrp", "shpinst", "shppict", "shprslt", "shptxt", "sn", "sp",
    "staticval", "stylesheet", "subject", "sv", "svb", "tc", "template", "themedata", "title",
    "txe", "userprops", "wgrffmtfilter", "windowcaption", "writereservation", "writereservhash",
    "xe", "xform", "xmlattrname", "xmlattrvalue", "xmlclose", "xmlname", "xmlnstbl", "xmlopen",
};
// clang-format on

static_assert(std::ranges::is_sorted(kSkippedRtfDestinations));

// The destinations read for their own content.
inline constexpr std::string_view kTableRtfDestinations[] = {"colortbl", "fonttbl", "pn"};

constexpr bool IsSkippedRtfDestination(std::string_view word) {
  return std::ranges::binary_search(kSkippedRtfDestinations, word);
}

constexpr bool IsNonBodyRtfDestination(std::string_view word) {
  return IsSkippedRtfDestination(word) || std::ranges::count(kTableRtfDestinations, word) > 0;
}

}  // namespace solvane
