/*
 * Lists the screens in use with their name, monitor, millimetres and pixels, as the display server
 * tells them. ReportedScreens picks the source by Qt's platform: RandR over Qt's own X connection,
 * or a separate Wayland connection whose listeners fill one WaylandOutput for each output in two
 * round trips. Both sources swap width and height for a screen turned by a quarter. Where the
 * source gives no screen, or the platform is another, the list comes from Qt's own screens.
 */
#include "reported_screen_size.h"

#include <wayland-client.h>
#include <xcb/randr.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edid_name.h"
#include "screen_entries.h"
#include "xdg-output-unstable-v1-client.h"

namespace zendaro {

namespace {

// Swaps both pairs together, so that millimetres and pixels still describe the same side: 600 by
// 340 mm with 3840 by 2160 pixels becomes 340 by 600 mm with 2160 by 3840.
ReportedScreenSize Turned(ReportedScreenSize size) {
  std::swap(size.widthMm, size.heightMm);
  std::swap(size.pixelsH, size.pixelsV);
  return size;
}

// X: RandR's output of the screen's name, or the only output of its monitor of that name.

// xcb's replies are the caller's to free.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// Takes ownership of a reply. A request that failed gives a null one, so callers test it before
// use.
template <typename Reply>
std::unique_ptr<Reply, FreeReply> Owned(Reply* reply) {
  return std::unique_ptr<Reply, FreeReply>(reply);
}

std::string AtomName(xcb_connection_t* x, xcb_atom_t atom) {
  const auto reply = Owned(xcb_get_atom_name_reply(x, xcb_get_atom_name(x, atom), nullptr));
  if (!reply) {
    return {};
  }
  // The name comes with a length and no terminating null, so it cannot be read as a C string.
  return std::string(xcb_get_atom_name_name(reply.get()),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

// Monitors exist from RandR 1.5 on; an older server would answer a request for them with an error.
bool HasMonitors(xcb_connection_t* x) {
  const auto version =
      Owned(xcb_randr_query_version_reply(x, xcb_randr_query_version(x, 1, 5), nullptr));
  return version && (version->major_version > 1 || version->minor_version >= 5);
}

// The names of the monitors of one output each, by output: Qt names its screens so.
std::map<xcb_randr_output_t, std::string> MonitorNames(xcb_connection_t* x, xcb_window_t root) {
  std::map<xcb_randr_output_t, std::string> names;
  if (!HasMonitors(x)) {
    return names;
  }
  const auto monitors =
      Owned(xcb_randr_get_monitors_reply(x, xcb_randr_get_monitors(x, root, 1), nullptr));
  if (!monitors) {
    return names;
  }
  for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    // A monitor spanning several outputs is left out, and each of its outputs goes by its own
    // name.
    if (xcb_randr_monitor_info_outputs_length(it.data) == 1) {
      names[*xcb_randr_monitor_info_outputs(it.data)] = AtomName(x, it.data->name);
    }
  }
  return names;
}

std::string OutputName(const xcb_randr_get_output_info_reply_t& output) {
  return std::string(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(&output)),
                     static_cast<std::size_t>(xcb_randr_get_output_info_name_length(&output)));
}

// Goes from the output to the CRTC that drives it, then looks up that CRTC's mode by id in the
// resources, which gives the pixels in use. There is no size where the CRTC does not answer or its
// mode is not listed.
std::optional<ReportedScreenSize> SizeOfOutput(
    xcb_connection_t* x, const xcb_randr_get_screen_resources_current_reply_t& resources,
    const xcb_randr_get_output_info_reply_t& output) {
  const xcb_timestamp_t time = resources.config_timestamp;
  const auto crtc = Owned(
      xcb_randr_get_crtc_info_reply(x, xcb_randr_get_crtc_info(x, output.crtc, time), nullptr));
  if (!crtc) {
    return std::nullopt;
  }
  const xcb_randr_mode_info_t* modes = xcb_randr_get_screen_resources_current_modes(&resources);
  const int count = xcb_randr_get_screen_resources_current_modes_length(&resources);
  const xcb_randr_mode_info_t* mode = std::find_if(
      modes, modes + count, [&crtc](const xcb_randr_mode_info_t& m) { return m.id == crtc->mode; });
  if (mode == modes + count) {
    return std::nullopt;
  }
  // The millimetres and the mode are the panel's as it is built, before the screen is turned.
  const ReportedScreenSize size{static_cast<double>(output.mm_width),
                                static_cast<double>(output.mm_height), mode->width, mode->height};
  // The rotation is a mask that may carry reflections too, so its bits are tested instead of its
  // whole value.
  const bool turned =
      (crtc->rotation & (XCB_RANDR_ROTATION_ROTATE_90 | XCB_RANDR_ROTATION_ROTATE_270)) != 0;
  return turned ? Turned(size) : size;
}

xcb_atom_t EdidAtom(xcb_connection_t* x) {
  constexpr char kName[] = "EDID";
  // The 1 asks for the atom only if it exists already: where nothing has made it, no output can
  // carry the property. The length leaves out the terminating null, 4 for "EDID".
  const auto reply =
      Owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kName - 1, kName), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string MonitorOf(xcb_connection_t* x, xcb_randr_output_t output, xcb_atom_t edid) {
  if (edid == XCB_ATOM_NONE) {
    return {};
  }
  constexpr std::uint32_t kLongs = 64;  // the base block's 128 bytes and more
  // The length is counted in units of 4 bytes, so at most 256 bytes come back, however many blocks
  // the EDID has.
  const auto property = Owned(xcb_randr_get_output_property_reply(
      x, xcb_randr_get_output_property(x, output, edid, XCB_ATOM_ANY, 0, kLongs, 0, 0), nullptr));
  // An EDID is stored as bytes, format 8; a property the output lacks comes back with format 0.
  if (!property || property->format != 8) {
    return {};
  }
  const auto* bytes = xcb_randr_get_output_property_data(property.get());
  const int length = xcb_randr_get_output_property_data_length(property.get());
  return MonitorNameOfEdid({bytes, static_cast<std::size_t>(std::max(length, 0))});
}

void ListOnRoot(xcb_connection_t* x, xcb_window_t root, xcb_atom_t edid,
                std::vector<ReportedScreen>& screens) {
  const auto resources = Owned(xcb_randr_get_screen_resources_current_reply(
      x, xcb_randr_get_screen_resources_current(x, root), nullptr));
  if (!resources) {
    return;
  }
  const std::map<xcb_randr_output_t, std::string> monitors = MonitorNames(x, root);
  const xcb_randr_output_t* outputs =
      xcb_randr_get_screen_resources_current_outputs(resources.get());
  const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
  for (int i = 0; i < count; ++i) {
    const auto output = Owned(xcb_randr_get_output_info_reply(
        x, xcb_randr_get_output_info(x, outputs[i], resources->config_timestamp), nullptr));
    // A connected output without a CRTC is switched off: it has no mode to take pixels from.
    if (!output || output->connection != XCB_RANDR_CONNECTION_CONNECTED ||
        output->crtc == XCB_NONE) {
      continue;
    }
    if (const std::optional<ReportedScreenSize> size = SizeOfOutput(x, *resources, *output)) {
      const auto monitor = monitors.find(outputs[i]);
      screens.push_back({monitor != monitors.end() ? monitor->second : OutputName(*output),
                         MonitorOf(x, outputs[i], edid), *size});
    }
  }
}

// None where X cannot be asked.
std::vector<ReportedScreen> FromRandR() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) {
    return {};
  }
  // The connection is Qt's and is not closed here; the extension data below belongs to xcb's
  // cache, so it is not wrapped in Owned.
  xcb_connection_t* x = x11->connection();
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
  if (randr == nullptr || !randr->present) {
    return {};
  }
  const xcb_atom_t edid = EdidAtom(x);
  std::vector<ReportedScreen> screens;
  // One X display may have several screens, each with a root and resources of its own.
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(x)); it.rem > 0; xcb_screen_next(&it)) {
    ListOnRoot(x, it.data->root, edid, screens);
  }
  return screens;
}

