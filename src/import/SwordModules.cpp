/*
 * Answers the import's questions about the installed SWORD modules: which are Bibles, which one a
 * typed name means, and what header and markup it has. The searches walk the manager's map in its
 * own order, and the module pointers they return belong to the manager, so they must not be
 * deleted or used after it is gone. Null strings from SWORD are turned into empty ones here.
 */
#include "import/SwordModules.h"

#include <swmgr.h>
#include <swmodule.h>

#include <string_view>

#include "import/ModuleEncoding.h"
#include "import/SourceNote.h"
#include "library/TextHelpers.h"

namespace solvane::import {

namespace {

constexpr std::string_view kBibleType = "Biblical Texts";

// SWORD gives a module without a language "en".
std::string LanguageOf(const sword::SWModule& module) {
  const char* language = module.getLanguage();
  return language ? language : "";
}

// Gives the entry's bytes as the module stores them, without the conversion to UTF-8 that
// FirstEntry makes.
std::string_view ConfigEntry(const sword::SWModule& module, const char* key) {
  const char* value = module.getConfigEntry(key);
  return value ? value : "";
}

// The first of the entries that the module's configuration has, in UTF-8.
std::string FirstEntry(const sword::SWModule& module, std::initializer_list<const char*> keys) {
  TModuleEncoding encoding(module);
  for (const char* key : keys) {
    std::string_view value = encoding.ToUtf8(module.getConfigEntry(key));
    // Copied because the view may point into the encoding's buffer, which goes away on return. An
    // entry that is present but empty is passed over like a missing one.
    if (!value.empty()) return std::string(value);
  }
  return {};
}

}  // namespace

std::string ModuleType(const sword::SWModule& module) {
  const char* type = module.getType();
  return type ? type : "";
}

bool IsBible(const sword::SWModule& module) { return ModuleType(module) == kBibleType; }

std::vector<TSwordModuleInfo> ListBibles(const sword::SWMgr& library) {
  std::vector<TSwordModuleInfo> bibles;
  for (const auto& [name, module] : library.getModules()) {
    if (!IsBible(*module)) continue;
    bibles.push_back({name.c_str(), LanguageOf(*module), FirstEntry(*module, {"Description"})});
  }
  return bibles;
}

std::vector<sword::SWModule*> ModulesWithAbbreviation(const sword::SWMgr& library,
                                                      std::string_view abbreviation) {
  std::vector<sword::SWModule*> found;
  for (const auto& [name, module] : library.getModules()) {
    // A module without the entry reads as empty and would match an empty abbreviation; the option
    // parser refuses an empty module name beforehand.
    if (EqualsIgnoringAsciiCase(ConfigEntry(*module, "Abbreviation"), abbreviation)) {
      found.push_back(module);
    }
  }
  return found;
}

sword::SWModule* FindModule(const sword::SWMgr& library, std::string_view name) {
  sword::SWModule* sameLetters = nullptr;
  for (const auto& [moduleName, module] : library.getModules()) {
    if (moduleName.c_str() == name) return module;
    // Only remembered, since an exact match may still follow. With KJV and kjv both installed,
    // "kjv" finds kjv even if KJV is walked first.
    if (EqualsIgnoringAsciiCase(moduleName.c_str(), name)) sameLetters = module;
  }
  if (sameLetters) return sameLetters;
  // Reached only when no name matches, so a module's name wins over another module's equal
  // abbreviation.
  std::vector<sword::SWModule*> byAbbreviation = ModulesWithAbbreviation(library, name);
  return byAbbreviation.size() == 1 ? byAbbreviation.front() : nullptr;
}

TModuleHeader HeaderOfModule(const sword::SWModule& module) {
  const std::string name = module.getName();
  TModuleHeader header;
  header.Name = FirstEntry(module, {"Description"});
  // The writer leaves out empty header values, so falling back to the module's name keeps the
  // #name line in the file; the abbreviation does the same.
  if (header.Name.empty()) header.Name = name;
  header.Abbreviation = FirstEntry(module, {"Abbreviation"});
  if (header.Abbreviation.empty()) header.Abbreviation = name;
  // Tried in this order, so the longer texts are used only when the short one is missing or empty.
  header.Copyright = FirstEntry(module, {"ShortCopyright", "Copyright", "DistributionLicense"});
  header.Language = LanguageOf(module);
  header.Note = SourceNote(name, FirstEntry(module, {"Version"}));
  return header;
}

TSourceMarkup MarkupOfModule(const sword::SWModule& module) {
  switch (module.getMarkup()) {
    case sword::FMT_OSIS:
    case sword::FMT_TEI:
      return TSourceMarkup::Osis;
    case sword::FMT_THML:
      return TSourceMarkup::Thml;
    case sword::FMT_GBF:
      return TSourceMarkup::Gbf;
    // A markup without a case of its own is read as Plain, so support for another one starts with
    // a case here.
    default:
      return TSourceMarkup::Plain;
  }
}

}  // namespace solvane::import
