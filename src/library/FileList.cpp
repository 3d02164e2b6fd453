/*
 * Lists the entries of one folder whose names match a wildcard mask. FindFiles splits the mask
 * into folder and pattern, tests each name with MatchesMask and sorts the matches; ListFiles
 * reshapes those names and appends them to the caller's list.
 */
#include "library/FileList.h"

#include <algorithm>
#include <filesystem>

#include "library/TextHelpers.h"

namespace solvane {

namespace {

bool MatchesMask(std::string_view name, std::string_view mask) {
  // Iterative wildcard match with one backtrack point for the last '*'.
  size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || AsciiUpper(mask[m]) == AsciiUpper(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      // Lets the last '*' take one more character and retries the mask after it: for "aab" against
      // "*ab" the star first takes nothing, fails at the second 'a', then takes one 'a' and
      // matches.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

std::vector<std::string> FindFiles(const std::string& mask) {
  std::filesystem::path maskPath(mask);
  std::string pattern = maskPath.filename().string();
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(maskPath.parent_path(), error);
  if (error) return names;
  // A failure while stepping ends the loop; the names found so far are still sorted and returned.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::string name = entries->path().filename().string();
    if (MatchesMask(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string DropExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  // "a.b.txt" gives "a.b".
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void ListFiles(const std::string& mask, std::vector<std::string>& list, bool keepExtension) {
  for (const std::string& name : FindFiles(mask))
    list.push_back(UpFirst(keepExtension ? name : DropExtension(name)));
}

}  // namespace solvane
