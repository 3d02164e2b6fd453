// The rich text control under real events: loading, positions, formats,
// keys, mouse, clipboard, undo, files and printing.

#include "platform/RichEditBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <filesystem>
#include <functional>

#include "platform/LoadRtfIntoView.h"
#include "support/TempFolder.h"

namespace solvane {
namespace {

const char kPage[] =
    "{\\rtf1\\ansi\\ansicpg1251\r\n"
    "{\\fonttbl{\\f0 \\fcharset0 Arial;}{\\f1 \\fcharset204 DejaVu Sans;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "\\f1\\cf1\\fs24\\ql\r\n"
    "\\cf3 1\\cf1  In the \\cf2 beginning\\cf1  God\\par\r\n"
    "\\qr {\\b bold} \\u1046?\\par\r\n"
    "}\r\n";

// The page's \cf3. It occurs nowhere in kPage but on the "1" at position 0.
const QColor kNavy(0, 0, 128);

// Runs a step that has to throw ERichEditError with exactly this message. Returning normally is
// recorded as a failure, and an exception of another type is not caught here, so it fails the test
// that called.
void ExpectFailure(const std::function<void()>& step, const char* message) {
  try {
    step();
    ADD_FAILURE() << "no error; expected " << message;
  } catch (const ERichEditError& error) {
    EXPECT_STREQ(error.what(), message);
  }
}

// Googletest builds a new fixture for each test, so handlers, limits and content set on `edit` do
// not carry over to the next one.
class RichEditBaseTest : public ::testing::Test {
 protected:
  RichEditBaseTest() {
    // Mouse positions, scrolling and insets need a laid-out viewport, hence a fixed size and a
    // shown window. The window is made active before it asks for focus, since a widget in an
    // inactive window does not hold the keyboard focus.
    edit.resize(400, 300);
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
  }

  // The centre of the character that starts at `position`, in client pixels.
  QPoint PointOf(int position) {
    // A separate cursor measures the character, so the control's own caret and selection stay put.
    // The result is halfway between the left edges of two neighbouring caret places, which holds
    // only if both are on the same displayed line; the last character before a wrap or a break
    // would not do.
    QTextCursor cursor(edit.document());
    cursor.setPosition(position);
    QRect before = edit.cursorRect(cursor);
    cursor.setPosition(position + 1);
    QRect after = edit.cursorRect(cursor);
    return QPoint((before.left() + after.left()) / 2, before.center().y());
  }

