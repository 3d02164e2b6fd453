// What a search of a whole Bible paints: its progress on the status panel
// at most once a display frame, and the first screen of its results before
// the rest of the page is laid out, which is laid out once.

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "search/PacedStatus.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

constexpr int kVerses = 25000;
constexpr int kEveryLove = 25;  // 1,000 results, the most a page shows, over 63 books

// A module of a whole Bible's size: the search builds its index, scans every
// book and fills a page, which takes many frames.
std::string WholeBibleOfLove() {
  std::string module = "#name\tSynthetic\r\n";
  for (int i = 0; i < kVerses; ++i) {
    module += std::to_string(1 + i / 400) + "\t" + std::to_string(1 + i % 400 / 20) + "\t" +
              std::to_string(1 + i % 20) + "\tAnd the " + (i % kEveryLove == 0 ? "love" : "word") +
              " of the people was great in the land, and they went up unto the city.\r\n";
  }
  return module;
}

// Calls `watch` for every event `event` of `object` before the object
// handles it, with the child a child event names, else with the object.
class TEventWatch : public QObject {
 public:
  TEventWatch(QObject& object, QEvent::Type event, std::function<void(QObject*)> watch)
      : object_(object), event_(event), watch_(std::move(watch)) {
    object_.installEventFilter(this);
  }
  ~TEventWatch() override { object_.removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &object_ || event->type() != event_) return false;
    auto* child = dynamic_cast<QChildEvent*>(event);
    watch_(child ? child->child() : &object_);
    return false;
  }

 private:
  QObject& object_;
  QEvent::Type event_;
  std::function<void(QObject*)> watch_;
};

// How often the layout of each document a page is given starts from the
// top: each start (a new width, new margins, contents marked dirty) lays the
// page out again. Qt's layout tells each start by one update of the view.
class TLayoutStarts {
 public:
  explicit TLayoutStarts(QWidget& page)
      : added_(page, QEvent::ChildAdded, [this](QObject* child) {
          if (auto* document = qobject_cast<QTextDocument*>(child)) Watch(*document);
        }) {}

  std::vector<int> PerDocument;

 private:
  void Watch(QTextDocument& document) {
    size_t index = PerDocument.size();
    PerDocument.push_back(0);
    auto count = [this, index] { ++PerDocument[index]; };
    // The layout is made on first use; the start it makes comes after the
    // document tells of it.
    if (auto* layout = document.findChild<QAbstractTextDocumentLayout*>())
      QObject::connect(layout, &QAbstractTextDocumentLayout::update, layout, count);
    else
      QObject::connect(
          &document, &QTextDocument::documentLayoutChanged, &document, [&document, count] {
            QObject::connect(document.documentLayout(), &QAbstractTextDocumentLayout::update,
                             document.documentLayout(), count);
          });
  }

  TEventWatch added_;
};

bool LaidOut(const QTextBlock& block) { return block.layout()->lineCount() > 0; }

class SearchPaintTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    home.WriteModule("synthetic.txt", WholeBibleOfLove());
    StartShown();
  }

  TSuperRichEdit& Results() { return Control<TSuperRichEdit>("RichEditSearch"); }
};

TEST_F(SearchPaintTest, TheStatusPanelIsPaintedAtMostOnceAFrameAndEndsOnTheFinalCount) {
  auto& panel = Control<QLabel>("StatusPanel2");
  QElapsedTimer clock;
  std::vector<qint64> paints;
  QStringList texts;
  TEventWatch painted(panel, QEvent::Paint, [&](QObject*) {
    paints.push_back(clock.nsecsElapsed());
    texts.push_back(panel.text());
  });
  clock.start();
  Windows.MainForm->RunSearch("love");
  qint64 searched = clock.nsecsElapsed();

  ASSERT_FALSE(paints.empty());
  EXPECT_EQ(texts.back(), " 1000 verses found");
  EXPECT_EQ(panel.text(), " 1000 verses found");
  // The progress (a hundred counts and more) was painted at most once a frame;
  // the final count is painted as soon as it is known.
  const qint64 frame = std::chrono::nanoseconds(kDisplayFrame).count();
  for (size_t i = 1; i + 1 < paints.size(); ++i)
    EXPECT_GE(paints[i] - paints[i - 1], frame) << "paint " << i;
  EXPECT_LE(static_cast<qint64>(paints.size()), searched / frame + 2);
  for (const QString& text : texts)
    EXPECT_TRUE(text.endsWith(" verses found")) << text.toStdString();
}

TEST_F(SearchPaintTest, TheFirstScreenOfResultsIsPaintedBeforeTheRestIsLaidOut) {
  TSuperRichEdit& results = Results();
  int paints = 0;
  TEventWatch painted(*results.viewport(), QEvent::Paint, [&](QObject*) { ++paints; });
  Windows.MainForm->RunSearch("love");
  ASSERT_EQ(Control<QTabWidget>("PageControl").currentIndex(), kSearchPage);
  QCoreApplication::processEvents();  // what the window does before its timers run

  EXPECT_GE(paints, 1);
  QTextDocument& document = *results.document();
  EXPECT_TRUE(LaidOut(document.firstBlock()));
  EXPECT_FALSE(LaidOut(document.lastBlock()));
  // The rest follows while the window waits for the user.
  EXPECT_TRUE(QTest::qWaitFor([&] { return LaidOut(document.lastBlock()); }, 5000));
}

TEST_F(SearchPaintTest, TheSearchPageIsLaidOutOnceOnItsFirstShowingAndOnTheNext) {
  TSuperRichEdit& results = Results();
  for (const char* query : {"love", "LOVE"}) {
    TLayoutStarts starts(results);
    Windows.MainForm->RunSearch(query);
    QTextDocument& document = *results.document();
    ASSERT_TRUE(QTest::qWaitFor([&] { return LaidOut(document.lastBlock()); }, 5000)) << query;
    QTest::qWait(50);  // anything that would start the layout again
    EXPECT_EQ(starts.PerDocument, std::vector<int>({1})) << query;
  }
}

}  // namespace
}  // namespace solvane::test
