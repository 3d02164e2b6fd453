// The notes document and its file commands, driven by real keys and by the
// window's own actions, with scripted answers, file choices and a printer
// that writes PDF. Notes the user asked to keep are never lost.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "richtext/RtfReader.h"
#include "support/Child.h"
#include "support/LibreOffice.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Exercises New, Open, Save, Save As, Print, dropped files, closing and the command line on the
// notes. A test puts files in `home` and queues in `dialogs` the answers and file names the window
// will ask for, then acts through Type, Press or Drop. It judges the result by the messages shown,
// the status bar, the modified flag and what is on disk. The queues must be filled before the step
// that asks, and a test that loops has to reset what the round before left. One test hands the
// notes to LibreOffice itself and is skipped where that is not installed.
class NotesFileTest : public TWindowTest {
 protected:
  // Looked up anew at each call, so it stays right in tests that destroy the window and start
  // another.
  TSuperRichEdit& Notes() { return Control<TSuperRichEdit>("RichEditNotes"); }
  int Page() { return Control<QTabWidget>("PageControl").currentIndex(); }
  // Counts the status bar's labels in the order findChildren gives them: 1 shows "Modified" or
  // nothing, 3 the name of the notes file after a blank.
  QString Panel(int index) {
    return Windows.MainForm->statusBar()->findChildren<QLabel*>().at(index)->text();
  }

  // Typed on the Notes page, as the user types.
  void Type(const QString& text) {
    Control<QTabWidget>("PageControl").setCurrentIndex(kNotesPage);
    QTest::keyClicks(&Notes(), text);
  }
  // The key goes to the main window and not to the notes, so a shortcut is tried whichever page is
  // showing.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(Windows.MainForm, key, modifiers);
  }

  // Plays a drag from another program by sending the two events directly. sendEvent returns only
  // when the event is handled, so the data on the stack outlives both. A drag that is not accepted
  // ends this helper, but not the test that called it.
  void Drop(const QStringList& files, QWidget& target) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QPoint centre = target.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &drop);
  }

  // The path is simply appended, so it takes no leading slash, and an empty one names the home
  // folder itself.
  QString Path(const std::string& relative) {
    return QString::fromStdString(home.Path() + relative);
  }
  std::string NotesText() { return Notes().Text().toStdString(); }
  // Reads the saved file through the RTF reader, so a test need not know how the writer lays out
  // its bytes. A file with no paragraph or no run gives an empty text.
  std::u16string FirstRunText(const std::string& file) {
    std::vector<TParagraph> paragraphs = ReadRtf(home.Read(file)).ParagraphValues();
    return paragraphs.empty() || paragraphs[0].Runs.empty() ? u"" : paragraphs[0].Runs[0].Text;
  }
};

// --- the actions ----------------------------------------------------------

TEST_F(NotesFileTest, TheFileActionsCarryTheirCaptionsHintsShortcutsAndImages) {
  Start();
  const struct {
    const char* Action;
    const char* Caption;
    const char* Hint;
    QKeySequence Shortcut;
    const char* Button;  // nullptr: no tool button, no image
    const char* Item;
  } cases[] = {
      {"FileNewCmd", "&New", "Create a new file", Qt::CTRL | Qt::Key_N, "ToolButtonNew",
       "miNoteNew"},
      {"FileOpenCmd", "&Open...", "Open an existing file", Qt::CTRL | Qt::Key_O, "ToolButtonOpen",
       "miNoteOpen"},
      {"FileSaveCmd", "&Save", "Save current file", Qt::CTRL | Qt::Key_S, "ToolButtonSave",
       "miNoteSave"},
      {"FileSaveAsCmd",
       "Save &As...",
       "Save current file under a new name",
       {},
       nullptr,
       "miNoteSaveAs"},
      {"FilePrintCmd", "&Print", "Print current file", Qt::CTRL | Qt::Key_P, "ToolButtonPrint",
       "miPrint"},
      {"FileExitCmd", "E&xit", "Exit this application", Qt::ALT | Qt::Key_X, nullptr, "miExit"},
  };
  // The tool bar holds actions, so the widget shown for each has to be asked for by its action.
  QList<QAction*> bar = Control<QToolBar>("StandardToolBar").actions();
  // Moves on only for rows that have a button: New, Open, Save and Print take places 0 to 3, and
  // Save As and Exit take none.
  int button = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Action);
    auto& action = Control<QAction>(c.Action);
    EXPECT_EQ(action.text(), c.Caption);
    EXPECT_EQ(action.statusTip(), c.Hint);
    EXPECT_EQ(action.shortcut(), c.Shortcut);
    // An icon is expected exactly where there is a tool button.
    EXPECT_EQ(action.icon().isNull(), c.Button == nullptr);
    // Only the lookup is tested: the menu item must exist under its own name, beside the command's
    // action.
    EXPECT_NO_THROW(Control<QAction>(c.Item));
    if (!c.Button) continue;
    // The four buttons lead the tool bar, in the order of the table.
    auto* widget = Control<QToolBar>("StandardToolBar").widgetForAction(bar.at(button++));
    EXPECT_EQ(widget, &Control<QToolButton>(c.Button));
  }
}

