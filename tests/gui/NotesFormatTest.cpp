// The format bar and the control keys of the notes, driven by the keys and
// the mouse, and the notes' text margins.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include "WindowTest.h"
#include "support/FontCopy.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Drives the notes' format bar, control keys and text margins through a real main window, then
// compares what the editor reports with what the bar shows. Each test calls StartOnNotes before it
// uses the bar or the editor, because that call starts the window and fills `notes`; SelectBack
// dereferences the pointer unchecked. Input goes in mostly as keys and clicks. SelAttributes then
// gives the format of the selection, DefAttributes the default one, and `dialogs->Messages` what
// the user was told.
class TNotesFormatTest : public TWindowTest {
 protected:
  // The window shows the Notes page holding `text`, with the caret at its end.
  TMainForm& StartOnNotes(const char* text = "") {
    TMainForm& form = Start();
    form.show();
    // ASSERT_TRUE returns without a value, so it cannot stand in a function that returns a
    // reference. A window that never shows is recorded as a failure and the test runs on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ShowPage(kNotesPage);
    notes = &Control<TSuperRichEdit>("RichEditNotes");
    notes->setFocus();
    QTest::keyClicks(notes, text);
    // Typing marks the notes as modified. Clearing the mark here lets a test take a later
    // Modified() as the result of its own steps.
    notes->SetModified(false);
    return form;
  }

  // Selects the last `count` characters with Shift+Left, as a person does.
  void SelectBack(int count) {
    // The anchor stays where the caret stood and the caret ends at the front: from the end of "one
    // two", a count of 3 selects 4 to 7, "two".
    for (int i = 0; i < count; ++i) QTest::keyClick(notes, Qt::Key_Left, Qt::ShiftModifier);
  }

  void Click(const char* button) {
    QTest::mouseClick(&Control<QToolButton>(button), Qt::LeftButton);
  }

  bool Down(const char* button) { return Control<QToolButton>(button).isChecked(); }

  QLineEdit& SizeBox() { return Control<QLineEdit>("FontSize"); }

  // Types into the size box as a person does: all of it replaced.
  void TypeSize(const char* size) {
    SizeBox().setFocus();
    // With all of it selected, the first key replaces the old size. The rest arrive one by one, so
    // "14" passes through "1" on its way.
    SizeBox().selectAll();
    QTest::keyClicks(&SizeBox(), size);
  }

  // Null until StartOnNotes sets it; it points at the window's own control.
  TSuperRichEdit* notes = nullptr;
};

TEST_F(TNotesFormatTest, TheFormatBarFollowsABoldCentredSelection) {
  StartOnNotes("one two");
  // Characters 4 to 7 are "two"; "one " in front of it keeps its plain format.
  notes->SetSel(4, 7);
  notes->SetSelStyle({.Bold = true});
  notes->SetSelSize(17);
  notes->SetSelFace("DejaVu Serif");
  notes->SetParaAlignment(TAlignment::Centre);
  // Cleared after the formatting, so that the checks below see only what following the selection
  // does to the notes.
  notes->SetModified(false);
  // End drops the selection made by code, so SelectBack makes a new one for the bar to follow.
  QTest::keyClick(notes, Qt::Key_End);
  SelectBack(3);
  EXPECT_TRUE(Down("ToolButtonBold"));
  EXPECT_FALSE(Down("ToolButtonItalic"));
  EXPECT_FALSE(Down("ToolButtonUnderline"));
  EXPECT_TRUE(Down("CenterAlign"));
  EXPECT_FALSE(Down("LeftAlign"));
  EXPECT_FALSE(Down("RightAlign"));
  EXPECT_EQ(SizeBox().text(), "17");
  EXPECT_EQ(Control<QComboBox>("FontName").currentText(), "DejaVu Serif");
  EXPECT_EQ(notes->SelAttributes().Size, 17) << "showing the size does not apply it";
  EXPECT_EQ(notes->Text(), "one two");
  EXPECT_FALSE(notes->Modified());

  // The whole line shows the plain "one"; the bar's new state goes nowhere.
  QTest::keyClick(notes, Qt::Key_Home, Qt::ShiftModifier);
  // The anchor is still at 7, so Shift+Home stretches the selection to 0 to 7, over both formats.
  EXPECT_FALSE(Down("ToolButtonBold"));
  EXPECT_NE(SizeBox().text(), "17");
  // Back on "two" alone: had the bar written its plain state into the text, the 17 and the bold
  // would be gone.
  notes->SetSel(4, 7);
  EXPECT_EQ(notes->SelAttributes().Size, 17);
  EXPECT_TRUE(notes->SelAttributes().Style.Bold);
  EXPECT_FALSE(notes->Modified());
}

