/*
 * Composes the note that ties a module file to its SWORD module, and checks such a note before a
 * file is replaced. Both directions take their wording from SourceNote, so they stay in step.
 */
#include "import/SourceNote.h"

#include <filesystem>

#include "import/ModuleWriter.h"
#include "library/Bible.h"
#include "library/ModuleHeader.h"

namespace solvane::import {

namespace {

constexpr std::string_view kSource = "SWORD module ";
constexpr std::string_view kVersion = ", version ";

}  // namespace

std::string SourceNote(std::string_view moduleName, std::string_view version) {
  std::string note = std::string(kSource).append(moduleName);
  if (!version.empty()) note.append(kVersion).append(version);
  return note;
}

bool NoteNamesModule(std::string_view note, std::string_view moduleName) {
  // Shaped and cut as the header line was when written, so a very long module name still matches
  // its own note.
  const std::string source = HeaderValue(SourceNote(moduleName, ""), kNoteCapacity);
  if (!note.starts_with(source)) return false;
  // A note that was cut to its capacity may end inside the version.
  std::string_view rest = note.substr(source.size());
  // For KJV, ", version 2.3" passes the first test, and "" or ", ver" the second; a note for KJVA
  // leaves "A" and fails both.
  return rest.starts_with(kVersion) || kVersion.starts_with(rest);
}

bool MayReplaceWithModule(const std::string& path, std::string_view moduleName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return true;
  RBible header;
  return ReadModuleHeader(path, header) && NoteNamesModule(header.Note, moduleName);
}

}  // namespace solvane::import
