/*
 * Finds which known desktop a session runs, from its list of names and its version. The first name
 * that a known desktop has is picked from the list; if that desktop's rules depend on the version,
 * the rows of that name are searched for one whose releases hold it. A name without a fitting
 * version still gives a text to show, but no desktop.
 */
#include "desktop_in_use.h"

#include <algorithm>
#include <limits>

namespace zendaro {

namespace {

struct Version {
  int major = -1;
  int minor = -1;
};

// The leading "major.minor" of a version; -1 for what is not there.
Version VersionOf(std::u16string_view text) {
  // "6.3.4" gives 6 and 3, stopping at the second dot; "49" leaves the minor at -1, and a text
  // that starts with a letter leaves both.
  Version version;
  int* part = &version.major;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      *part = std::max(*part, 0) * 10 + (c - u'0');
      // Keeps the next multiplication by ten far from overflow; a number this long voids the whole
      // version, its major too.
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

bool NotAfter(const Version& a, const Version& b) {
  return a.major < b.major || (a.major == b.major && a.minor <= b.minor);
}

// Whether `version` is one of the releases from `first` to `last`; a version without its minor
// number is the first of its major.
bool Within(const Version& version, const Release& first, const Release& last) {
  if (version.major < 0) {
    return false;
  }
  // Open ends are filled in before comparing: a missing minor counts as 0, and a last release of
  // any minor reaches up to the largest int. So 49 is told as 49.0, and 49.7 is within a range
  // ending at 49 with any minor.
  const Version told{version.major, std::max(version.minor, 0)};
  const Version from{first.major, first.minor == kAnyMinor ? 0 : first.minor};
  const Version to{last.major,
                   last.minor == kAnyMinor ? std::numeric_limits<int>::max() : last.minor};
  return NotAfter(from, told) && NotAfter(told, to);
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  // Folds the letters A to Z only; other characters must match exactly.
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

bool Names(const KnownDesktop& desktop, std::u16string_view name) {
  // Empty entries among the known names are passed over, so they match nothing.
  return std::any_of(
      desktop.session.names.begin(), desktop.session.names.end(),
      [&](std::u16string_view known) { return !known.empty() && SameName(known, name); });
}

// The first name of the list that a known desktop has, as the list writes it; empty for none.
std::u16string_view FirstKnownName(std::u16string_view currentDesktop) {
  std::size_t start = 0;
  // After the last name, start becomes size + 1 and ends the loop. Empty names, as between two
  // colons, are skipped. The view returned points into the caller's text, which must outlive it.
  while (start <= currentDesktop.size()) {
    const std::size_t end = std::min(currentDesktop.find(u':', start), currentDesktop.size());
    const std::u16string_view name = currentDesktop.substr(start, end - start);
    const auto desktops = KnownDesktops();
    if (!name.empty() && std::any_of(desktops.begin(), desktops.end(),
                                     [&](const KnownDesktop& d) { return Names(d, name); })) {
      return name;
    }
    start = end + 1;
  }
  return {};
}

std::u16string WithVersion(std::u16string_view name, std::u16string_view version) {
  std::u16string text(name);
  return version.empty() ? text : text + u" " + std::u16string(version);
}

}  // namespace

const KnownDesktop* FirstNamed(std::u16string_view currentDesktop) {
  const std::u16string_view name = FirstKnownName(currentDesktop);
  // Several rows may share a name for different releases; the first in the list wins, whatever the
  // version.
  for (const KnownDesktop& desktop : KnownDesktops()) {
    if (!name.empty() && Names(desktop, name)) {
      return &desktop;
    }
  }
  return nullptr;
}

DesktopInUse DesktopInUseOf(const Session& session) {
  const std::u16string_view name = FirstKnownName(session.currentDesktop);
  const KnownDesktop* named = FirstNamed(session.currentDesktop);
  if (named == nullptr) {
    return {};
  }
  const SessionNames& names = named->session;
  const std::u16string_view said = names.saidAs.empty() ? name : names.saidAs;
  // The rules do not depend on a version here, so the name alone settles the row.
  if (names.teller == VersionTeller::None) {
    return {std::u16string(said), named, true};
  }
  const bool told = !session.version.empty();
  // Without the desktop's own word, the session's names at least the major version.
  DesktopInUse inUse{WithVersion(said, told ? session.version : session.kdeSessionVersion), nullptr,
                     told};
  // Only the desktop's own version picks a row; kdeSessionVersion goes no further than the text.
  // With no version the major is -1, Within refuses each row and desktop stays null.
  const Version version = VersionOf(session.version);
  for (const KnownDesktop& desktop : KnownDesktops()) {
    if (Names(desktop, name) && Within(version, desktop.session.first, desktop.session.last)) {
      inUse.desktop = &desktop;
      // Later means outside the row's first release: in a row from 50 with any minor, 50.3 is not
      // later but 51 is.
      inUse.laterRelease = !Within(version, desktop.session.first, desktop.session.first);
      break;
    }
  }
  return inUse;
}

}  // namespace zendaro