TEST_F(TNotesFormatTest, WithNothingSelectedTheBoldButtonSetsTheDefaults) {
  StartOnNotes("ab");
  Click("ToolButtonBold");
  EXPECT_TRUE(notes->DefAttributes().Style.Bold);
  // "ab" was typed before the click, so its bold can come only from the changed default.
  notes->SetSel(0, 2);
  EXPECT_TRUE(notes->SelAttributes().Style.Bold) << "the text of no format of its own shows bold";
  EXPECT_TRUE(notes->Modified());
  EXPECT_EQ(Control<QLabel>("StatusPanel1").text(), "Modified");
}

TEST_F(TNotesFormatTest, WithNothingSelectedCtrlBMakesOnlyTheTextTypedNextBold) {
  StartOnNotes("ab");
  QTest::keyClick(notes, Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(Down("ToolButtonBold"));
  QTest::keyClicks(notes, "cd");
  EXPECT_EQ(notes->Text(), "abcd") << "the key types nothing";
  EXPECT_FALSE(notes->DefAttributes().Style.Bold);
  // 0 to 2 is "ab", typed before the key; 2 to 4 is "cd", typed after it.
  notes->SetSel(0, 2);
  EXPECT_FALSE(notes->SelAttributes().Style.Bold);
  notes->SetSel(2, 4);
  EXPECT_TRUE(notes->SelAttributes().Style.Bold);
}

TEST_F(TNotesFormatTest, EachControlKeyFlipsItsStyleOnTheSelection) {
  const struct {
    Qt::Key Key;
    // A pointer to member lets one loop set and compare a different flag for each key.
    bool TCharStyle::*Bit;
    const char* Button;  // brought into line, or none
  } cases[] = {{Qt::Key_B, &TCharStyle::Bold, "ToolButtonBold"},
               {Qt::Key_I, &TCharStyle::Italic, "ToolButtonItalic"},
               {Qt::Key_T, &TCharStyle::Strikeout, nullptr},
               {Qt::Key_U, &TCharStyle::Underline, "ToolButtonUnderline"}};
  StartOnNotes("word");
  SelectBack(4);
  for (const auto& keyCase : cases) {
    // Each key is pressed twice, on and then off, so the next case starts from plain text again.
    for (bool expected : {true, false}) {
      QTest::keyClick(notes, keyCase.Key, Qt::ControlModifier);
      TCharStyle style = notes->SelAttributes().Style;
      TCharStyle only;
      // Only the flag of this case is set, so the comparison also fails when a key touches a style
      // that is not its own.
      only.*keyCase.Bit = expected;
      EXPECT_EQ(style, only) << keyCase.Key;
      // Strikeout has no button, so all three must stay up. The null test has to come first in the
      // condition, since a string_view must not be made from a null pointer.
      for (const char* button : {"ToolButtonBold", "ToolButtonItalic", "ToolButtonUnderline"})
        EXPECT_EQ(Down(button),
                  keyCase.Button && keyCase.Button == std::string_view(button) && expected)
            << keyCase.Key << " " << button;
    }
  }
  EXPECT_EQ(notes->Text(), "word");
}

TEST_F(TNotesFormatTest, TabMovesOnAndStylesNothing) {
  StartOnNotes("word");
  SelectBack(4);
  QTest::keyClick(notes, Qt::Key_Tab);
  EXPECT_FALSE(notes->hasFocus());
  EXPECT_EQ(notes->SelAttributes().Style, TCharStyle{});
  EXPECT_EQ(notes->Text(), "word");
}

TEST_F(TNotesFormatTest, TypingASizeAppliesEachKeyAndLeavesTheModifiedStateAlone) {
  StartOnNotes("word");
  SelectBack(4);
  // Both states are tried: a size that set the mark would fail the first pass, one that cleared it
  // the second.
  for (bool modified : {false, true}) {
    notes->SetModified(modified);
    TypeSize("1");
    EXPECT_EQ(notes->SelAttributes().Size, 1);
    TypeSize("14");
    EXPECT_EQ(notes->SelAttributes().Size, 14);
    EXPECT_EQ(notes->Modified(), modified);
  }
  EXPECT_TRUE(dialogs->Messages.isEmpty()) << dialogs->Messages.join("|").toStdString();
}

TEST_F(TNotesFormatTest, TheArrowsOfTheSizeBoxStepTheSizeFromZeroToAHundred) {
  StartOnNotes("word");
  SelectBack(4);
  auto key = [this](Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&SizeBox(), key);
  };
  TypeSize("14");
  key(Qt::Key_Up, 1);
  EXPECT_EQ(notes->SelAttributes().Size, 15);
  key(Qt::Key_Down, 2);
  EXPECT_EQ(notes->SelAttributes().Size, 13);
  TypeSize("99");
  // The first press reaches 100 and the other two change nothing.
  key(Qt::Key_Up, 3);
  EXPECT_EQ(SizeBox().text(), "100");
  EXPECT_EQ(notes->SelAttributes().Size, 100);
  // The buttons step as the keys do, and a typed size beyond the arrows'
  // range is taken as it is.
  auto arrows = Control("UpDown1").findChildren<QToolButton*>();
  // Fatal, because both elements are indexed below; the first steps up and the second down.
  ASSERT_EQ(arrows.size(), 2);
  QTest::mouseClick(arrows[0], Qt::LeftButton);
  EXPECT_EQ(SizeBox().text(), "100");
  TypeSize("150");
  EXPECT_EQ(notes->SelAttributes().Size, 150);
  // One step down from 150 gives 99, not 149: the arrows count from the top of their own range,
  // 100.
  QTest::mouseClick(arrows[1], Qt::LeftButton);
  EXPECT_EQ(notes->SelAttributes().Size, 99);
  TypeSize("1");
  // The first press shows 0 and the others stay there, while the text keeps the 1 applied before.
  key(Qt::Key_Down, 3);
  EXPECT_EQ(SizeBox().text(), "0");
  EXPECT_EQ(notes->SelAttributes().Size, 1) << "a size of 0 is not applied";
  EXPECT_TRUE(dialogs->Messages.isEmpty()) << dialogs->Messages.join("|").toStdString();
}

