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
  void NoteFormat(const TCharFormat& format);
  void WriteHeader();
  void WriteParagraph(const TParagraph& paragraph);
  void WriteFormat(const TCharFormat& format);

  const TRichDocument& document_;
  std::vector<std::string_view> faces_;
  std::unordered_map<std::string_view, int> faceIndex_;
  std::vector<TRgb> colours_;
  std::unordered_map<uint32_t, int> colourIndex_;
  int bulletFont_ = -1;
  std::optional<TCharFormat> written_;  // the format the output is in
  std::string out_;
};

std::string TRtfWriter::Write() {
  CollectTables();
  WriteHeader();
  for (const TParagraph& paragraph : document_.Paragraphs) WriteParagraph(paragraph);
  out_ += "}\r\n";
  return std::move(out_);
}

void TRtfWriter::CollectTables() {
  bool bullets = false;
  for (const TParagraph& paragraph : document_.Paragraphs) {
    for (const TRun& run : paragraph.Runs) NoteFormat(run.Format);
    NoteFormat(paragraph.MarkFormat);
    bullets = bullets || paragraph.Bullet;
  }
  if (bullets) bulletFont_ = static_cast<int>(faces_.size());
}

void TRtfWriter::NoteFormat(const TCharFormat& format) {
  if (faceIndex_.try_emplace(format.Face, static_cast<int>(faces_.size())).second) {
    faces_.push_back(format.Face);
  }
  if (!format.Colour) return;
  auto index = static_cast<int>(colours_.size()) + 1;
  if (colourIndex_.try_emplace(ColourKey(*format.Colour), index).second) {
    colours_.push_back(*format.Colour);
  }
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

void TRtfWriter::WriteParagraph(const TParagraph& paragraph) {
  out_ += "\\pard";
  if (paragraph.Bullet) {
    std::string font = std::to_string(bulletFont_);
    out_ += "{\\pntext\\f" + font + "\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + font +
            "\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720";
  }
  out_ += AlignmentWord(paragraph.Alignment);
  for (const TRun& run : paragraph.Runs) {
    WriteFormat(run.Format);
    AppendEscaped(out_, run.Text);
  }
  WriteFormat(paragraph.MarkFormat);
  out_ += "\\par\r\n";
}

// Each change of format starts from \plain and states the whole format, so
// that no reader's idea of a default matters.
void TRtfWriter::WriteFormat(const TCharFormat& format) {
  if (written_ == format) return;
  out_ += "\\plain\\f" + std::to_string(faceIndex_.at(format.Face)) + "\\fs" +
          std::to_string(format.HalfPoints);
  if (format.Colour) out_ += "\\cf" + std::to_string(colourIndex_.at(ColourKey(*format.Colour)));
  if (format.Bold) out_ += "\\b";
  if (format.Italic) out_ += "\\i";
  if (format.Underline) out_ += "\\ul";
  if (format.Strikeout) out_ += "\\strike";
  out_ += ' ';
  written_ = format;
}

}  // namespace

std::string WriteRtf(const TRichDocument& document) { return TRtfWriter(document).Write(); }

}  // namespace solvane
