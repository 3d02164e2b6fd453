#pragma once
// A SWORD library of our own making in a temporary folder, for SWORD_PATH:
// configurations, and Bible modules written with SWORD's own RawText
// driver, so that solvane-import reads them as it reads installed ones.

#include <rawtext.h>
#include <versekey.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace solvane::test {

struct TFakeVerse {
  TFakeVerse(std::string reference, std::string raw, std::string linkedTo = "")
      : Reference(std::move(reference)), Raw(std::move(raw)), LinkedTo(std::move(linkedTo)) {}

  std::string Reference;  // OSIS, "Gen.1.1"
  std::string Raw;        // the entry as the module stores it
  std::string LinkedTo;   // when not empty: the verse whose entry this one shares
};

class TFakeSwordLibrary : public TTempFolder {
 public:
  TFakeSwordLibrary() { MakeFolder("mods.d"); }

  // A configuration alone; `entries` are its lines after the section name.
  void AddConfig(const std::string& name, const std::string& entries) {
    Write("mods.d/module" + std::to_string(++modules_) + ".conf",
          "[" + name + "]\n" + entries + "\n");
  }

  // A Bible module in the versification, with these verses; `entries` adds
  // to its configuration (SourceType, Encoding, Description, ...).
  void AddBible(const std::string& name, const std::string& versification,
                const std::string& entries, const std::vector<TFakeVerse>& verses) {
    const std::string data = "modules/texts/rawtext/bible" + std::to_string(modules_ + 1) + "/";
    MakeFolder(data);
    WriteVerses(Path() + data, versification, verses);
    // SWORD makes its files readable by their owner only; a case that gives
    // up root must still read them.
    for (const auto& file : std::filesystem::directory_iterator(Path() + data)) {
      std::filesystem::permissions(file.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
    }
    AddConfig(name, "DataPath=./" + data + "\nModDrv=RawText\nVersification=" + versification +
                        "\n" + entries);
  }

  // The environment that makes a program see this library only.
  TEnvironment Environment() const { return {{"SWORD_PATH", Path()}, {"HOME", Path()}}; }

 private:
  static void WriteVerses(const std::string& data, const std::string& versification,
                          const std::vector<TFakeVerse>& verses) {
    sword::RawText::createModule(data.c_str(), versification.c_str());
    sword::RawText module(data.c_str(), nullptr, nullptr, nullptr, sword::ENC_UNKNOWN,
                          sword::DIRECTION_LTR, sword::FMT_UNKNOWN, nullptr, versification.c_str());
    for (const TFakeVerse& verse : verses) {
      module.setKey(verse.Reference.c_str());
      if (verse.LinkedTo.empty()) {
        module.setEntry(verse.Raw.c_str());
      } else {
        sword::VerseKey source(verse.LinkedTo.c_str());
        source.setVersificationSystem(versification.c_str());
        source.setText(verse.LinkedTo.c_str());
        module.linkEntry(&source);
      }
    }
  }

  int modules_ = 0;
};

}  // namespace solvane::test
