// The main window's texts in both languages, and the switch between them.

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <set>
#include <string>

#include "WindowTest.h"
#include "app/AboutBox.h"
#include "compare/CompareForm.h"
#include "options/BibleOptionsForm.h"
#include "search/SearchForm.h"

namespace solvane::test {
namespace {

// Checks the texts that the main window and its dialogs show in English and in Russian, and that a
// switch there and back loses none. Two methods work side by side: ExpectTexts compares named
// controls with tables of expected texts, while the every-text tests take snapshots of the whole
// object tree and compare one with another. A third group gathers the letters marked by "&" in
// each menu and dialog and demands that they differ. The controls are found by object name, so
// each test creates the window before it looks anything up.
struct TText {
  // The object name to look up; in kTabs it is the index of a tab, written in digits.
  const char* Control;
  const char* English;
  // Both texts are UTF-8 in the source and are decoded by ExpectTexts before they are compared.
  const char* Russian;
};

// Menu captions (menus and items), radio buttons, tool bar hints.
const TText kCaptions[] = {
    {"miTools", "&Tools", "&Сервис"},
    {"miEdit", "&Edit", "&Правка"},
    {"miBibles", "&Bible", "&Библия"},
    {"miGoto", "&Go to Reference...", "&Перейти к месту..."},
    {"LabelGoto", "&Go to:", "&Перейти к:"},
    {"miNotes", "&Notes", "Бл&окнот"},
    {"miHelp", "&Help", "Спр&авка"},
    {"miSearch", "&Search...", "&Поиск"},
    {"miCompare", "&Compare...", "&Сравнение"},
    {"miPrint", "&Print", "П&ечать"},
    {"miDefaultFont", "Default Font", "&Шрифт"},
    {"miBibleOptions", "Bible Options", "&Настройки"},
    {"miCharset", "Encoding", "&Кодировка"},
    {"miInterface", "Interface", "&Интерфейс"},
    {"miEnglish", "English", "English"},
    {"miRussian", "Russian", "Russian"},
    {"miExit", "E&xit", "&Выход"},
    {"miUndo", "&Undo", "&Отменить"},
    {"miCut", "Cu&t", "&Вырезать"},
    {"miCopy", "&Copy", "&Копировать"},
    {"miPaste", "&Paste", "Вст&авить"},
    {"miClear", "Clear ", "О&чистить"},
    {"miSelectAll", "Select All", "Выделить вс&е"},
    {"miSpecial", "Copy Special", "Копировать с&тихи"},
    {"miNoteNew", "&New", "&Создать"},
    {"miNoteOpen", "&Open...", "&Открыть..."},
    {"miNoteSave", "&Save", "Со&хранить"},
    {"miNoteSaveAs", "Save &As...", "Сохранить &как..."},
    {"miHelpAbout", "&About...", "&О программе"},
    {"miSBPage", "&The Solvane Bible Page", "&Библия Солване"},
    {"miDownloadPage", "&Bible Downloads", "&Скачать Библию"},
    {"miHome", "&Home page", "&Домашняя страница"},
    {"pmCut", "Cut", "Вырезать"},
    {"pmCopy", "Copy", "Копировать"},
    {"pmPaste", "Paste", "Вставить"},
    {"pmSpecial", "Copy Special", "Копировать стихи"},
    {"RadioButtonOT", "OT", "ВЗ"},
    {"RadioButtonNT", "NT", "НЗ"},
    {"RadioButtonALL", "All", "Все"},
    {"StaticTextLoading", "Loading...", "Loading..."},
};

// What the status bar shows for a menu item: in English in either language.
const TText kStatusTips[] = {
    {"miSearch", "Search", "Search"},
    {"miGoto", "Go to a reference", "Go to a reference"},
    {"miPrint", "Print current file", "Print current file"},
    {"miExit", "Exit this application", "Exit this application"},
    {"miUndo", "Undo the last action", "Undo the last action"},
    {"miCut", "Delete selected item", "Delete selected item"},
    {"miCopy", "Copy selected item to clipboard", "Copy selected item to clipboard"},
    {"miPaste", "Paste contents of clipboard", "Paste contents of clipboard"},
    {"miClear", "Delete selected item", "Delete selected item"},
    {"miNoteNew", "Create a new file", "Create a new file"},
    {"miNoteOpen", "Open an existing file", "Open an existing file"},
    {"miNoteSave", "Save current file", "Save current file"},
    {"miNoteSaveAs", "Save current file under a new name", "Save current file under a new name"},
    {"miSBPage", " https://solvane.example.org/", " https://solvane.example.org/"},
    {"miDownloadPage", " https://solvane.example.org/zips", " https://solvane.example.org/zips"},
    {"miHome", " https://makers.example.org/", " https://makers.example.org/"},
    {"miHelpAbout", " Show program information", " Show program information"},
    {"pmCut", "Delete selected item", "Delete selected item"},
    {"pmCopy", "Copy selected item to clipboard", "Copy selected item to clipboard"},
    {"pmPaste", "Paste contents of clipboard", "Paste contents of clipboard"},
};

// Whole item texts: the shortcut of the item's action after a tab.
const TText kItemTexts[] = {
    {"miSearch", "&Search...\tCtrl+F", "&Поиск\tCtrl+F"},
    {"miGoto", "&Go to Reference...\tCtrl+L", "&Перейти к месту...\tCtrl+L"},
    {"miPrint", "&Print\tCtrl+P", "П&ечать\tCtrl+P"},
    {"miExit", "E&xit\tAlt+X", "&Выход\tAlt+X"},
    {"miUndo", "&Undo\tCtrl+Z", "&Отменить\tCtrl+Z"},
    {"miCut", "Cu&t\tCtrl+X", "&Вырезать\tCtrl+X"},
    {"miClear", "Clear ", "О&чистить"},
    {"miSelectAll", "Select All", "Выделить вс&е"},
    {"miSpecial", "Copy Special", "Копировать с&тихи"},
    {"miNoteNew", "&New\tCtrl+N", "&Создать\tCtrl+N"},
    {"miNoteSaveAs", "Save &As...", "Сохранить &как..."},
    {"miCompare", "&Compare...", "&Сравнение"},
    {"pmCut", "Cut\tCtrl+X", "Вырезать\tCtrl+X"},
    {"pmPaste", "Paste\tCtrl+V", "Вставить\tCtrl+V"},
};

// Each hint is expected twice, as the control's tool tip and as its accessible name, so a text
// changed in only one of them fails.
const TText kHints[] = {
    {"ToolButtonNew", "Create", "Создать"},
    {"ToolButtonOpen", "Open", "Открыть"},
    {"ToolButtonSave", "Save", "Сохранить"},
    {"ToolButtonPrint", "Print", "Печать"},
    {"ToolButtonSearch", "Search", "Поиск"},
    {"ToolButtonGoto", "Go to a reference", "Перейти к месту"},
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

// Tabs have no object name of their own to look up, so the first field holds the index that
// std::atoi reads back. The table thereby also fixes the order of the pages.
const TText kTabs[] = {{"0", "Bible", "Библия"},
                       {"1", "Search", "Поиск"},
                       {"2", "Compare", "Сравнение"},
                       {"3", "Notes", "Блокнот"},
                       {"4", "Study", "Пометки"}};

// The helpers look controls up in Windows.MainForm, so a test must have called Start before it
// uses them.
class TLanguageTest : public TWindowTest {
 protected:
  // A menu item's caption without the shortcut shown after it.
  QString Caption(const char* name) {
    // findChild returns null when no child has both this type and this name, so each lookup falls
    // through to the next. What is neither a menu, a radio button nor a label must be an action.
    if (auto* menu = Windows.MainForm->findChild<QMenu*>(name)) return menu->title();
    if (auto* button = Windows.MainForm->findChild<QRadioButton*>(name)) return button->text();
    if (auto* label = Windows.MainForm->findChild<QLabel*>(name)) return label->text();
    // "&Search...\tCtrl+F" gives "&Search..."; a text with no tab comes back whole, so the blank
    // at the end of "Clear " is still compared.
    return Control<QAction>(name).text().section('\t', 0, 0);
  }

  // Compares all the tables with the window as it stands; the caller has to switch the language
  // first. The checks are EXPECTs that name the control, so one wrong text does not hide the rest.
  void ExpectTexts(bool russian) {
    auto pick = [russian](const TText& text) {
      return QString::fromUtf8(russian ? text.Russian : text.English);
    };
    for (const TText& text : kCaptions)
      EXPECT_EQ(Caption(text.Control), pick(text)) << text.Control;
    for (const TText& text : kHints) {
      // Taken as a plain QWidget, because the tool tip and the accessible name belong to that
      // class whatever kind of control carries them.
      QWidget& control = Control(text.Control);
      EXPECT_EQ(control.toolTip(), pick(text)) << text.Control;
      EXPECT_EQ(control.accessibleName(), pick(text)) << text.Control;
    }
    auto& pages = Control<QTabWidget>("PageControl");
    for (const TText& text : kTabs)
      EXPECT_EQ(pages.tabText(std::atoi(text.Control)), pick(text)) << "tab " << text.Control;
    for (const TText& text : kStatusTips)
      EXPECT_EQ(Control<QAction>(text.Control).statusTip(), pick(text)) << text.Control;
    // Here the text is compared whole, with the tab and shortcut that Caption cuts off. An entry
    // without a tab, such as "Clear ", therefore also says that no shortcut is shown.
    for (const TText& text : kItemTexts)
      EXPECT_EQ(Control<QAction>(text.Control).text(), pick(text)) << text.Control;
  }
};

// Every text of the main window and of the dialogs, its children, by the
// control and the kind of text: captions and titles, hints, tab texts and
// accessible names. A caption of blanks only holds room for a check box
// over a frame, and is no text.
class TEveryTextTest : public TWindowTest {
 protected:
  using TTexts = std::map<std::string, QString>;

  // Takes a snapshot that does not change when the window does. Paths start with the root's own
  // object name, which gives keys such as "MainForm/SearchForm/OKButton caption".
  static TTexts EveryText(QObject* root) {
    TTexts texts;
    Collect(root, root->objectName().toStdString(), texts);
    return texts;
  }

  // Empties every text that EveryText reads.
  static void Blank(QObject* object) {
    // These casts do not exclude one another: a button is a QWidget too, so it loses its hints
    // here and its caption below.
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      widget->setWindowTitle({});
      widget->setToolTip({});
      widget->setStatusTip({});
      widget->setAccessibleName({});
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) button->setText({});
    if (auto* label = qobject_cast<QLabel*>(object)) label->setText({});
    if (auto* group = qobject_cast<QGroupBox*>(object)) group->setTitle({});
    if (auto* pages = qobject_cast<QTabWidget*>(object))
      for (int tab = 0; tab < pages->count(); ++tab) pages->setTabText(tab, {});
    // An action is no widget, so the first branch has not touched its status tip.
    if (auto* action = qobject_cast<QAction*>(object)) {
      action->setText({});
      action->setStatusTip({});
    }
    // This goes below tab bars as well, where Collect stops; what is emptied there is not
    // compared.
    for (QObject* child : object->children()) Blank(child);
  }

  // Compares in both directions, so that a lost text, a changed one and a new one are each
  // reported under their own key, where comparing the maps as a whole would only say that they
  // differ.
  static void ExpectSame(const TTexts& actual, const TTexts& expected) {
    for (const auto& [control, text] : expected) {
      auto found = actual.find(control);
      // A missing key reads as "(none)" and cannot be taken for an empty text, since Add stores no
      // blank ones.
      EXPECT_EQ(found == actual.end() ? QString("(none)") : found->second, text) << control;
    }
    // Only the keys matter in this pass; the texts that both maps hold were compared above.
    for (const auto& [control, text] : actual)
      EXPECT_TRUE(expected.count(control)) << control << " shows " << text.toStdString();
  }

 private:
  // Trimming only decides whether there is a text at all; it is stored as it is, so the leading
  // blank of " About" counts. A second text with the same path and kind replaces the first, so
  // siblings need different names to be checked separately.
  static void Add(TTexts& texts, const std::string& control, const char* kind,
                  const QString& text) {
    if (!text.trimmed().isEmpty()) texts[control + " " + kind] = text;
  }

  // Walks the tree depth first and reads the same properties that Blank empties. The two must
  // change together: a text read here but not emptied there would pass the language table test
  // without any table setting it.
  static void Collect(QObject* object, const std::string& path, TTexts& texts) {
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      Add(texts, path, "title", widget->windowTitle());
      Add(texts, path, "tool tip", widget->toolTip());
      Add(texts, path, "status tip", widget->statusTip());
      Add(texts, path, "accessible name", widget->accessibleName());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object))
      Add(texts, path, "caption", button->text());
    if (auto* label = qobject_cast<QLabel*>(object)) Add(texts, path, "caption", label->text());
    // A group box's own title goes under the same kind as the window title above, and takes its
    // place if both are set.
    if (auto* group = qobject_cast<QGroupBox*>(object)) Add(texts, path, "title", group->title());
    if (auto* pages = qobject_cast<QTabWidget*>(object))
      for (int tab = 0; tab < pages->count(); ++tab)
        Add(texts, path, ("tab " + std::to_string(tab)).c_str(), pages->tabText(tab));
    if (auto* action = qobject_cast<QAction*>(object)) {
      Add(texts, path, "caption", action->text());
      Add(texts, path, "status tip", action->statusTip());
    }
    // The scroll buttons of a tab bar are Qt's own, with Qt's texts.
    if (qobject_cast<QTabBar*>(object)) return;
    const QObjectList& children = object->children();
    // Counted by index, because the position among the siblings becomes part of the name of an
    // unnamed child.
    for (int index = 0; index < children.size(); ++index) {
      QObject* child = children[index];
      std::string name = child->objectName().toStdString();
      // An unnamed child is called by its class and position, such as "QWidget#3". Two snapshots
      // can thus be compared only while the children keep their order and none is added before it.
      if (name.empty()) name = child->metaObject()->className() + ("#" + std::to_string(index));
      Collect(child, path + "/" + name, texts);
    }
  }
};

