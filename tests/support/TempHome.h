#pragma once
// A home folder (Bibles, Titles, units.ini) for one test case, named by
// SOLVANE_HOME while the case runs, and a fixture that ends the library
// after each case.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "library/Charsets.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "support/TempFolder.h"

namespace solvane::test {

// Sets an environment variable (or removes it for nullopt) and puts the old
// value back at the end of the scope.
class TScopedEnv {
 public:
  TScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    Set(value);
  }
  ~TScopedEnv() { Set(old_); }
  TScopedEnv(const TScopedEnv&) = delete;
  TScopedEnv& operator=(const TScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

  std::string name_;
  std::optional<std::string> old_;
};

class TTempHome : public TTempFolder {
 public:
  TTempHome() : env_("SOLVANE_HOME", Path()) {
    MakeFolder("Bibles");
    MakeFolder("Titles");
  }

  std::string WriteModule(const std::string& name, std::string_view text) const {
    return Write("Bibles/" + name, text);
  }
  std::string WriteTitles(const std::string& name, std::string_view text) const {
    return Write("Titles/" + name, text);
  }
  std::string WriteUnitsIni(std::string_view text) const { return Write("units.ini", text); }
  std::string ModulePath(const std::string& name) const { return Path() + "Bibles/" + name; }

 private:
  TScopedEnv env_;
};

// The record the shelf finds by `fileName`; the case fails without one.
inline int ModuleIndex(const std::string& fileName) {
  int index = FindBible(fileName);
  if (index < 0) throw std::runtime_error("no module " + fileName + " on the shelf");
  return index;
}

inline RBible& Module(const std::string& fileName) { return Shelf->Get(ModuleIndex(fileName)); }

inline RBible& MakeCurrent(const std::string& fileName) {
  CurrentBible = ModuleIndex(fileName);
  return CurrentBibleRecord();
}

// Every case starts from a home of its own and leaves the library as a new
// run finds it.
class TLibraryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LibraryRelease();
    UnicodePlatform = true;
  }

  TTempHome home;
};

}  // namespace solvane::test