// --- the question before unsaved notes are replaced -----------------------

struct TReplacing {
  const char* Name;
  std::function<void()> Run;  // the operation that replaces the notes
  const char* TextAfter;      // of the notes when it goes on; nullptr: the window closes
};

TEST_F(NotesFileTest, EveryOperationThatReplacesModifiedNotesAsksAndHonoursTheAnswer) {
  // Plain text under an .rtf name; it is expected to open as the text it holds.
  home.Write("other.rtf", "other text");
  // The functions look up the window only when they run, so one table serves every round although
  // each has a new window.
  const TReplacing operations[] = {
      {"New", [this] { Press(Qt::Key_N); }, ""},
      {"Open",
       [this] {
         // Added behind what is queued already: after a Yes, Save As takes the first name and Open
         // the second. Putting it first would save the notes over other.rtf.
         dialogs->Files.push_back(Path("other.rtf"));
         Press(Qt::Key_O);
       },
       "other text"},
      {"Drop", [this] { Drop({Path("other.rtf")}, *Notes().viewport()); }, "other text"},
      {"Close", [] { Windows.MainForm->close(); }, nullptr},
  };
  const struct {
    TAnswer Answer;
    const char* SaveAs;  // the file chosen in Save As; "" cancels it
    bool GoesOn;
    bool Saved;
  } answers[] = {
      {TAnswer::Cancel, "", false, false},
      {TAnswer::No, "", true, false},
      {TAnswer::Yes, "", false, false},  // a cancelled Save As keeps the notes
      {TAnswer::Yes, "kept", true, true},
  };
  // Four operations by four answers make sixteen rounds, each with a window of its own.
  for (const TReplacing& operation : operations) {
    for (const auto& answer : answers) {
      SCOPED_TRACE(std::string(operation.Name) + " answered " +
                   std::to_string(static_cast<int>(answer.Answer)) + " then " + answer.SaveAs);
      // Each operation saves under its own name, such as "Newkept", so a file left by an earlier
      // round can neither bring up the overwrite question nor pass for this round's save.
      std::string kept = operation.Name + std::string(answer.SaveAs);
      StartShown();
      Control<QTabWidget>("PageControl").setCurrentIndex(kBiblePage);
      Type("mine");
      // Type has brought the Notes page forward; going back to the Bible page lets the check of
      // Page() below show that the question itself brings the notes into view.
      Control<QTabWidget>("PageControl").setCurrentIndex(kBiblePage);
      dialogs->Answers = {answer.Answer};
      dialogs->Files.clear();
      // Only a Yes leads to Save As, and an empty name cancels that dialog. After a No, a name
      // queued here would go to Open instead.
      if (answer.Answer == TAnswer::Yes)
        dialogs->Files.push_back(answer.SaveAs[0] ? Path(kept) : QString());
      dialogs->Messages.clear();
      operation.Run();
      // value(0) gives an empty string when nothing was asked, so a missing question fails here
      // without reading past the list.
      ASSERT_EQ(dialogs->Messages.value(0), "Save changes to Untitled?");
      EXPECT_EQ(Page(), kNotesPage);
      bool open = Windows.MainForm->isVisible();
      if (operation.TextAfter) {
        EXPECT_EQ(NotesText(), answer.GoesOn ? operation.TextAfter : "mine");
      } else {
        // Closing leaves no text to look at, so what counts is whether the window is still there.
        EXPECT_EQ(open, !answer.GoesOn);
      }
      // Without a chosen name this looks for "New.rtf" and the like, which must not appear.
      EXPECT_EQ(home.Exists(kept + ".rtf"), answer.Saved);
      if (answer.Saved) {
        EXPECT_EQ(FirstRunText(kept + ".rtf"), u"mine");
      }
      DestroyWindows();
      LibraryRelease();
    }
  }
}

