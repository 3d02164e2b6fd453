// The parallel view of the Compare page: John 3 in three modules side by
// side, its rows level, a right-to-left column, the verses a module lacks,
// kept in step with every kind of move, chosen by a click and by the keys,
// copied, and the choice kept from one run to the next.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>
#include <QToolButton>
#include <functional>
#include <string>

#include "CaretPlaces.h"
#include "WindowTest.h"
#include "compare/ParallelTable.h"
#include "library/ActiveVerse.h"
#include "platform/QtText.h"
#include "platform/RichTextQt.h"
#include "richtext/RichText.h"
#include "search/SearchForm.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

std::string Line(int book, int chapter, int verse, const std::string& text) {
  return std::to_string(book) + "\t" + std::to_string(chapter) + "\t" + std::to_string(verse) +
         "\t" + text + "\r\n";
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += text;
  return repeated;
}

// Genesis 1, John 3 and John 4 in three modules, in this shelf order:
// King, the current one, whose John 3:2 is far longer than the others';
// Reina, right to left; World, without John 3:3.
void WriteModules(TTempHome& home) {
  home.WriteModule("k.txt", "#name\tKing\r\n" + Line(1, 1, 1, "In the beginning") +
                                Line(43, 3, 1, "King one") +
                                Line(43, 3, 2, "King two" + Repeated(" and so on", 120)) +
                                Line(43, 3, 3, "King three") + Line(43, 3, 4, "King four") +
                                Line(43, 4, 1, "King Samaria") + Line(43, 4, 2, "King well"));
  home.WriteModule("r.txt", "#name\tReina\r\n" + Line(43, 3, 1, "Reina uno") +
                                Line(43, 3, 2, "Reina dos") + Line(43, 3, 3, "Reina tres") +
                                Line(43, 3, 4, "Reina cuatro") + Line(43, 4, 1, "Reina Samaria") +
                                Line(43, 4, 2, "Reina pozo"));
  home.WriteModule("w.txt", "#name\tWorld\r\n" + Line(43, 3, 1, "World one") +
                                Line(43, 3, 2, "World two") + Line(43, 3, 4, "World four") +
                                Line(43, 4, 1, "World Samaria") + Line(43, 4, 2, "World well"));
}

const char kMarked[] = "[R.txt]\r\nCompare=1\r\nRightToLeft=1\r\n[W.txt]\r\nCompare=1\r\n";

class ParallelViewTest : public TWindowTest {
 protected:
  TMainForm& StartShown(const std::string& settings = "ParallelView=1\r\n",
                        const std::string& unitsIni = kMarked) {
    WriteModules(home);
    home.WriteUnitsIni(unitsIni);
    home.Write("tools.ini", "[Application]\r\nFileName=K.txt\r\n" + settings);
    return TWindowTest::StartShown();
  }

  // Opens a verse as a jump does, then the Compare tab as a reader clicks it.
  void OpenOnCompare(int book, int chapter, int verse) {
    ActiveVerse = {static_cast<uint8_t>(book), static_cast<uint8_t>(chapter),
                   static_cast<uint8_t>(verse)};
    Windows.MainForm->GotoActiveVerse();
    ClickTab(kComparePage);
  }

