#pragma once
// A font face name, shared: every format that names a face holds the same
// copy of its name, so a document holds each face once however many runs
// use it, and copying a format copies no text.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace solvane {

class TFace {
 public:
  TFace() = default;  // no face: the displaying control's default
  // Formats are written with face names, so a name converts implicitly.
  TFace(std::string name);
  TFace(const char* name) : TFace(std::string(name)) {}

  const std::string& Name() const;  // UTF-8; empty for no face
  bool Empty() const { return data_ == nullptr; }
  size_t Hash() const { return data_ != nullptr ? data_->Hash : 0; }

  // Faces compare by name, whichever copy they hold.
  bool operator==(const TFace& other) const;

 private:
  struct TData {
    std::string Name;
    size_t Hash;  // of the name, worked out once
  };
  std::shared_ptr<const TData> data_;
};

inline std::ostream& operator<<(std::ostream& out, const TFace& face) { return out << face.Name(); }

}  // namespace solvane