TEST_F(NotesFileTest, NotesThatAreNotModifiedAreReplacedWithoutAQuestion) {
  home.Write("a.rtf", "first");
  home.Write("b.rtf", "second");
  home.Write("c.rtf", "third");
  StartShown();
  // Starting from the Bible page lets the later check show that a drop turns to the notes, even
  // when it lands on the Bible text.
  Control<QTabWidget>("PageControl").setCurrentIndex(kBiblePage);
  // Of three files dropped, the first is opened.
  Drop({Path("a.rtf"), Path("b.rtf"), Path("c.rtf")},
       *Control<TSuperRichEdit>("RichEditBible").viewport());
  EXPECT_EQ(NotesText(), "first");
  EXPECT_EQ(Page(), kNotesPage);
  // The main window itself takes files too, not only the two texts.
  Drop({Path("b.rtf")}, *Windows.MainForm);
  EXPECT_EQ(NotesText(), "second");
  Press(Qt::Key_N);
  EXPECT_EQ(NotesText(), "");
  EXPECT_TRUE(dialogs->Messages.isEmpty());
  EXPECT_EQ(Panel(1), "");
}

// --- Save and Save As ------------------------------------------------------

TEST_F(NotesFileTest, SaveOfNotesThatAreNotModifiedDoesNothing) {
  // A name is queued although no dialog should open. That it is still queued at the end shows that
  // neither Save asked for one.
  StartShown();
  dialogs->Files = {Path("never")};
  Press(Qt::Key_S);
  Type("x");
  // The text has changed but the flag is cleared, so this shows that Save goes by the flag and
  // does not compare texts.
  Notes().SetModified(false);
  Press(Qt::Key_S);
  EXPECT_EQ(dialogs->Files.size(), 1u);
  EXPECT_TRUE(dialogs->Messages.isEmpty());
  EXPECT_FALSE(home.Exists("never.rtf"));
}

TEST_F(NotesFileTest, SaveOnTheBiblePageBringsTheNotesForwardAndSavesThemWhereChosen) {
  StartShown();
  Type("my notes");
  EXPECT_EQ(Panel(1), "Modified");
  Control<QTabWidget>("PageControl").setCurrentIndex(kBiblePage);
  dialogs->Files = {Path("notes")};
  // The notes have no file yet, so Save goes on as Save As and takes the queued name.
  Press(Qt::Key_S);
  EXPECT_EQ(Page(), kNotesPage);
  EXPECT_EQ(FirstRunText("notes.rtf"), u"my notes");
  EXPECT_EQ(Panel(1), "");
  // The status bar shows the name as written, with the added extension and without the folder.
  EXPECT_EQ(Panel(3), " notes.rtf");
  // Bound to the file now: Save writes it again without a dialog.
  Type("!");
  Press(Qt::Key_S);
  EXPECT_EQ(FirstRunText("notes.rtf"), u"my notes!");
  EXPECT_TRUE(dialogs->Files.empty());
}

