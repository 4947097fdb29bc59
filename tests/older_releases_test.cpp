// The desktops' table with the newest release of each desktop and the one in use, the older
// releases behind a check box that keeps its state between runs; whatever is copied keeps every
// row, hidden or not.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "desktop_table.h"
#include "known_desktops.h"
#include "more_figures_opened.h"
#include "older_releases.h"
#include "record_of_compute.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// Settings of the test's own, as a user's first run finds them.
void UseConfigFolder(const QString& folder) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
  // Qt reads XDG_CONFIG_HOME once a run, when it first opens settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

class ConfigFolder {
 public:
  ConfigFolder() { UseConfigFolder(folder_.path()); }
  ~ConfigFolder() { UseConfigFolder(before_); }
  ConfigFolder(const ConfigFolder&) = delete;
  ConfigFolder& operator=(const ConfigFolder&) = delete;
  QString Path() const { return folder_.path(); }

 private:
  const QString before_ = qEnvironmentVariable("XDG_CONFIG_HOME");
  QTemporaryDir folder_;
};

std::vector<DesktopRow> RowsFor(const Session& session) {
  return DesktopRows(RecordOfCompute({u"27", u"3840", u"2160"}), DesktopInUseOf(session), u",");
}

// The table and its check box, as "Altri dati" shows them.
struct TableWithToggle {
  explicit TableWithToggle(const std::vector<DesktopRow>& rows)
      : table(new DesktopTable(rows, MakeWindowActions(window), &window)),
        toggle(OlderReleasesToggle(*table, &window)) {}

  QStringList Shown() const {
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
      if (!table->isRowHidden(row)) {
        names << table->item(row, 0)->text();
      }
    }
    return names;
  }

  QStringList All() const {
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
      names << table->item(row, 0)->text();
    }
    return names;
  }

  QWidget window;
  DesktopTable* table;
  QCheckBox* toggle;
};

const QStringList kNewest = {"GNOME 50", "Plasma 6.7", "sway",     "Hyprland",
                             "niri",     "COSMIC",     "Cinnamon", "labwc, wayfire, river"};

QStringList Without(QStringList names, const QString& name) {
  names.removeAll(name);
  return names;
}

// At first only the newest release of each desktop, and the desktop in use first whichever
// release it is; checked, every row in the table's order.
TEST(OlderReleasesTest, TheNewestOfEachDesktopAndTheOneInUse) {
  const ConfigFolder config;
  const struct {
    Session session;
    QStringList shown;
  } cases[] = {
      {{u"", u"", u""}, kNewest},
      {{u"GNOME", u"", u"49.1"},
       QStringList{"GNOME 49\n(in uso)", "GNOME 49\nfrazionaria\n(in uso)"} + kNewest},
      {{u"GNOME", u"", u"50.2"}, QStringList{"GNOME 50\n(in uso)"} + Without(kNewest, "GNOME 50")},
      {{u"KDE", u"6", u"5.27.11"}, QStringList{"Plasma 5.27\n(in uso)"} + kNewest},
      {{u"niri", u"", u""}, QStringList{"niri\n(in uso)"} + Without(kNewest, "niri")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.session.currentDesktop + u" " + c.session.version));
    const TableWithToggle shown(RowsFor(c.session));
    EXPECT_FALSE(shown.toggle->isChecked());
    EXPECT_EQ(shown.Shown(), c.shown);
    shown.toggle->click();
    EXPECT_EQ(shown.Shown(), shown.All());
    shown.toggle->click();
    EXPECT_EQ(shown.Shown(), c.shown);
  }
}

// The table is as tall as the rows it shows, each at its height, hidden or shown; the columns keep
// their widths.
TEST(OlderReleasesTest, HiddenRowsTakeNoHeight) {
  const ConfigFolder config;
  TableWithToggle shown(RowsFor({}));
  DesktopTable& table = *shown.table;
  // Rows take their heights as the table is resized, which a hidden one is not.
  shown.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
  const int wide = table.sizeHint().width();
  const int columns = table.horizontalHeader()->sectionSize(0);
  for (const bool older : {false, true}) {
    shown.toggle->setChecked(older);
    for (const int width : {wide, table.minimumSizeHint().width()}) {
      table.resize(width, table.heightForWidth(width));
      int rows = 0;
      for (int row = 0; row < table.rowCount(); ++row) {
        rows += table.isRowHidden(row) ? 0 : table.rowHeight(row);
      }
      EXPECT_EQ(table.heightForWidth(width),
                2 * table.frameWidth() + table.horizontalHeader()->sizeHint().height() + rows)
          << "older shown: " << older << ", at " << width;
    }
    EXPECT_EQ(table.horizontalHeader()->sectionSize(0), columns) << "older shown: " << older;
  }
}

