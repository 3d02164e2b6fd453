#include "richtext/RtfReader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "library/Utf8.h"
#include "richtext/RtfContent.h"
#include "richtext/RtfKeywords.h"
#include "richtext/RtfScanner.h"
#include "richtext/RtfState.h"
#include "richtext/RtfTables.h"

namespace solvane {

namespace {

// Real documents nest a few dozen groups at most; past this depth groups are
// flattened, so that hostile input cannot make the state stack grow.
constexpr size_t kMaxGroupDepth = 256;


// Serves for one call of Read, since the scanner and the states are used up by it. The scanner
// keeps a view of the input, so the bytes must outlive the reader.
class TRtfReader {
 public:
  // The state outside every group is never popped, so State() always has an element to return.
  explicit TRtfReader(std::string_view input) : scanner_(input), content_(header_) {
    states_.emplace_back();
  }

  TRichDocument Read();

 private:
  TRtfGroupState& State() { return states_.back(); }
  TRtfDestination Destination() const { return states_.back().Destination; }
  // Whether the current group lies within the document's own group: a
  // destination word may only swallow such a group.
  bool InNestedGroup() const { return flattened_ > 0 || states_.size() > 2; }

  void OpenGroup();
  bool CloseGroup();
  void SkipGroup();
  bool ConsumeFallback(TRtfToken& token);

  void OnText(std::string_view text);
  void OnHexByte(int32_t byte);
  bool OnControlWord(const TRtfToken& token, bool ignorable);
  void Apply(const TRtfKeywordEntry& entry, const TRtfToken& token);
  void EnterDestination(TRtfKeyword keyword);
  void ApplyHeaderWord(const TRtfKeywordEntry& entry, int32_t parameter);
  void ApplyCharacterWord(const TRtfKeywordEntry& entry, const TRtfToken& token);
  void ApplyParagraphWord(const TRtfKeywordEntry& entry, int32_t parameter);
  void ApplyTextWord(const TRtfKeywordEntry& entry);
  void OnUnicode(int32_t value);
  void AppendFontNames(std::string_view text);

