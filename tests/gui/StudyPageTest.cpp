// The Study page as the reader works it: the list of every kind in either
// order, the filter typed and chosen, an entry opened by a click or Enter,
// Delete and its undo, and the study data written out and read back through
// the file dialogs.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "StudyTest.h"
#include "library/ActiveVerse.h"
#include "study/StudyPage.h"
#include "support/TempFolder.h"
#include "view/PlaceHeading.h"

namespace solvane::test {
namespace {

// Noon, so the date is the same in every time zone of the machines.
constexpr int64_t kNoon = 1700049600;  // 2023-11-15
// Seconds in a day, 24 * 60 * 60. Whole days added to kNoon stay at noon, so the fixture's entries
// fall on 15 to 18 November 2023, one date each.
constexpr int64_t kDay = 86400;

// The range starts as the one verse given, and both times are equal; a caller that wants a longer
// range sets LastVerse afterwards, as the highlight over verses 4 and 5 does.
TStudyRecord Record(TStudyKind kind, TVerseKey verse, int64_t made) {
  TStudyRecord record;
  record.Entry.Kind = kind;
  record.Entry.Verse = verse;
  record.Entry.LastVerse = verse.Verse;
  record.Entry.Made = record.Entry.Changed = made;
  return record;
}

// Works the page through clicks and keys, and judges it from two sides: Rows, References and Cell
// read the list's model, while Kept reads the records from the store. A change has to show in
// both, so a list that is right over a store left unchanged is caught.
class TStudyPageTest : public TStudyTest {
 protected:
  // Genesis 1 and 2 of the fixture's module: two bookmarks in two folders,
  // a highlight over two verses and a note, each made on a day of its own.
  void SetUp() override {
    TStudyTest::SetUp();
    std::vector<TStudyRecord> records;
    // The order of insertion matches neither order of the list: Genesis 2:1 goes in before 1:6
    // although it is newer and stands later in the Bible. A list that merely kept the order of
    // insertion would fail both ways.
    records.push_back(Record(TStudyKind::Bookmark, {1, 1, 2}, kNoon));
    records.back().Entry.Label = "Morning light";
    records.back().Entry.Folder = "Creation";
    records.push_back(Record(TStudyKind::Highlight, {1, 1, 4}, kNoon + kDay));
    records.back().Entry.LastVerse = 5;
    records.back().Entry.Colour = THighlightColour::Blue;
    records.push_back(Record(TStudyKind::Note, {1, 2, 1}, kNoon + 3 * kDay));
    // Two lines on purpose: the list shows the first only, while the filter must also find a word
    // of the second.
    records.back().Entry.Plain = "Rest on the seventh\nand blessed";
    records.push_back(Record(TStudyKind::Bookmark, {1, 1, 6}, kNoon + 2 * kDay));
    records.back().Entry.Label = "Waters";
    records.back().Entry.Folder = "Seas";
    // Merge answers with the number of records added. The store is filled before a window is
    // opened, so the page meets these entries as data from an earlier run.
    ASSERT_EQ(Reopened()->Merge(records), 4);
  }

  void ClickTab(int page) {
    QTabBar* tabs = Control<QTabWidget>("PageControl").tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  }

  void OpenPage() {
    Open();
    ClickTab(kStudyPage);
    ASSERT_TRUE(List().hasFocus());
  }

  QTreeView& List() { return Control<QTreeView>("ListStudy"); }
  TStudyPage& Page() { return Control<TStudyPage>("StudyPage"); }
  int CurrentPage() { return Control<QTabWidget>("PageControl").currentIndex(); }

  QString Cell(int row, int column) { return List().model()->index(row, column).data().toString(); }

  // Each row as the reader sees it: reference, kind, text, folder, date.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // Empty cells are kept, so a row without a folder shows two bars together, as in "Genesis
    // 2:1|Note|Rest on the seventh||2023-11-18".
    for (int row = 0; row < List().model()->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < List().model()->columnCount(); ++column)
        cells << Cell(row, column);
      rows.push_back(cells.join('|').toStdString());
    }
    return rows;
  }

  // Only the references, for the cases that narrow the list.
  std::vector<std::string> References() {
    std::vector<std::string> references;
    for (int row = 0; row < List().model()->rowCount(); ++row)
      references.push_back(Cell(row, 0).toStdString());
    return references;
  }

  // A combo box's item chosen with the keyboard, as a reader without a mouse does.
  void Choose(const char* box, int item) {
    auto& combo = Control<QComboBox>(box);
    combo.setFocus();
    // Home goes to the first item whatever was chosen before, and each Down moves one further:
    // item 3 is Home and three steps, item 0 is Home alone, which takes a filter off.
    QTest::keyClick(&combo, Qt::Key_Home);
    for (int step = 0; step < item; ++step) QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(combo.currentIndex(), item) << box;
  }

