// Bookmark, Highlight and Note as the reader gives them: from the Bible
// page's pop-up menu on the verse clicked, from the Bible menu's shortcuts
// on the verse the keyboard's cursor marks or the verses selected, and a
// study file that cannot be opened, told once while the program reads on.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

#include "StudyTest.h"
#include "library/ActiveVerse.h"
#include "study/VerseNoteEditor.h"

namespace solvane::test {
namespace {

// Drives the main window as a reader would and then checks what is kept on the verses, the note
// editor or the messages told. PopUpOn and Choose form a pair: the first opens the menu with a
// right click on a verse, the second triggers an entry of it and hides the menu again. A bookmark
// command asks its questions in a modal dialog, so AnswerBookmark has to be called before the
// command that opens it. The handler it installs in dialogs stays in force until another is
// assigned.
class TStudyCommandsTest : public TStudyTest {
 protected:
  // A right click on the words of `verse`, which opens the pop-up menu.
  QMenu& PopUpOn(int verse) {
    QTest::mouseClick(Bible().viewport(), Qt::RightButton, {}, OnWords(verse));
    auto& menu = Control<QMenu>("PopupMenu");
    // An EXPECT, because a function that returns a value cannot use ASSERT, which leaves by a
    // plain return.
    EXPECT_TRUE(menu.isVisible());
    return menu;
  }

  // Finds the entry by its object name. Visibility and state are checked first because trigger()
  // does nothing on a disabled action, and a hidden one could still fire. The menu is hidden by
  // hand, since trigger() does not close it as a click would, and an open pop-up would take the
  // next mouse and key events.
  void Choose(QMenu& menu, const char* item) {
    auto* action = menu.findChild<QAction*>(item);
    ASSERT_TRUE(action) << item;
    EXPECT_TRUE(action->isVisible() && action->isEnabled()) << item;
    action->trigger();
    menu.hide();
  }

