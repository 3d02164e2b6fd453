// The note panel beside the Bible page: what is typed is kept after a short
// pause, at once when the panel closes, another verse is opened or the
// window closes; the styles of the Notes page; the keyboard goes in and
// out; a store that fails shows why and keeps the text to keep it later.

#include <sqlite3.h>

#include <QAction>
#include <QToolButton>

#include "StudyTest.h"
#include "library/ActiveVerse.h"
#include "platform/RichEditBase.h"
#include "study/StudyMarks.h"
#include "study/VerseNoteEditor.h"

namespace solvane::test {
namespace {

class TVerseNoteEditorTest : public TStudyTest {
 protected:
  TVerseNoteEditor& NoteOn(int verse) {
    CursorTo(verse);
    QTest::keyClick(&Bible(), Qt::Key_M, Qt::ControlModifier);
    TVerseNoteEditor& editor = *Study().NoteEditor;
    EXPECT_TRUE(editor.isVisible());
    return editor;
  }

  void Type(TVerseNoteEditor& editor, const char* text) { QTest::keyClicks(&editor.Edit(), text); }
};

TEST_F(TVerseNoteEditorTest, ANoteIsKeptAfterAPauseInTyping) {
  Open();
  TVerseNoteEditor& editor = NoteOn(2);
  Type(editor, "Waters above");
  EXPECT_FALSE(Kept(2).Noted) << "not while typing";
  QTest::qWait(TVerseNoteEditor::kKeepPauseMs + 300);
  TVerseStudy kept = Kept(2);
  EXPECT_TRUE(kept.Noted);
  EXPECT_EQ(kept.NoteFirstLine, "Waters above");
  auto note = Reopened()->Note({1, 1, 2});
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Rtf.rfind("{\\rtf1", 0), 0u) << "the program's RTF";
  EXPECT_FALSE(Study().Marks->MarkerBox(2).isEmpty()) << "the page shows the marker";
}

TEST_F(TVerseNoteEditorTest,
       ANoteIsKeptAtOnceWhenThePanelClosesAnotherVerseOpensOrTheWindowCloses) {
  Open();
  TVerseNoteEditor& editor = NoteOn(2);
  Type(editor, "Closed");
  editor.close();
  EXPECT_EQ(Kept(2).NoteFirstLine, "Closed");
  QTest::keyClick(&Bible(), Qt::Key_M, Qt::ControlModifier);
  Type(editor, " again");
  QTest::keyClick(&Bible(), Qt::Key_Down);
  QTest::keyClick(&Bible(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(Kept(2).NoteFirstLine, "Closed again") << "another verse opened";
  EXPECT_EQ(editor.Verse(), (TVerseKey{1, 1, 3}));
  Type(editor, "Last words");
  Windows.MainForm->close();
  EXPECT_EQ(Kept(3).NoteFirstLine, "Last words");
}

TEST_F(TVerseNoteEditorTest, TheStylesOfTheNotesPageAreKeptInTheNote) {
  Open();
  TVerseNoteEditor& editor = NoteOn(1);
  editor.findChild<QToolButton*>("NoteBold")->click();
  Type(editor, "Strong");
  editor.findChild<QToolButton*>("NoteBullets")->click();
  editor.close();
  auto note = Reopened()->Note({1, 1, 1});
  ASSERT_TRUE(note);
  EXPECT_NE(note->Rtf.find("\\b"), std::string::npos) << note->Rtf;
  EXPECT_NE(note->Rtf.find("\\pn"), std::string::npos) << note->Rtf;
  EXPECT_EQ(note->Plain, "Strong");
}

TEST_F(TVerseNoteEditorTest, EscapeLeavesTheNoteForThePageAndCtrlMComesBack) {
  Open();
  TVerseNoteEditor& editor = NoteOn(2);
  ASSERT_TRUE(editor.Edit().hasFocus());
  QTest::keyClick(&editor.Edit(), Qt::Key_Escape);
  EXPECT_TRUE(Bible().hasFocus());
  EXPECT_TRUE(editor.isVisible());
  QTest::keyClick(&Bible(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(editor.Edit().hasFocus());
}

TEST_F(TVerseNoteEditorTest, EmptyingANoteRemovesIt) {
  Open();
  TVerseNoteEditor& editor = NoteOn(2);
  Type(editor, "Gone soon");
  editor.close();
  ASSERT_TRUE(Kept(2).Noted);
  QTest::keyClick(&Bible(), Qt::Key_M, Qt::ControlModifier);
  editor.Edit().selectAll();
  QTest::keyClick(&editor.Edit(), Qt::Key_Delete);
  editor.close();
  EXPECT_FALSE(Kept(2).Noted);
}

// Another program holds the study file for longer than the store waits: the
// keep fails with the store's words, and the text stays to be kept later.
TEST_F(TVerseNoteEditorTest, ANoteTheStoreCannotKeepIsShownWhyAndKeptWhenItCan) {
  Open();
  TVerseNoteEditor& editor = NoteOn(3);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Type(editor, "Held back");
  EXPECT_FALSE(editor.KeepNow());
  ASSERT_EQ(dialogs->Messages.size(), 1);
  EXPECT_TRUE(dialogs->Messages[0].contains("another instance"))
      << dialogs->Messages[0].toStdString();
  EXPECT_EQ(editor.Edit().toPlainText(), "Held back");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  editor.close();
  EXPECT_EQ(Kept(3).NoteFirstLine, "Held back");
}

}  // namespace
}  // namespace solvane::test
