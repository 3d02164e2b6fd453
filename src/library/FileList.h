#pragma once
// Directory listing by mask, the same on every file system: the mask's
// letters match in any case, so KJV.TXT is a module as kjv.txt is.

#include <string>
#include <vector>

namespace solvane {

// Names of the entries of the mask's folder that match its last part
// (wildcards * and ?), as they stand on disk, sorted by name so that the
// order is the same from run to run. A missing folder gives no names.
std::vector<std::string> FindFiles(const std::string& mask);

// Name without its extension (the part from the last dot).
std::string DropExtension(const std::string& name);

// Appends the entries matching the mask to the list, each after UpFirst and
// with its extension dropped unless keepExtension is true.
void ListFiles(const std::string& mask, std::vector<std::string>& list, bool keepExtension);

}  // namespace solvane
