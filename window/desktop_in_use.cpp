/*
 * Works out which desktop a session runs and whose scale rules apply to it. DesktopInUseOf parses
 * the version, takes the family from the list of names, then has GnomeOf or PlasmaOf match the
 * version. A version that matches nothing leaves the desktop none but keeps the name to show.
 */
#include "desktop_in_use.h"

#include <algorithm>

namespace zendaro {

namespace {

struct Version {
  int major = -1;
  int minor = -1;
};

// The leading "major.minor" of a version; -1 for what is not there.
Version VersionOf(std::u16string_view text) {
  Version version;
  // Digits go to the part this points at, and the first dot after a major moves it on. "6.3.4"
  // gives 6 and 3, as the second dot ends the loop.
  int* part = &version.major;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      *part = std::max(*part, 0) * 10 + (c - u'0');
      // Stops long before int could overflow, and drops the major too if the minor is what ran
      // over.
      if (*part > 9999) {
        return {};
      }
    } else if (c == u'.' && part == &version.major && version.major >= 0) {
      part = &version.minor;
    } else {
      break;
    }
  }
  return version;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

std::optional<Desktop> GnomeOf(const Version& version) {
  switch (version.major) {
    case 43:
      return Desktop::Gnome43;
    case 48:
      return Desktop::Gnome48;
    case 49:
      return Desktop::Gnome49;
    case 50:
    case 51:
      return Desktop::Gnome50;
    default:
      return std::nullopt;
  }
}

// Needs the minor as well, so "6" alone matches nothing.
std::optional<Desktop> PlasmaOf(const Version& version) {
  if (version.major == 5 && version.minor == 27) {
    return Desktop::Plasma527;
  }
  if (version.major == 6 && version.minor == 3) {
    return Desktop::Plasma63;
  }
  if (version.major == 6 && version.minor == 7) {
    return Desktop::Plasma67;
  }
  return std::nullopt;
}

std::u16string WithVersion(std::u16string name, std::u16string_view version) {
  return version.empty() ? name : name + u" " + std::u16string(version);
}

}  // namespace

DesktopFamily FamilyOf(std::u16string_view currentDesktop) {
  std::size_t start = 0;
  while (start <= currentDesktop.size()) {
    // The last name has no ':' after it: find gives npos, which min turns into the end of the
    // list. The next start is then past the size and ends the loop.
    const std::size_t end = std::min(currentDesktop.find(u':', start), currentDesktop.size());
    const std::u16string_view name = currentDesktop.substr(start, end - start);
    if (SameName(name, u"GNOME")) {
      return DesktopFamily::Gnome;
    }
    if (SameName(name, u"KDE")) {
      return DesktopFamily::Plasma;
    }
    if (SameName(name, u"sway")) {
      return DesktopFamily::Sway;
    }
    start = end + 1;
  }
  return DesktopFamily::None;
}

DesktopInUse DesktopInUseOf(const Session& session) {
  const Version version = VersionOf(session.version);
  const bool told = !session.version.empty();
  switch (FamilyOf(session.currentDesktop)) {
    case DesktopFamily::Gnome:
      return {WithVersion(u"GNOME", session.version), GnomeOf(version), told};
    // The rules still go by session.version: when it is empty and kdeSessionVersion is "6", this
    // says "Plasma 6" with no desktop.
    case DesktopFamily::Plasma:
      // Without the desktop's own word, the session's names at least the major version.
      return {WithVersion(u"Plasma", told ? session.version : session.kdeSessionVersion),
              PlasmaOf(version), told};
    case DesktopFamily::Sway:
      return {u"sway", Desktop::Sway, true};
    case DesktopFamily::None:
      break;
  }
  return {};
}

}  // namespace zendaro
