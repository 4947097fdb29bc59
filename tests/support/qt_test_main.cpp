// Runs GoogleTest inside a QApplication on Qt's offscreen platform, unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ZENDARO_LEAK_CHECKED 1
#endif
#endif

namespace {

// A test that skips itself has checked nothing. That is worth a line where the machine lacks what
// it wants, and a failure where the run was set up for it: in CI, or under ZENDARO_NO_SKIP.
bool SkipsFail() {
  return !qEnvironmentVariableIsEmpty("ZENDARO_NO_SKIP") || !qEnvironmentVariableIsEmpty("CI");
}

// What LeakSanitizer does at exit, for a run that leaves without it.
void CheckLeaksNow() {
#ifdef ZENDARO_LEAK_CHECKED
  __lsan_do_leak_check();
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The list of screens compared and the settings are the run's own, never the user's.
  const QTemporaryDir home;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  int status = RUN_ALL_TESTS();
  const int skipped = testing::UnitTest::GetInstance()->skipped_test_count();
  if (status == 0 && skipped > 0 && SkipsFail()) {
    std::fprintf(stderr, "%d test(s) skipped where the run provides what they need\n", skipped);
    status = 1;
  }
  // Qt 6.4's Wayland platform can deadlock joining its event thread while it is torn down. The
  // verdict is known by then: leave without the teardown, leaks checked first.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    CheckLeaksNow();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
