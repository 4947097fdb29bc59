#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "program.h"
#include "qt_printers.h"

namespace zendaro {

// A whole program with its window shown and active, results with a decimal comma.
class WindowFixture : public testing::Test {
 protected:
  void SetUp() override {
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));
  }

  // A control of the window by its name in the layout.
  template <typename T = QWidget>
  T* Find(const QString& name) {
    T* widget = program.window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  Program program{u","};
};

}  // namespace zendaro