// Wayland: what the compositor tells of each output, on a connection of our own, so that
// nothing of it can reach Qt's.

struct WaylandOutput {
  wl_output* proxy = nullptr;
  // Stays null where the compositor offers no xdg-output manager.
  zxdg_output_v1* xdg = nullptr;
  // Kept as told, before any turning: geometry and mode come in separate events, so the swap waits
  // until both are in.
  ReportedScreenSize size;
  bool turned = false;
  std::string name;
  std::string description;
  std::string makeAndModel;
};

struct WaylandOutputs {
  // Held by pointer because the listeners keep each output's address, which must not move when the
  // vector grows.
  std::vector<std::unique_ptr<WaylandOutput>> outputs;
  zxdg_output_manager_v1* xdgManager = nullptr;
};

void OnGeometry(void* data, wl_output*, int32_t, int32_t, int32_t widthMm, int32_t heightMm,
                int32_t, const char* make, const char* model, int32_t transform) {
  auto* output = static_cast<WaylandOutput*>(data);
  output->size.widthMm = widthMm;
  output->size.heightMm = heightMm;
  output->turned = transform % 2 == 1;  // 90° and 270°, flipped or not
  const std::string known[] = {make, model};
  // Parts that say nothing are skipped, with their space: "Acme" and "X1" give "Acme X1", "Acme"
  // and "unknown" give "Acme".
  for (const std::string& part : known) {
    if (!part.empty() && part != "unknown") {
      output->makeAndModel += (output->makeAndModel.empty() ? "" : " ") + part;
    }
  }
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  // A compositor may tell several modes; the one in use carries this flag.
  if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
    auto* output = static_cast<WaylandOutput*>(data);
    output->size.pixelsH = width;
    output->size.pixelsV = height;
  }
}