// The whole table selected copies every row, the hidden ones in their places.
TEST(OlderReleasesTest, TheTableCopiedKeepsEveryRow) {
  const ConfigFolder config;
  TableWithToggle shown(RowsFor({}));
  DesktopTable& table = *shown.table;
  QString every;
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      every += table.item(row, column)->text() + (column + 1 < table.columnCount() ? "\t" : "");
    }
    every += row + 1 < table.rowCount() ? "\n" : "";
  }
  every.replace(u'\u00A0', u' ');
  ASSERT_NE(shown.Shown(), shown.All());
  table.setFocus();
  QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText("untouched");
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), every);
}

// Left checked or not, the next run starts so, from the user's config folder.
TEST(OlderReleasesTest, TheChoiceIsKeptBetweenRuns) {
  const ConfigFolder config;
  const std::vector<DesktopRow> rows = RowsFor({});
  const QString file = config.Path() + "/zendaro/dimensioni-zendaro.conf";
  for (const bool older : {true, false}) {
    {
      const TableWithToggle run(rows);
      EXPECT_NE(run.toggle->isChecked(), older);
      run.toggle->click();
    }
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "nothing kept in " << file.toStdString();
    EXPECT_TRUE(kept.readAll().contains(older ? "=true" : "=false")) << older;
    const TableWithToggle next(rows);
    EXPECT_EQ(next.toggle->isChecked(), older);
    EXPECT_EQ(next.Shown() == next.All(), older);
  }
}

class OlderReleasesWindowTest : public WindowFixture {
 protected:
  ConfigFolder config;
};

// In "Altri dati" the Tab key reaches the check box, and then the table; the space bar checks it,
// and a screen reader reads it as a check box and its state, the rows by their desktops' names.
// The copied results keep a line for every desktop.
TEST_F(OlderReleasesWindowTest, TheKeysReachItAndAScreenReaderReadsIt) {
  ComputeInWindow(program.window, "27", "3840", "2160");
  auto* moreFigures = program.window.findChild<MoreFiguresWindow*>(QStringLiteral("MoreFigures"));
  program.window.Actions().moreFigures->trigger();
  ASSERT_TRUE(ActiveForItsWidgets(*moreFigures));
  auto* toggle = moreFigures->findChild<QCheckBox*>();
  auto* table = moreFigures->findChild<DesktopTable*>();
  ASSERT_NE(toggle, nullptr);
  ASSERT_NE(table, nullptr);
  toggle->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([toggle] { return toggle->hasFocus(); }));
  QTest::keyClick(toggle, Qt::Key_Tab);
  EXPECT_TRUE(table->hasFocus()) << "Tab from the check box reached no table";
  QTest::keyClick(table, Qt::Key_Backtab);
  ASSERT_TRUE(toggle->hasFocus()) << "Shift+Tab from the table reached no check box";

  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(toggle);
  EXPECT_EQ(box->role(), QAccessible::CheckBox);
  EXPECT_EQ(box->text(QAccessible::Name), "Mostra anche le versioni precedenti");
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  const auto shownNames = [table, cells] {
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
      if (!table->isRowHidden(row)) {
        names << cells->rowDescription(row);
      }
    }
    return names;
  };
  for (const bool older : {false, true}) {
    EXPECT_EQ(box->state().checked, older);
    QStringList names;
    for (const KnownDesktop& desktop : KnownDesktops()) {
      if (older || !HasNewerRelease(desktop)) {
        names << QString::fromStdU16String(std::u16string(desktop.name));
      }
    }
    QStringList read = shownNames();
    read.removeAll("GNOME 48 frazionaria");
    read.removeAll("GNOME 49 frazionaria");
    EXPECT_EQ(read, names) << "older shown: " << older;
    QTest::keyClick(toggle, Qt::Key_Space);
  }

  QApplication::clipboard()->setText("untouched");
  program.window.Actions().copyAll->trigger();
  const QStringList copied = QApplication::clipboard()->text().split('\n');
  for (const KnownDesktop& desktop : KnownDesktops()) {
    const QString name = QString::fromStdU16String(std::u16string(desktop.name));
    EXPECT_TRUE(std::any_of(copied.begin(), copied.end(),
                            [&name](const QString& line) { return line.startsWith(name + " = "); }))
        << "no line for " << name.toStdString();
  }
}

}  // namespace
}  // namespace zendaro
