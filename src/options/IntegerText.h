#pragma once
// The strict reading of a whole number that the options dialog's size
// fields get: unlike MyStrToInt, a text that is not a number is an error
// the user is told about.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace solvane {

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Leading spaces, then the integer syntax of ParseInt32 to the end of the
// text. Throws EConvertError "'TEXT' is not a valid integer value".
int32_t StrToInt(const std::string& text);

}  // namespace solvane