void OnName(void* data, wl_output*, const char* name) {
  static_cast<WaylandOutput*>(data)->name = name;
}

void OnDescription(void* data, wl_output*, const char* description) {
  static_cast<WaylandOutput*>(data)->description = description;
}

// libwayland aborts on an event whose handler is null, so events of no use here need one too. The
// type of each slot in the listener tables picks the overload.
void Ignore(void*, wl_output*) {}
void Ignore(void*, wl_output*, int32_t) {}

// In the protocol's order: geometry, mode, done, scale, name, description.
constexpr wl_output_listener kOutputListener = {OnGeometry, OnMode, Ignore,
                                                Ignore,     OnName, OnDescription};
constexpr uint32_t kOutputVersion = 4;  // the first to tell its name and description

// xdg-output tells the names where wl_output, before version 4, does not (weston 10, say).
void OnXdgName(void* data, zxdg_output_v1*, const char* name) {
  auto* output = static_cast<WaylandOutput*>(data);
  // Only fills a gap, while OnName overwrites: wl_output's own name wins whichever event comes
  // first.
  if (output->name.empty()) {
    output->name = name;
  }
}

void OnXdgDescription(void* data, zxdg_output_v1*, const char* description) {
  auto* output = static_cast<WaylandOutput*>(data);
  if (output->description.empty()) {
    output->description = description;
  }
}

void Ignore(void*, zxdg_output_v1*) {}
void Ignore(void*, zxdg_output_v1*, int32_t, int32_t) {}

// In the protocol's order: logical position, logical size, done, name, description.
constexpr zxdg_output_v1_listener kXdgOutputListener = {Ignore, Ignore, Ignore, OnXdgName,
                                                        OnXdgDescription};
constexpr uint32_t kXdgOutputVersion = 3;

// Runs in the first round trip, once for each global the compositor announces, and binds the
// outputs and the xdg-output manager. The lower of the two versions is asked for, since binding a
// version above the announced one is a protocol error that ends the connection.
void OnGlobal(void* data, wl_registry* registry, uint32_t id, const char* interface,
              uint32_t version) {
  auto* found = static_cast<WaylandOutputs*>(data);
  const std::string name = interface;
  if (name == zxdg_output_manager_v1_interface.name) {
    found->xdgManager = static_cast<zxdg_output_manager_v1*>(wl_registry_bind(
        registry, id, &zxdg_output_manager_v1_interface, std::min(version, kXdgOutputVersion)));
    return;
  }
  if (name != wl_output_interface.name) {
    return;
  }
  auto& output = found->outputs.emplace_back(std::make_unique<WaylandOutput>());
  output->proxy = static_cast<wl_output*>(
      wl_registry_bind(registry, id, &wl_output_interface, std::min(version, kOutputVersion)));
  // Added before control returns to the dispatching loop, so that none of the output's first
  // events is missed.
  wl_output_add_listener(output->proxy, &kOutputListener, output.get());
}

