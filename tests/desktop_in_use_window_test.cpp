// "Altri dati" marks the desktop the session runs, as the environment and the desktop itself tell
// it: the rows expected and the line above the table come from the environment of the run.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "desktop_table.h"
#include "more_figures_opened.h"
#include "program.h"

namespace zendaro {
namespace {

TEST(DesktopInUseWindowTest, MarksTheRowsOfTheDesktopInUse) {
  Program program(u",");
  program.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
  MoreFiguresWindow* moreFigures = OpenMoreFiguresAfterTwoComputes(program.window);
  ASSERT_NE(moreFigures, nullptr);
  const auto* table = moreFigures->findChild<DesktopTable*>();
  ASSERT_NE(table, nullptr);
  // The rows marked "(in uso)", or "(in uso: GNOME 51.0)" where a later release follows the
  // row's rule, by their desktops; they come first.
  QStringList marked;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QString desktop = table->item(row, 0)->text();
    if (desktop.section('\n', -1).startsWith("(in uso")) {
      EXPECT_EQ(row, marked.size()) << desktop.toStdString() << " is not among the first rows";
      marked << desktop.section('\n', 0, -2).replace('\n', ' ');
      EXPECT_TRUE(table->item(row, 1)->font().bold()) << desktop.toStdString();
    }
  }
  EXPECT_EQ(marked.join(" + "), qEnvironmentVariable("EXPECTED_MARKED"));
  QString lead;
  for (const QLabel* label : moreFigures->findChildren<QLabel*>()) {
    if (label->text().startsWith("Desktop in uso")) {
      lead = label->text();
    }
  }
  EXPECT_EQ(lead, qEnvironmentVariable("EXPECTED_LEAD"));
}

}  // namespace
}  // namespace zendaro
