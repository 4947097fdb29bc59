// On a compositor that draws title bars itself, the program tells Qt before 6.8 to leave the title
// bar to it for the first window, unless the user already decided.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <optional>

#include "wayland_decorations.h"

namespace zendaro {
namespace {

constexpr char kVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

std::optional<QByteArray> Variable() {
  if (!qEnvironmentVariableIsSet(kVariable)) {
    return std::nullopt;
  }
  return qgetenv(kVariable);
}

void SetVariable(const std::optional<QByteArray>& value) {
  if (value) {
    qputenv(kVariable, *value);
  } else {
    qunsetenv(kVariable);
  }
}

TEST(TitleBarGuardTest, SetsTheVariableForItsLifeUnlessTheUserSetIt) {
  ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"))
      << "runs on a compositor that offers to draw title bars";
  const struct {
    std::optional<QByteArray> user;
    std::optional<QByteArray> during;
  } cases[] = {
      {std::nullopt, "1"},
      {"0", "0"},
      {"1", "1"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user ? "set to '" + c.user->toStdString() + "'" : "not set");
    SetVariable(c.user);
    {
      const CompositorTitleBarGuard guard;
      EXPECT_EQ(Variable(), c.during);
    }
    EXPECT_EQ(Variable(), c.user);
  }
}

}  // namespace
}  // namespace zendaro