// The connection lasts for a single listing, so removals are not followed.
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

void Release(wl_output* output) {
  // Release tells the compositor too, but older outputs lack that request; for them only the
  // client's side is destroyed.
  if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release(output);
  } else {
    wl_output_destroy(output);
  }
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces has no first character to cut from.
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The monitor as the compositor describes it, less the connector it may name in brackets.
std::string MonitorOf(const WaylandOutput& output) {
  std::string monitor =
      Trimmed(output.description.empty() ? output.makeAndModel : output.description);
  const std::string connector = " (" + output.name + ")";
  // With the name "DP-1", "Acme X1 (DP-1)" becomes "Acme X1". Without a name there is no connector
  // to look for.
  if (!output.name.empty() && monitor.ends_with(connector)) {
    monitor.resize(monitor.size() - connector.size());
  }
  // A description that only repeats the connector's name tells nothing of the monitor.
  return monitor == output.name ? std::string() : monitor;
}

// None where the compositor cannot be asked, or does not answer.
std::vector<ReportedScreen> FromWaylandOutputs() {
  // Null takes the display the session's environment names.
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return {};
  }
  WaylandOutputs found;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &found);
  // The first round trip announces the outputs, the second brings what each tells.
  bool told = wl_display_roundtrip(display) >= 0;
  // Done between the round trips and not in OnGlobal, as the manager may be announced after some
  // of the outputs.
  if (told && found.xdgManager != nullptr) {
    for (const auto& output : found.outputs) {
      output->xdg = zxdg_output_manager_v1_get_xdg_output(found.xdgManager, output->proxy);
      zxdg_output_v1_add_listener(output->xdg, &kXdgOutputListener, output.get());
    }
  }
  // After a failed first round trip the second is not tried.
  told = told && wl_display_roundtrip(display) >= 0;
  std::vector<ReportedScreen> screens;
  for (const auto& output : found.outputs) {
    // An output that told no current mode has no pixel counts and is not listed, but is still
    // released below.
    if (told && output->size.pixelsH > 0) {
      screens.push_back(
          {output->name, MonitorOf(*output), output->turned ? Turned(output->size) : output->size});
    }
    // Proxies must go before the connection closes. The loop also runs where a round trip failed,
    // so that those already bound are freed as well.
    if (output->xdg != nullptr) {
      zxdg_output_v1_destroy(output->xdg);
    }
    Release(output->proxy);
  }
  if (found.xdgManager != nullptr) {
    zxdg_output_manager_v1_destroy(found.xdgManager);
  }
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return screens;
}

// Where the server cannot be asked: each screen as Qt knows it, its counts from its logical ones.
std::vector<ReportedScreen> FromQt() {
  std::vector<ReportedScreen> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double ratio = screen->devicePixelRatio();
    // The monitor's name is left empty on this path.
    screens.push_back({screen->name().toStdString(),
                       {},
                       {screen->physicalSize().width(), screen->physicalSize().height(),
                        NativePixelCount(screen->geometry().width(), ratio),
                        NativePixelCount(screen->geometry().height(), ratio)}});
  }
  return screens;
}

}  // namespace

std::vector<ReportedScreen> ReportedScreens() {
  const QString platform = QGuiApplication::platformName();
  std::vector<ReportedScreen> screens;
  if (platform == QLatin1String("xcb")) {
    screens = FromRandR();
  } else if (platform.startsWith(QLatin1String("wayland"))) {
    // The prefix also takes in platform names such as "wayland-egl".
    screens = FromWaylandOutputs();
  }
  return screens.empty() ? FromQt() : screens;
}

}  // namespace zendaro
