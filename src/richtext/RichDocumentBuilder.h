#pragma once
// Builds a document a paragraph at a time, as the readers meet its text:
// text in the format of the open paragraph's last run extends that run, so
// the document keeps the model's rules however the text arrives.

#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "richtext/RichDocument.h"

namespace solvane {

class TRichDocumentBuilder {
 public:
  TRichDocumentBuilder();
  // The format index refers to the document being built.
  TRichDocumentBuilder(const TRichDocumentBuilder&) = delete;
  TRichDocumentBuilder& operator=(const TRichDocumentBuilder&) = delete;

  // Room made at once for what a reader knows the document will hold.
  void Reserve(size_t paragraphs, size_t runs, size_t units);

  // The format's place in the document's table of distinct formats.
  uint32_t FormatIndex(const TCharFormat& format);

  // Room for `count` more units of the open paragraph's text in the format;
  // the caller writes every one of them at the place returned.
  char16_t* Extend(size_t count, uint32_t format);
  void Append(std::u16string_view text, uint32_t format);

  bool ParagraphHasText() const { return document_.runs_.size() > openFirstRun_; }
  void EndParagraph(uint32_t markFormat, TAlignment alignment, bool bullet);

  // The document, without room to spare; the text of a paragraph that was
  // not ended is left out.
  TRichDocument Finish();

 private:
  // The table's formats are found by value through their indices.
  struct THashByFormat {
    const std::vector<TCharFormat>* Formats;
    size_t operator()(uint32_t index) const;
  };
  struct TEqualByFormat {
    const std::vector<TCharFormat>* Formats;
    bool operator()(uint32_t a, uint32_t b) const { return (*Formats)[a] == (*Formats)[b]; }
  };

  TRichDocument document_;
  uint32_t openFirstRun_ = 0;  // the open paragraph's runs start here
  std::unordered_set<uint32_t, THashByFormat, TEqualByFormat> formatIndex_;
};

}  // namespace solvane