TEST_F(TNotesFormatTest, WithNothingSelectedASizeBecomesTheDefault) {
  StartOnNotes();
  TypeSize("21");
  EXPECT_EQ(notes->DefAttributes().Size, 21);
  // Unlike the bold button with nothing selected, a new default size does not mark the notes as
  // modified.
  EXPECT_FALSE(notes->Modified());
}

TEST_F(TNotesFormatTest, ASizeOfZeroIsIgnoredAndOneThatIsNoNumberIsReported) {
  const struct {
    const char* Text;
    const char* Message;  // or none
  } cases[] = {{"0", nullptr},
               {"", "'' is not a valid integer value"},
               {"twelve", "'twelve' is not a valid integer value"}};
  StartOnNotes("word");
  SelectBack(4);
  int size = notes->SelAttributes().Size;
  for (const auto& sizeCase : cases) {
    dialogs->Messages.clear();
    // setText changes the box in one go, so a case gives one message at most. Typed keys would
    // pass through "t", "tw" and so on.
    SizeBox().setText(sizeCase.Text);
    EXPECT_EQ(notes->SelAttributes().Size, size) << sizeCase.Text;
    EXPECT_EQ(dialogs->Messages, sizeCase.Message ? QStringList{sizeCase.Message} : QStringList{})
        << sizeCase.Text;
  }
}