TEST_F(NotesFileTest, SaveAsAddsTheExtensionOnlyToANameWithoutIt) {
  // A folder whose name contains ".rtf" must not count as the extension of the file inside it.
  home.MakeFolder("x.rtfs");
  const struct {
    const char* Chosen;
    const char* Written;
  } cases[] = {
      {"notes", "notes.rtf"},
      {"NOTES.RTF", "NOTES.RTF"},
      {"Mixed.Rtf", "Mixed.Rtf"},
      {"x.rtfs/notes", "x.rtfs/notes.rtf"},
      {"notes.rtf.txt", "notes.rtf.txt.rtf"},
  };
  StartShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Chosen);
    // Typing sets the modified flag again; without it the check that the save cleared the flag
    // would prove nothing after the first round.
    Type("x");
    dialogs->Files = {Path(c.Chosen)};
    Control<QAction>("FileSaveAsCmd").trigger();
    EXPECT_TRUE(home.Exists(c.Written));
    EXPECT_FALSE(Notes().Modified());
  }
  // An extension in capitals counts as one, so no second is added.
  EXPECT_FALSE(home.Exists("NOTES.RTF.rtf"));
}

TEST_F(NotesFileTest, OverwritingAnExistingFileNeedsAYes) {
  std::string old = home.Write("old.rtf", "old content");
  StartShown();
  // Yes comes last because it replaces the file; the two refusals need the old content to compare
  // with.
  for (TAnswer answer : {TAnswer::No, TAnswer::Cancel, TAnswer::Yes}) {
    Type("new");
    dialogs->Files = {Path("old.rtf")};
    dialogs->Answers = {answer};
    dialogs->Messages.clear();
    Control<QAction>("FileSaveAsCmd").trigger();
    EXPECT_EQ(dialogs->Messages, QStringList{"OK to overwrite " + Path("old.rtf")});
    bool saved = answer == TAnswer::Yes;
    // One line for both outcomes: the old content must remain after No and Cancel, and must be
    // gone after Yes.
    EXPECT_EQ(home.Read("old.rtf") == "old content", !saved);
    EXPECT_EQ(Notes().Modified(), !saved);
  }
}

TEST_F(NotesFileTest, AFailedSaveAsReportsItAndKeepsTheNotesModifiedAndUntitled) {
  // A regular file used as a folder makes "plain/notes" impossible to create. Like the missing
  // folder, this fails for root too, so no change of user is needed.
  home.Write("plain", "a regular file");
  StartShown();
  Type("mine");
  for (const char* target : {"missing/notes", "plain/notes"}) {
    SCOPED_TRACE(target);
    dialogs->Files = {Path(target)};
    dialogs->Messages.clear();
    // After each failure the notes are still untitled, so Save has to ask for a name again in the
    // next round.
    Press(Qt::Key_S);
    EXPECT_EQ(dialogs->Messages, QStringList{"Failed to Save Stream"});
    EXPECT_TRUE(Notes().Modified());
    EXPECT_EQ(Panel(1), "Modified");
  }
  // Closing asks again, names the notes still untitled, and a failing save
  // keeps the window open, saying why.
  dialogs->Answers = {TAnswer::Yes};
  dialogs->Files = {Path("missing/notes")};
  dialogs->Messages.clear();
  Windows.MainForm->close();
  // The order matters: first the question, which must not use the name that failed, then the
  // reason the window stays.
  EXPECT_EQ(dialogs->Messages, (QStringList{"Save changes to Untitled?", "Failed to Save Stream"}));
  EXPECT_TRUE(Windows.MainForm->isVisible());
}

