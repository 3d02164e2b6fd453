// Notes and modules made to freeze the window, at sizes that held it for
// seconds before: each shows and the window answers a key at once, or is
// refused with a message that names the file and says why. Nothing seen in
// notes changes by opening and saving them.

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "platform/ListBox.h"
#include "richtext/RichText.h"
#include "support/LargeText.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// Long enough for a person to see the window hang, and less than half of
// what these files held it for before; a sound window takes a tenth of it,
// a third in the sanitizer build.
constexpr qint64 kAnswerMilliseconds = 4000;

// Counts the keys a control is given, as the window hands them on.
class TKeyWatch : public QObject {
 public:
  explicit TKeyWatch(QWidget& target) { target.installEventFilter(this); }
  int Keys = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++Keys;
    return false;
  }
};

class HostileFilesTest : public TWindowTest {
 protected:
  TSuperRichEdit& Notes() { return Control<TSuperRichEdit>("RichEditNotes"); }

  // Milliseconds from the start of `step` until a key the user presses after
  // it has reached the control `step` returns, the window's queue worked as
  // it comes.
  qint64 UntilAKeyIsAnswered(const std::function<QWidget&()>& step) {
    QElapsedTimer clock;
    clock.start();
    QWidget& target = step();
    TKeyWatch watch(target);
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
    while (watch.Keys == 0 && clock.elapsed() < 10 * kAnswerMilliseconds)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return clock.elapsed();
  }

  void Open(const std::string& path) {
    dialogs->Files = {QString::fromStdString(path)};
    Control<QAction>("FileOpenCmd").trigger();
  }
};

TEST_F(HostileFilesTest, NotesThatHeldTheWindowForSecondsShowAtOnceAndSaveAsTheyWere) {
  const struct {
    const char* Name;
    std::string Rtf;
    int Characters;
  } cases[] = {
      {"a word of 200,000 letters", Rtf(Repeated("a", 200'000)), 200'000},
      {"40,000 runs of one word, bold and italic by turns",
       Rtf(Repeated("\\b a\\b0 \\i b\\i0 ", 20'000)), 40'000},
  };
  StartShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string path = home.Write("hostile.rtf", c.Rtf);
    qint64 answer = UntilAKeyIsAnswered([&]() -> QWidget& {
      Open(path);
      return Notes();
    });
    EXPECT_LT(answer, kAnswerMilliseconds);
    EXPECT_EQ(Notes().Text().size(), c.Characters);
    EXPECT_TRUE(dialogs->Messages.isEmpty()) << dialogs->Messages.join("\n").toStdString();
    dialogs->Files = {QString::fromStdString(home.Path() + "saved.rtf")};
    dialogs->Answers = {TAnswer::Yes};
    Control<QAction>("FileSaveAsCmd").trigger();
    EXPECT_EQ(ReadRichText(home.Read("saved.rtf")), ReadRichText(c.Rtf));
  }
}

TEST_F(HostileFilesTest, NotesTooLargeToShowAreRefusedByNameAndTheNotesStay) {
  std::string path = home.Write("many.rtf", Rtf(Repeated("a\\par ", 300'001)));
  StartShown();
  Control<QTabWidget>("PageControl").setCurrentIndex(kNotesPage);
  QTest::keyClicks(&Notes(), "kept");
  dialogs->Answers = {TAnswer::No};
  Open(path);
  EXPECT_EQ(dialogs->Messages.last(),
            QString::fromStdString(path) +
                " cannot be shown: it has 300,001 paragraphs, and a page shows at most 300,000.");
  EXPECT_EQ(Notes().Text(), "kept");
  EXPECT_TRUE(Notes().Modified());
}

TEST_F(HostileFilesTest, AVerseOfOneLongWordShowsAtStartAndTheWindowAnswers) {
  home.WriteModule("Long.txt", "#name\tLong\r\n1\t1\t1\t" + Repeated("a", 200'000) + "\r\n");
  qint64 answer = UntilAKeyIsAnswered([&]() -> QWidget& {
    StartShown();
    return Control<TListBox>("ListBoxBook");
  });
  EXPECT_LT(answer, kAnswerMilliseconds);
  EXPECT_EQ(Control<TSuperRichEdit>("RichEditBible").LineText(0).size(), 200'003);
}

TEST_F(HostileFilesTest, AChapterTooLargeToShowIsReportedByModuleAndTheWindowGoesOn) {
  home.WriteModule("Runs.txt", "#name\tRuns\r\n1\t1\t1\t" + Repeated("[a]b", 60'000) +
                                   "\r\n1\t2\t1\tIn the beginning\r\n");
  StartShown();
  ASSERT_FALSE(dialogs->Messages.isEmpty());
  EXPECT_EQ(dialogs->Messages.last(),
            "Genesis 1 of " + QString::fromStdString(home.ModulePath("Runs.txt")) +
                " cannot be shown: its paragraph 1 changes its format 120,002 times, and a page "
                "shows at most 100,000 changes in one paragraph.");
  auto& bible = Control<TSuperRichEdit>("RichEditBible");
  EXPECT_EQ(bible.Text(), "");
  auto& chapters = Control<TListBox>("ListBoxCh");
  QTest::mouseClick(chapters.viewport(), Qt::LeftButton, {},
                    chapters.visualItemRect(chapters.item(1)).center());
  EXPECT_EQ(bible.LineText(0), " 1 In the beginning");
}

}  // namespace
}  // namespace solvane::test