  void ClickTab(int page) {
    auto& tabs = Control<QTabBar>("qt_tabwidget_tabbar");
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(page).center());
  }

  void ClickItem(const char* list, int row) {
    auto& widget = Control<QListWidget>(list);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                      widget.visualItemRect(widget.item(row)).center());
  }

  TSuperRichEdit& View() { return Control<TSuperRichEdit>("RichEditParallel"); }
  std::vector<QTextTable*> Rows() { return ParallelRowsOf(*View().document()); }
  QTextTableCell Cell(int row, int column) {
    std::vector<QTextTable*> rows = Rows();
    if (row >= static_cast<int>(rows.size())) throw std::runtime_error("no such row");
    return rows[static_cast<size_t>(row)]->cellAt(0, column);
  }
  int Columns() { return Rows().empty() ? 0 : Rows().front()->columns(); }

  QString CellText(int row, int column) {
    QTextTableCell cell = Cell(row, column);
    QTextCursor text = cell.firstCursorPosition();
    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return text.selectedText();
  }

  // A cell's first paragraph, found without a cursor: a cursor placed in a
  // paragraph lays the page out as far as it.
  QTextBlock CellBlock(int row, int column) {
    return View().document()->findBlock(Cell(row, column).firstPosition());
  }

  // Where the first line of a cell begins, in the document's pixels.
  QRectF CellTop(int row, int column) {
    QTextBlock block = Cell(row, column).firstCursorPosition().block();
    return View().document()->documentLayout()->blockBoundingRect(block);
  }

  // The row the caret stands in (the first is the headings' row), and the
  // verse its first cell begins with.
  int CaretRow() { return ParallelRowAt(*View().document(), SelectionOf(View()).first); }
  QString Chapter() { return CellText(1, 0); }

  // The verse the Bible page marks.
  int BibleVerse() {
    auto& bible = Control<TSuperRichEdit>("RichEditBible");
    const TVerseStart* verse = bible.VerseHolding(SelectionOf(bible).first);
    return verse ? verse->Verse : 0;
  }

  // Whether the view shows row `row` washed: a pixel between the texts of
  // the last two columns, in the padding of their cells, differs from the
  // page's background. A row out of view shows nothing.
  bool Washed(int row) { return WashedAt(CellTop(row, 2).top() + 2); }
  // The same at the height `y` of the document.
  bool WashedAt(double y) {
    QImage shown = View().viewport()->grab().toImage();
    QPoint beside(qRound(CellTop(1, 2).left()) - 4 - View().horizontalScrollBar()->value(),
                  qRound(y) - View().verticalScrollBar()->value());
    return shown.rect().contains(beside) &&
           shown.pixelColor(beside) != View().palette().color(QPalette::Base);
  }
};

bool LaidOut(const QTextBlock& block) { return block.layout()->lineCount() > 0; }

// Psalm 119 of so many verses in the three modules that the chapter is
// many screens long.
void WriteLongChapter(TTempHome& home) {
  const struct {
    const char* File;
    std::string Name;
  } modules[] = {{"k.txt", "King"}, {"r.txt", "Reina"}, {"w.txt", "World"}};
  for (const auto& module : modules) {
    std::string text = "#name\t" + module.Name + "\r\n";
    for (int verse = 1; verse <= 200; ++verse)
      text +=
          Line(19, 119, verse, module.Name + Repeated(" and the word was great in the land", 3));
    home.WriteModule(module.File, text);
  }
  home.WriteUnitsIni(kMarked);
  home.Write("tools.ini", "[Application]\r\nFileName=K.txt\r\nParallelView=1\r\n");
}

TEST_F(ParallelViewTest, TheChapterStandsInAColumnForEachModuleUnderItsName) {
  StartShown();
  OpenOnCompare(43, 3, 1);
  EXPECT_TRUE(View().isVisible());
  EXPECT_FALSE(Control<TSuperRichEdit>("RichEditCompare").isVisible());
  ASSERT_EQ(Columns(), 3);
  ASSERT_EQ(Rows().size(), 5u) << "the headings, then verses 1 to 4";
  const QString rows[][3] = {{"King", "Reina", "World"},
                             {" 1 King one", " 1 Reina uno", " 1 World one"},
                             {"", " 2 Reina dos", " 2 World two"},
                             {" 3 King three", " 3 Reina tres", "---"},
                             {" 4 King four", " 4 Reina cuatro", " 4 World four"}};
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 3; ++column) {
      if (rows[row][column].isEmpty()) continue;
      EXPECT_EQ(CellText(row, column), rows[row][column]) << row << ", " << column;
    }
  EXPECT_TRUE(CellText(2, 0).startsWith(" 2 King two and so on"));
  // The verse numbers are navy, as on the Bible page.
  QTextCursor number = Cell(1, 2).firstCursorPosition();
  number.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
  EXPECT_EQ(WrittenColour(number.charFormat()), QColor(0, 0, 128));
}