  TRtfScanner scanner_;
  // Declared before content_, which holds a reference to it, so it is destroyed after content_.
  TRtfHeader header_;
  TRtfContent content_;
  // states_[0] lies outside every group, states_[1] is the document's group.
  std::vector<TRtfGroupState> states_;
  size_t flattened_ = 0;       // groups opened past kMaxGroupDepth, still open
  int32_t fallbackLeft_ = 0;   // characters still to skip after \uN
};

TRichDocument TRtfReader::Read() {
  bool ignorable = false;
  for (TRtfToken token = scanner_.Next(); token.Kind != TRtfTokenKind::End;
       token = scanner_.Next()) {
    // Text and escaped bytes may be two halves of one character, as \'82\'a0 is in code page 932,
    // so they must not force a decode between them. Other tokens may change the font or end the
    // paragraph, so the bytes before them are decoded first.
    if (token.Kind != TRtfTokenKind::Text && token.Kind != TRtfTokenKind::HexByte) {
      content_.Flush();
    }
    // Clearing the flag with each token makes \* count only for the token right after it.
    bool afterStar = std::exchange(ignorable, false);
    if (token.Kind == TRtfTokenKind::GroupOpen || token.Kind == TRtfTokenKind::GroupClose) {
      fallbackLeft_ = 0;  // a fallback never reaches past its group
      if (token.Kind == TRtfTokenKind::GroupOpen) {
        OpenGroup();
      } else if (CloseGroup()) {
        break;
      }
      continue;
    }
    // This may shorten a text token in place. What is left of it is then handled as usual.
    if (ConsumeFallback(token)) continue;
    switch (token.Kind) {
      case TRtfTokenKind::Text: OnText(token.Text); break;
      case TRtfTokenKind::HexByte: OnHexByte(token.Parameter); break;
      case TRtfTokenKind::ControlWord: ignorable = OnControlWord(token, afterStar); break;
      default: break;  // binary data is never text
    }
  }
  // Closing the document's group leaves its state on the stack, so the last paragraph gets the
  // formats in force at that brace. When the input is cut short, the innermost open group supplies
  // them.
  return content_.Finish(State().Char, State().Para);
}

void TRtfReader::OpenGroup() {
  // The stack includes the outer state, so 255 open groups have a state of their own and the 256th
  // is only counted.
  if (flattened_ > 0 || states_.size() >= kMaxGroupDepth) {
    ++flattened_;
    return;
  }
  // The inner group inherits the destination as well as the formats, so groups inside a font table
  // still feed the font table.
  TRtfGroupState inner = State();
  states_.push_back(inner);
}

// True when the document's own group closes, which ends the document.
bool TRtfReader::CloseGroup() {
  // The innermost groups are the flattened ones, so closing braces use up this count before the
  // stack is popped. Nothing is restored: bold switched on in a flattened group stays on after it.
  if (flattened_ > 0) {
    --flattened_;
    return false;
  }
  // A closing brace before any opening one ends the document here too.
  if (states_.size() <= 2) return true;
  TRtfGroupState closed = states_.back();
  states_.pop_back();
  switch (closed.Destination) {
    // Groups inside the table inherit its destination, so this runs when an entry's own group
    // closes as well as at the end of the table.
    case TRtfDestination::FontTable:
      header_.Fonts.End();
      content_.TablesChanged();
      break;
    case TRtfDestination::ColourTable:
      header_.Colours.Close();
      content_.TablesChanged();
      break;
    case TRtfDestination::Numbering:
      // The numbering group describes the paragraph it stands in.
      State().Para.Bullet = closed.Para.Bullet;
      break;
    case TRtfDestination::Text: break;
  }
  return false;
}

// Call this only when InNestedGroup() holds. The scanner consumes the closing brace, so CloseGroup
// never sees it and the group has to be taken off here. Text read from the group before the call
// stays in the document.
void TRtfReader::SkipGroup() {
  scanner_.SkipGroup();
  if (flattened_ > 0) {
    --flattened_;
  } else {
    states_.pop_back();
  }
}

// The characters that follow \uN stand in for it for readers without
// Unicode: one per byte of text, escape or control word.
bool TRtfReader::ConsumeFallback(TRtfToken& token) {
  if (fallbackLeft_ == 0) return false;
  // A word swallowed here is not applied, and binary data counts as one character whatever its
  // length.
  if (token.Kind != TRtfTokenKind::Text) {
    --fallbackLeft_;
    return true;
  }
  // With three characters left and the text "ab", both are dropped and one is still owed, which
  // the next token pays. With one left and "?abc", "abc" remains and is read as text.
  size_t skipped = std::min(static_cast<size_t>(fallbackLeft_), token.Text.size());
  token.Text.remove_prefix(skipped);
  fallbackLeft_ -= static_cast<int32_t>(skipped);
  return token.Text.empty();
}

void TRtfReader::OnText(std::string_view text) {
  switch (Destination()) {
    case TRtfDestination::Text: content_.AppendBytes(text, State().Char); break;
    case TRtfDestination::FontTable: AppendFontNames(text); break;
    case TRtfDestination::ColourTable:
      // Each ";" ends one colour, and the component words before it have already set its values. A
      // ";" with none before it still ends an entry, which keeps the later colours at their
      // numbers.
      for (auto count = std::ranges::count(text, ';'); count > 0; --count) header_.Colours.End();
      break;
    case TRtfDestination::Numbering: break;
  }
}

// For "Arial;Times" this ends the entry "Arial" and leaves "Times" open, because a name may go on
// in the next token, for example after an escaped byte.
void TRtfReader::AppendFontNames(std::string_view text) {
  for (size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
    header_.Fonts.AppendName(text.substr(0, end));
    header_.Fonts.End();
    text.remove_prefix(end + 1);
  }
  header_.Fonts.AppendName(text);
}

void TRtfReader::OnHexByte(int32_t byte) {
  if (byte < ' ' && byte != '\t') return;  // control bytes are no text
  char c = static_cast<char>(byte);
  // The other destinations drop the byte, so an escaped ";" does not end a colour.
  if (Destination() == TRtfDestination::Text) {
    content_.AppendBytes({&c, 1}, State().Char);
  } else if (Destination() == TRtfDestination::FontTable) {
    header_.Fonts.AppendName({&c, 1});  // an escaped ";" is part of the name
  }
}

// Returns true for \*, which makes the next word's group ignorable.
bool TRtfReader::OnControlWord(const TRtfToken& token, bool ignorable) {
  const TRtfKeywordEntry* entry = FindRtfKeyword(token.Text);
  // After \* only \pn keeps its group; even a word known to the table is skipped with the rest.
  // Directly in the document's group the star has no effect, since skipping there would swallow
  // the whole document.
  if (ignorable && InNestedGroup() && (entry == nullptr || entry->Keyword != TRtfKeyword::Numbering)) {
    SkipGroup();
    return false;
  }
  // An unknown word is dropped alone, and the text of its group is still read.
  if (entry == nullptr) return false;
  Apply(*entry, token);
  return entry->Keyword == TRtfKeyword::Ignorable;
}

// Sorts keywords into families. The switch has no default, so a compiler can warn of a keyword not
// listed here; the functions it calls do have one and drop a keyword they don't handle.
void TRtfReader::Apply(const TRtfKeywordEntry& entry, const TRtfToken& token) {
  switch (entry.Keyword) {
    case TRtfKeyword::SkipDestination:
    case TRtfKeyword::FontTable:
    case TRtfKeyword::ColourTable:
    case TRtfKeyword::Numbering: EnterDestination(entry.Keyword); break;
    case TRtfKeyword::Ignorable: break;
    case TRtfKeyword::CharacterSet:
    case TRtfKeyword::AnsiCodePage:
    case TRtfKeyword::DefaultFont:
    case TRtfKeyword::Font:
    case TRtfKeyword::FontCharset:
    case TRtfKeyword::FontCodePage:
    case TRtfKeyword::Red:
    case TRtfKeyword::Green:
    case TRtfKeyword::Blue: ApplyHeaderWord(entry, token.Parameter); break;
    case TRtfKeyword::Plain:
    case TRtfKeyword::Bold:
    case TRtfKeyword::Italic:
    case TRtfKeyword::Underline:
    case TRtfKeyword::UnderlineNone:
    case TRtfKeyword::Strikeout:
    case TRtfKeyword::FontSize:
    case TRtfKeyword::Colour:
    case TRtfKeyword::UnicodeSkip:
    case TRtfKeyword::Unicode: ApplyCharacterWord(entry, token); break;
    case TRtfKeyword::Pard:
    case TRtfKeyword::Alignment:
    case TRtfKeyword::BulletLevel:
    case TRtfKeyword::ListOverride: ApplyParagraphWord(entry, token.Parameter); break;
    case TRtfKeyword::Par:
    case TRtfKeyword::Cell:
    case TRtfKeyword::Row:
    case TRtfKeyword::Character: ApplyTextWord(entry); break;
    case TRtfKeyword::Literal: OnText(token.Text); break;
  }
}

void TRtfReader::EnterDestination(TRtfKeyword keyword) {
  // Directly in the document's group the word is ignored, as obeying it would lose all the text
  // that follows.
  if (!InNestedGroup()) return;
  // A flattened group could not restore its parent's destination.
  if (keyword == TRtfKeyword::SkipDestination || flattened_ > 0) {
    SkipGroup();
    return;
  }
  // Nothing switches the destination back explicitly: it lasts until the group closes and its
  // parent's state is on top again.
  State().Destination = keyword == TRtfKeyword::FontTable     ? TRtfDestination::FontTable
                        : keyword == TRtfKeyword::ColourTable ? TRtfDestination::ColourTable
                                                              : TRtfDestination::Numbering;
}

void TRtfReader::ApplyHeaderWord(const TRtfKeywordEntry& entry, int32_t parameter) {
  bool inFonts = Destination() == TRtfDestination::FontTable;
  bool inColours = Destination() == TRtfDestination::ColourTable;
  switch (entry.Keyword) {
    case TRtfKeyword::CharacterSet: header_.CodePage = entry.Value; break;
    case TRtfKeyword::AnsiCodePage:
      // A missing or zero parameter keeps the code page set so far.
      if (parameter > 0) header_.CodePage = static_cast<uint32_t>(parameter);
      break;
    case TRtfKeyword::DefaultFont:
      header_.DefaultFont = parameter;
      // Text that follows without a \plain or \fN uses the new default too. States already saved
      // for outer groups keep their font.
      State().Char.Font = parameter;
      break;
    case TRtfKeyword::Font:
      if (inFonts) {
        // The entry is given the code page known at this moment, so the character set words have
        // to be read before the font table.
        header_.Fonts.Begin(parameter, header_.CodePage);
      } else {
        State().Char.Font = parameter;
      }
      break;
    case TRtfKeyword::FontCharset:
      if (inFonts) header_.Fonts.SetCharset(parameter);
      break;
    case TRtfKeyword::FontCodePage:
      if (inFonts) header_.Fonts.SetCodePage(parameter);
      break;
    case TRtfKeyword::Red:
      if (inColours) header_.Colours.SetComponent(TRtfColourTable::TComponent::Red, parameter);
      break;
    case TRtfKeyword::Green:
      if (inColours) header_.Colours.SetComponent(TRtfColourTable::TComponent::Green, parameter);
      break;
    case TRtfKeyword::Blue:
      if (inColours) header_.Colours.SetComponent(TRtfColourTable::TComponent::Blue, parameter);
      break;
    default: break;
  }
}

void TRtfReader::ApplyCharacterWord(const TRtfKeywordEntry& entry, const TRtfToken& token) {
  TRtfCharState& format = State().Char;
  // A bare \b or \b1 switches on and \b0 switches off.
  bool on = !token.HasParameter || token.Parameter != 0;
  switch (entry.Keyword) {
    case TRtfKeyword::Plain: format = TRtfCharState{.Font = header_.DefaultFont}; break;
    case TRtfKeyword::Bold: format.Style.Bold = on; break;
    case TRtfKeyword::Italic: format.Style.Italic = on; break;
    case TRtfKeyword::Underline: format.Style.Underline = on; break;
    case TRtfKeyword::UnderlineNone: format.Style.Underline = false; break;
    case TRtfKeyword::Strikeout: format.Style.Strikeout = on; break;
    case TRtfKeyword::FontSize:
      // A missing, zero or negative size means the default. Other sizes are clamped, so the model
      // never gets one out of range.
      format.HalfPoints = token.Parameter > 0
                              ? std::clamp(token.Parameter, kMinHalfPoints, kMaxHalfPoints)
                              : kDefaultHalfPoints;
      break;
    case TRtfKeyword::Colour: format.Colour = std::max(token.Parameter, 0); break;
    // A negative count becomes 0, so the amount still to skip can never start below zero.
    case TRtfKeyword::UnicodeSkip: State().UnicodeSkip = std::max(token.Parameter, 0); break;
    case TRtfKeyword::Unicode: OnUnicode(token.Parameter); break;
    default: break;
  }
}

// \uN is a signed 16-bit value; anything outside that and its unsigned
// reading stands for no character.
void TRtfReader::OnUnicode(int32_t value) {
  // For example, -3913 becomes 61623 (0xF0B7). A character beyond 16 bits comes as two words, one
  // surrogate each: -10179 and -8704 give 0xD83D and 0xDE00.
  auto unit = value < -32768 || value > 65535
                  ? kReplacementCharacter
                  : static_cast<char16_t>(value < 0 ? value + 65536 : value);
  if (Destination() == TRtfDestination::Text) {
    content_.AppendUnit(unit, State().Char);
  } else if (Destination() == TRtfDestination::FontTable) {
    header_.Fonts.AppendName(unit);
  }
  fallbackLeft_ = State().UnicodeSkip;
}

// Changes only the current group's copy. A level word inside a numbering group reaches the
// paragraph through CloseGroup.
void TRtfReader::ApplyParagraphWord(const TRtfKeywordEntry& entry, int32_t parameter) {
  TRtfParaState& paragraph = State().Para;
  switch (entry.Keyword) {
    case TRtfKeyword::Pard: paragraph = TRtfParaState{}; break;
    case TRtfKeyword::Alignment: paragraph.Alignment = static_cast<TAlignment>(entry.Value); break;
    case TRtfKeyword::BulletLevel: paragraph.Bullet = entry.Value != 0; break;
    // \ls0 takes the paragraph out of its list.
    case TRtfKeyword::ListOverride: paragraph.Bullet = parameter > 0; break;
    default: break;
  }
}

void TRtfReader::ApplyTextWord(const TRtfKeywordEntry& entry) {
  // A paragraph or cell mark inside a font table, colour table or numbering group must not break
  // up the document's text.
  if (Destination() != TRtfDestination::Text) return;
  switch (entry.Keyword) {
    case TRtfKeyword::Par:
    // The paragraph takes the formats in force at its mark, not those at its start. A row ends the
    // same way, which gathers its cells into one paragraph.
    case TRtfKeyword::Row: content_.EndParagraph(State().Char, State().Para); break;
    case TRtfKeyword::Cell: content_.EndCell(); break;
    case TRtfKeyword::Character: content_.AppendUnit(entry.Value, State().Char); break;
    default: break;
  }
}

}  // namespace

// The match is exact: leading white space or another letter case makes it false.
bool LooksLikeRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

TRichDocument ReadRtf(std::string_view bytes) {
  // The cut may fall inside a word or group, which then reads like a document that was cut short.
  // The bytes need to live only until this call returns.
  return TRtfReader(bytes.substr(0, kMaxDocumentBytes)).Read();
}

}  // namespace solvane
