// The main window's texts in the active language, row by row, and the
// switch between the languages.

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "compare/CompareForm.h"
#include "library/Language.h"
#include "notes/FormatBar.h"
#include "options/BibleOptionsForm.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "search/SearchForm.h"
#include "view/LeftPanel.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

void Caption(QMenu* menu, std::string_view english, std::string_view russian) {
  menu->setTitle(Pick(english, russian));
}

// A menu item keeps the shortcut shown after its caption.
void Caption(QAction* item, std::string_view english, std::string_view russian) {
  QString text = item->text();
  qsizetype tab = text.indexOf('\t');
  item->setText(Pick(english, russian) + (tab < 0 ? QString() : text.mid(tab)));
}

void TabCaption(QTabWidget* pages, int index, std::string_view english, std::string_view russian) {
  pages->setTabText(index, Pick(english, russian));
}

}  // namespace

void TMainForm::ApplyLanguage() {
  Caption(miTools, "&Tools", "Сервис");
  Caption(miEdit, "&Edit", "Правка");
  Caption(miBibles, "&Bible", "Библия");
  Caption(miNotes, "&Notes", "Блокнот");
  Caption(miHelp, "&Help", "Справка");
  Caption(miSearch, "&Search...", "Поиск");
  Caption(miCompare, "&Compare...", "Сравнение");
  Caption(miPrint, "&Print", "Печать");
  Caption(miDefaultFont, "Default Font", "Шрифт");
  Caption(miBibleOptions, "Bible Options", "Настройки");
  Caption(miCharset, "Encoding", "Кодировка");
  Caption(miInterface, "Interface", "Интерфейс");
  Caption(miExit, "E&xit", "Выход");
  Caption(miUndo, "&Undo", "Отменить");
  Caption(miCut, "Cu&t", "Вырезать");
  Caption(miCopy, "&Copy", "Копировать");
  Caption(miPaste, "&Paste", "Вставить");
  Caption(miClear, "Clear ", "Очистить");
  Caption(miSelectAll, "Select All", "Выделить все");
  Caption(miSpecial, "Copy Special", "Копировать стихи");
  Caption(miNoteNew, "&New", "Создать");
  Caption(miNoteOpen, "&Open...", "Открыть...");
  Caption(miNoteSave, "&Save", "Сохранить");
  Caption(miNoteSaveAs, "Save &As...", "Сохранить как...");
  Caption(miHelpAbout, "&About...", "О программе");
  Caption(miSBPage, "&The Solvane Bible Page", "Библия Солване");
  Caption(miDownloadPage, "&Bible Downloads", "Скачать Библию");
  Caption(miHome, "&Home page", "Домашняя страница");
  Caption(pmCut, "Cut", "Вырезать");
  Caption(pmCopy, "Copy", "Копировать");
  Caption(pmPaste, "Paste", "Вставить");
  Caption(pmSpecial, "Copy Special", "Копировать стихи");
  PanelLeft->ApplyLanguage();
  TabCaption(PageControl, 0, "Bible", "Библия");
  TabCaption(PageControl, 1, "Search", "Поиск");
  TabCaption(PageControl, 2, "Compare", "Сравнение");
  TabCaption(PageControl, 3, "Notes", "Блокнот");
  Hint(ToolButtonNew, "Create", "Создать");
  Hint(ToolButtonOpen, "Open", "Открыть");
  Hint(ToolButtonSave, "Save", "Сохранить");
  Hint(ToolButtonPrint, "Print", "Печать");
  Hint(ToolButtonSearch, "Search", "Поиск");
  Hint(ToolButtonCut, "Cut", "Вырезать");
  Hint(ToolButtonCopy, "Copy", "Копировать");
  Hint(ToolButtonPaste, "Paste", "Вставить");
  Hint(ToolButtonUndo, "Undo", "Отменить");
  Hint(ToolButtonCompare, "Compare Options", "Сравнение");
  Hint(ToolButtonOptions, "Bible Options", "Настройки");
  FormatBar->ApplyLanguage();
  ApplyAccessibleNames();
}

// The pages' texts are announced by their tabs.
void TMainForm::ApplyAccessibleNames() {
  TSuperRichEdit* pages[] = {RichEditBible, RichEditSearch, RichEditCompare, RichEditNotes};
  for (int page = 0; page < 4; ++page) pages[page]->setAccessibleName(PageControl->tabText(page));
}

void TMainForm::ApplyLanguageToAll() {
  ApplyLanguage();
  Windows.FormBibleOptions->ApplyLanguage();
  Windows.SearchForm->ApplyLanguage();
  Windows.CompareForm->ApplyLanguage();
  Windows.AboutBox->ApplyLanguage();
}

void TMainForm::miEnglishClick() {
  LangRussian = false;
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