// A save over the notes file that fails, in a child: as a user that may
// not write the file, or may write it but not in its folder (root may write
// anywhere), or with room for only a few bytes, where writing the file in
// place would already have cut it. The file keeps its old content, the
// notes stay modified; a file the user may not write is named, with why.
TEST_F(NotesFileTest, AFailedSaveLeavesTheOldFileAndTheModifiedFlag) {
  // The same path is used by the failure functions, which run in the child, and by the expected
  // message.
  std::string path = home.Path() + "locked/notes.rtf";
  const struct {
    const char* Name;
    std::function<bool()> Fail;  // true when the child is set to fail
    std::string Message;
  } failures[] = {
      {"file not writable", [&] { return chmod(path.c_str(), 0644) == 0 && setuid(kNobody) == 0; },
       "Unable to write to " + path + ": Permission denied"},
      {"folder not writable",
       [&] { return chmod(path.c_str(), 0666) == 0 && setuid(kNobody) == 0; },
       "Failed to Save Stream"},
      {"file size limit",
       [] {
         // By default this signal ends the process when a file would pass the limit; ignored, the
         // write fails with an error that the save can report.
         signal(SIGXFSZ, SIG_IGN);
         // Twenty bytes, fewer than the text typed below, so writing cannot finish.
         rlimit limit{20, 20};
         return setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       "Failed to Save Stream"},
  };
  home.MakeFolder("locked");
  home.Write("locked/notes.rtf", "old content");
  // Lets the other user pass through the home folder to the file, so that what stops the save is
  // the file or its folder and not the way there.
  chmod(home.Path().c_str(), 0755);
  // The notes are opened and changed once, with the parent's rights, and every child starts from a
  // copy of that state.
  StartShown();
  dialogs->Files = {Path("locked/notes.rtf")};
  Press(Qt::Key_O);
  Type("new notes, longer than the old ");
  // The modes set by a child stay on disk, since only memory is separate; each row that depends on
  // the mode therefore sets it itself.
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.Name);
    // A child is needed because a process that gave up root cannot take it back, and because the
    // size limit would hold for the tests after this one. The string it returns is all the parent
    // learns of its window.
    TChildResult result = RunInChild([&] {
      if (!failure.Fail()) return std::string("could not set the child to fail");
      Press(Qt::Key_S);
      return dialogs->Messages.join("|").toStdString() + (Notes().Modified() ? " modified" : "");
    });
    ASSERT_TRUE(result.Exited);
    EXPECT_EQ(result.Output, failure.Message + " modified");
    EXPECT_EQ(home.Read("locked/notes.rtf"), "old content");
    // Nothing else may lie in the folder, so a save that works through a second file must clean it
    // up when it fails.
    EXPECT_EQ(home.Entries("locked"), std::set<std::string>{"notes.rtf"});
  }
}

// A read-only file is kept, as the desktop's editors keep it, also from
// root: Save and Save As leave it whole, say why, and the notes stay
// modified.
TEST_F(NotesFileTest, ASaveOverAReadOnlyFileIsRefused) {
  std::string path = home.Write("kept.rtf", "{\\rtf1 kept\\par}");
  // Readable by all and writable by none, not even the owner.
  chmod(path.c_str(), 0444);
  StartShown();
  dialogs->Files = {Path("kept.rtf")};
  Press(Qt::Key_O);
  Type("changed ");
  const QString refused = "Unable to write to " + Path("kept.rtf") + ": Permission denied";
  dialogs->Messages.clear();
  Press(Qt::Key_S);
  EXPECT_EQ(dialogs->Messages, QStringList{refused});
  // Choosing the same file in Save As must not be a way round the refusal, even after a Yes to
  // overwriting.
  dialogs->Files = {Path("kept.rtf")};
  dialogs->Answers = {TAnswer::Yes};
  dialogs->Messages.clear();
  Control<QAction>("FileSaveAsCmd").trigger();
  // The question about overwriting comes before the attempt to write, so both messages appear, in
  // this order.
  EXPECT_EQ(dialogs->Messages, (QStringList{"OK to overwrite " + Path("kept.rtf"), refused}));
  EXPECT_TRUE(Notes().Modified());
  EXPECT_EQ(Panel(1), "Modified");
  EXPECT_EQ(home.Read("kept.rtf"), "{\\rtf1 kept\\par}");
  // The whole home folder is listed to show that neither attempt left a file of its own behind.
  std::set<std::string> entries = home.Entries();
  // The study store the window opened at start is not the notes' business.
  std::erase_if(entries,
                [](const std::string& entry) { return entry.starts_with("study.sqlite"); });
  EXPECT_EQ(entries, (std::set<std::string>{"Bibles", "Titles", "kept.rtf"}));
}

// --- Open, the command line, Print -----------------------------------------