// Verse 2 of King takes many lines; the cells of every row begin level, and
// the rows after it begin below its last line.
TEST_F(ParallelViewTest, TheCellsOfEachRowBeginLevelHoweverLongOneTranslationIs) {
  StartShown();
  OpenOnCompare(43, 3, 1);
  for (int row = 0; row < 5; ++row)
    for (int column = 1; column < 3; ++column)
      EXPECT_DOUBLE_EQ(CellTop(row, column).top(), CellTop(row, 0).top()) << row << ", " << column;
  QRectF longVerse = View().document()->documentLayout()->blockBoundingRect(
      Cell(2, 0).lastCursorPosition().block());
  EXPECT_GT(longVerse.height(), 5 * CellTop(2, 1).height()) << "the long verse wraps";
  EXPECT_GE(CellTop(3, 1).top(), longVerse.bottom());
  // Equal columns of the view's width, whatever the text.
  double first = CellTop(1, 1).left() - CellTop(1, 0).left();
  double second = CellTop(1, 2).left() - CellTop(1, 1).left();
  EXPECT_NEAR(first, second, 1);
  EXPECT_NEAR(3 * first, View().document()->textWidth(), 3 * first / 10);
}

TEST_F(ParallelViewTest, ARightToLeftModuleReadsRightToLeftInItsColumn) {
  StartShown();
  OpenOnCompare(43, 3, 1);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 3; ++column) {
      QTextBlockFormat format = Cell(row, column).firstCursorPosition().blockFormat();
      bool reina = column == 1;
      EXPECT_EQ(format.layoutDirection() == Qt::RightToLeft, reina) << row << ", " << column;
      if (row > 0) {
        EXPECT_EQ(bool(format.alignment() & Qt::AlignRight), reina);
      }
    }
  // Laid out so: the short verse ends at its column's right edge.
  QTextBlock reina = Cell(1, 1).firstCursorPosition().block();
  QTextBlock king = Cell(1, 0).firstCursorPosition().block();
  QTextLine line = reina.layout()->lineAt(0);
  QTextLine left = king.layout()->lineAt(0);
  EXPECT_GT(line.naturalTextRect().left(), left.naturalTextRect().left() + 20);
}

// The wash reaches from the top of a row, its cells' padding too, to the
// foot of its tallest cell, where the next row begins, at every zoom.
TEST_F(ParallelViewTest, TheMarkedRowIsWashedToTheFootOfItsTallestCell) {
  StartShown();
  OpenOnCompare(43, 3, 2);
  const double padding = Rows()[2]->format().cellPadding();
  EXPECT_TRUE(WashedAt(CellTop(2, 2).top() - padding + 1));
  QRectF longVerse = View().document()->documentLayout()->blockBoundingRect(
      Cell(2, 0).lastCursorPosition().block());
  View().verticalScrollBar()->setValue(qRound(longVerse.bottom()) -
                                       View().viewport()->height() / 2);
  EXPECT_TRUE(WashedAt(longVerse.bottom() - 2)) << "beside World's short verse";
  EXPECT_FALSE(WashedAt(CellTop(3, 2).top() - padding + 1));
  // Qt's box of a table starts at its first cell's text, inside the
  // padding, which it keeps in 64ths of a pixel.
  for (bool zoomed : {false, true}) {
    if (zoomed) Control<QAction>("ZoomInCmd").trigger();
    QTextDocument& document = *View().document();
    std::vector<QTextTable*> rows = Rows();
    for (size_t row = 0; row < rows.size(); ++row) {
      SCOPED_TRACE(std::to_string(row) + (zoomed ? " zoomed" : ""));
      double inside = rows[row]->format().cellPadding();
      QRectF table = document.documentLayout()->frameBoundingRect(rows[row]);
      QRectF box = ParallelRowBox(document, static_cast<int>(row));
      EXPECT_NEAR(box.left(), table.left() - inside, 1.0 / 32);
      EXPECT_NEAR(box.top(), table.top() - inside, 1.0 / 32);
      EXPECT_NEAR(box.width(), table.width(), 1.0 / 32);
      EXPECT_NEAR(box.height(), table.height(), 1.0 / 32);
    }
  }
}

