// Runs GoogleTest inside a QApplication on Qt's offscreen platform, unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

namespace {

// A test that skips itself has checked nothing. That is worth a line where the machine lacks what
// it wants, and a failure where the run was set up for it: in CI, or under ZENDARO_NO_SKIP.
bool SkipsFail() {
  return !qEnvironmentVariableIsEmpty("ZENDARO_NO_SKIP") || !qEnvironmentVariableIsEmpty("CI");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const int skipped = testing::UnitTest::GetInstance()->skipped_test_count();
  if (status == 0 && skipped > 0 && SkipsFail()) {
    std::fprintf(stderr, "%d test(s) skipped where the run provides what they need\n", skipped);
    return 1;
  }
  return status;
}
