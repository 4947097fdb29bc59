/*
 * Finds a screen's size in millimetres and the pixel counts of its mode, choosing how to ask by
 * Qt's platform name. On xcb it goes through the roots and RandR outputs of Qt's connection. On
 * Wayland it opens a connection, lets listeners fill one record per output during two round trips,
 * then picks a record and closes everything. Either way gives nullopt when no output can be
 * matched or read; the entry point turns that into zero millimetres and takes the pixel counts
 * from Qt's geometry instead.
 */
#include "reported_screen_size.h"

#include <wayland-client.h>
#include <xcb/randr.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen_entries.h"

namespace zendaro {

namespace {

// Both pairs are swapped together, so 600 x 340 mm at 2560 x 1440 becomes 340 x 600 mm at 1440 x
// 2560.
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

// A failed request gives a null reply, which becomes an empty pointer, so callers test the result
// before reading it.
template <typename Reply>
std::unique_ptr<Reply, FreeReply> Owned(Reply* reply) {
  return std::unique_ptr<Reply, FreeReply>(reply);
}

std::string AtomName(xcb_connection_t* x, xcb_atom_t atom) {
  const auto reply = Owned(xcb_get_atom_name_reply(x, xcb_get_atom_name(x, atom), nullptr));
  if (!reply) {
    return {};
  }
  // The name in the reply has no terminating zero, so its length has to be passed along.
  return std::string(xcb_get_atom_name_name(reply.get()),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

bool HasMonitors(xcb_connection_t* x) {
  const auto version =
      Owned(xcb_randr_query_version_reply(x, xcb_randr_query_version(x, 1, 5), nullptr));
  // RandR has monitors from 1.5 on: a server that answers 1.4 fails here, and one that answers 1.5
  // passes.
  return version && (version->major_version > 1 || version->minor_version >= 5);
}

std::optional<xcb_randr_output_t> OutputOfMonitor(xcb_connection_t* x, xcb_window_t root,
                                                  const std::string& name) {
  if (!HasMonitors(x)) {
    return std::nullopt;
  }
  // The final 1 asks for active monitors only.
  const auto monitors =
      Owned(xcb_randr_get_monitors_reply(x, xcb_randr_get_monitors(x, root, 1), nullptr));
  if (!monitors) {
    return std::nullopt;
  }
  for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    // A monitor made of several outputs has no one output's size.
    if (xcb_randr_monitor_info_outputs_length(it.data) == 1 && AtomName(x, it.data->name) == name) {
      // The id is copied out here, because the reply that holds it is freed on return.
      return *xcb_randr_monitor_info_outputs(it.data);
    }
  }
  return std::nullopt;
}

std::string OutputName(const xcb_randr_get_output_info_reply_t& output) {
  return std::string(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(&output)),
                     static_cast<std::size_t>(xcb_randr_get_output_info_name_length(&output)));
}

// Joins three replies: the output has the millimetres, its CRTC the mode's id and the rotation,
// and the resources the table in which that id is looked up. The output must have a CRTC, which
// SizeOnRoot checks first.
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
  // A CRTC whose mode is not in the table has no pixel counts to give, so the whole size is
  // dropped.
  if (mode == modes + count) {
    return std::nullopt;
  }
  // The millimetres and the mode are the panel's as it is built, before the screen is turned.
  const ReportedScreenSize size{static_cast<double>(output.mm_width),
                                static_cast<double>(output.mm_height), mode->width, mode->height};
  // The rotation is a set of bits that can also hold reflections, so the quarter turns are masked
  // out rather than compared for equality.
  const bool turned =
      (crtc->rotation & (XCB_RANDR_ROTATION_ROTATE_90 | XCB_RANDR_ROTATION_ROTATE_270)) != 0;
  return turned ? Turned(size) : size;
}

std::optional<ReportedScreenSize> SizeOnRoot(xcb_connection_t* x, xcb_window_t root,
                                             const std::string& name) {
  const auto resources = Owned(xcb_randr_get_screen_resources_current_reply(
      x, xcb_randr_get_screen_resources_current(x, root), nullptr));
  if (!resources) {
    return std::nullopt;
  }
  const std::optional<xcb_randr_output_t> ofMonitor = OutputOfMonitor(x, root, name);
  const xcb_randr_output_t* outputs =
      xcb_randr_get_screen_resources_current_outputs(resources.get());
  const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
  for (int i = 0; i < count; ++i) {
    const auto output = Owned(xcb_randr_get_output_info_reply(
        x, xcb_randr_get_output_info(x, outputs[i], resources->config_timestamp), nullptr));
    // An empty ofMonitor equals no output id, so without a matching monitor only the output's own
    // name counts.
    const bool named = output && (OutputName(*output) == name || outputs[i] == ofMonitor);
    // An output without a CRTC shows no picture and has no mode to read, so the search goes on
    // past it.
    if (named && output->crtc != XCB_NONE) {
      // The first match decides, even when its size turns out to be unreadable.
      return SizeOfOutput(x, *resources, *output);
    }
  }
  return std::nullopt;
}

std::optional<ReportedScreenSize> FromRandR(const QScreen& screen) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) {
    return std::nullopt;
  }
  xcb_connection_t* x = x11->connection();
  // This reply belongs to xcb's own cache and must not be freed, which is why it is not wrapped in
  // Owned.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
  // This has to come before any RandR request: xcb shuts down a connection on which an absent
  // extension is used, and this connection is Qt's.
  if (randr == nullptr || !randr->present) {
    return std::nullopt;
  }
  const std::string name = screen.name().toStdString();
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(x)); it.rem > 0; xcb_screen_next(&it)) {
    if (std::optional<ReportedScreenSize> size = SizeOnRoot(x, it.data->root, name)) {
      return size;
    }
  }
  return std::nullopt;
}