  void Type(const QString& text) {
    auto& edit = Control<QLineEdit>("EditStudyFind");
    edit.setFocus();
    // The old text is selected and deleted first, so an empty string passed in clears the filter
    // rather than leaving the last one standing.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
  }

  // The list's current row moved with the keyboard from the first.
  void KeyTo(int row) {
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Home);
    for (int step = 0; step < row; ++step) QTest::keyClick(&List(), Qt::Key_Down);
    ASSERT_EQ(List().currentIndex().row(), row);
  }

  void Click(const char* button) {
    QTest::mouseClick(&Control<QPushButton>(button), Qt::LeftButton);
  }

  // Whole records, rich text and times included, for comparing an entry before and after. Inside
  // this fixture the name hides the Kept(verse) that other study tests call.
  std::vector<TStudyRecord> Kept() { return Reopened()->Records(); }
};

TEST_F(TStudyPageTest, TheListShowsEveryKindNewestFirstOrInBibleOrder) {
  OpenPage();
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "Genesis 2:1|Note|Rest on the seventh||2023-11-18",
                        "Genesis 1:6|Bookmark|Waters|Seas|2023-11-17",
                        "Genesis 1:4-5|Highlight|Blue||2023-11-16",
                        "Genesis 1:2|Bookmark|Morning light|Creation|2023-11-15",
                    }));
  // Row 2 is the highlight in the newest-first order, and column 2 the one that names its colour.
  QVariant swatch = List().model()->index(2, 2).data(Qt::DecorationRole);
  EXPECT_EQ(swatch.typeId(), QMetaType::QColor) << "the highlight's colour beside its name";
  Choose("ComboBoxStudyOrder", 1);
  EXPECT_EQ(References(), (std::vector<std::string>{"Genesis 1:2", "Genesis 1:4-5", "Genesis 1:6",
                                                    "Genesis 2:1"}));
}

