#pragma once
// The documents of the view pages are built in memory as one growing byte
// string, then handed to a control or the clipboard in one step.

#include <string>
#include <string_view>

namespace solvane {

using TMemoryStream = std::string;

inline void StreamWrite(TMemoryStream& stream, std::string_view text) { stream.append(text); }

inline void StreamWriteLn(TMemoryStream& stream, std::string_view text) {
  stream.append(text);
  stream.append("\r\n");
}

}  // namespace solvane