// Notes of a billion points would neither show nor save.
TEST_F(TNotesFormatTest, ATypedSizeIsTakenAsFarAsAFileKeepsIt) {
  StartOnNotes("word");
  // Two thousand million still fits a 32-bit int, so it is a valid number and is cut to 1638
  // instead of being reported. A size below zero is raised to 1, though 0 itself is ignored.
  const std::pair<const char*, int> cases[] = {{"150", 150}, {"2000000000", 1638}, {"-4", 1}};
  for (auto [text, size] : cases) {
    // From the second pass on the caret is already at the start, where Shift+Left moves no
    // further, so the whole word stays selected.
    SelectBack(4);
    SizeBox().setText(text);
    EXPECT_EQ(notes->SelAttributes().Size, size) << text;
  }
}

TEST_F(TNotesFormatTest, ALetterTypedIntoTheSizeBoxIsKeptAndReported) {
  StartOnNotes("word");
  SelectBack(4);
  TypeSize("1x");
  EXPECT_EQ(SizeBox().text(), "1x");
  // The "1" was applied before the "x" came, and the text that is no number leaves that size in
  // place.
  EXPECT_EQ(notes->SelAttributes().Size, 1);
  EXPECT_EQ(dialogs->Messages, QStringList{"'1x' is not a valid integer value"});
}

TEST_F(TNotesFormatTest, TheStartUpSizeIsTheDefaultOfCleanNotes) {
  // Written before StartOnNotes, since the size is taken from it as the window starts.
  home.Write("tools.ini", "[Application]\r\nFontSize=19\r\n");
  StartOnNotes();
  EXPECT_EQ(SizeBox().text(), "19");
  EXPECT_EQ(notes->DefAttributes().Size, 19);
  EXPECT_FALSE(notes->Modified());
}

