#include "library/TextFile.h"

#include <algorithm>
#include <cstring>

namespace solvane {

namespace {

constexpr size_t kChunkSize = 4096;

}  // namespace

TLineEnd FindLineEnd(std::string_view text, bool moreMayFollow) {
  TLineEnd end;
  const void* cr = std::memchr(text.data(), '\r', text.size());
  if (!cr) {
    end.Length = end.Next = text.size();
    end.Complete = !moreMayFollow;
    return end;
  }
  end.Length = static_cast<size_t>(static_cast<const char*>(cr) - text.data());
  end.Next = end.Length + 1;
  if (end.Next < text.size()) {
    if (text[end.Next] == '\n') ++end.Next;
    end.Complete = true;
  } else {
    end.Complete = !moreMayFollow;  // an LF may still follow the CR
  }
  return end;
}

std::string_view CutAtEndOfFileByte(std::string_view text) {
  const void* eof = std::memchr(text.data(), kEndOfFileByte, text.size());
  if (!eof) return text;
  return text.substr(0, static_cast<size_t>(static_cast<const char*>(eof) - text.data()));
}

bool TTextLines::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  TLineEnd end = FindLineEnd(rest_, false);
  line = rest_.substr(0, end.Length);
  rest_.remove_prefix(end.Next);
  return true;
}

bool ReadFileBytes(const std::string& path, TFileBytes& bytes) {
  bytes = {};
  TRegularFile file;
  if (!file.Open(path)) return false;
  // One spare byte shows the end without a second pass.
  size_t capacity = static_cast<size_t>(file.Size()) + 1;
  bytes.Data = std::make_unique_for_overwrite<char[]>(capacity);
  for (;;) {
    bytes.Size += file.Read(bytes.Data.get() + bytes.Size, capacity - bytes.Size);
    if (file.Failed()) {
      bytes = {};
      return false;
    }
    if (bytes.Size < capacity) return true;
    // The file grew while it was read: make room and go on, up to the
    // byte past the limit that shows it grew too far.
    size_t larger =
        static_cast<size_t>(std::min<uint64_t>(capacity * uint64_t{2}, kFileSizeLimit + 1));
    auto data = std::make_unique_for_overwrite<char[]>(larger);
    std::memcpy(data.get(), bytes.Data.get(), bytes.Size);
    bytes.Data = std::move(data);
    capacity = larger;
  }
}

bool MapFileBytes(const std::string& path, TFileBytes& bytes) {
  bytes = {};
  TRegularFile file;
  if (!file.Open(path)) return false;
  size_t size = static_cast<size_t>(file.Size());
  if (!bytes.Mapping.Map(file.Descriptor(), size)) return ReadFileBytes(path, bytes);
  bytes.Size = size;
  return true;
}

void TTextFile::Fill() {
  if (!file_.IsOpen()) {
    atEnd_ = true;
    return;
  }
  buffer_.erase(0, start_);
  start_ = 0;
  // A line longer than a chunk doubles the read, so that a long line costs
  // a number of scans proportional to its length, not to its square.
  size_t old = buffer_.size();
  size_t wanted = std::max(kChunkSize, old);
  buffer_.resize(old + wanted);
  size_t got = file_.Read(buffer_.data() + old, wanted);
  buffer_.resize(old + got);
  bytesRead_ += got;
  if (got < wanted || file_.Failed()) {
    atEnd_ = true;
    failed_ = file_.Failed();
  }
  std::string_view fresh(buffer_.data() + old, got);
  std::string_view kept = CutAtEndOfFileByte(fresh);
  if (kept.size() < fresh.size()) {
    buffer_.resize(old + kept.size());
    atEnd_ = true;
  }
}

bool TTextFile::ReadLine(std::string_view& line) {
  for (;;) {
    std::string_view rest(buffer_.data() + start_, buffer_.size() - start_);
    // Bytes already searched for a line end are not searched again.
    TLineEnd end = FindLineEnd(rest.substr(scanned_), !atEnd_);
    end.Length += scanned_;
    end.Next += scanned_;
    if (end.Complete) {
      scanned_ = 0;
      if (rest.empty()) return false;
      line = rest.substr(0, end.Length);
      start_ += end.Next;
      return true;
    }
    scanned_ = end.Length;
    Fill();  // adds bytes or reaches the end, so the loop ends
  }
}

}  // namespace solvane
