/*
 * Keeps a face's name and its hash in one immutable record that copies share, so comparing copies
 * takes a pointer test.
 */
#include "richtext/Face.h"

#include <functional>
#include <utility>

namespace solvane {

TFace::TFace(std::string name) {
  // An empty name makes no record, so TFace("") equals TFace().
  if (name.empty()) return;
  size_t hash = std::hash<std::string>()(name);
  data_ = std::make_shared<const TData>(TData{std::move(name), hash});
}

const std::string& TFace::Name() const {
  static const std::string kNone;
  return data_ != nullptr ? data_->Name : kNone;
}

bool TFace::operator==(const TFace& other) const {
  if (data_ == other.data_) return true;
  if (data_ == nullptr || other.data_ == nullptr) return false;
  return data_->Hash == other.data_->Hash && data_->Name == other.data_->Name;
}

}  // namespace solvane
