/*
 * Ties a check box to the table's older releases and to a stored setting, which counts as off
 * until one is saved.
 */
#include "older_releases.h"

#include "user_settings.h"

namespace zendaro {

namespace {

const QString kShown = QStringLiteral("moreFigures/olderReleasesShown");

}  // namespace

QCheckBox* OlderReleasesToggle(DesktopTable& table, QWidget* parent) {
  auto* toggle = new QCheckBox(QStringLiteral("Mostra anche le versioni precedenti"), parent);
  toggle->setChecked(UserSettings()->value(kShown, false).toBool());
  // Told directly, since the connection made below misses this first state.
  table.ShowOlderReleases(toggle->isChecked());
  QObject::connect(toggle, &QCheckBox::toggled, &table, [&table](bool shown) {
    table.ShowOlderReleases(shown);
    UserSettings()->setValue(kShown, shown);
  });
  QWidget::setTabOrder(toggle, &table);
  return toggle;
}

}  // namespace zendaro
