#pragma once
// A window on a chapter of six verses with the study store of its home, for
// the cases of bookmarks, highlights and notes on the Bible page.

#include <QTest>
#include <QTextBlock>
#include <memory>
#include <string>

#include "WindowTest.h"
#include "library/study/StudyStore.h"
#include "study/StudyCommands.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {

class TStudyTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    std::string text = "#name\tStudy\r\n";
    for (int verse = 1; verse <= 6; ++verse)
      text += "1\t1\t" + std::to_string(verse) + "\tThe words of verse " + std::to_string(verse) +
              " of the first chapter\r\n";
    home.WriteModule("study.txt", text + "1\t2\t1\tThe second chapter\r\n");
  }

  TMainForm& Open() {
    TMainForm& form = StartShown();
    Bible().setFocus();
    return form;
  }

  TSuperRichEdit& Bible() { return Control<TSuperRichEdit>("RichEditBible"); }
  TStudyCommands& Study() { return *Windows.MainForm->findChild<TStudyCommands*>(); }
  std::string StorePath() const { return home.Path() + "study.sqlite"; }

  // The store as the next start of the program opens it.
  std::unique_ptr<TStudyStore> Reopened() {
    std::string problem;
    auto store = TStudyStore::Open(StorePath(), problem);
    EXPECT_TRUE(store) << problem;
    return store;
  }

  // What the store keeps on `verse` of Genesis 1, as the page is given it.
  TVerseStudy Kept(int verse) {
    for (const TVerseStudy& kept : Reopened()->Chapter(1, 1))
      if (kept.Verse == verse) return kept;
    return {};
  }

  // The verse's paragraph: here every verse is one.
  QTextBlock Paragraph(int verse) { return Bible().document()->findBlockByNumber(verse - 1); }

  // A point on the words of `verse`, in the page's viewport.
  QPoint OnWords(int verse) {
    QTextCursor at(Bible().document());
    at.setPosition(Paragraph(verse).position() + 6);
    return Bible().cursorRect(at).center();
  }

  // The keyboard's cursor moved down to `verse` from the first.
  void CursorTo(int verse) {
    for (int step = 1; step < verse; ++step) QTest::keyClick(&Bible(), Qt::Key_Down);
  }
};

}  // namespace solvane::test
