#include "app/CheckPrevious.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A program path of its own for each test, so tests running side by side never share a block.
QString programIn(const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("kavlena")); }

TEST(CheckPrevious, SecondStartOfTheSameFileFindsTheFirstAndAsksItToRaise) {
  QTemporaryDir dir;
  CheckPrevious first(programIn(dir));
  ASSERT_FALSE(first.CheckPreviousInstance());
  QSignalSpy raised(&first, &CheckPrevious::raiseRequested);

  {
    CheckPrevious second(programIn(dir));
    EXPECT_TRUE(second.CheckPreviousInstance());
  }
  EXPECT_TRUE(raised.count() > 0 || raised.wait(5000));

  // A copy of the program in another folder is another program.
  QTemporaryDir elsewhere;
  CheckPrevious copy(programIn(elsewhere));
  EXPECT_FALSE(copy.CheckPreviousInstance());
}

TEST(CheckPrevious, FileIsFreeAgainAfterTheFirstEnds) {
  QTemporaryDir dir;
  {
    CheckPrevious first(programIn(dir));
    ASSERT_FALSE(first.CheckPreviousInstance());
  }
  CheckPrevious next(programIn(dir));
  EXPECT_FALSE(next.CheckPreviousInstance());
  CheckPrevious third(programIn(dir));
  EXPECT_TRUE(third.CheckPreviousInstance()) << "the one that took over is the running instance";
}

// Run by the test below in a child process: takes the block and dies without any clean-up.
TEST(CheckPreviousCrash, DISABLED_ChildTakesTheBlockAndDies) {
  const QString path = qEnvironmentVariable("KAVLENA_TEST_CHECKPREVIOUS");
  ASSERT_FALSE(path.isEmpty());
  auto* held = new CheckPrevious(path);
  std::_Exit(held->CheckPreviousInstance() ? 3 : 0);
}

TEST(CheckPreviousCrash, CrashedProcessDoesNotBlockTheNextStart) {
  QTemporaryDir dir;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KAVLENA_TEST_CHECKPREVIOUS"), programIn(dir));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=CheckPreviousCrash.DISABLED_ChildTakesTheBlockAndDies")});
  ASSERT_TRUE(child.waitForFinished(60000));
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(child.exitCode(), 0) << "the child did not get the block";

  CheckPrevious next(programIn(dir));
  EXPECT_FALSE(next.CheckPreviousInstance());
  CheckPrevious third(programIn(dir));
  EXPECT_TRUE(third.CheckPreviousInstance()) << "the one that took over is the running instance";
}

}  // namespace