// The switch is made by calling the form's handlers directly, so the check marks in the menu must
// follow from the handlers and not from a click on the item.
TEST_F(TLanguageTest, RussianAndBackRestoresEveryTextExactly) {
  TMainForm& form = Start();
  // The English texts are checked before the first switch too, so that a wrong table entry is not
  // mistaken for a text the switch failed to restore.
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

// The dialogs exist once the window is created, and their titles are read without showing them. A
// dialog that took its language only when shown would fail.
TEST_F(TLanguageTest, TheSwitchRetextsEveryDialogNeverShown) {
  TMainForm& form = Start();
  // The way to Russian goes through the menu action and the way back through the handler, so both
  // routes have to reach the dialogs.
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
  EXPECT_EQ(Control<QAction>("miSearch").text(), "&Поиск\tCtrl+F");
  // This item shows no shortcut in its text, so the key itself is asked for.
  EXPECT_EQ(Control<QAction>("miSelectAll").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

TEST_F(TEveryTextTest, RussianAndBackRestoresEveryTextOfEveryWindow) {
  AddModule("kjv.txt", "King James", "KJV");
  TMainForm& form = Start();
  const TTexts english = EveryText(&form);
  // These two keys guard against a snapshot that is empty or misses the dialogs, which would make
  // the comparison at the end pass for nothing.
  ASSERT_TRUE(english.count("MainForm/miTools/miTools caption"));
  ASSERT_TRUE(english.count("MainForm/SearchForm/OKButton caption"));
  Control<QAction>("miRussian").trigger();
  const TTexts russian = EveryText(&form);
  // at() throws when the key is gone, which fails the test just as a wrong text does.
  EXPECT_EQ(russian.at("MainForm/miTools/miTools caption"), "&Сервис");
  EXPECT_EQ(russian.at("MainForm/AboutBox title"), " О программе");
  Control<QAction>("miEnglish").trigger();
  ExpectSame(EveryText(&form), english);
}

// A text that a control is given when it is created, and not by its
// window's language table, is lost here; so is one the table does not know.
TEST_F(TEveryTextTest, TheLanguageTablesAloneGiveEveryText) {
  TMainForm& form = Start();
  // Not const, because the window's title is taken out before the comparison.
  TTexts expected = EveryText(&form);
  // The title names the module shown; it is set where the module changes.
  ASSERT_EQ(expected.erase("MainForm title"), 1u);
  // The order is what proves the point: after every text is emptied, only what ApplyLanguageToAll
  // sets can come back. A text it does not set is reported as "(none)", and a window title it did
  // set would be reported as one too many.
  Blank(&form);
  form.ApplyLanguageToAll();
  ExpectSame(EveryText(&form), expected);
}

// The letter that Alt and a key, or the key in an open menu, reaches: the
// one after a single "&"; none where there is no such letter.
QChar Accelerator(const QString& text) {
  // Stops one short of the end, so an "&" with nothing after it marks no letter.
  for (int at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    // Upper case makes "&s" and "&S" the same key, as they are on the keyboard.
    if (text[at + 1] != '&') return text[at + 1].toUpper();
    // Steps over the second half of "&&", which stands for a plain "&". In "A&&B &C" the pair at 1
    // and 2 is skipped and the result is C.
    ++at;
  }
  // A null QChar, which the callers test with isNull.
  return {};
}

// The text of a menu item, a button or a label, which may hold an "&".
QString AcceleratedText(QObject* control) {
  // Any other object gives an empty text and so no accelerator, which lets the callers pass every
  // child without sorting them first.
  if (auto* item = qobject_cast<QAction*>(control)) return item->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return {};
}

// The texts that share one set of accelerators: each menu's items, and
// each dialog's buttons and labels, by the menu's or dialog's name.
std::map<std::string, std::vector<QString>> AcceleratorGroups(TMainForm& form) {
  std::map<std::string, std::vector<QString>> groups;
  for (QAction* menu : form.menuBar()->actions()) groups["MainMenu"].push_back(menu->text());
  // The Study page's buttons and labels answer Alt and a letter beside the menu bar.
  for (QObject* control : form.findChild<QWidget*>("StudyPage")->findChildren<QObject*>())
    groups["MainMenu"].push_back(AcceleratedText(control));
  // Takes in submenus at any depth. Menus with the same object name share a group, and so must not
  // repeat each other's letters.
  for (QMenu* menu : form.findChildren<QMenu*>())
    for (QAction* item : menu->actions())
      if (!item->isSeparator()) groups[menu->objectName().toStdString()].push_back(item->text());
  for (QDialog* dialog : form.findChildren<QDialog*>()) {
    std::vector<QString>& texts = groups[dialog->objectName().toStdString()];
    for (QObject* control : dialog->findChildren<QObject*>())
      texts.push_back(AcceleratedText(control));
  }
  return groups;
}

void ExpectUniqueAccelerators(TMainForm& form, const char* language) {
  for (const auto& [group, texts] : AcceleratorGroups(form)) {
    // Begins empty for each group, so the same letter may serve in two different menus.
    std::set<QChar> taken;
    for (const QString& text : texts) {
      QChar letter = Accelerator(text);
      if (letter.isNull()) continue;
      // insert reports false when the letter is there already: "&Save" and "&Search..." in one
      // menu both give S, and the second is named in the message.
      EXPECT_TRUE(taken.insert(letter).second)
          << language << ": " << group << " has " << QString(letter).toStdString()
          << " twice, the second time in " << text.toStdString();
    }
  }
}

TEST_F(TLanguageTest, AcceleratorsAreUniqueInEachMenuAndDialogAndRussianHasThemWhereEnglishDoes) {
  AddModule("kjv.txt", "King James", "KJV");
  TMainForm& form = Start();
  ExpectUniqueAccelerators(form, "English");
  // Holds the controls themselves and not their texts, so the same objects can be asked again
  // after the switch, which has to retext them in place.
  std::vector<QObject*> inEnglish;
  for (QObject* control : form.findChildren<QObject*>())
    if (!Accelerator(AcceleratedText(control)).isNull()) inEnglish.push_back(control);
  form.miRussianClick();
  ExpectUniqueAccelerators(form, "Russian");
  // Checked in one direction only: Russian may mark a letter where English has none, as with
  // "Default Font" and "&Шрифт".
  for (QObject* control : inEnglish)
    EXPECT_FALSE(Accelerator(AcceleratedText(control)).isNull())
        << control->objectName().toStdString() << " reads "
        << AcceleratedText(control).toStdString();
}

}  // namespace
}  // namespace solvane::test