  TRichEditBase edit;
};

TEST_F(RichEditBaseTest, LoadsRtfWithItsFormatsAndCountsOnePositionPerBreak) {
  edit.LoadFromStream(kPage);
  EXPECT_EQ(edit.Text(), QString::fromUtf8("1 In the beginning God\rbold \u0416"));
  EXPECT_EQ(edit.LineCount(), 2);
  EXPECT_EQ(edit.LineIndex(1), 23);
  EXPECT_EQ(edit.LineFromChar(23), 1);
  EXPECT_EQ(edit.LineFromChar(22), 0);
  EXPECT_EQ(edit.LineIndex(2), -1);
  EXPECT_EQ(edit.LineText(1), QString::fromUtf8("bold \u0416"));
  EXPECT_FALSE(edit.Modified());

  edit.SetSel(0, 0);  // start of a paragraph: the character after it
  EXPECT_EQ(edit.SelAttributes().Colour, kNavy);
  edit.SetSel(1, 1);  // elsewhere: the character before it
  EXPECT_EQ(edit.SelAttributes().Colour, kNavy);
  // The character before position 2 is the space at 1, which already follows \cf1 and so is black.
  edit.SetSel(2, 2);
  EXPECT_EQ(edit.SelAttributes().Colour, QColor(Qt::black));
  // Position 10 is just after the "b" of "beginning", the first red character.
  edit.SetSel(10, 10);
  EXPECT_EQ(edit.SelAttributes().Colour, QColor(Qt::red));
  EXPECT_EQ(edit.SelAttributes().Size, 12);
  EXPECT_EQ(edit.SelAttributes().Face, "DejaVu Sans");
  EXPECT_EQ(edit.ParaAlignment(), TAlignment::Left);

  // Just after the "b" of "bold", inside the second paragraph, where \qr applies.
  edit.SetSel(24, 24);
  EXPECT_TRUE(edit.SelAttributes().Style.Bold);
  EXPECT_EQ(edit.ParaAlignment(), TAlignment::Right);
}

TEST_F(RichEditBaseTest, DataThatIsNotRtfLoadsAsPlainText) {
  // Without an RTF opening the bytes are read as UTF-8: D0 96 becomes the single letter U+0416.
  // The CR LF pair counts as one break.
  edit.LoadFromStream("first line\r\nsecond \xD0\x96");
  EXPECT_EQ(edit.LineCount(), 2);
  EXPECT_EQ(edit.LineText(1), QString::fromUtf8("second \u0416"));
}

TEST_F(RichEditBaseTest, SelectionIsSetAndReadInPositions) {
  edit.LoadFromStream(kPage);
  edit.SetSel(2, 8);
  int start = -1, end = -1;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 8);
  EXPECT_EQ(edit.SelLength(), 6);
  EXPECT_EQ(edit.SelText(), "In the");
  // A selection across the break: 20 and 21 are "od", 22 is the break, read as a single \r, and 23
  // to 25 are "bol".
  edit.SetSel(20, 26);
  EXPECT_EQ(edit.SelText(), "od\rbol");
  edit.SetSel(5, 5);
  EXPECT_EQ(edit.SelLength(), 0);
  EXPECT_EQ(edit.textCursor().position(), 5);
  edit.SelectAllText();
  EXPECT_EQ(edit.SelLength(), edit.Text().size());
}

// The handler has to get the same viewport point that was clicked, and the click must still move
// the caret, so the handler is told of the press without replacing the control's own handling.
TEST_F(RichEditBaseTest, MouseClickReachesHandlerAndPlacesCaretNearestThePoint) {
  edit.LoadFromStream(kPage);
  Qt::MouseButton button = Qt::NoButton;
  Qt::KeyboardModifiers modifiers;
  QPoint where;
  edit.OnMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
    button = b;
    modifiers = m;
    where = p;
  };
  int upCount = 0;
  edit.OnMouseUp = [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ++upCount; };
  QPoint target = PointOf(12);
  QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::ControlModifier, target);
  EXPECT_EQ(button, Qt::LeftButton);
  EXPECT_TRUE(modifiers & Qt::ControlModifier);
  EXPECT_EQ(where, target);
  EXPECT_EQ(upCount, 1);
  int position = edit.CharFromPos(target);
  // The point is the middle of the character at 12, as near to the place before it as to the one
  // after, so rounding may choose either. The caret must then agree with whichever CharFromPos
  // chose.
  EXPECT_TRUE(position == 12 || position == 13) << position;
  EXPECT_EQ(edit.textCursor().position(), position);
}

TEST_F(RichEditBaseTest, EverySelectionChangeIsReportedOnce) {
  edit.LoadFromStream("some words to select");
  // The caret is placed before the handlers are attached, so that the counts start with the first
  // key.
  edit.SetSel(0, 0);
  int changes = 0, changed = 0;
  edit.OnSelectionChange = [&] { ++changes; };
  edit.OnChange = [&] { ++changed; };
  QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(changes, 1);
  QTest::keyClick(&edit, Qt::Key_Right);  // drops the selection and moves the caret
  EXPECT_EQ(changes, 2);
  // The caret is read back instead of assumed, so that the next call surely sets the place it
  // already has.
  int caret = edit.textCursor().position();
  edit.SetSel(caret, caret);
  EXPECT_EQ(changes, 2);  // the same place again
  EXPECT_EQ(changed, 0);
  // Typing one letter changes the text and moves the caret, yet each handler hears of it once: the
  // selection count goes from 2 to 3.
  QTest::keyClicks(&edit, "x");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(changes, 3);
}

TEST_F(RichEditBaseTest, KeyPressHandlerCanConsumeOrChangeTheKey) {
  edit.LoadFromStream("abc");
  edit.SetSel(3, 3);
  // The key is passed by reference, and what the handler leaves in it is what gets typed. Zero
  // swallows the key, so "x" adds nothing and "a" arrives as "b", turning "abc" into "abcb".
  edit.OnKeyPress = [](char16_t& key) {
    if (key == u'x') key = 0;
    if (key == u'a') key = u'b';
  };
  QTest::keyClicks(&edit, "xa");
  EXPECT_EQ(edit.Text(), "abcb");
  EXPECT_TRUE(edit.Modified());
}