// Wayland: what the compositor tells of each output, on a connection of our own, so that
// nothing of it can reach Qt's.

struct WaylandOutput {
  // Destroying the record does not release the proxy; FromWaylandOutput does that before it
  // disconnects.
  wl_output* proxy = nullptr;
  ReportedScreenSize size;
  bool turned = false;
  std::string name;
};

void OnGeometry(void* data, wl_output*, int32_t, int32_t, int32_t widthMm, int32_t heightMm,
                int32_t, const char*, const char*, int32_t transform) {
  auto* output = static_cast<WaylandOutput*>(data);
  output->size.widthMm = widthMm;
  output->size.heightMm = heightMm;
  // The odd transforms are 1, 3, 5 and 7. The turn is only noted here, and Chosen applies it once
  // the mode is known as well.
  output->turned = transform % 2 == 1;  // 90° and 270°, flipped or not
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  // A compositor may list other modes too, and without this test a later one would overwrite the
  // current one.
  if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
    auto* output = static_cast<WaylandOutput*>(data);
    output->size.pixelsH = width;
    output->size.pixelsV = height;
  }
}

void OnName(void* data, wl_output*, const char* name) {
  // The text is copied because libwayland keeps it only for the length of the call.
  static_cast<WaylandOutput*>(data)->name = name;
}

// One overload for each signature among the events that are not needed. An empty slot would not
// do, since libwayland aborts when an event arrives that has no handler.
void Ignore(void*, wl_output*) {}
void Ignore(void*, wl_output*, int32_t) {}
void Ignore(void*, wl_output*, const char*) {}

constexpr wl_output_listener kOutputListener = {OnGeometry, OnMode, Ignore, Ignore, OnName, Ignore};
constexpr uint32_t kOutputVersion = 4;  // the first to tell its name

void OnGlobal(void* data, wl_registry* registry, uint32_t id, const char* interface,
              uint32_t version) {
  if (std::string(interface) != wl_output_interface.name) {
    return;
  }
  auto* outputs = static_cast<std::vector<std::unique_ptr<WaylandOutput>>*>(data);
  // The listener keeps a raw pointer to the record, so each record is allocated on its own and
  // stays put when the vector grows.
  auto& output = outputs->emplace_back(std::make_unique<WaylandOutput>());
  // Binding a higher version than the compositor offers is a protocol error. An offer of 3 is
  // bound at 3 and leaves the name empty; an offer of 5 is bound at 4.
  output->proxy = static_cast<wl_output*>(
      wl_registry_bind(registry, id, &wl_output_interface, std::min(version, kOutputVersion)));
  wl_output_add_listener(output->proxy, &kOutputListener, output.get());
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

void Release(wl_output* output) {
  // The release request exists only from this version on; for an older output just the client's
  // proxy can be destroyed.
  if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release(output);
  } else {
    wl_output_destroy(output);
  }
}

// The output of the screen's name, or the only one.
std::optional<ReportedScreenSize> Chosen(const std::vector<std::unique_ptr<WaylandOutput>>& outputs,
                                         const std::string& name) {
  const WaylandOutput* chosen = outputs.size() == 1 ? outputs.front().get() : nullptr;
  for (const auto& output : outputs) {
    // Outputs bound below version 4 have an empty name, which must not match a screen whose name
    // is empty too.
    if (!name.empty() && output->name == name) {
      chosen = output.get();
    }
  }
  // The count is still 0 if no current mode was told.
  if (chosen == nullptr || chosen->size.pixelsH <= 0) {
    return std::nullopt;
  }
  return chosen->turned ? Turned(chosen->size) : chosen->size;
}

std::optional<ReportedScreenSize> FromWaylandOutput(const QScreen& screen) {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return std::nullopt;
  }
  std::vector<std::unique_ptr<WaylandOutput>> outputs;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &outputs);
  // The first round trip announces the outputs, the second brings what each tells.
  const bool told = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
  std::optional<ReportedScreenSize> size;
  if (told) {
    size = Chosen(outputs, screen.name().toStdString());
  }
  // Runs after a failed round trip as well. The proxies belong to the connection, so they go
  // before it is closed.
  for (const auto& output : outputs) {
    Release(output->proxy);
  }
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return size;
}

std::optional<ReportedScreenSize> FromServer(const QScreen& screen) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) {
    return FromRandR(screen);
  }
  if (platform.startsWith(QLatin1String("wayland"))) {
    return FromWaylandOutput(screen);
  }
  // The zero pixel counts make ReportedSizeOf fill them in from the geometry.
  return ReportedScreenSize{screen.physicalSize().width(), screen.physicalSize().height(), 0, 0};
}

}  // namespace

ReportedScreenSize ReportedSizeOf(const QScreen& screen) {
  ReportedScreenSize size = FromServer(screen).value_or(ReportedScreenSize{});
  // Only the pixel counts are replaced; millimetres that were found are kept.
  if (size.pixelsH <= 0 || size.pixelsV <= 0) {
    const double ratio = screen.devicePixelRatio();
    size.pixelsH = NativePixelCount(screen.geometry().width(), ratio);
    size.pixelsV = NativePixelCount(screen.geometry().height(), ratio);
  }
  return size;
}

}  // namespace zendaro
