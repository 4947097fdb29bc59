// Run once per locale by CTest, which passes the separator that locale must show.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "program.h"

namespace zendaro {
namespace {

TEST(RegionalTest, ResultsShowTheDecimalSeparatorOfTheUsersLocale) {
  const QString expected = qEnvironmentVariable("EXPECTED_SEPARATOR");
  ASSERT_FALSE(expected.isEmpty());
  Program program;
  program.window.show();
  QTest::mouseClick(program.window.findChild<QWidget*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(program.window.findChild<QLabel*>("Label23")->text(), "1" + expected + "77865");
  EXPECT_EQ(program.window.findChild<QLabel*>("Label11")->text(), "34" + expected + "54");
}

}  // namespace
}  // namespace zendaro