TEST_F(RichEditBaseTest, TypingStopsAtTheTextLimit) {
  edit.LoadFromStream("abc");
  // Three characters are there already, so only "d" and "e" fit and the last two keys have no
  // effect.
  edit.SetMaxLength(5);
  edit.SetSel(3, 3);
  QTest::keyClicks(&edit, "defg");
  EXPECT_EQ(edit.Text(), "abcde");
}

TEST_F(RichEditBaseTest, ALoadLongerThanTheLimitIsCut) {
  // The limit is set before the load, since it is the load that has to respect it.
  edit.SetMaxLength(4);
  edit.LoadFromStream("abcdefgh");
  EXPECT_EQ(edit.Text(), "abcd");
}

TEST_F(RichEditBaseTest, FormattingMarksModifiedAndSurvivesSaveAndLoad) {
  edit.LoadFromStream("plain words here");
  // Positions 6 to 10 are "words", so the character formats cover one word, while the alignment
  // and bullet set below apply to its whole paragraph.
  edit.SetSel(6, 11);
  edit.SetSelStyle({true, true, true, false});
  edit.SetSelColour(kNavy);
  edit.SetSelSize(15);
  edit.SetSelFace("DejaVu Serif");
  EXPECT_TRUE(edit.Modified());
  edit.SetParaAlignment(TAlignment::Centre);
  edit.SetParaNumbering(TParaNumbering::Bullet);

  TRichEditBase copy;
  copy.LoadFromStream(edit.SaveToStream());
  // Position 8 lies inside "words", so the attributes come from the "o" at 7, well within the
  // formatted range.
  copy.SetSel(8, 8);
  TCharAttributes attributes = copy.SelAttributes();
  EXPECT_EQ(attributes.Colour, kNavy);
  EXPECT_EQ(attributes.Style, (TCharStyle{true, true, true, false}));
  EXPECT_EQ(attributes.Size, 15);
  EXPECT_EQ(attributes.Face, "DejaVu Serif");
  EXPECT_EQ(copy.ParaAlignment(), TAlignment::Centre);
  EXPECT_EQ(copy.ParaNumbering(), TParaNumbering::Bullet);
  EXPECT_EQ(copy.Text(), "plain words here");

  copy.SetParaNumbering(TParaNumbering::None);
  EXPECT_EQ(copy.ParaNumbering(), TParaNumbering::None);
}

// What a selection reports comes from its first character and paragraph,
// made from either end: with the mouse or Shift and the arrows the caret
// ends at whichever end the user went to.
TEST_F(RichEditBaseTest, SelectionReportsTheSameWhicheverEndTheCaretIsAt) {
  edit.LoadFromStream(kPage);
  // Bulleting only the second paragraph makes it differ from the first in numbering as well as
  // alignment, so a report taken from the wrong paragraph shows up in both.
  edit.SetSel(23, 23);
  edit.SetParaNumbering(TParaNumbering::Bullet);
  struct TCase {
    int Start, End;
    QColor Colour;
    bool Bold;
    TAlignment Alignment;
    TParaNumbering Numbering;
  };
  const std::vector<TCase> cases{
      {9, 18, Qt::red, false, TAlignment::Left, TParaNumbering::None},       // "beginning"
      {23, 27, Qt::black, true, TAlignment::Right, TParaNumbering::Bullet},  // "bold"
      {19, 25, Qt::black, false, TAlignment::Left, TParaNumbering::None},    // across the break
  };
  for (const TCase& c : cases) {
    auto expect = [&](const char* how) {
      SCOPED_TRACE(testing::Message() << c.Start << "-" << c.End << " " << how);
      EXPECT_EQ(edit.SelLength(), c.End - c.Start);
      TCharAttributes attributes = edit.SelAttributes();
      EXPECT_EQ(attributes.Colour, c.Colour);
      EXPECT_EQ(attributes.Style.Bold, c.Bold);
      EXPECT_EQ(edit.ParaAlignment(), c.Alignment);
      EXPECT_EQ(edit.ParaNumbering(), c.Numbering);
    };
    edit.SetSel(c.Start, c.End);
    expect("forwards");
    edit.SetSel(c.End, c.Start);
    expect("backwards");
    // Collapsing the selection at the end puts the anchor there, and Shift+Left then moves only
    // the caret. Each press crosses one position, the break included: 19 to 25 takes six presses.
    edit.SetSel(c.End, c.End);
    for (int i = c.Start; i < c.End; ++i) QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    expect("with Shift+Left");
  }
}