// The view paints its first screen with the chapter laid out no further
// than it shows; the rest follows while the window waits. A verse far down
// is laid out as far as its row, to be shown washed.
TEST_F(ParallelViewTest, TheFirstScreenIsPaintedBeforeTheRestOfTheChapterIsLaidOut) {
  for (int verse : {1, 100}) {
    SCOPED_TRACE(verse);
    WriteLongChapter(home);
    TWindowTest::StartShown();
    OpenOnCompare(19, 119, verse);
    QTextDocument& document = *View().document();
    ASSERT_EQ(Rows().size(), 201u);
    EXPECT_TRUE(Washed(verse));
    EXPECT_TRUE(LaidOut(CellBlock(verse, 2)));
    EXPECT_FALSE(LaidOut(CellBlock(200, 0)));
    EXPECT_FALSE(LaidOut(document.lastBlock()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return LaidOut(document.lastBlock()); }, 5000));
    DestroyWindows();
    LibraryRelease();
  }
}

// Every way of reaching another place; the view shows where each leads
// when the Compare tab is shown again, and marks the verse.
TEST_F(ParallelViewTest, TheViewKeepsInStepWithEveryKindOfMove) {
  const struct {
    const char* Move;
    std::function<void()> Make;
    QString Chapter;
    int Row;
  } moves[] = {
      {"chapter list", [this] { ClickItem("ListBoxCh", 3); }, " 1 King Samaria", 1},
      {"go-to",
       [this] {
         QTest::keyClick(Windows.MainForm, Qt::Key_L, Qt::ControlModifier);
         QTest::keyClicks(&Control<QWidget>("EditGoto"), "John 4:2");
         QTest::keyClick(&Control<QWidget>("EditGoto"), Qt::Key_Return);
       },
       " 1 King Samaria", 2},
      {"history Back",
       [this] {
         ClickItem("ListBoxCh", 3);
         QTest::keyClick(&Control<QWidget>("RichEditBible"), Qt::Key_Left, Qt::AltModifier);
       },
       " 1 King one", 3},
      {"the cursor keys",
       [this] {
         ClickTab(kBiblePage);
         QTest::keyClick(&Control<QWidget>("RichEditBible"), Qt::Key_Down);
       },
       " 1 King one", 4},
      {"a search result",
       [this] {
         dialogs->OnModal = [](QDialog& form) {
           auto* edit = form.findChild<QLineEdit*>("Edit");
           edit->clear();
           QTest::keyClicks(edit, "well");
         };
         QTest::keyClick(Windows.MainForm, Qt::Key_F, Qt::ControlModifier);
         auto& results = Control<TSuperRichEdit>("RichEditSearch");
         ASSERT_FALSE(results.EntryStarts.empty());
         QTextCursor reference(
             results.document()->findBlockByNumber(results.EntryStarts.front().Paragraph));
         reference.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
         QPoint point = results.cursorRect(reference).center();
         QTest::mouseMove(results.viewport(), point);
         QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, point);
       },
       " 1 King Samaria", 2},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.Move);
    StartShown();
    OpenOnCompare(43, 3, 3);
    ASSERT_EQ(CaretRow(), 3);
    move.Make();
    ClickTab(kComparePage);
    EXPECT_EQ(Chapter(), move.Chapter);
    EXPECT_EQ(CaretRow(), move.Row);
    EXPECT_TRUE(Washed(move.Row));
    EXPECT_FALSE(Washed(move.Row == 1 ? 2 : 1));
    DestroyWindows();
    LibraryRelease();
  }
}

// A click in any column makes its row's verse the active verse; the Bible
// page marks it too.
TEST_F(ParallelViewTest, AClickInAnyColumnMakesItsVerseTheActiveVerse) {
  StartShown();
  OpenOnCompare(43, 3, 1);
  ASSERT_TRUE(Washed(1));
  QTextCursor inWorld = Cell(4, 2).firstCursorPosition();
  inWorld.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
  QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().cursorRect(inWorld).center());
  EXPECT_EQ(ActiveVerse.Verse, 4);
  EXPECT_EQ(BibleVerse(), 4);
  EXPECT_TRUE(Washed(4));
  EXPECT_FALSE(Washed(1));
  EXPECT_EQ(Control<QTabWidget>("PageControl").currentIndex(), kComparePage);
}

