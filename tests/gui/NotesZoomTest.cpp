// Ctrl with the wheel over the notes shows them larger or smaller, while
// every size read from them or written into them stays the user's own.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <string>

#include "WindowTest.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

constexpr const char* kNote = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs30 My note.\\par}";

class TNotesZoomTest : public TWindowTest {
 protected:
  // The notes hold kNote (15 points), with the caret at the end of its text.
  void StartOnNotes() {
    TMainForm& form = Start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ShowPage(kNotesPage);
    notes = &Control<TSuperRichEdit>("RichEditNotes");
    notes->LoadFromStream(kNote);
    notes->setFocus();
    notes->SetSel(8, 8);
  }

  void TurnWheel(int notches, Qt::KeyboardModifiers keys = Qt::ControlModifier) {
    QWidget& view = *notes->viewport();
    QPointF centre = QPointF(view.rect().center());
    QWheelEvent wheel(centre, view.mapToGlobal(centre), {}, {0, notches * 120}, Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
  }

  // How tall the first line is shown, in pixels.
  double ShownLineHeight() {
    QTextBlock first = notes->document()->firstBlock();
    notes->document()->documentLayout()->blockBoundingRect(first);
    return first.layout()->lineAt(0).height();
  }

  QString SizeBoxText() { return Control<QLineEdit>("FontSize").text(); }
  QString Message() { return Control<QStatusBar>("StatusBar").currentMessage(); }

  TSuperRichEdit* notes = nullptr;
};

TEST_F(TNotesZoomTest, CtrlAndTheWheelEnlargeTheViewOnlyInTheReadingSteps) {
  StartOnNotes();
  std::string saved = notes->SaveToStream();
  double height = ShownLineHeight();
  ASSERT_EQ(SizeBoxText(), "15");
  TurnWheel(2);
  EXPECT_EQ(notes->ViewScale(), 1.25);
  EXPECT_EQ(Message(), "Notes zoom 125%");
  EXPECT_NEAR(ShownLineHeight() / height, 1.25, 0.08);
  EXPECT_EQ(notes->SaveToStream(), saved);
  EXPECT_EQ(SizeBoxText(), "15");
  EXPECT_EQ(notes->SelAttributes().Size, 15);
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Zoom(), 1) << "the reading pages stay";
  TurnWheel(-3);
  EXPECT_EQ(notes->ViewScale(), 0.9);
  TurnWheel(1);
  EXPECT_EQ(notes->ViewScale(), 1);
  EXPECT_EQ(ShownLineHeight(), height);
  for (int notches : {20, -20}) {
    TurnWheel(notches);
    EXPECT_EQ(notes->ViewScale(), notches > 0 ? 4 : 0.5);
  }
}

TEST_F(TNotesZoomTest, TheWheelWithoutCtrlAndTheZoomKeysLeaveTheNotesView) {
  StartOnNotes();
  TurnWheel(2, Qt::NoModifier);
  EXPECT_EQ(notes->ViewScale(), 1);
  QTest::keyClick(notes, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(notes->ViewScale(), 1);
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").Zoom(), 1.1);
}

// What is typed, and a size given in the box, go into the notes as the box
// shows them, not at the size they are seen at.
TEST_F(TNotesZoomTest, TypingAndSizingWhileZoomedWriteTheSizesTheBoxShows) {
  StartOnNotes();
  TurnWheel(4);
  ASSERT_EQ(notes->ViewScale(), 1.75);
  QTest::keyClicks(notes, " More");
  EXPECT_EQ(SizeBoxText(), "15");
  EXPECT_EQ(notes->SelAttributes().Size, 15);
  notes->SetSel(0, 2);
  EXPECT_EQ(SizeBoxText(), "15");
  auto& box = Control<QLineEdit>("FontSize");
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, "20");
  EXPECT_EQ(notes->SelAttributes().Size, 20);
  std::string saved = notes->SaveToStream();
  EXPECT_NE(saved.find("\\fs40 My"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\\fs30  note. More"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("\\fs35"), std::string::npos) << saved;
  TurnWheel(-4);
  EXPECT_EQ(notes->SaveToStream(), saved);
}

}  // namespace
}  // namespace solvane::test