TEST_F(NotesFileTest, OpenShowsTheFileOnTheNotesPageAndNamesItInTheStatusBar) {
  home.MakeFolder("docs");
  home.Write("docs/Sermon.rtf", "{\\rtf1 Grace {\\b alone}\\par}");
  StartShown();
  // Leaves the Notes page so that Open has to bring it back.
  Control<QTabWidget>("PageControl").setCurrentIndex(kBiblePage);
  dialogs->Files = {Path("docs/Sermon.rtf")};
  Press(Qt::Key_O);
  EXPECT_EQ(Page(), kNotesPage);
  EXPECT_EQ(NotesText(), "Grace alone");
  EXPECT_EQ(Panel(3), " Sermon.rtf");
  EXPECT_FALSE(Notes().isReadOnly());
  EXPECT_FALSE(Notes().Modified());
  // A file that cannot be read is reported; the notes keep their name.
  dialogs->Files = {Path("docs/gone.rtf")};
  Press(Qt::Key_O);
  EXPECT_EQ(dialogs->Messages, QStringList{"Failed to Load Stream"});
  // Changes the notes so that New asks about them; the question is the way to read the name they
  // are bound to.
  Type("x");
  dialogs->Answers = {TAnswer::Cancel};
  Press(Qt::Key_N);
  // The question gives the full path where the status bar gives the file name alone. It is still
  // the file opened first, so the failed Open has not renamed the notes.
  EXPECT_EQ(dialogs->Messages.last(), "Save changes to " + Path("docs/Sermon.rtf") + "?");
}

