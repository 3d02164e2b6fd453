#pragma once
// The SWORD modules installed on this machine, as SWORD's manager finds
// them (SWORD_PATH, ~/.sword, sword.conf, /usr/share/sword).

#include <string>
#include <string_view>
#include <vector>

#include "import/ModuleWriter.h"
#include "import/VerseText.h"

namespace sword {
class SWMgr;
class SWModule;
}  // namespace sword

namespace solvane::import {

struct TSwordModuleInfo {
  std::string Name;
  std::string Language;
  std::string Description;  // in UTF-8
};

// "Biblical Texts", "Commentaries", "Lexicons / Dictionaries", ...
std::string ModuleType(const sword::SWModule& module);
bool IsBible(const sword::SWModule& module);

// The Bible modules, ordered by name.
std::vector<TSwordModuleInfo> ListBibles(const sword::SWMgr& library);

// The modules whose configuration gives this abbreviation, in any ASCII
// case, ordered by name.
std::vector<sword::SWModule*> ModulesWithAbbreviation(const sword::SWMgr& library,
                                                      std::string_view abbreviation);

// The module of that name, or with its letters in another case, or else the
// only module with that abbreviation; nullptr when there is none, or when
// several have it.
sword::SWModule* FindModule(const sword::SWMgr& library, std::string_view name);

// The header lines for the module, from its configuration: its description
// as the name, its abbreviation, short copyright and language, and a note
// naming the module and its version.
TModuleHeader HeaderOfModule(const sword::SWModule& module);

TSourceMarkup MarkupOfModule(const sword::SWModule& module);

}  // namespace solvane::import
