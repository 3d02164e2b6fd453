// Writes the large seeds of the RTF reader's target into the folder named
// on the command line. Each is a shape that once took the reader gigabytes
// or minutes, grown to the size where that showed; they are run once each
// and made anew for every run rather than kept as ten megabytes of files.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

std::string Rtf(std::string_view body) { return "{\\rtf1" + std::string(body) + "}"; }

// A face name of 100,000 letters that every run and paragraph mark of the
// body is in: a model that copied the name for each held gigabytes.
std::string UnderALongFace(std::string_view body) {
  return Rtf("{\\fonttbl{\\f0 " + std::string(100'000, 'F') + ";}}" + std::string(body));
}

// Each of 60 colours with each size from 2 to 3276 half-points, so that
// every one of the 196,500 runs has a format of its own.
std::string EveryFormatDistinct() {
  constexpr int kColours = 60;
  std::string colours;
  for (int colour = 1; colour <= kColours; ++colour)
    colours += "\\red" + std::to_string(colour) + ";";
  std::string sizes;
  for (int halfPoints = 2; halfPoints <= 3276; ++halfPoints) {
    sizes += "\\fs" + std::to_string(halfPoints) + "a";
  }
  std::string body = "{\\colortbl;" + colours + "}";
  for (int colour = 1; colour <= kColours; ++colour)
    body += "\\cf" + std::to_string(colour) + sizes;
  return Rtf(body);
}

struct TSeed {
  const char* Name;
  std::string Bytes;
};

void Write(const std::filesystem::path& folder, const TSeed& seed) {
  std::ofstream out(folder / seed.Name, std::ios::binary | std::ios::trunc);
  out.write(seed.Bytes.data(), static_cast<std::streamsize>(seed.Bytes.size()));
  if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + seed.Name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::create_directories(folder);
    // Paragraphs of nothing, each a record of the model and a paragraph of
    // the writing: a million as escaped line ends, half a million as \par,
    // two million as the plain text of bare line feeds.
    Write(folder, {"escaped-line-ends.rtf", Rtf(" " + Repeated("\\\n", 1'000'000))});
    Write(folder, {"paragraph-marks.rtf", Rtf(" " + Repeated("\\par", 500'000))});
    Write(folder, {"line-feeds.txt", std::string(2'097'152, '\n')});
    Write(folder, {"every-format-distinct.rtf", EveryFormatDistinct()});
    Write(folder, {"long-face-paragraphs.rtf", UnderALongFace(Repeated("\\par", 20'000))});
    Write(folder,
          {"long-face-format-changes.rtf", UnderALongFace(Repeated("\\b a\\b0 a", 20'000))});
    Write(folder,
          {"long-face-format-changes-1.8mb.rtf", UnderALongFace(Repeated("\\b a\\b0 a", 190'000))});
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