TEST_F(NotesFileTest, TheFirstCommandLineArgumentThatNamesAFileIsOpenedAtStart) {
  home.Write("start.rtf", "{\\rtf1 from the command line\\par}");
  const struct {
    QStringList Arguments;
    const char* Notes;
  } cases[] = {
      {{Path("start.rtf"), Path("ignored")}, "from the command line"},
      {{Path("no such file")}, ""},
      {{Path("")}, ""},  // a folder
      {{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments.join(' ').toStdString());
    // The window is created but not yet shown, because the arguments have to be in place before
    // show(), by which the file is opened.
    TMainForm& form = Start();
    form.CommandLine = c.Arguments;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(NotesText(), c.Notes);
    // An argument that names no file, or a folder, is passed over without a message.
    EXPECT_TRUE(dialogs->Messages.isEmpty());
    DestroyWindows();
    LibraryRelease();
  }
}

TEST_F(NotesFileTest, PrintPrintsThePageShowingUnderTheNotesName) {
  // Supplies the verse text that is looked for in the printed page.
  AddModule("kjv.txt", "King James");
  StartShown();
  std::string pdf = home.Path() + "page.pdf";
  // No printer file is set yet, so this print is called off and must leave nothing on disk.
  Press(Qt::Key_P);
  EXPECT_FALSE(home.Exists("page.pdf"));
  dialogs->PrintTo = QString::fromStdString(pdf);
  // The Bible page is shown while the notes are untitled: the PDF must hold the text of the page
  // but carry the name of the notes.
  Control<QTabWidget>("PageControl").setCurrentIndex(kBiblePage);
  Press(Qt::Key_P);
  auto text = FindOnPath("pdftotext");
  auto info = FindOnPath("pdfinfo");
  // Comes after printing, so the print that was called off is checked even where these tools are
  // missing.
  if (!text || !info) GTEST_SKIP() << "poppler-utils are not installed";
  std::string out = home.Path() + "page.txt";
  ASSERT_EQ(std::system((*text + " " + pdf + " " + out).c_str()), 0);
  EXPECT_NE(home.Read("page.txt").find("In the beginning"), std::string::npos);
  // pdfinfo lists the document's properties, among them its title, where the name of the notes is
  // looked for.
  ASSERT_EQ(std::system((*info + " " + pdf + " > " + home.Path() + "info.txt").c_str()), 0);
  EXPECT_NE(home.Read("info.txt").find("Untitled"), std::string::npos);
}

// --- other word processors -------------------------------------------------

class NotesWithLibreOfficeTest : public NotesFileTest {
 protected:
  // The skip is raised in SetUp, so the body does not run and Convert may rely on soffice_ holding
  // a path.
  void SetUp() override {
    NotesFileTest::SetUp();
    soffice_ = FindOnPath("soffice");
    if (!soffice_) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  }
  // Writes into a folder named after the extension, so converting ours.rtf to rtf does not
  // overwrite the source. For "ours.rtf" and "txt" the result is read from txt/ours.txt. The
  // profile lies in the home folder, apart from the user's own.
  std::string Convert(const std::string& file, const std::string& filter,
                      const std::string& extension) {
    home.MakeFolder(extension);
    EXPECT_TRUE(ConvertWithLibreOffice(*soffice_, home.Path() + "profile", filter,
                                       home.Path() + extension, " " + home.Path() + file));
    std::string stem = file.substr(0, file.rfind('.'));
    return home.Read(extension + "/" + stem + "." + extension);
  }
  std::optional<std::string> soffice_;
};

TEST_F(NotesWithLibreOfficeTest, LibreOfficeReadsOurNotesWithTheirTextAndFormats) {
  StartShown();
  Type("Plain bold");
  // "Plain " takes positions 0 to 5, so 6 to 10 selects just "bold".
  Notes().SetSel(6, 10);
  Notes().SetSelStyle({.Bold = true});
  dialogs->Files = {Path("ours")};
  Press(Qt::Key_S);
  std::string text = Convert("ours.rtf", "\"txt:Text (encoded):UTF8\"", "txt");
  EXPECT_NE(text.find("Plain bold"), std::string::npos);
  // RTF to RTF makes LibreOffice write down what it understood, which our reader can then take
  // apart into runs.
  std::vector<TParagraph> theirs = ReadRtf(Convert("ours.rtf", "rtf", "rtf")).ParagraphValues();
  ASSERT_FALSE(theirs.empty());
  // Two runs show that the bold starts at the right letter; asserted, because both are indexed
  // below.
  ASSERT_EQ(theirs[0].Runs.size(), 2u);
  EXPECT_EQ(theirs[0].Runs[0].Text, u"Plain ");
  EXPECT_FALSE(theirs[0].Runs[0].Format.Style.Bold);
  EXPECT_EQ(theirs[0].Runs[1].Text, u"bold");
  EXPECT_TRUE(theirs[0].Runs[1].Format.Style.Bold);
}

TEST_F(NotesFileTest, AFileWrittenByLibreOfficeIsOpenedEditedAndSavedWithItsFormats) {
  // Binary, so that the line ends reach the test file unchanged.
  std::ifstream fixture(std::string(SOLVANE_RTF_FIXTURES) + "libreoffice-sample.rtf",
                        std::ios::binary);
  std::string original{std::istreambuf_iterator<char>(fixture), {}};
  home.Write("theirs.rtf", original);
  StartShown();
  dialogs->Files = {Path("theirs.rtf")};
  Press(Qt::Key_O);
  // Puts the cursor at the very start, so the letter typed joins the first run and takes its
  // format.
  QTest::keyClick(&Notes(), Qt::Key_Home, Qt::ControlModifier);
  Type("X");
  // The notes are bound to the opened file, so this writes over it with no name queued.
  Press(Qt::Key_S);
  std::vector<TParagraph> expected = ReadRtf(original).ParagraphValues();
  // The expected result is the original as our reader sees it, with the one letter added.
  // Comparing bytes would not do, since the two programs write RTF differently.
  expected[0].Runs[0].Text = u"X" + expected[0].Runs[0].Text;
  std::vector<TParagraph> saved = ReadRtf(home.Read("theirs.rtf")).ParagraphValues();
  // Asserted before the loop, which indexes both lists by the same number.
  ASSERT_EQ(saved.size(), expected.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(saved[i].Runs, expected[i].Runs);
    EXPECT_EQ(saved[i].Alignment, expected[i].Alignment);
    EXPECT_EQ(saved[i].Bullet, expected[i].Bullet);
  }
}

}  // namespace
}  // namespace solvane::test
