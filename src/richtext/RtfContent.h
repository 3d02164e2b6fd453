#pragma once
// Builds the document from the body text of an RTF stream: runs of one
// format, paragraphs, and table cells.
//
// Tables have no place in the model, so their text is kept readable: each
// row becomes one paragraph holding its cells' text in order, separated by
// tabs (an empty cell still counts, so columns stay in place).

#include <array>
#include <string>
#include <string_view>

#include "richtext/RichDocument.h"
#include "richtext/RichDocumentBuilder.h"
#include "richtext/RtfState.h"
#include "richtext/RtfTables.h"

namespace solvane {

class TRtfContent {
 public:
  explicit TRtfContent(const TRtfHeader& header) : header_(header) {}

  // Text bytes, literal or escaped: ASCII as it is, 8-bit text in the code
  // page of the state's font. Consecutive bytes are decoded together, so a
  // double-byte character may be split over two escapes.
  void AppendBytes(std::string_view bytes, const TRtfCharState& state);
  void AppendUnit(char16_t unit, const TRtfCharState& state);
  // Decodes the bytes still waiting; called before anything that may change
  // what follows them.
  void Flush() {
    if (!pending_.empty()) DecodePending();
  }

  // A font or colour table was read: states may now stand for other formats.
  void TablesChanged();

  void EndCell();
  void EndParagraph(const TRtfCharState& mark, const TRtfParaState& paragraph);
  // The document so far. A last paragraph that was not ended counts only
  // when it has text.
  TRichDocument Finish(const TRtfCharState& mark, const TRtfParaState& paragraph);

 private:
  void DecodePending();
  uint32_t Resolve(const TRtfCharState& state);
  // Room for `count` units of text in the state's format.
  char16_t* Extend(size_t count, const TRtfCharState& state);
  void PlaceCellSeparators(const TRtfCharState& state);

  const TRtfHeader& header_;
  TRichDocumentBuilder document_;
  int32_t cellSeparators_ = 0;  // cells ended since the row's last text
  std::string pending_;
  TRtfCharState pendingState_;
  // The format indices of the states last looked up in the tables: a
  // document mostly goes back and forth between a few formats.
  struct TResolved {
    TRtfCharState State;
    uint32_t Format;
  };
  std::array<TResolved, 4> resolved_;
  size_t resolvedCount_ = 0;
  size_t nextResolved_ = 0;
  size_t lastResolved_ = 0;
};

}  // namespace solvane