// Default attributes are a setting of the control and not an edit, so even with text loaded the
// modified flag stays off.
TEST_F(RichEditBaseTest, DefaultAttributesChangeWithoutMarkingModified) {
  edit.LoadFromStream("text");
  edit.SetDefAttributes("DejaVu Serif", 14, {true, false, false, false});
  TCharAttributes attributes = edit.DefAttributes();
  EXPECT_EQ(attributes.Face, "DejaVu Serif");
  EXPECT_EQ(attributes.Size, 14);
  EXPECT_TRUE(attributes.Style.Bold);
  EXPECT_FALSE(edit.Modified());
}

TEST_F(RichEditBaseTest, FilesRoundTripAndFailuresRaiseTheirMessages) {
  test::TTempFolder folder;
  edit.LoadFromStream(kPage);
  QString path = QString::fromStdString(folder.Path() + "notes.rtf");
  edit.SaveToFile(path);
  TRichEditBase reread;
  reread.LoadFromFile(path);
  EXPECT_EQ(reread.Text(), edit.Text());

  // The parent folders do not exist, so the file can be neither created for saving nor opened for
  // loading.
  QString missing = QString::fromStdString(folder.Path() + "no/such/folder/x.rtf");
  ExpectFailure([&] { edit.SaveToFile(missing); }, "Failed to Save Stream");
  ExpectFailure([&] { edit.LoadFromFile(missing); }, "Failed to Load Stream");
  EXPECT_EQ(edit.Text(), reread.Text());  // a failed load leaves the content
}

TEST_F(RichEditBaseTest, CopyCarriesRtfAndRtfPastesWithItsFormat) {
  edit.LoadFromStream(kPage);
  edit.SetSel(0, 1);
  edit.copy();
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  ASSERT_TRUE(copied->hasFormat("text/rtf"));
  EXPECT_TRUE(copied->data("text/rtf").startsWith("{\\rtf"));

  // Offering RTF alone leaves the paste no plain text to fall back on. The bytes are taken from
  // the old clipboard data before setMimeData replaces it; the clipboard then owns the new object,
  // so it is not deleted here.
  auto* onlyRtf = new QMimeData;
  onlyRtf->setData("text/rtf", copied->data("text/rtf"));
  QApplication::clipboard()->setMimeData(onlyRtf);
  TRichEditBase target;
  target.LoadFromStream("x");
  target.SetSel(1, 1);
  EXPECT_TRUE(target.CanPasteAny());
  target.paste();
  EXPECT_EQ(target.Text(), "x1");
  // At position 2 the attributes are those of the pasted "1", which must have kept its navy.
  target.SetSel(2, 2);
  EXPECT_EQ(target.SelAttributes().Colour, kNavy);
  // The clipboard still holds RTF, so it is the read-only state alone that turns the answer to
  // false.
  target.setReadOnly(true);
  EXPECT_FALSE(target.CanPasteAny());
}

TEST_F(RichEditBaseTest, UndoTakesBackAnEditButNotALoad) {
  edit.LoadFromStream("abc");
  // A load starts with an empty undo history; otherwise undo could bring back the content from
  // before it.
  EXPECT_FALSE(edit.CanUndo());
  edit.SetSel(3, 3);
  QTest::keyClicks(&edit, "d");
  EXPECT_TRUE(edit.CanUndo());
  edit.undo();
  EXPECT_EQ(edit.Text(), "abc");
  edit.SetSel(0, 1);
  edit.ClearSelection();
  EXPECT_EQ(edit.Text(), "bc");
}

TEST_F(RichEditBaseTest, HiddenSelectionShowsOnlyWithTheFocus) {
  QLineEdit other;
  other.show();
  edit.LoadFromStream("selected words");
  edit.SetSel(0, 8);
  // The palette is read afresh on each call, as SetHideSelection changes it. A fully transparent
  // highlight in the inactive colour group is what hides the selection once the focus is
  // elsewhere.
  auto inactiveHighlight = [&] { return edit.palette().color(QPalette::Inactive, QPalette::Highlight); };
  edit.SetHideSelection(true);
  other.setFocus();
  // The pending events are handled before the focus is checked, so that the window system can
  // finish moving it.
  QApplication::processEvents();
  ASSERT_FALSE(edit.hasFocus());
  EXPECT_EQ(inactiveHighlight().alpha(), 0);
  edit.SetHideSelection(false);
  EXPECT_NE(inactiveHighlight().alpha(), 0);
}