  // The bookmark dialog answered with `label` and `folder`.
  void AnswerBookmark(const QString& label, const QString& folder) {
    // Captured by value: the handler runs after this method has returned, when the strings passed
    // in may be gone.
    dialogs->OnModal = [=](QDialog& form) {
      form.findChild<QLineEdit*>("EditBookmarkLabel")->setText(label);
      form.findChild<QLineEdit*>("EditBookmarkFolder")->setText(folder);
    };
  }
};

TEST_F(TStudyCommandsTest, ThePopUpMenusEntriesActOnTheVerseClicked) {
  Open();
  Choose(PopUpOn(4), "pmHighlightPink");
  EXPECT_EQ(Kept(4).Colour, THighlightColour::Pink);
  EXPECT_EQ(Kept(1).Colour, THighlightColour::None) << "not the active verse";
  AnswerBookmark("Evening", "Creation");
  Choose(PopUpOn(5), "pmBookmark");
  EXPECT_TRUE(Kept(5).Bookmarked);
  EXPECT_EQ(dialogs->ModalForms, QStringList{"FormBookmark"});
  // One entry has to match in kind, label, folder and verse together; the |= keeps a match once
  // found, whatever entries follow it.
  bool found = false;
  for (const TStudyEntry& entry : Reopened()->Entries().Entries)
    found |= entry.Kind == TStudyKind::Bookmark && entry.Label == "Evening" &&
             entry.Folder == "Creation" && entry.Verse == TVerseKey{1, 1, 5};
  EXPECT_TRUE(found);
  Choose(PopUpOn(2), "pmNote");
  EXPECT_TRUE(Study().NoteEditor->isVisible());
  EXPECT_EQ(Study().NoteEditor->Verse(), (TVerseKey{1, 1, 2}));
}

// The bookmark dialog is made by the first bookmark, in the language of the
// moment, and the same dialog serves the next, following later switches.
TEST_F(TStudyCommandsTest, TheBookmarkDialogIsMadeByTheFirstBookmarkAndKept) {
  TMainForm& form = Open();
  EXPECT_EQ(form.findChild<QDialog*>("FormBookmark"), nullptr);
  form.miRussianClick();
  QString title;
  QDialog* first = nullptr;
  // The title is read while the dialog is up, in the language of that moment. The handler refers
  // to locals of this test, and AnswerBookmark replaces it below before the second bookmark.
  dialogs->OnModal = [&](QDialog& dialog) {
    title = dialog.windowTitle();
    first = &dialog;
  };
  Choose(PopUpOn(5), "pmBookmark");
  ASSERT_EQ(form.findChild<QDialog*>("FormBookmark"), first);
  EXPECT_EQ(first->parent(), &form);
  EXPECT_EQ(title, "Закладка");
  form.miEnglishClick();
  EXPECT_EQ(first->windowTitle(), "Bookmark");
  AnswerBookmark("Evening", "Creation");
  Choose(PopUpOn(4), "pmBookmark");
  EXPECT_EQ(form.findChildren<QDialog*>("FormBookmark").size(), 1);
  EXPECT_TRUE(Kept(4).Bookmarked);
  EXPECT_EQ(dialogs->ModalForms, (QStringList{"FormBookmark", "FormBookmark"}));
}

TEST_F(TStudyCommandsTest, ThePopUpOfAnotherPageOffersNoStudyEntries) {
  Open();
  // Opened on the Bible page first, so the menu has already served a verse before the notes page
  // asks for it.
  PopUpOn(3).hide();
  auto& notes = Control<TSuperRichEdit>("RichEditNotes");
  Windows.MainForm->ShowPage(kNotesPage);
  QTest::mouseClick(notes.viewport(), Qt::RightButton, {}, QPoint(10, 10));
  auto& menu = Control<QMenu>("PopupMenu");
  ASSERT_TRUE(menu.isVisible());
  EXPECT_FALSE(menu.findChild<QAction*>("pmBookmark")->isVisible());
  menu.hide();
}

TEST_F(TStudyCommandsTest, TheShortcutsActOnTheVerseTheCursorMarksAndTheVersesSelected) {
  Open();
  CursorTo(3);
  QTest::keyClick(&Bible(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(Kept(3).Colour, THighlightColour::Green);
  // Two steps with Shift stretch the selection from verse 3 to verse 5, so one key colours three
  // verses and violet replaces the green just given to verse 3.
  QTest::keyClick(&Bible(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&Bible(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&Bible(), Qt::Key_6, Qt::ControlModifier);
  for (int verse : {3, 4, 5}) EXPECT_EQ(Kept(verse).Colour, THighlightColour::Violet) << verse;
  EXPECT_EQ(Kept(6).Colour, THighlightColour::None);
  AnswerBookmark("Marked", "");
  // Without Shift the selection is dropped and the cursor goes up from verse 5 to verse 4, which
  // the bookmark and the note must then take.
  QTest::keyClick(&Bible(), Qt::Key_Up);
  QTest::keyClick(&Bible(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(Kept(4).Bookmarked);
  QTest::keyClick(&Bible(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(Study().NoteEditor->Verse(), (TVerseKey{1, 1, 4}));
  EXPECT_TRUE(Study().NoteEditor->Edit().hasFocus()) << "the note is reached from the page";
}

TEST_F(TStudyCommandsTest, TheMenuKeyOpensThePopUpOnTheVerseTheCursorMarks) {
  Open();
  CursorTo(5);
  QTest::keyClick(&Bible(), Qt::Key_Menu);
  auto& menu = Control<QMenu>("PopupMenu");
  ASSERT_TRUE(menu.isVisible());
  QTextCursor verse(Bible().document());
  verse.setPosition(Paragraph(5).position());
  QRect line = Bible().cursorRect(verse);
  // A pop-up's position is in screen coordinates, while cursorRect answers in those of the
  // viewport, so one is mapped before the two are compared.
  QPoint corner = Bible().viewport()->mapFromGlobal(menu.pos());
  EXPECT_NEAR(corner.y(), line.bottom(), 2) << "the menu opens below the verse";
  Choose(menu, "pmHighlightOrange");
  EXPECT_EQ(Kept(5).Colour, THighlightColour::Orange);
}

TEST_F(TStudyCommandsTest, NoTwoCommandsOfTheWindowShareAShortcut) {
  Open();
  QSet<QString> seen;
  for (QAction* action : Windows.MainForm->findChildren<QAction*>()) {
    QString keys = action->shortcut().toString();
    if (keys.isEmpty() || action->objectName().isEmpty()) continue;
    EXPECT_FALSE(seen.contains(keys)) << keys.toStdString();
    seen.insert(keys);
  }
  // Proves that the loop above met the study commands' keys; with an empty set it would have
  // passed without comparing anything.
  for (const char* keys : {"Ctrl+D", "Ctrl+M", "Ctrl+1", "Ctrl+6"})
    EXPECT_TRUE(seen.contains(keys)) << keys;
}

TEST_F(TStudyCommandsTest, AStudyFileThatIsNoDatabaseIsToldOnceAndTheProgramReadsOn) {
  // Written before Open, so the window finds it at its start. A run of x lacks the header every
  // SQLite database begins with.
  home.Write("study.sqlite", std::string(4096, 'x'));
  Open();
  ASSERT_EQ(dialogs->Messages.size(), 1) << dialogs->Messages.join("|").toStdString();
  EXPECT_TRUE(dialogs->Messages[0].startsWith("Bookmarks, highlights and notes are not available"));
  EXPECT_TRUE(Bible().toPlainText().contains("The words of verse 6"));
  for (const char* command : {"BookmarkCmd", "NoteCmd", "HighlightYellowCmd"})
    EXPECT_FALSE(Control<QAction>(command).isEnabled()) << command;
  // A cursor move, a highlight key and a new rendering of the chapter each give the program a
  // fresh occasion to complain.
  QTest::keyClick(&Bible(), Qt::Key_Down);
  QTest::keyClick(&Bible(), Qt::Key_1, Qt::ControlModifier);
  Windows.MainForm->RenderChapter();
  EXPECT_EQ(dialogs->Messages.size(), 1) << "told once only";
  EXPECT_EQ(home.Read("study.sqlite"), std::string(4096, 'x')) << "the file is left as it was";
}

}  // namespace
}  // namespace solvane::test
