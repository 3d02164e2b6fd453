// Two instances on one home, and a kill at any moment: the database stays
// whole and keeps every change that was reported done.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "StudyFiles.h"

namespace solvane {
namespace {

using test::QueryFile;

// Runs `work` in a child process; the child's exit status is 0 when it ended
// without an exception.
pid_t StartChild(const std::function<void()>& work) {
  pid_t pid = fork();
  if (pid == 0) {
    int status = 0;
    try {
      work();
    } catch (const std::exception& error) {
      fprintf(stderr, "child: %s\n", error.what());
      status = 1;
    }
    _exit(status);
  }
  return pid;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StudyProcessesTest : public test::TStudyFolder {};

TEST_F(StudyProcessesTest, TwoProcessesWritingAtOnceKeepBothSetsOfChanges) {
  constexpr int kEach = 150;
  auto writer = [&](int book) {
    return [this, book] {
      std::string problem;
      std::unique_ptr<TStudyStore> store = TStudyStore::Open(Path(), problem);
      if (!store) throw std::runtime_error(problem);
      for (int verse = 1; verse <= kEach; ++verse) {
        store->AddBookmark({book, 1, verse}, "b", "");
        store->SetHighlight({book, 2, verse}, verse, THighlightColour::Green);
        store->SetNote({book, 3, verse}, "{\\rtf1 n}", "n");
      }
    };
  };
  pid_t first = StartChild(writer(1));
  pid_t second = StartChild(writer(2));
  EXPECT_EQ(ExitStatus(first), 0);
  EXPECT_EQ(ExitStatus(second), 0);
  for (const char* table : {"bookmark", "highlight", "note"})
    for (int book : {1, 2})
      EXPECT_EQ(QueryFile(Path(), std::string("SELECT count(*) FROM ") + table +
                                      " WHERE book = " + std::to_string(book)),
                std::to_string(kEach))
          << table << " " << book;
  EXPECT_EQ(QueryFile(Path(), "PRAGMA integrity_check"), "ok");
}

// The child reports each change once its call returned; the parent kills it
// at a random moment and then looks for every change reported.
TEST_F(StudyProcessesTest, AKillAtAnyMomentLeavesAWholeDatabaseWithEveryChangeReported) {
  std::mt19937 random(20270103);
  std::set<int> reported;
  int next = 0;
  for (int round = 0; round < 40; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int start = next;
    pid_t child = StartChild([&, start] {
      close(fds[0]);
      std::string problem;
      std::unique_ptr<TStudyStore> store = TStudyStore::Open(Path(), problem);
      if (!store) throw std::runtime_error(problem);
      for (int change = start;; ++change) {
        store->AddBookmark({1 + change % 86, 1, 1}, std::to_string(change), "");
        if (write(fds[1], &change, sizeof change) != sizeof change) throw std::runtime_error("pipe");
      }
    });
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    kill(child, SIGKILL);
    EXPECT_EQ(ExitStatus(child), -1);
    for (int change; read(fds[0], &change, sizeof change) == sizeof change;) {
      reported.insert(change);
      next = change + 1;
    }
    close(fds[0]);
    next += 1;  // the change being written may or may not have been kept

    ASSERT_TRUE(test::OpenStudy(Path())) << "round " << round;
    ASSERT_EQ(QueryFile(Path(), "PRAGMA integrity_check"), "ok") << "round " << round;
    std::string labels = "," + QueryFile(Path(), "SELECT label FROM bookmark") + ",";
    for (int change : reported)
      ASSERT_NE(labels.find("," + std::to_string(change) + ","), std::string::npos)
          << "change " << change << " lost in round " << round;
  }
  EXPECT_GT(reported.size(), 40u);
}

}  // namespace
}  // namespace solvane