TEST_F(RichEditBaseTest, FormattingRectangleInsetsTheText) {
  edit.LoadFromStream("inset text");
  // Six pixels are left free on both sides: the rectangle starts at 6 and is 12 narrower than the
  // viewport.
  edit.SetFormattingRect(QRect(6, 0, edit.viewport()->width() - 12, edit.viewport()->height()));
  QTextCursor start(edit.document());
  EXPECT_GE(edit.cursorRect(start).left(), 6);
  // A point in the left margin, outside the text, still maps to the nearest character place, the
  // start of the line.
  EXPECT_EQ(edit.CharFromPos(QPoint(0, edit.cursorRect(start).center().y())), 0);
}

TEST_F(RichEditBaseTest, AFormattingRectangleIsNoEdit) {
  // The rectangle is set before the load, so the load must keep the inset without counting it as a
  // change or an undo step.
  edit.SetFormattingRect(QRect(6, 0, edit.viewport()->width() - 12, edit.viewport()->height()));
  edit.LoadFromStream("loaded");
  EXPECT_FALSE(edit.Modified());
  EXPECT_FALSE(edit.CanUndo());
  edit.SetSel(6, 6);
  QTest::keyClicks(&edit, "!");
  // The resize falls between the typing and the undo. If fitting the margins to the new width were
  // recorded as a step, undo would take that back and leave the "!".
  edit.resize(edit.width() + 40, edit.height());
  edit.undo();
  EXPECT_EQ(edit.Text(), "loaded") << "the typing is the step undone";
  edit.clear();
  // Clearing the text must not drop the inset: the left margin of the root frame is still the
  // rectangle's left edge.
  EXPECT_EQ(edit.document()->rootFrame()->frameFormat().leftMargin(), 6);
}

// X11 sends a control letter's code as its text, a scripted key the letter.
TEST_F(RichEditBaseTest, AControlLetterReachesTheKeyHandlerAsItsCode) {
  char16_t heard = 0;
  edit.OnKeyPress = [&](char16_t& key) { heard = key; };
  // B is the second letter, so its control code is 2. The events are built by hand to fix the text
  // they carry, and `heard` is reset so that the second form cannot pass on the result of the
  // first.
  for (const char* text : {"b", "\x02"}) {
    heard = 0;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, text);
    QApplication::sendEvent(&edit, &press);
    EXPECT_EQ(heard, 2) << text;
  }
  // Neither form may type anything into the control.
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(RichEditBaseTest, LoadRtfIntoViewRaisesTheLimitAndScrollsToTop) {
  std::string long_page = "{\\rtf1\\ansi ";
  // Each \par ends a line, so 300 of them give 300 lines, with no empty one at the end.
  for (int i = 0; i < 300; ++i) long_page += "line " + std::to_string(i) + "\\par ";
  long_page += "}";
  edit.SetMaxLength(10);
  edit.LoadFromStream(long_page);
  edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
  LoadRtfIntoView(long_page, edit, "A page");
  // The new limit is the byte length of the RTF source. Its markup makes it longer than the text
  // it holds, so nothing of the page is cut.
  EXPECT_EQ(edit.MaxLength(), static_cast<int>(long_page.size()));
  EXPECT_EQ(edit.LineCount(), 300);
  EXPECT_EQ(edit.verticalScrollBar()->value(), 0);
}

TEST_F(RichEditBaseTest, PrintsTheContentUnderTheJobTitle) {
  test::TTempFolder folder;
  edit.LoadFromStream(kPage);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  std::string pdf = folder.Path() + "page.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf));
  edit.PrintContent(printer, "Notes");
  EXPECT_EQ(printer.docName(), "Notes");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The checks above need no outside tool; only reading the text back out of the PDF does, so just
  // that part is skipped when pdftotext is absent.
  if (std::system("command -v pdftotext >/dev/null") != 0) GTEST_SKIP() << "no pdftotext";
  std::string text = folder.Path() + "page.txt";
  ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + text + "'").c_str()), 0);
  // The phrase runs from the red word into the black one, so it is found only if differently
  // coloured runs print next to each other in order.
  EXPECT_NE(test::ReadWholeFile(text).find("beginning God"), std::string::npos);
}

}  // namespace
}  // namespace solvane