TEST_F(TStudyPageTest, TheFilterNarrowsByTextFolderAndColourAndAllTogether) {
  OpenPage();
  // The three filters must hold together. "genesis" alone fits all four entries, and folder 2
  // leaves only 1:6 of them; "morning" fits the bookmark on 1:2, but that lies in Creation, so
  // with Seas chosen nothing is left.
  const struct {
    const char* Case;
    QString Text;
    int Folder;  // 0 all, 1 Creation, 2 Seas
    int Colour;  // 0 all, then the colours from yellow
    std::vector<std::string> References;
  } cases[] = {
      {"label in another case", "MORNING", 0, 0, {"Genesis 1:2"}},
      {"folder typed", "seas", 0, 0, {"Genesis 1:6"}},
      {"note text past its first line", "blessed", 0, 0, {"Genesis 2:1"}},
      {"reference", "genesis 1:", 0, 0, {"Genesis 1:6", "Genesis 1:4-5", "Genesis 1:2"}},
      {"folder chosen", "", 1, 0, {"Genesis 1:2"}},
      {"colour chosen", "", 0, 3, {"Genesis 1:4-5"}},
      {"another colour", "", 0, 1, {}},
      {"text and folder", "genesis", 2, 0, {"Genesis 1:6"}},
      {"text the folder does not hold", "morning", 2, 0, {}},
      {"text and colour", "1:4", 0, 3, {"Genesis 1:4-5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // All three filters are set anew in each case, since the window is shared and a filter left
    // from the case before would narrow this one too. The list is compared only after the last of
    // them.
    Type(c.Text);
    Choose("ComboBoxStudyFolder", c.Folder);
    Choose("ComboBoxStudyColour", c.Colour);
    EXPECT_EQ(References(), c.References);
  }
}

// The clear button comes with the page's first show, not with the window.
TEST_F(TStudyPageTest, TheFindBoxClearsWithItsButtonOnceThePageShows) {
  Open();
  auto& find = Control<QLineEdit>("EditStudyFind");
  EXPECT_FALSE(find.isClearButtonEnabled());
  ClickTab(kStudyPage);
  ASSERT_TRUE(find.isClearButtonEnabled());
  Type("waters");
  EXPECT_EQ(References(), std::vector<std::string>{"Genesis 1:6"});
  // Qt shows the clear button as a tool button that is a child of the line edit, so it can be
  // found and clicked like any other control.
  auto* clear = find.findChild<QToolButton*>();
  ASSERT_NE(clear, nullptr);
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(find.text(), "");
  EXPECT_EQ(References().size(), 4u);
}

TEST_F(TStudyPageTest, AClickOrEnterOpensTheVerseOnTheBiblePage) {
  OpenPage();
  for (bool click : {true, false}) {
    SCOPED_TRACE(click ? "click" : "Enter");
    ClickTab(kStudyPage);
    if (click) {
      // Row 1 of the newest-first list is the bookmark on Genesis 1:6, which the checks below
      // expect by either way.
      QRect row = List().visualRect(List().model()->index(1, 0));
      QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, row.center());
    } else {
      KeyTo(1);
      QTest::keyClick(&List(), Qt::Key_Return);
    }
    EXPECT_EQ(CurrentPage(), kBiblePage);
    EXPECT_EQ(ActiveVerse.Chapter, 1);
    EXPECT_EQ(ActiveVerse.Verse, 6);
    EXPECT_EQ(Control<TPlaceHeading>("PlaceHeading").text(), "Genesis 1");
    EXPECT_TRUE(Bible().hasFocus());
    EXPECT_TRUE(Bible().textCursor().block().text().contains("verse 6")) << "the verse marked";
    ClickTab(kStudyPage);
    // Row 0 is the note on Genesis 2:1. Opening it also leaves the Bible page at chapter 2, so the
    // second pass has to change the chapter and cannot succeed on what the first left behind.
    KeyTo(0);
    QTest::keyClick(&List(), Qt::Key_Enter);  // the keypad's
    EXPECT_EQ(Control<TPlaceHeading>("PlaceHeading").text(), "Genesis 2");
  }
}

// Each way the reader deletes and undoes: the keys, the page's buttons, the
// Edit menu's Undo.
TEST_F(TStudyPageTest, DeleteRemovesAtOnceAndUndoPutsTheEntryBackAsItWas) {
  // Taken before the window opens, as the measure for all three ways. Each pass ends with the
  // store as it began, so the next can delete the same note again.
  const std::vector<TStudyRecord> before = Kept();
  OpenPage();
  auto& undo = Control<QAction>("EditUndoCmd");
  for (const char* way : {"keys", "buttons", "Edit menu"}) {
    SCOPED_TRACE(way);
    KeyTo(0);  // the note, whose rich text must come back too
    // Compared as a std::string, because == between two character pointers would compare addresses
    // and not the words.
    if (way == std::string("buttons")) Click("ButtonStudyDelete");
    else QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(Kept().size(), before.size() - 1);
    EXPECT_EQ(References().front(), "Genesis 1:6");
    EXPECT_TRUE(dialogs->Messages.isEmpty()) << "removed without a question";
    EXPECT_TRUE(undo.isEnabled());
    if (way == std::string("keys")) QTest::keyClick(&List(), Qt::Key_Z, Qt::ControlModifier);
    else if (way == std::string("buttons")) Click("ButtonStudyUndo");
    else undo.trigger();
    std::vector<TStudyRecord> after = Kept();
    ASSERT_EQ(after.size(), before.size());
    // Compared index by index, so the entry must return with its old number and to its old
    // position. An undo that added a new entry would differ in Id, and one that counted as an edit
    // would differ in Changed.
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].Entry.Id, before[i].Entry.Id);
      EXPECT_EQ(after[i].Entry.Plain, before[i].Entry.Plain);
      EXPECT_EQ(after[i].Entry.Made, before[i].Entry.Made);
      EXPECT_EQ(after[i].Entry.Changed, before[i].Entry.Changed);
      EXPECT_EQ(after[i].Rtf, before[i].Rtf);
    }
    EXPECT_EQ(List().currentIndex().row(), 0) << "the entry put back is chosen";
    EXPECT_FALSE(undo.isEnabled());
  }
}

