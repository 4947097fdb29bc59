#include "wayland_decorations.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstring>

namespace zendaro {

namespace {

constexpr char kNoQtTitleBar[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

void Announced(void* offered, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    *static_cast<bool*>(offered) = true;
  }
}

void Withdrawn(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {Announced, Withdrawn};

// One round trip of our own to the display Qt uses: Qt's connection is not public before 6.5.
bool CompositorOffersTitleBars() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return false;
  }
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &offered);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered && offered;
}

}  // namespace

CompositorTitleBarGuard::CompositorTitleBarGuard() {
  // Whoever set the variable already decided; what they set stays theirs.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
      qEnvironmentVariableIsSet(kNoQtTitleBar) || !CompositorOffersTitleBars()) {
    return;
  }
  set_ = qputenv(kNoQtTitleBar, "1");
}

CompositorTitleBarGuard::~CompositorTitleBarGuard() {
  if (set_) {
    qunsetenv(kNoQtTitleBar);
  }
}

}  // namespace zendaro