TEST_F(ParallelViewTest, UpAndDownMoveTheActiveVerseInEveryColumn) {
  StartShown();
  OpenOnCompare(43, 3, 2);
  const struct {
    Qt::Key Key;
    int Verse;
  } steps[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 4}, {Qt::Key_Up, 3},
               {Qt::Key_Home, 1}, {Qt::Key_Up, 1},   {Qt::Key_End, 4}};
  for (const auto& step : steps) {
    QTest::keyClick(&View(), step.Key);
    EXPECT_EQ(ActiveVerse.Verse, step.Verse);
    EXPECT_EQ(BibleVerse(), step.Verse);
    EXPECT_EQ(CaretRow(), step.Verse);
    EXPECT_TRUE(Washed(step.Verse));
  }
}

// The clipboard's RTF read back: the verse of every column with its
// reference, as one table; a selection copies the rows it spans.
TEST_F(ParallelViewTest, CopySpecialCopiesTheChosenVersesOfEveryColumn) {
  StartShown();
  OpenOnCompare(43, 3, 3);
  auto& special = Control<QAction>("SpecialCmd");
  ASSERT_TRUE(special.isEnabled());
  special.trigger();
  auto copied = [] {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    TRichDocument model = ReadRichText(data ? data->data("text/rtf").toStdString() : "");
    QString text;
    for (size_t paragraph = 0; paragraph < model.ParagraphCount(); ++paragraph)
      text += ToQString(model.Paragraph(paragraph).Text()) + "\n";
    return text;
  };
  // The reader sets a table's row as one paragraph, its cells parted by tabs.
  EXPECT_EQ(copied(),
            "King\tReina\tWorld\nJohn 3:3 King three\tJohn 3:3 Reina tres\tJohn 3:3 ---\n");
  View().SetSel(Cell(1, 1).firstPosition() + 3, Cell(2, 0).firstPosition() + 2);
  special.trigger();
  QString both = copied();
  for (const char* text : {"John 3:1 King one", "John 3:1 Reina uno", "John 3:1 World one",
                           "John 3:2 King two", "John 3:2 Reina dos", "John 3:2 World two"})
    EXPECT_TRUE(both.contains(text)) << text;
  EXPECT_FALSE(both.contains("John 3:3"));
}

// Chosen with its button, the whole chapter comes back at the next start;
// One verse shows the Compare page as before.
TEST_F(ParallelViewTest, TheChoiceIsKeptFromOneRunToTheNext) {
  StartShown("");
  OpenOnCompare(43, 3, 1);
  EXPECT_TRUE(Control<QToolButton>("ToolButtonOneVerse").isChecked());
  EXPECT_FALSE(View().isVisible());
  QTest::mouseClick(&Control<QToolButton>("ToolButtonWholeChapter"), Qt::LeftButton);
  EXPECT_TRUE(View().isVisible());
  EXPECT_EQ(CellText(0, 1), "Reina");
  Windows.MainForm->close();
  EXPECT_TRUE(home.Read("tools.ini").ends_with("ReadableWidth=1\r\nParallelView=1\r\n"));
  DestroyWindows();
  LibraryRelease();
  TWindowTest::StartShown();
  ClickTab(kComparePage);
  EXPECT_TRUE(Control<QToolButton>("ToolButtonWholeChapter").isChecked());
  EXPECT_TRUE(View().isVisible());
  QTest::mouseClick(&Control<QToolButton>("ToolButtonOneVerse"), Qt::LeftButton);
  EXPECT_FALSE(View().isVisible());
  EXPECT_TRUE(Control<TSuperRichEdit>("RichEditCompare").isVisible());
}

