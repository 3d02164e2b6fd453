// The main window's texts in both languages, and the switch between them.

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "WindowTest.h"
#include "app/AboutBox.h"
#include "compare/CompareForm.h"
#include "options/BibleOptionsForm.h"
#include "search/SearchForm.h"

namespace solvane::test {
namespace {

struct TText {
  const char* Control;
  const char* English;
  const char* Russian;
};

// Menu captions (menus and items), radio buttons, tool bar hints.
const TText kCaptions[] = {
    {"miTools", "&Tools", "Сервис"},
    {"miEdit", "&Edit", "Правка"},
    {"miBibles", "&Bible", "Библия"},
    {"miNotes", "&Notes", "Блокнот"},
    {"miHelp", "&Help", "Справка"},
    {"miSearch", "&Search...", "Поиск"},
    {"miCompare", "&Compare...", "Сравнение"},
    {"miPrint", "&Print", "Печать"},
    {"miDefaultFont", "Default Font", "Шрифт"},
    {"miBibleOptions", "Bible Options", "Настройки"},
    {"miCharset", "Encoding", "Кодировка"},
    {"miInterface", "Interface", "Интерфейс"},
    {"miExit", "E&xit", "Выход"},
    {"miUndo", "&Undo", "Отменить"},
    {"miCut", "Cu&t", "Вырезать"},
    {"miCopy", "&Copy", "Копировать"},
    {"miPaste", "&Paste", "Вставить"},
    {"miClear", "Clear ", "Очистить"},
    {"miSelectAll", "Select All", "Выделить все"},
    {"miSpecial", "Copy Special", "Копировать стихи"},
    {"miNoteNew", "&New", "Создать"},
    {"miNoteOpen", "&Open...", "Открыть..."},
    {"miNoteSave", "&Save", "Сохранить"},
    {"miNoteSaveAs", "Save &As...", "Сохранить как..."},
    {"miHelpAbout", "&About...", "О программе"},
    {"miSBPage", "&The Solvane Bible Page", "Библия Солване"},
    {"miDownloadPage", "&Bible Downloads", "Скачать Библию"},
    {"miHome", "&Home page", "Домашняя страница"},
    {"pmCut", "Cut", "Вырезать"},
    {"pmCopy", "Copy", "Копировать"},
    {"pmPaste", "Paste", "Вставить"},
    {"pmSpecial", "Copy Special", "Копировать стихи"},
    {"RadioButtonOT", "OT", "ВЗ"},
    {"RadioButtonNT", "NT", "НЗ"},
    {"RadioButtonALL", "All", "Все"},
};

const TText kHints[] = {
    {"ToolButtonNew", "Create", "Создать"},
    {"ToolButtonOpen", "Open", "Открыть"},
    {"ToolButtonSave", "Save", "Сохранить"},
    {"ToolButtonPrint", "Print", "Печать"},
    {"ToolButtonSearch", "Search", "Поиск"},
    {"ToolButtonCut", "Cut", "Вырезать"},
    {"ToolButtonCopy", "Copy", "Копировать"},
    {"ToolButtonPaste", "Paste", "Вставить"},
    {"ToolButtonUndo", "Undo", "Отменить"},
    {"ToolButtonCompare", "Compare Options", "Сравнение"},
    {"ToolButtonOptions", "Bible Options", "Настройки"},
    {"FontName", "Font name", "Шрифт"},
    {"FontSize", "Font size", "Размер"},
    {"ToolButtonBold", "Bold", "Полужирный"},
    {"ToolButtonItalic", "Italic", "Курсив"},
    {"ToolButtonUnderline", "Underline", "Подчеркнутый"},
    {"LeftAlign", "Align Left", "По левому краю"},
    {"CenterAlign", "Center", "По центру"},
    {"RightAlign", "Align Right", "По правому краю"},
    {"ToolButtonBullets", "Bullets", "Маркеры"},
};

const TText kTabs[] = {{"0", "Bible", "Библия"},
                       {"1", "Search", "Поиск"},
                       {"2", "Compare", "Сравнение"},
                       {"3", "Notes", "Блокнот"}};

class TLanguageTest : public TWindowTest {
 protected:
  // A menu item's caption without the shortcut shown after it.
  QString Caption(const char* name) {
    if (auto* menu = Windows.MainForm->findChild<QMenu*>(name)) return menu->title();
    if (auto* button = Windows.MainForm->findChild<QRadioButton*>(name)) return button->text();
    return Control<QAction>(name).text().section('\t', 0, 0);
  }

  void ExpectTexts(bool russian) {
    auto pick = [russian](const TText& text) {
      return QString::fromUtf8(russian ? text.Russian : text.English);
    };
    for (const TText& text : kCaptions)
      EXPECT_EQ(Caption(text.Control), pick(text)) << text.Control;
    for (const TText& text : kHints) {
      QWidget& control = Control(text.Control);
      EXPECT_EQ(control.toolTip(), pick(text)) << text.Control;
      EXPECT_EQ(control.accessibleName(), pick(text)) << text.Control;
    }
    auto& pages = Control<QTabWidget>("PageControl");
    for (const TText& text : kTabs)
      EXPECT_EQ(pages.tabText(std::atoi(text.Control)), pick(text)) << "tab " << text.Control;
  }
};

TEST_F(TLanguageTest, RussianAndBackRestoresEveryTextExactly) {
  TMainForm& form = Start();
  ExpectTexts(false);
  form.miRussianClick();
  ExpectTexts(true);
  EXPECT_TRUE(Control<QAction>("miRussian").isChecked());
  EXPECT_FALSE(Control<QAction>("miEnglish").isChecked());
  form.miEnglishClick();
  ExpectTexts(false);
  EXPECT_TRUE(Control<QAction>("miEnglish").isChecked());
  EXPECT_FALSE(Control<QAction>("miRussian").isChecked());
}

TEST_F(TLanguageTest, TheSwitchRetextsEveryDialogNeverShown) {
  TMainForm& form = Start();
  Control<QAction>("miRussian").trigger();
  EXPECT_EQ(Windows.SearchForm->windowTitle(), " Поиск по Библии");
  EXPECT_EQ(Windows.CompareForm->windowTitle(), " Сравнение");
  EXPECT_EQ(Windows.FormBibleOptions->windowTitle(), " Настройки");
  EXPECT_EQ(Windows.AboutBox->windowTitle(), " О программе");
  form.miEnglishClick();
  EXPECT_EQ(Windows.SearchForm->windowTitle(), " Bible Search");
  EXPECT_EQ(Windows.CompareForm->windowTitle(), " Compare Options");
  EXPECT_EQ(Windows.FormBibleOptions->windowTitle(), " Bible options");
  EXPECT_EQ(Windows.AboutBox->windowTitle(), " About");
}

TEST_F(TLanguageTest, ShortcutsStayBesideTheCaptionsInEitherLanguage) {
  TMainForm& form = Start();
  form.miRussianClick();
  EXPECT_EQ(Control<QAction>("miSearch").text(), "Поиск\tCtrl+F");
  EXPECT_EQ(Control<QAction>("miSelectAll").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

}  // namespace
}  // namespace solvane::test