TEST_F(TNotesFormatTest, ChoosingAFaceAppliesItWithTheSizeShown) {
  StartOnNotes("word");
  SelectBack(4);
  QString shownSize = SizeBox().text();
  notes->SetSelSize(30);  // not shown: the box keeps the size before
  auto& faces = Control<QComboBox>("FontName");
  // Takes the first face, or the second when the first is already shown, so that the choice is a
  // real change.
  QString face = faces.itemText(faces.itemText(0) == faces.currentText() ? 1 : 0);
  faces.lineEdit()->setFocus();
  faces.lineEdit()->selectAll();
  QTest::keyClicks(faces.lineEdit(), face);
  QTest::keyClick(faces.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(notes->SelAttributes().Face, face);
  // The size comes from the box and replaces the 30 set behind its back.
  EXPECT_EQ(QString::number(notes->SelAttributes().Size), shownSize);
}

// Qt lists the family once per foundry when two ship it.
TEST_F(TNotesFormatTest, AFaceOfTwoFoundriesIsListedAndAppliedByItsFamily) {
  // Made before the window, so that both copies are there when the list of faces is filled.
  TFontCopy twin("Twin");
  StartOnNotes("word");
  SelectBack(4);
  auto& faces = Control<QComboBox>("FontName");
  QStringList monos;
  for (int i = 0; i < faces.count(); ++i)
    if (faces.itemText(i).startsWith("Liberation Mono")) monos << faces.itemText(i);
  EXPECT_EQ(monos, QStringList{"Liberation Mono"});
  int index = faces.findText("Liberation Mono");
  ASSERT_GE(index, 0);
  faces.showPopup();
  QAbstractItemView* list = faces.view();
  // visualRect counts in the viewport's coordinates, so the click goes to the viewport and not to
  // the list.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(index, 0)).center());
  EXPECT_EQ(notes->SelAttributes().Face, "Liberation Mono");
}

TEST_F(TNotesFormatTest, ATypedFaceThatIsNotListedChangesNothing) {
  StartOnNotes("word");
  SelectBack(4);
  TCharAttributes before = notes->SelAttributes();
  auto& faces = Control<QComboBox>("FontName");
  faces.lineEdit()->setFocus();
  faces.lineEdit()->selectAll();
  QTest::keyClicks(faces.lineEdit(), "No Such Face");
  QTest::keyClick(faces.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(notes->SelAttributes().Face, before.Face);
  EXPECT_FALSE(notes->Modified());
}

TEST_F(TNotesFormatTest, TheAlignmentButtonsAlignTheParagraphOneAtATime) {
  // The paragraph starts out left aligned, so with Left as the last case each click makes a
  // change.
  const struct {
    const char* Button;
    TAlignment Alignment;
  } cases[] = {{"RightAlign", TAlignment::Right},
               {"CenterAlign", TAlignment::Centre},
               {"LeftAlign", TAlignment::Left}};
  StartOnNotes("line");
  EXPECT_TRUE(Down("LeftAlign"));
  for (const auto& alignCase : cases) {
    Click(alignCase.Button);
    EXPECT_EQ(notes->ParaAlignment(), alignCase.Alignment) << alignCase.Button;
    for (const char* button : {"LeftAlign", "CenterAlign", "RightAlign"})
      EXPECT_EQ(Down(button), button == std::string_view(alignCase.Button))
          << alignCase.Button << " " << button;
  }
}

TEST_F(TNotesFormatTest, TheBulletsButtonMakesAndUnmakesAList) {
  StartOnNotes("item");
  Click("ToolButtonBullets");
  EXPECT_EQ(notes->ParaNumbering(), TParaNumbering::Bullet);
  // Home only moves the caret, so the button is read after the bar has followed the paragraph
  // again.
  QTest::keyClick(notes, Qt::Key_Home);
  EXPECT_TRUE(Down("ToolButtonBullets"));
  Click("ToolButtonBullets");
  EXPECT_EQ(notes->ParaNumbering(), TParaNumbering::None);
}

// The first line's layout shows where the text starts and how wide it may run.
void ExpectSixPixelMargins(const TSuperRichEdit& edit) {
  QTextLayout* layout = edit.document()->begin().layout();
  // Guards lineAt(0) below. A failure leaves this helper only; the calling test goes on.
  ASSERT_GT(layout->lineCount(), 0);
  EXPECT_EQ(layout->position().x(), 6);
  EXPECT_EQ(layout->position().y(), 0);
  // A line's width is the room it was given, not the length of its text, so a short word will do.
  // Six pixels on each side make 12: a viewport of 400 gives 388.
  EXPECT_EQ(layout->lineAt(0).width(), edit.viewport()->width() - 12);
}

TEST_F(TNotesFormatTest, TheNotesTextKeepsSixPixelsFromBothEdges) {
  TMainForm& form = StartOnNotes();
  // Loaded, not typed, so the notes begin with no step to undo.
  notes->LoadFromStream("margins");
  ExpectSixPixelMargins(*notes);
  form.resize(form.width() + 150, form.height());
  QCoreApplication::processEvents();
  ExpectSixPixelMargins(*notes);
  Control("PanelLeft").setFixedWidth(300);  // as the splitter does it
  QCoreApplication::processEvents();
  ExpectSixPixelMargins(*notes);
  EXPECT_FALSE(notes->Modified());
  EXPECT_FALSE(notes->CanUndo()) << "a margin is no step the user can undo";
  QTest::keyClicks(notes, "x");
  form.ShowPage(kBiblePage);  // the notes change size while hidden
  form.resize(form.width() - 100, form.height());
  QCoreApplication::processEvents();
  form.ShowPage(kNotesPage);
  QCoreApplication::processEvents();
  // One undo must take back the "x". A margin set while the notes were hidden would be undone in
  // its place if it counted as a step.
  notes->undo();
  EXPECT_EQ(notes->Text(), "margins") << "the typing is the step undone";
  EXPECT_FALSE(notes->CanUndo());
  ExpectSixPixelMargins(*notes);
  // The margins must also hold for text typed after the old content is gone.
  notes->clear();
  QTest::keyClicks(notes, "new notes");
  ExpectSixPixelMargins(*notes);
}

}  // namespace
}  // namespace solvane::test
