/*
 * Skips leading spaces, leaves the syntax to ParseInt32 and turns its refusal into EConvertError.
 */
#include "options/IntegerText.h"

#include <algorithm>
#include <string_view>

#include "library/TextHelpers.h"

namespace solvane {

int32_t StrToInt(const std::string& text) {
  std::string_view digits = text;
  // For empty or all-space text the search gives npos, which min cuts to the size.
  digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
  if (auto value = ParseInt32(digits)) return *value;
  throw EConvertError("'" + text + "' is not a valid integer value");
}

}  // namespace solvane