TEST_F(TStudyPageTest, DeletesUndoInTurnUntilThePageIsLeft) {
  OpenPage();
  // The oldest entry, Genesis 1:2, goes first and the newest, 2:1, second. Had the undo begun with
  // the earlier removal, the list would start with 1:6 and not with 2:1.
  KeyTo(3);
  QTest::keyClick(&List(), Qt::Key_Delete);
  KeyTo(0);
  QTest::keyClick(&List(), Qt::Key_Delete);
  EXPECT_EQ(Kept().size(), 2u);
  QTest::keyClick(&List(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(References().front(), "Genesis 2:1") << "the last removed comes back first";
  // Leaving the page ends the chance to undo. One removal is still outstanding here, so three
  // entries remain: 1:2 is gone for good, and Ctrl+Z after the return must not bring it back.
  ClickTab(kBiblePage);
  ClickTab(kStudyPage);
  EXPECT_FALSE(Control<QPushButton>("ButtonStudyUndo").isEnabled());
  EXPECT_FALSE(Control<QAction>("EditUndoCmd").isEnabled());
  QTest::keyClick(&List(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Kept().size(), 3u) << "the page left, its removals stay";
}

TEST_F(TStudyPageTest, TheCommandsOfTheTextPagesRestWhileItShows) {
  OpenPage();
  for (const char* command :
       {"EditCopyCmd", "EditCutCmd", "EditPasteCmd", "miSelectAll", "FilePrintCmd", "SpecialCmd"})
    EXPECT_FALSE(Control<QAction>(command).isEnabled()) << command;
  // The key of Select All is pressed in the list to show that it does not reach the Bible page,
  // where it would select the text and take the focus.
  QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(List().hasFocus()) << "the hidden Bible page took the keyboard";
  ClickTab(kBiblePage);
  EXPECT_TRUE(Control<QAction>("miSelectAll").isEnabled());
  EXPECT_TRUE(Control<QAction>("FilePrintCmd").isEnabled());
}

TEST_F(TStudyPageTest, WhatTheBiblePageKeepsIsListedWhenThePageShows) {
  OpenPage();
  ClickTab(kBiblePage);
  // Added behind the page's back while another page shows, so the list can only learn of it on
  // being shown again. It is newer than the fixture's entries of 2023 and therefore comes first.
  Study().Store()->AddBookmark({1, 1, 3}, "Light", "Creation");
  ClickTab(kStudyPage);
  EXPECT_EQ(Cell(0, 2), "Light");
  Choose("ComboBoxStudyFolder", 1);
  EXPECT_EQ(References(), (std::vector<std::string>{"Genesis 1:3", "Genesis 1:2"}));
}

TEST_F(TStudyPageTest, ExportWritesEverythingOrTheFolderChosenAndImportBringsItBack) {
  TTempFolder folder;
  const std::string all = folder.Path() + "all.json", creation = folder.Path() + "creation.json",
                    rtf = folder.Path() + "creation.rtf";
  OpenPage();
  dialogs->Files = {QString::fromStdString(all)};
  Click("ButtonStudyExportJson");
  Choose("ComboBoxStudyFolder", 1);
  // One name for each file dialog to come, in the order of the two clicks below. With Creation
  // chosen, both exports are limited to that folder.
  dialogs->Files = {QString::fromStdString(creation), QString::fromStdString(rtf)};
  Click("ButtonStudyExportJson");
  Click("ButtonStudyExportRtf");
  std::string everything = folder.Read("all.json"), chosen = folder.Read("creation.json");
  for (const char* text : {"Morning light", "Waters", "Rest on the seventh", "\"blue\""})
    EXPECT_NE(everything.find(text), std::string::npos) << text;
  EXPECT_NE(chosen.find("Morning light"), std::string::npos);
  EXPECT_EQ(chosen.find("Waters"), std::string::npos) << "another folder's bookmark";
  std::string document = folder.Read("creation.rtf");
  // A search backwards from position 0 can match only at the start, so this asks whether the
  // document begins as RTF does.
  EXPECT_EQ(document.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(document.find("Morning light"), std::string::npos);
  EXPECT_NE(document.find("The words of verse 2"), std::string::npos) << "the verse's text";

  // Back to all folders, or the list would hold Creation's entries alone and the rows deleted next
  // would be the wrong ones.
  Choose("ComboBoxStudyFolder", 0);
  // The lower row goes first, so the deletion does not move the other. The bookmark on 1:6 and the
  // note on 2:1 are removed.
  for (int row : {1, 0}) {
    KeyTo(row);
    QTest::keyClick(&List(), Qt::Key_Delete);
  }
  ASSERT_EQ(Kept().size(), 2u);
  dialogs->Files = {QString::fromStdString(all)};
  Click("ButtonStudyImport");
  // The file holds all four entries, two of which are still in the store. Those are recognised and
  // not doubled, so the total is four and not six, and the message counts only the two that were
  // missing.
  EXPECT_EQ(Kept().size(), 4u);
  EXPECT_EQ(dialogs->Messages, QStringList{"Entries added: 2."});
  EXPECT_EQ(References().front(), "Genesis 2:1") << "listed at once, with the times it had";
}

TEST_F(TStudyPageTest, AFileThatIsNoStudyDataAddsNothing) {
  TTempFolder folder;
  // The JSON breaks off inside its list of entries, so it cannot be parsed, though its beginning
  // looks like study data.
  folder.Write("broken.json", "{\"version\": 1, \"entries\": [");
  OpenPage();
  dialogs->Files = {QString::fromStdString(folder.Path() + "broken.json")};
  Click("ButtonStudyImport");
  EXPECT_EQ(Kept().size(), 4u);
  EXPECT_EQ(dialogs->Messages.size(), 1) << "the reason told";
  EXPECT_EQ(Rows().size(), 4u);
}

}  // namespace
}  // namespace solvane::test
