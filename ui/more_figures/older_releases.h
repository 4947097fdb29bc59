#pragma once

#include <QCheckBox>
#include <QWidget>

#include "desktop_table.h"

namespace zendaro {

// Above the desktops' table, a check box that the Tab key reaches before the table: checked, the
// table shows the older releases of each desktop too; else only the newest and the one in use.
// It starts as the user last left it, in this run or an earlier one.
QCheckBox* OlderReleasesToggle(DesktopTable& table, QWidget* parent);

}  // namespace zendaro
