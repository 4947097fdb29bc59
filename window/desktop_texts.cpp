#include "desktop_texts.h"

#include <algorithm>
#include <cmath>

#include "figures.h"
#include "gnome_scales.h"
#include "hidpi_threshold.h"
#include "number_text.h"
#include "plasma_scales.h"

namespace zendaro {

namespace {

constexpr int kPercentDecimals = 2;
constexpr int kDensityDecimals = 1;
constexpr int kRatioDecimals = 2;
constexpr int kConstantDecimals = 3;

const std::u16string kFractional = u"frazionaria";
const std::u16string kInUse = u"(in uso)";
const std::u16string kUnit = u" %";
constexpr char16_t kNoBreakSpace = u'\u00A0';

bool ShowsWholePercent(Desktop desktop) {
  return desktop == Desktop::Gnome49 || desktop == Desktop::Gnome50;
}

bool IsPlasma(Desktop desktop) {
  return desktop == Desktop::Plasma527 || desktop == Desktop::Plasma63 ||
         desktop == Desktop::Plasma67;
}

// The percentage alone ("166", "112,5").
std::u16string PercentNumber(Desktop desktop, double scale, std::u16string_view separator) {
  const double percent = scale * kPercent;
  if (ShowsWholePercent(desktop)) {
    // A hair of leeway: 4/3 is 133.33..., 7/5 may come out as 139.99...
    return WholeNumber(static_cast<std::int64_t>(std::floor(percent + 1e-9)));
  }
  return FormatTrimmed(percent, kPercentDecimals, separator);
}

std::u16string WorkspaceText(const Workspace& workspace) {
  return WholeNumber(workspace.width) + u"×" + WholeNumber(workspace.height);
}

std::u16string ChoiceText(Desktop desktop, const ScaleChoice& choice,
                          std::u16string_view separator) {
  return ScaleText(desktop, choice.scale.value, separator) + u", " +
         WorkspaceText(choice.workspace);
}

// "100, 125, 150 %"; 100 % where a desktop offers nothing, which it then takes.
std::u16string PercentList(Desktop desktop, const std::vector<double>& scales,
                           std::u16string_view separator) {
  if (scales.empty()) {
    return ScaleText(desktop, 1, separator);
  }
  std::u16string text;
  for (const double scale : scales) {
    text += (text.empty() ? u"" : u", ") + PercentNumber(desktop, scale, separator);
  }
  return text + kUnit;
}

std::vector<double> Values(const std::vector<Scale>& scales, bool whole) {
  std::vector<double> values;
  for (const Scale& scale : scales) {
    if (scale.whole == whole) {
      values.push_back(scale.value);
    }
  }
  return values;
}

// A figure of a desktop's rule, as few decimals as it has ("0,45", "0,125").
std::u16string Constant(double value, std::u16string_view separator) {
  return FormatTrimmed(value, kConstantDecimals, separator);
}

std::u16string PlasmaStep(std::u16string_view separator) {
  return ScaleText(Desktop::Plasma63, 1.0 / kPlasmaStepsPerScale, separator);
}

std::u16string TargetText(const Reason& reason, std::u16string_view separator) {
  return FormatTrimmed(reason.target, kDensityDecimals, separator);
}

// Plasma takes a density of its own as 100 % on a laptop's panel and on a television.
std::u16string PlasmaTargetText(const Reason& reason, std::u16string_view separator) {
  std::u16string text = TargetText(reason, separator);
  if (reason.panel == Panel::Laptop) {
    text += u" (portatile)";
  } else if (reason.panel == Panel::Television) {
    text += u" (televisore)";
  }
  return text;
}

std::u16string RatioWhy(const DesktopScale& scale, bool fractional, std::u16string_view separator) {
  const Reason& reason = scale.reason;
  std::u16string text = FormatReadable(reason.density, kDensityDecimals, separator) + u" PPI";
  if (IsPlasma(scale.desktop)) {
    text += reason.across ? u" in larghezza" : u" in altezza";
  }
  text += u" ÷ " +
          (IsPlasma(scale.desktop) ? PlasmaTargetText(reason, separator)
                                   : TargetText(reason, separator)) +
          u" = " + FormatReadable(reason.ratio, kRatioDecimals, separator);
  if (!IsPlasma(scale.desktop)) {
    return text + (fractional || scale.desktop == Desktop::Gnome50
                       ? u", alla scala offerta più vicina"
                       : u"; meno " + Constant(kGnome49WholeChoiceLowering, separator) +
                             u", alla scala intera offerta più vicina");
  }
  if (reason.largest) {
    text += u", al più " + FormatReadable(*reason.largest, kRatioDecimals, separator) + u" per " +
            WholeNumber(reason.sidePixels) + u" pixel";
  }
  text += scale.desktop == Desktop::Plasma527 ? u", a quarti"
                                              : u", a passi del " + PlasmaStep(separator);
  if (scale.desktop == Desktop::Plasma67 && scale.choice.scale.value != reason.stepped) {
    const std::u16string stepped = ScaleText(scale.desktop, reason.stepped, separator);
    text += scale.choice.scale.value == 1
                ? u"; " + stepped + u" è sotto il " +
                      ScaleText(scale.desktop, kPlasma67LeastKeptPercent / kPercent, separator)
                : u"; " + stepped + u" è vicino a " +
                      ScaleText(scale.desktop, scale.choice.scale.value, separator);
  }
  return text;
}

std::u16string Why(const DesktopScale& scale, bool fractional, std::u16string_view separator) {
  const Reason& reason = scale.reason;
  switch (reason.rule) {
    case Rule::NoSize:
      return u"lo schermo non dichiara una dimensione credibile";
    case Rule::FewRows:
      return u"meno di " + WholeNumber(kTwiceDenseLeastHeight) + u" pixel in altezza";
    case Rule::NothingOffered:
      return u"nessuna scala oltre il 100 % lascia " +
             WorkspaceText({kGnomeLeastWidth, kGnomeLeastHeight}) + u" pixel";
    case Rule::BothPast: {
      const bool past = scale.choice.scale.value > 1;
      return FormatReadable(reason.density, kDensityDecimals, separator) + u" e " +
             FormatReadable(reason.densityDown, kDensityDecimals, separator) + u" PPI: " +
             (past ? u"oltre " : u"il 200 % vuole oltre ") + TargetText(reason, separator) +
             u" in larghezza e in altezza";
    }
    case Rule::NearestDensity: {
      const double best = scale.fractional->scale.value;
      const std::u16string bestText = ScaleText(scale.desktop, best, separator);
      if (!fractional) {
        return bestText + u" (la densità più vicina a " + TargetText(reason, separator) +
               u" PPI) più " + Constant(kGnome48WholeRoundingUp, separator) + u", troncato";
      }
      return FormatReadable(reason.density, kDensityDecimals, separator) + u" PPI; a " + bestText +
             u" " + FormatReadable(reason.logicalDensity, kDensityDecimals, separator) +
             u" PPI, la densità più vicina a " + TargetText(reason, separator);
    }
    case Rule::Ratio:
      return RatioWhy(scale, fractional, separator);
  }
  return u"";
}

std::u16string Choices(const DesktopScale& scale, const ScaleChoice& choice,
                       const std::vector<Scale>& offers, std::u16string_view separator) {
  const Desktop desktop = scale.desktop;
  std::u16string text;
  if (desktop == Desktop::Sway) {
    text = u"qualsiasi, con «output … scale»";
  } else if (IsPlasma(desktop)) {
    text = u"dal " + PercentNumber(desktop, 1, separator) + u" al " +
           ScaleText(desktop, kPlasmaLargestScale, separator) + u" a passi del " +
           PlasmaStep(separator) + u"; nitide: " +
           PercentList(desktop, Values(offers, true), separator);
  } else {
    const std::vector<double> blurred = Values(offers, false);
    text = PercentList(desktop, Values(offers, true), separator);
    text += blurred.empty()
                ? u" (nitide)"
                : u"; con frazioni di pixel: " + PercentList(desktop, blurred, separator);
  }
  if (!choice.scale.whole) {
    text += u"; la predefinita lascia frazioni di pixel, la nitida più vicina è " +
            ScaleText(desktop, choice.nearestSharp, separator);
  }
  return text;
}

// The table's cells wrap: each unit stays on the line of its number.
std::u16string UnitsKept(std::u16string text) {
  for (const std::u16string_view unit : {std::u16string_view(u"%"), std::u16string_view(u"PPI")}) {
    const std::u16string spaced = u" " + std::u16string(unit);
    for (std::size_t at = text.find(spaced); at != std::u16string::npos;
         at = text.find(spaced, at + 1)) {
      text[at] = kNoBreakSpace;
    }
  }
  return text;
}

DesktopRow RowOf(const DesktopScale& scale, const ScaleChoice& choice, bool fractional,
                 const std::vector<Scale>& offers, bool inUse, std::u16string_view separator) {
  // A line each, so that the column stays narrow.
  std::u16string desktop(DesktopName(scale.desktop));
  if (fractional) {
    desktop += u"\n" + kFractional;
  }
  if (inUse) {
    desktop += u"\n" + kInUse;
  }
  return {desktop,
          UnitsKept(ScaleText(scale.desktop, choice.scale.value, separator)),
          WorkspaceText(choice.workspace),
          UnitsKept(Why(scale, fractional, separator)),
          UnitsKept(Choices(scale, choice, offers, separator)),
          inUse};
}

// A share as a whole percentage ("34", "6,942 × 10¹⁰¹").
std::u16string WholePercent(double share, std::u16string_view separator) {
  return FormatReadable(share * kPercent, 0, separator);
}

// Within half a percent is the same size, as far as anyone can see.
bool ShowsNoPercent(double share) {
  return ShowsAsZero(FormatFixed(share * kPercent, 0, u""));
}

std::u16string SameSizeText(const SameSize& same, Desktop desktop, std::u16string_view nowLabel,
                            std::u16string_view beforeLabel, std::u16string_view separator) {
  if (ShowsNoPercent(same.largerBy)) {
    return u"della stessa misura su entrambi";
  }
  const std::u16string changed(same.changesFirst ? nowLabel : beforeLabel);
  std::u16string text = u"+" + WholePercent(same.largerBy, separator) + u" % su " +
                        std::u16string(same.largerOnFirst ? nowLabel : beforeLabel) + u"; ";
  // Never a scale it does not offer, nor the one it has already.
  if (same.remedy == Remedy::OnlyOneHundred) {
    return text + u"su " + changed + u" è disponibile solo il " + ScaleText(desktop, 1, separator);
  }
  if (same.remedy == Remedy::KeepsItsScale) {
    return text + u"su " + changed + u" nessuna scala disponibile si avvicina più del " +
           ScaleText(desktop, same.suggested.value, separator) + u" che ha già";
  }
  text += u"stessa misura con " + ScaleText(desktop, same.suggested.value, separator) + u" su " +
          changed;
  if (!ShowsNoPercent(same.leftOver)) {
    text += u" (scarto " + WholePercent(std::fabs(same.leftOver), separator) + u" %)";
  }
  return text;
}

}  // namespace

std::vector<FigureLine> SameSizeLines(const ComputeRecord& record, std::u16string_view nowLabel,
                                      std::u16string_view beforeLabel,
                                      std::u16string_view separator) {
  std::vector<FigureLine> lines;
  if (!record.sameSize || !record.desktops) {
    return lines;
  }
  for (std::size_t i = 0; i < kDesktopCount; ++i) {
    const Desktop desktop = (*record.desktops)[i].desktop;
    std::u16string name(DesktopName(desktop));
    if ((*record.desktops)[i].fractional) {
      name += u" (" + kFractional + u")";
    }
    lines.push_back(
        {name, SameSizeText((*record.sameSize)[i], desktop, nowLabel, beforeLabel, separator)});
  }
  return lines;
}

std::u16string ScaleText(Desktop desktop, double scale, std::u16string_view separator) {
  return PercentNumber(desktop, scale, separator) + kUnit;
}

std::vector<FigureLine> DesktopLines(const ComputeRecord& record, std::u16string_view separator) {
  std::vector<FigureLine> lines;
  if (!record.desktops) {
    return lines;
  }
  for (const DesktopScale& scale : *record.desktops) {
    std::u16string text = ChoiceText(scale.desktop, scale.choice, separator);
    if (scale.fractional) {
      text += u" (" + kFractional + u": " +
              ChoiceText(scale.desktop, *scale.fractional, separator) + u")";
    }
    lines.push_back({std::u16string(DesktopName(scale.desktop)), text});
  }
  return lines;
}

std::u16string NoDesktopsText(const ComputeRecord& record) {
  if (!record.pastEveryMode) {
    return u"";
  }
  return u"Nessuna scala da indicare: nessun desktop accetta una modalità video di oltre " +
         WholeNumber(static_cast<std::int64_t>(kLargestModeCount)) + u" pixel per lato.";
}

std::vector<DesktopRow> DesktopRows(const ComputeRecord& record, const DesktopInUse& inUse,
                                    std::u16string_view separator) {
  std::vector<DesktopRow> rows;
  if (!record.desktops) {
    return rows;
  }
  for (const DesktopScale& scale : *record.desktops) {
    const bool used = inUse.desktop == scale.desktop;
    rows.push_back(RowOf(scale, scale.choice, false, scale.offered, used, separator));
    if (scale.fractional) {
      rows.push_back(
          RowOf(scale, *scale.fractional, true, scale.offeredFractional, used, separator));
    }
  }
  return rows;
}

std::u16string InUseText(const DesktopInUse& inUse) {
  if (inUse.said.empty()) {
    return u"";
  }
  if (inUse.desktop) {
    return u"Desktop in uso: " + inUse.said + u".";
  }
  if (!inUse.versionTold) {
    return u"Desktop in uso: " + inUse.said + u" (versione non nota: nessuna riga è segnata).";
  }
  return u"Desktop in uso: " + inUse.said +
         u" (regole di questa versione non note: nessuna riga è segnata).";
}

}  // namespace zendaro
