#pragma once
// One fixture for the window tests: a home folder of the case's own, the
// library started as the program starts it, scripted dialogs, and the five
// windows; all of it undone when the case ends.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "ScriptedDialogs.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/Charsets.h"
#include "library/Language.h"
#include "library/Library.h"
#include "support/QStringPrinter.h"
#include "support/TempHome.h"

namespace solvane::test {

class TWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scripted = std::make_unique<TScriptedDialogs>();
    dialogs = scripted.get();
    InstallDialogs(std::move(scripted));
  }

  void TearDown() override {
    DestroyWindows();
    LibraryRelease();
    InstallDialogs(nullptr);
    LangRussian = false;
    UnicodePlatform = true;
    QApplication::setPalette(QPalette());  // the desktop's colours, whatever the theme was
    SystemCodePage = kUtf8CodePage;
  }

  // Starts the program on the home as laid out so far, on this system or,
  // with `systemCodePage`, as on one without a wide window interface.
  TMainForm& Start(std::optional<uint32_t> systemCodePage = std::nullopt) {
    UnicodePlatform = !systemCodePage;
    SystemCodePage = systemCodePage.value_or(kUtf8CodePage);
    LibraryStartup();
    CreateWindows();
    return *Windows.MainForm;
  }

  // Starts the program and shows its window at a size of a normal screen,
  // for cases that click on it.
  TMainForm& StartShown() {
    TMainForm& form = Start();
    form.resize(900, 600);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form;
  }

  // A control of the main window by its name; the case fails without it.
  template <typename Widget = QWidget>
  Widget& Control(const char* name) {
    auto* widget = Windows.MainForm->findChild<Widget*>(name);
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }

  // A module file of one verse whose header gives its name and abbreviation.
  void AddModule(const std::string& file, const std::string& name,
                 const std::string& abbreviation = "") {
    std::string header = "#name\t" + name + "\r\n";
    if (!abbreviation.empty()) header += "#abbreviation\t" + abbreviation + "\r\n";
    home.WriteModule(file, header + "1\t1\t1\tIn the beginning\r\n");
  }

  TTempHome home;
  TScopedEnv noLanguage{"LANGUAGE", std::nullopt};
  TScopedEnv english{"LC_ALL", std::string("en_US.UTF-8")};
  TScriptedDialogs* dialogs = nullptr;
};

}  // namespace solvane::test