TEST_F(ParallelViewTest, WithNoModuleMarkedTheHintSaysWhy) {
  StartShown("ParallelView=1\r\n", "");
  OpenOnCompare(43, 3, 1);
  EXPECT_EQ(Columns(), 1);
  auto* hint = View().viewport()->findChild<QLabel*>("CompareHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->text().startsWith("No translation is marked for comparison."));
}

// A zoom builds the table again at the new size, with the same row marked.
TEST_F(ParallelViewTest, AZoomShowsTheViewLargerWithTheSameVerseMarked) {
  StartShown();
  OpenOnCompare(43, 3, 3);
  double before = Cell(1, 1).firstCursorPosition().charFormat().fontPointSize();
  Control<QAction>("ZoomInCmd").trigger();
  double after = Cell(1, 1).firstCursorPosition().charFormat().fontPointSize();
  EXPECT_GT(after, before);
  EXPECT_GT(View().Zoom(), 1);
  // The zoom keeps the paragraph at the top of the view; the row is brought
  // into view to be seen.
  View().verticalScrollBar()->setValue(qRound(CellTop(3, 2).top()) - 20);
  EXPECT_TRUE(Washed(3));
  EXPECT_FALSE(Washed(4));
  QTest::keyClick(&View(), Qt::Key_Down);
  EXPECT_EQ(ActiveVerse.Verse, 4);
}

// The texts of the tool row and the names a screen reader announces, in
// both languages.
TEST_F(ParallelViewTest, TheToolRowSpeaksBothLanguages) {
  StartShown();
  const struct {
    const char* Control;
    const char* English[2];
    const char* Russian[2];
  } rows[] = {
      {"ToolButtonOneVerse",
       {"One verse", "Compare one verse"},
       {"Один стих", "Сравнить один стих"}},
      {"ToolButtonWholeChapter",
       {"Whole chapter", "Compare the whole chapter"},
       {"Вся глава", "Сравнить всю главу"}},
  };
  for (bool russian : {false, true}) {
    if (russian) Windows.MainForm->miRussianClick();
    for (const auto& row : rows) {
      auto& button = Control<QToolButton>(row.Control);
      const char* const* texts = russian ? row.Russian : row.English;
      EXPECT_EQ(button.text(), QString::fromUtf8(texts[0]));
      EXPECT_EQ(button.accessibleName(), QString::fromUtf8(texts[1]));
    }
    EXPECT_EQ(View().accessibleName(), russian ? QString::fromUtf8("Глава в переводах рядом")
                                               : QString("The chapter side by side"));
  }
}

// A marked module whose chapter would freeze the window is refused with a
// message that names it; the view stays empty and the window goes on.
TEST_F(ParallelViewTest, AChapterTooLargeToShowSideBySideIsRefused) {
  std::string manyVerses;
  for (int verse = 1; verse <= 10'001; ++verse) manyVerses += Line(43, 3, verse, "x");
  const struct {
    std::string Chapter;
    QString Why;
  } cases[] = {
      {Line(43, 3, 1, Repeated("[a]b", 60'000)),
       "its paragraph 2 changes its format 120,002 times, and a page shows at most 100,000 "
       "changes in one paragraph."},
      {manyVerses,
       "it has 10,001 verses in 2 columns, and a page sets at most 20,000 verses side by side."},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.Why.toStdString());
    WriteModules(home);
    home.WriteModule("x.txt", "#name\tXray\r\n" + hostile.Chapter);
    home.WriteUnitsIni("[X.txt]\r\nCompare=1\r\n");
    home.Write("tools.ini", "[Application]\r\nFileName=K.txt\r\nParallelView=1\r\n");
    TWindowTest::StartShown();
    OpenOnCompare(43, 3, 1);
    ASSERT_FALSE(dialogs->Messages.isEmpty());
    EXPECT_EQ(dialogs->Messages.last(), "John 3 side by side cannot be shown: " + hostile.Why);
    EXPECT_EQ(View().Text(), "");
    ClickItem("ListBoxCh", 3);
    ClickTab(kComparePage);
    EXPECT_EQ(Chapter(), " 1 King Samaria");
    DestroyWindows();
    LibraryRelease();
  }
}

}  // namespace
}  // namespace solvane::test
