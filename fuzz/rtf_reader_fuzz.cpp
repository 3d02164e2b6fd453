// RTF is outside input: notes files and the clipboard hold whatever other
// programs wrote. Any bytes must read, as RTF and as plain text, into a
// document that keeps the model's rules, with at most 32 times their size
// of heap at any moment of the reading, and our writing of that document
// must read back as the same document.

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzHome.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

using namespace solvane;
using fuzz::Require;

// The bound of the model's readers, and room for their fixed costs.
constexpr size_t kModelFactor = 32;
constexpr size_t kAllowance = 64 << 10;

// Heap bytes the process holds, as the sanitizer's allocator reports them.
std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

void OnAllocate(const volatile void*, size_t size) {
  size_t now = held += size;
  for (size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
}

void OnRelease(const volatile void* block) {
  held -= __sanitizer_get_allocated_size(const_cast<const void*>(block));
}

template <typename TRead>
TRichDocument ReadBounded(std::string_view bytes, TRead read) {
  size_t start = held;
  peak = start;
  TRichDocument document = read(bytes);
  Require(peak - start <= kModelFactor * bytes.size() + kAllowance,
          "reading takes at most 32 times the input's size");
  return document;
}

bool KeepsTheRules(const TRichDocument& document) {
  for (size_t p = 0; p < document.ParagraphCount(); ++p) {
    TParagraphView paragraph = document.Paragraph(p);
    for (size_t i = 0; i < paragraph.RunCount(); ++i) {
      TRunView run = paragraph.Run(i);
      if (run.Text.empty()) return false;
      if (i > 0 && run.Format == paragraph.Run(i - 1).Format) return false;
      if (run.Format.HalfPoints < kMinHalfPoints || run.Format.HalfPoints > kMaxHalfPoints)
        return false;
      for (char16_t unit : run.Text) {
        if (unit < u' ' && unit != kTab) return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnRelease);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TRichDocument document = ReadBounded(bytes, ReadRtf);
  Require(KeepsTheRules(document), "a read document keeps the model's rules");
  Require(ReadBounded(WriteRtf(document), ReadRtf) == document,
          "our writing of a document reads back");
  Require(KeepsTheRules(ReadBounded(bytes, ReadPlainText)), "plain text keeps the model's rules");
  return 0;
}
