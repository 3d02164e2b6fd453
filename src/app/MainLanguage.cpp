// The main window's texts in the active language, row by row, and the
// switch between the languages.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/AboutBox.h"
#include "app/HelpLinks.h"
#include "app/MainForm.h"
#include "app/Theme.h"
#include "compare/CompareForm.h"
#include "compare/CompareHint.h"
#include "library/Language.h"
#include "notes/FormatBar.h"
#include "options/BibleOptionsForm.h"
#include "platform/ActionLink.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "search/SearchForm.h"
#include "study/StudyCommands.h"
#include "study/StudyPage.h"
#include "view/GotoBox.h"
#include "view/LeftPanel.h"
#include "view/NavigationHistory.h"
#include "view/SuperRichEdit.h"
#include "view/ReadableWidth.h"
#include "view/Zoom.h"

namespace solvane {

namespace {

// Writes the main window's captions, hints and accessible names in the active language, and
// changes that language on a menu click. Small helpers pass an English and a Russian text through
// Pick and set the result on a menu, item, label or tab. ApplyLanguage runs through them like a
// table and asks the parts that own their texts to do the same. The state behind it is
// LangRussian: a click sets it first, then ApplyLanguageToAll writes the texts again in the window
// and in four dialogs.
void Caption(QMenu* menu, std::string_view english, std::string_view russian) {
  menu->setTitle(Pick(english, russian));
}

// A menu item bound to an action shows the action's shortcut after its
// caption.
void Caption(QAction* item, std::string_view english, std::string_view russian) {
  // setText replaces the whole caption, so the shortcut part has to be joined on again at each
  // change of language.
  item->setText(CaptionWithShortcut(Pick(english, russian), LinkedAction(item)));
}

void Caption(QLabel* label, std::string_view english, std::string_view russian) {
  label->setText(Pick(english, russian));
}

void TabCaption(QTabWidget* pages, int index, std::string_view english, std::string_view russian) {
  pages->setTabText(index, Pick(english, russian));
}

// What the status bar shows for a menu item or an action.
void Hint(QAction* item, std::string_view english, std::string_view russian) {
  // Qt delivers the tip as a QStatusTipEvent, which TMainForm::event hands to ShowHint.
  item->setStatusTip(Pick(english, russian));
}

}  // namespace

// Can be run again at any time after FormCreate has made its parts, but not before: CompareHint,
// Study and the rich edits used below exist only from then on. FormCreate therefore calls it late,
// yet ahead of BuildBibleMenu, which measures the menu bar with its captions in place.
void TMainForm::ApplyLanguage() {
  ApplyActionTexts();
  // The letter after & is the access key, and the five menus of the bar need different ones in
  // each language: T, E, B, N, H in English and С, П, Б, о, а in Russian.
  Caption(miTools, "&Tools", "&Сервис");
  Caption(miEdit, "&Edit", "&Правка");
  Caption(miBibles, "&Bible", "&Библия");
  // At start-up this item is in no menu yet: CreateMenus took it out again, and BuildBibleMenu
  // runs after this method. The caption is set through the pointer all the same.
  Caption(miGoto, "&Go to Reference...", "&Перейти к месту...");
  Caption(miNotes, "&Notes", "Бл&окнот");
  Caption(miHelp, "&Help", "Спр&авка");
  Caption(miSearch, "&Search...", "&Поиск");
  Caption(miCompare, "&Compare...", "&Сравнение");
  Caption(miPrint, "&Print", "П&ечать");
  Caption(miDefaultFont, "Default Font", "&Шрифт");
  Caption(miBibleOptions, "Bible Options", "&Настройки");
  Caption(miCharset, "Encoding", "&Кодировка");
  Caption(miInterface, "Interface", "&Интерфейс");
  // Each language is named in English in either language.
  Caption(miEnglish, "English", "English");
  Caption(miRussian, "Russian", "Russian");
  Caption(miExit, "E&xit", "&Выход");
  Caption(miUndo, "&Undo", "&Отменить");
  Caption(miCut, "Cu&t", "&Вырезать");
  Caption(miCopy, "&Copy", "&Копировать");
  Caption(miPaste, "&Paste", "Вст&авить");
  Caption(miClear, "Clear ", "О&чистить");
  Caption(miSelectAll, "Select All", "Выделить вс&е");
  Caption(miSpecial, "Copy Special", "Копировать с&тихи");
  // A linked item takes its words from its row here, not from its action: in Russian miNoteSave
  // reads "Со&хранить" while FileSaveCmd stays "&Save".
  Caption(miNoteNew, "&New", "&Создать");
  Caption(miNoteOpen, "&Open...", "&Открыть...");
  Caption(miNoteSave, "&Save", "Со&хранить");
  Caption(miNoteSaveAs, "Save &As...", "Сохранить &как...");
  Caption(miHelpAbout, "&About...", "&О программе");
  Caption(miSBPage, "&The Solvane Bible Page", "&Библия Солване");
  Caption(miDownloadPage, "&Bible Downloads", "&Скачать Библию");
  Caption(miHome, "&Home page", "&Домашняя страница");
  // The pop-up items are linked to the same actions as their Edit menu counterparts but have
  // captions of their own, without access keys.
  Caption(pmCut, "Cut", "Вырезать");
  Caption(pmCopy, "Copy", "Копировать");
  Caption(pmPaste, "Paste", "Вставить");
  Caption(pmSpecial, "Copy Special", "Копировать стихи");
  PanelLeft->ApplyLanguage();
  Theme->ApplyLanguage();
  // The indexes are those of TPage, 0 for kBiblePage to 4 for kStudyPage; a change in the order of
  // the pages has to be made here too.
  TabCaption(PageControl, 0, "Bible", "Библия");
  TabCaption(PageControl, 1, "Search", "Поиск");
  TabCaption(PageControl, 2, "Compare", "Сравнение");
  TabCaption(PageControl, 3, "Notes", "Блокнот");
  TabCaption(PageControl, 4, "Study", "Пометки");
  StudyPage->ApplyLanguage();
  Caption(StaticTextLoading, "Loading...", "Loading...");
  Hint(ToolButtonNew, "Create", "Создать");
  Hint(ToolButtonOpen, "Open", "Открыть");
  Hint(ToolButtonSave, "Save", "Сохранить");
  Hint(ToolButtonPrint, "Print", "Печать");
  History->ApplyLanguage();
  Hint(ToolButtonSearch, "Search", "Поиск");
  Hint(ToolButtonGoto, "Go to a reference", "Перейти к месту");
  Hint(ToolButtonCut, "Cut", "Вырезать");
  Hint(ToolButtonCopy, "Copy", "Копировать");
  Hint(ToolButtonPaste, "Paste", "Вставить");
  Hint(ToolButtonUndo, "Undo", "Отменить");
  Hint(ToolButtonCompare, "Compare Options", "Сравнение");
  Hint(ToolButtonOptions, "Bible Options", "Настройки");
  FormatBar->ApplyLanguage();
  GotoBox->ApplyLanguage();
  Zoom->ApplyLanguage();
  ReadableWidth->ApplyLanguage();
  CompareHint->ApplyLanguage();
  Study->ApplyLanguage();
  // The Help items' hints are in English in either language; three of them
  // name the pages they open.
  Hint(miSBPage, ProjectPageHint(), ProjectPageHint());
  Hint(miDownloadPage, DownloadPageHint(), DownloadPageHint());
  Hint(miHome, HomePageHint(), HomePageHint());
  Hint(miHelpAbout, " Show program information", " Show program information");
  // Comes after the tab captions, because the pages' accessible names are read back from the tabs.
  // Run earlier, it would announce the pages in the language before.
  ApplyAccessibleNames();
}

// The actions speak English in either language. Their captions show
// nowhere; their hints are what the menu items bound to them show in the
// status bar.
void TMainForm::ApplyActionTexts() {
  // Both arguments are the same text, so these rows give the same result whichever language Pick
  // chooses.
  Caption(FileNewCmd, "&New", "&New");
  Hint(FileNewCmd, "Create a new file", "Create a new file");
  Caption(FileOpenCmd, "&Open...", "&Open...");
  Hint(FileOpenCmd, "Open an existing file", "Open an existing file");
  Caption(FileSaveCmd, "&Save", "&Save");
  Hint(FileSaveCmd, "Save current file", "Save current file");
  Caption(FilePrintCmd, "&Print", "&Print");
  Hint(FilePrintCmd, "Print current file", "Print current file");
  Caption(FileExitCmd, "E&xit", "E&xit");
  Hint(FileExitCmd, "Exit this application", "Exit this application");
  Caption(FileSaveAsCmd, "Save &As...", "Save &As...");
  Hint(FileSaveAsCmd, "Save current file under a new name", "Save current file under a new name");
  Caption(EditUndoCmd, "&Undo", "&Undo");
  Hint(EditUndoCmd, "Undo the last action", "Undo the last action");
  Caption(EditCutCmd, "Cu&t", "Cu&t");
  Hint(EditCutCmd, "Delete selected item", "Delete selected item");
  Caption(EditCopyCmd, "&Copy", "&Copy");
  Hint(EditCopyCmd, "Copy selected item to clipboard", "Copy selected item to clipboard");
  Caption(EditPasteCmd, "&Paste", "&Paste");
  Hint(EditPasteCmd, "Paste contents of clipboard", "Paste contents of clipboard");
  Caption(EditFontCmd, "&Font...", "&Font...");
  Caption(EditDelCmd, "Clear", "Clear");
  Hint(EditDelCmd, "Delete selected item", "Delete selected item");
  Caption(SearchCmd, "Search...", "Search...");
  Hint(SearchCmd, "Search", "Search");
  Caption(GotoCmd, "Go to...", "Go to...");
  Hint(GotoCmd, "Go to a reference", "Go to a reference");
  Caption(SpecialCmd, "Copy Special", "Copy Special");
}

// The pages' texts are announced by their tabs. The tool bar's extension
// button is Qt's own; it shows only when the window is too narrow for the
// bar, and is announced then.
void TMainForm::ApplyAccessibleNames() {
  // The order must match the page indexes 0 to 3, since the loop uses one index for the edit and
  // for its tab: RichEditCompare at 2 gets the text of tab 2, "Compare" or "Сравнение". The Study
  // page, index 4, is no TSuperRichEdit and is left out.
  TSuperRichEdit* pages[] = {RichEditBible, RichEditSearch, RichEditCompare, RichEditNotes};
  for (int page = 0; page < 4; ++page) pages[page]->setAccessibleName(PageControl->tabText(page));
  AccessibleName(PageControl, "Pages", "Страницы");
  AccessibleName(StandardToolBar, "Tool bar", "Панель инструментов");
  // The button is found by the object name Qt gives it, so this string has to stay as it is.
  AccessibleName(StandardToolBar->findChild<QToolButton*>("qt_toolbar_ext_button"),
                 "More tool bar buttons", "Другие кнопки панели");
}

// The full pass for a switch while the program runs. FormCreate calls ApplyLanguage alone, which
// leaves the dialogs in Windows untouched; a further dialog with texts in two languages needs its
// own line here.
void TMainForm::ApplyLanguageToAll() {
  ApplyLanguage();
  Windows.FormBibleOptions->ApplyLanguage();
  Windows.SearchForm->ApplyLanguage();
  Windows.CompareForm->ApplyLanguage();
  Windows.AboutBox->ApplyLanguage();
}

void TMainForm::miEnglishClick() {
  // Set before the texts are written, or they would come out in the language being left.
  LangRussian = false;
  // The two items are in no exclusive group, so Qt has already toggled the clicked one. A click on
  // English while it is checked clears the mark, and this line puts it back. setChecked does not
  // emit triggered, so the handler is not entered again.
  miEnglish->setChecked(true);
  miRussian->setChecked(false);
  ApplyLanguageToAll();
}

void TMainForm::miRussianClick() {
  LangRussian = true;
  miEnglish->setChecked(false);
  miRussian->setChecked(true);
  ApplyLanguageToAll();
}

}  // namespace solvane
