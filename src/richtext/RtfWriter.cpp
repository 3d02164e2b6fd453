#include "richtext/RtfWriter.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/Utf8.h"

namespace solvane {

namespace {

constexpr std::string_view kBulletFace = "Symbol";

// Packs a colour into one number for looking it up.
uint32_t ColourKey(TRgb colour) {
  return static_cast<uint32_t>(colour.Red) << 16 | static_cast<uint32_t>(colour.Green) << 8 |
         colour.Blue;
}

std::string_view AlignmentWord(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::Right: return "\\qr ";
    case TAlignment::Centre: return "\\qc ";
    case TAlignment::Justified: return "\\qj ";
    case TAlignment::Left: break;
  }
  return "\\ql ";
}

// Text with the RTF specials escaped: the three symbols, tabs and line
// breaks as their words, and 8-bit characters as \uN?.
void AppendEscaped(std::string& out, std::u16string_view text) {
  size_t plain = 0;
  auto flushPlain = [&](size_t end) {
    out += EscapeForRtf(text.substr(plain, end - plain));
    plain = end + 1;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    if (unit == u'\\' || unit == u'{' || unit == u'}') {
      flushPlain(i);
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit == kTab || unit == kLineBreak) {
      flushPlain(i);
      out += unit == kTab ? "\\tab " : "\\line ";
    } else if (unit < u' ') {
      flushPlain(i);  // no other control character has a place in a paragraph
    }
  }
  flushPlain(text.size());
}

// A face name with ";" escaped, since a bare one would end the entry.
void AppendFaceName(std::string& out, std::string_view face) {
  std::u16string name = DecodeUtf8Lenient(face);
  std::u16string_view rest = name;
  for (size_t end = rest.find(u';'); end != std::u16string_view::npos; end = rest.find(u';')) {
    AppendEscaped(out, rest.substr(0, end));
    out += "\\u59?";
    rest.remove_prefix(end + 1);
  }
  AppendEscaped(out, rest);
}

class TRtfWriter {
 public:
  explicit TRtfWriter(const TRichDocument& document) : document_(document) {}
  std::string Write();

 private:
  void CollectTables();
  void NoteFormat(uint32_t format);
  void WriteHeader();
  void WriteParagraph(TParagraphView paragraph);
  void WriteFormat(uint32_t format);

  // The font and colour table entries of a format, found once for each.
  struct TEntries {
    int Font = -1;  // -1: not yet found
    int Colour = 0;  // 0: automatic
  };

  const TRichDocument& document_;
  std::vector<std::string_view> faces_;
  std::unordered_map<std::string_view, int> faceIndex_;
  std::vector<TRgb> colours_;
  std::unordered_map<uint32_t, int> colourIndex_;
  std::vector<TEntries> entries_;  // by format index
  int bulletFont_ = -1;
  std::optional<uint32_t> written_;  // the format the output is in
  std::string out_;
};

std::string TRtfWriter::Write() {
  CollectTables();
  WriteHeader();
  for (size_t i = 0; i < document_.ParagraphCount(); ++i) WriteParagraph(document_.Paragraph(i));
  out_ += "}\r\n";
  return std::move(out_);
}

// The tables list faces and colours in the order the text first uses them.
void TRtfWriter::CollectTables() {
  entries_.resize(document_.Formats().size());
  bool bullets = false;
  for (size_t i = 0; i < document_.ParagraphCount(); ++i) {
    TParagraphView paragraph = document_.Paragraph(i);
    for (size_t run = 0; run < paragraph.RunCount(); ++run) {
      NoteFormat(paragraph.Run(run).FormatIndex);
    }
    NoteFormat(paragraph.MarkFormatIndex());
    bullets = bullets || paragraph.Bullet();
  }
  if (bullets) bulletFont_ = static_cast<int>(faces_.size());
}

void TRtfWriter::NoteFormat(uint32_t index) {
  TEntries& entries = entries_[index];
  if (entries.Font >= 0) return;
  const TCharFormat& format = document_.Formats()[index];
  const std::string& face = format.Face.Name();
  auto [font, newFace] = faceIndex_.try_emplace(face, static_cast<int>(faces_.size()));
  if (newFace) faces_.push_back(face);
  entries.Font = font->second;
  if (!format.Colour) return;
  auto [colour, newColour] =
      colourIndex_.try_emplace(ColourKey(*format.Colour), static_cast<int>(colours_.size()) + 1);
  if (newColour) colours_.push_back(*format.Colour);
  entries.Colour = colour->second;
}

void TRtfWriter::WriteHeader() {
  out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (size_t i = 0; i < faces_.size(); ++i) {
    out_ += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
    AppendFaceName(out_, faces_[i]);
    out_ += ";}";
  }
  if (bulletFont_ >= 0) {
    out_ += "{\\f" + std::to_string(bulletFont_) + "\\fnil\\fcharset2 ";
    out_ += kBulletFace;
    out_ += ";}";
  }
  out_ += "}\r\n{\\colortbl;";
  for (TRgb colour : colours_) {
    out_ += "\\red" + std::to_string(colour.Red) + "\\green" + std::to_string(colour.Green) +
            "\\blue" + std::to_string(colour.Blue) + ";";
  }
  // Without a generator LibreOffice takes the document for one whose runs
  // of spaces it must rewrite.
  out_ += "}\r\n{\\*\\generator Solvane;}\r\n";
}

void TRtfWriter::WriteParagraph(TParagraphView paragraph) {
  out_ += "\\pard";
  if (paragraph.Bullet()) {
    std::string font = std::to_string(bulletFont_);
    out_ += "{\\pntext\\f" + font + "\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + font +
            "\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720";
  }
  out_ += AlignmentWord(paragraph.Alignment());
  for (size_t i = 0; i < paragraph.RunCount(); ++i) {
    TRunView run = paragraph.Run(i);
    WriteFormat(run.FormatIndex);
    AppendEscaped(out_, run.Text);
  }
  WriteFormat(paragraph.MarkFormatIndex());
  out_ += "\\par\r\n";
}

// Each change of format starts from \plain and states the whole format, so
// that no reader's idea of a default matters.
void TRtfWriter::WriteFormat(uint32_t index) {
  if (written_ == index) return;
  const TCharFormat& format = document_.Formats()[index];
  const TEntries& entries = entries_[index];
  out_ += "\\plain\\f" + std::to_string(entries.Font) + "\\fs" + std::to_string(format.HalfPoints);
  if (format.Colour) out_ += "\\cf" + std::to_string(entries.Colour);
  const TCharStyle& style = format.Style;
  if (style.Bold) out_ += "\\b";
  if (style.Italic) out_ += "\\i";
  if (style.Underline) out_ += "\\ul";
  if (style.Strikeout) out_ += "\\strike";
  out_ += ' ';
  written_ = index;
}

}  // namespace

std::string WriteRtf(const TRichDocument& document) { return TRtfWriter(document).Write(); }

}  // namespace solvane
