/*
 * Turns scales already worked out for each desktop into the Italian text of lines and table rows.
 * A ComputeRecord comes in, its desktops are walked in order, and each result is worded from its
 * chosen scale, its workspace and the Reason recorded with it, so no scale is picked here. RowOf
 * joins the pieces of a row: Why words the rule that decided and Choices words what else can be
 * set. A record without desktops gives an empty list, and the functions keep no state between
 * calls.
 */
#include "desktop_texts.h"

#include <algorithm>
#include <cmath>

#include "cosmic_scales.h"
#include "figures.h"
#include "gnome_scales.h"
#include "hidpi_threshold.h"
#include "number_text.h"
#include "plasma_scales.h"

namespace zendaro {

namespace {

// Percentages, densities and ratios each have their own precision. Three decimals for a rule's
// constants are what 0.125 needs to be shown unrounded.
constexpr int kPercentDecimals = 2;
constexpr int kDensityDecimals = 1;
constexpr int kRatioDecimals = 2;
constexpr int kConstantDecimals = 3;

const std::u16string kFractional = u"frazionaria";
const std::u16string kInUse = u"(in uso)";
// The space is an ordinary one and must stay so: UnitsKept looks for exactly this pair and swaps
// the space for a no-break one once a cell's text is complete.
const std::u16string kUnit = u" %";
constexpr char16_t kNoBreakSpace = u'\u00A0';
// Steps of a quarter read as such.
constexpr std::int64_t kQuartersPerScale = 4;

// Which of a desktop's choices a row or a reason tells, and whether it is the desktop in use.
enum class Choice { Default, Fractional };
enum class Use { Other, InUse };

// The percentage alone ("166", "112,5").
std::u16string PercentNumber(const KnownDesktop& desktop, double scale,
                             std::u16string_view separator) {
  const double percent = scale * kPercent;
  if (desktop.percents == PercentShown::WholeCut) {
    // A hair of leeway: 4/3 is 133.33..., 7/5 may come out as 139.99...
    return WholeNumber(static_cast<std::int64_t>(std::floor(percent + 1e-9)));
  }
  // The other desktops keep the fraction: 1.125 becomes 112.5, where a desktop that cuts to whole
  // percents shows 112.
  return FormatTrimmed(percent, kPercentDecimals, separator);
}

std::u16string WorkspaceText(const Workspace& workspace) {
  return WholeNumber(workspace.width) + u"×" + WholeNumber(workspace.height);
}

std::u16string ChoiceText(const KnownDesktop& desktop, const ScaleChoice& choice,
                          std::u16string_view separator) {
  return ScaleText(desktop, choice.scale.value, separator) + u", " +
         WorkspaceText(choice.workspace);
}

// "100, 125, 150 %"; 100 % where a desktop offers nothing, which it then takes.
std::u16string PercentList(const KnownDesktop& desktop, const std::vector<double>& scales,
                           std::u16string_view separator) {
  if (scales.empty()) {
    return ScaleText(desktop, 1, separator);
  }
  std::u16string text;
  for (const double scale : scales) {
    // The joiner is left out while the text is empty, so it stands only between entries. With a
    // decimal comma, 1 and 1.125 read "100, 112,5 %": the space after a comma is what tells
    // entries from decimals. The unit follows once, after the last.
    text += (text.empty() ? u"" : u", ") + PercentNumber(desktop, scale, separator);
  }
  return text + kUnit;
}

// Picks the scales whose `whole` flag equals the argument, in their given order. Choices calls it
// once for the sharp scales and once for those leaving fractions of a pixel. An empty result is
// valid, and PercentList then shows 100 %.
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

// "del 5 %", "di 1/120": a step of a whole percent as a percentage, else as a fraction.
std::u16string StepText(const KnownDesktop& desktop, std::int64_t stepsPerScale,
                        std::u16string_view separator) {
  // stepsPerScale must be positive. 20 steps give 5, a whole percent, so "del 5 %"; 120 give
  // 0.833..., which no short percentage tells exactly, so "di 1/120".
  const double percent = kPercent / static_cast<double>(stepsPerScale);
  if (std::floor(percent) == percent) {
    return u"del " + ScaleText(desktop, 1 / static_cast<double>(stepsPerScale), separator);
  }
  return u"di 1/" + WholeNumber(stepsPerScale);
}

// The target is a figure of the rule, trimmed to the decimals it needs. Densities measured on the
// screen go through FormatReadable instead.
std::u16string TargetText(const Reason& reason, std::u16string_view separator) {
  return FormatTrimmed(reason.target, kDensityDecimals, separator);
}

// A density of its own is taken as 100 % on a laptop's panel and on a television.
std::u16string PanelTargetText(const Reason& reason, std::u16string_view separator) {
  // Any panel other than these two adds no note. SideRatioWhy and MeanDensityWhy use this wording;
  // the rules that tell no kind of panel call TargetText directly.
  std::u16string text = TargetText(reason, separator);
  if (reason.panel == Panel::Laptop) {
    text += u" (portatile)";
  } else if (reason.panel == Panel::Television) {
    text += u" (televisore)";
  }
  return text;
}

std::u16string DiagonalRatioWhy(const Reason& reason, Choice which, std::u16string_view separator) {
  const std::u16string text = FormatReadable(reason.density, kDensityDecimals, separator) +
                              u" PPI ÷ " + TargetText(reason, separator) + u" = " +
                              FormatReadable(reason.ratio, kRatioDecimals, separator);
  // The lowering is told only in the default row and only when it is not zero. The fractional row
  // shows the plain ratio going to the nearest offered scale, as does a default row with nothing
  // taken off.
  return text + (which == Choice::Fractional || reason.lowering == 0
                     ? u", alla scala offerta più vicina"
                     : u"; meno " + Constant(reason.lowering, separator) +
                           u", alla scala intera offerta più vicina");
}

// Words the rule in the order it works: density over target, the cap for the side's pixels, the
// step, then any move away from the stepped value. `across` tells whether the figures belong to
// the width or to the height.
std::u16string SideRatioWhy(const DesktopScale& scale, std::u16string_view separator) {
  const KnownDesktop& desktop = *scale.desktop;
  const Reason& reason = scale.reason;
  std::u16string text = FormatReadable(reason.density, kDensityDecimals, separator) + u" PPI" +
                        (reason.across ? u" in larghezza" : u" in altezza") + u" ÷ " +
                        PanelTargetText(reason, separator) + u" = " +
                        FormatReadable(reason.ratio, kRatioDecimals, separator);
  // Without a cap the clause is dropped. With one, the ratio before it still shows the uncapped
  // value, so the reader can see whether the cap took effect.
  if (reason.largest) {
    text += u", al più " + FormatReadable(*reason.largest, kRatioDecimals, separator) + u" per " +
            WholeNumber(reason.sidePixels) + u" pixel";
  }
  text += reason.stepsPerScale == kQuartersPerScale
              ? u", a quarti"
              : u", a passi " + StepText(desktop, reason.stepsPerScale, separator);
  // The comparison is exact, so a scale that was not moved must carry the very same double as
  // `stepped`. A move to 1 is told as falling below the least percentage kept, any other as
  // closeness to the scale it landed on. The threshold is a percentage, hence the division before
  // ScaleText, which takes a scale.
  if (reason.snaps && scale.choice.scale.value != reason.stepped) {
    const std::u16string stepped = ScaleText(desktop, reason.stepped, separator);
    text += scale.choice.scale.value == 1
                ? u"; " + stepped + u" è sotto il " +
                      ScaleText(desktop, kPlasma67LeastKeptPercent / kPercent, separator)
                : u"; " + stepped + u" è vicino a " +
                      ScaleText(desktop, scale.choice.scale.value, separator);
  }
  return text;
}

// "188,7 PPI, oltre 140: 150 %; al passo di 1/120 più vicino che lascia pixel interi, 160 %".
std::u16string DensityStepsWhy(const DesktopScale& scale, std::u16string_view separator) {
  const KnownDesktop& desktop = *scale.desktop;
  const Reason& reason = scale.reason;
  const std::u16string step = ScaleText(desktop, reason.stepped, separator);
  // An infinite density marks a screen that declares no size, and is tested first so that it is
  // never printed as a number. Otherwise `stepped` above 1 means the density passed the target,
  // and 1 means it did not.
  std::u16string text = std::isinf(reason.density)
                            ? u"nessuna dimensione dichiarata: " + step
                            : FormatReadable(reason.density, kDensityDecimals, separator) +
                                  u" PPI, " + (reason.stepped > 1 ? u"oltre " : u"non oltre ") +
                                  TargetText(reason, separator) + u": " + step;
  const Scale& chosen = scale.choice.scale;
  // Returns before the comparison below: here no nearby step leaves whole pixels, so the text must
  // not claim that the scale was moved to one.
  if (!chosen.whole) {
    return text + u"; nessun passo " + StepText(desktop, reason.stepsPerScale, separator) +
           u" vicino lascia pixel interi";
  }
  // In steps of 1/120, 150 % is 180 steps; a move to 192 steps gives the 160 % told here. Equal
  // values mean the first scale already left whole pixels, and nothing is added.
  if (chosen.value != reason.stepped) {
    text += u"; al passo " + StepText(desktop, reason.stepsPerScale, separator) +
            u" più vicino che lascia pixel interi, " + ScaleText(desktop, chosen.value, separator);
  }
  return text;
}

// "100 % fino a 1200 pixel sul lato corto, oltre 200 %", after what made the shorter side decide.
std::u16string ShorterSideWhy(const KnownDesktop& desktop, int oneUpTo,
                              std::u16string_view separator) {
  // `oneUpTo` is inclusive: a shorter side of exactly that many pixels still takes 100 %. The
  // callers pass different limits, one for a side without a size and one for a television.
  return ScaleText(desktop, 1, separator) + u" fino a " + WholeNumber(oneUpTo) +
         u" pixel sul lato corto, oltre " + ScaleText(desktop, 2, separator);
}

// "163,2 PPI di media ÷ 120 = 136 %, in su al multiplo del 50 %: 150 %; 2160 pixel sul lato
// corto: almeno 200 %".
std::u16string MeanDensityWhy(const DesktopScale& scale, std::u16string_view separator) {
  const KnownDesktop& desktop = *scale.desktop;
  const Reason& reason = scale.reason;
  // The ratio is shown as a percentage here, since it is then rounded up to a multiple of 50 %:
  // 163.2 / 120 = 1.36, so 136 % goes up to 150 %.
  std::u16string text = FormatReadable(reason.density, kDensityDecimals, separator) +
                        u" PPI di media tra larghezza e altezza ÷ " +
                        PanelTargetText(reason, separator) + u" = " +
                        ScaleText(desktop, reason.ratio, separator) + u", in su al multiplo del " +
                        ScaleText(desktop, 0.5, separator);
  // Rounding up never ends below the ratio, so a ratio above `stepped` shows that the cap of 2
  // applied: 2.3 would go up to 2.5 and is held at 2.
  if (reason.ratio > reason.stepped && reason.stepped == 2) {
    text += u", al più " + ScaleText(desktop, 2, separator);
  }
  text += u": " + ScaleText(desktop, reason.stepped, separator);
  const double chosen = scale.choice.scale.value;
  // The shorter side has the last word and can move the scale either way. With 1.5 stepped and 2
  // chosen it raised the scale, told as "almeno"; a smaller choice is told as "al più".
  if (chosen != reason.stepped) {
    text += u"; " + WholeNumber(reason.sidePixels) + u" pixel sul lato corto: " +
            (chosen < reason.stepped ? u"al più " : u"almeno ") +
            ScaleText(desktop, chosen, separator);
  }
  return text;
}

// Gives the reason for one row. `which` changes the wording only under NearestDensity and
// DiagonalRatio, where the default and the fractional choice are reached differently; under the
// other rules both rows would read alike.
std::u16string Why(const DesktopScale& scale, Choice which, std::u16string_view separator) {
  const Reason& reason = scale.reason;
  switch (reason.rule) {
    case Rule::NoSize:
      return u"lo schermo non dichiara una dimensione credibile";
    case Rule::FewRows:
      return u"meno di " + WholeNumber(kTwiceDenseLeastHeight) + u" pixel in altezza";
    case Rule::NothingOffered:
      return u"nessuna scala oltre il 100 % lascia " + WorkspaceText(reason.least) + u" pixel";
    case Rule::BothPast: {
      // Both densities are printed so that the side falling short can be seen. With a target of
      // 192, densities of 200 and 190 leave the scale at 1, and the text says what 200 % would
      // take.
      const bool past = scale.choice.scale.value > 1;
      return FormatReadable(reason.density, kDensityDecimals, separator) + u" e " +
             FormatReadable(reason.densityDown, kDensityDecimals, separator) + u" PPI: " +
             (past ? u"oltre " : u"il 200 % vuole oltre ") + TargetText(reason, separator) +
             u" in larghezza e in altezza";
    }
    case Rule::NearestDensity: {
      // This rule needs `scale.fractional` to be set, as the default row is explained from it too.
      const double best = scale.fractional->scale.value;
      const std::u16string bestText = ScaleText(*scale.desktop, best, separator);
      // The whole scale comes from the fractional one by adding 0.45 and cutting: 1.75 becomes 2.2
      // and gives 2, while 1.5 becomes 1.95 and gives 1.
      if (which == Choice::Default) {
        return bestText + u" (la densità più vicina a " + TargetText(reason, separator) +
               u" PPI) più " + Constant(kGnome48WholeRoundingUp, separator) + u", troncato";
      }
      return FormatReadable(reason.density, kDensityDecimals, separator) + u" PPI; a " + bestText +
             u" " + FormatReadable(reason.logicalDensity, kDensityDecimals, separator) +
             u" PPI, la densità più vicina a " + TargetText(reason, separator);
    }
    case Rule::DiagonalRatio:
      return DiagonalRatioWhy(reason, which, separator);
    case Rule::SideRatio:
      return SideRatioWhy(scale, separator);
    case Rule::DensitySteps:
      return DensityStepsWhy(scale, separator);
    case Rule::OneSideUnsized:
      return u"un lato senza dimensione: " +
             ShorterSideWhy(*scale.desktop, kAtMostOneAndAHalfUpTo, separator);
    case Rule::Television:
      return u"alto almeno " + WholeNumber(static_cast<std::int64_t>(kTelevisionFromMm)) +
             u" mm, un televisore: " + ShorterSideWhy(*scale.desktop, kAtMostOneUpTo, separator);
    case Rule::MeanDensity:
      return MeanDensityWhy(scale, separator);
    case Rule::PicksNone:
      return u"non sceglie una scala: resta al 100 % finché l'utente o uno strumento non ne "
             u"imposta una";
    case Rule::NearestQuarter:
      return FormatReadable(reason.density, kDensityDecimals, separator) + u" PPI ÷ " +
             TargetText(reason, separator) + u" = " +
             FormatReadable(reason.ratio, kRatioDecimals, separator) + u", al quarto più vicino";
  }
  // Reached only by a rule that no case above handles; its reason is then left blank.
  return u"";
}

std::u16string Choices(const DesktopScale& scale, const ScaleChoice& choice,
                       const std::vector<Scale>& offers, std::u16string_view separator) {
  const KnownDesktop& desktop = *scale.desktop;
  std::u16string text;
  // Three shapes, tried in this order: any scale at all, where `offers` is not read; a range with
  // a step, followed by its sharp scales; and a plain list, split into sharp and blurred.
  if (TakesAnyScale(desktop)) {
    text = u"qualsiasi, " + std::u16string(desktop.anyScaleSetBy);
  } else if (const std::optional<OfferedSteps>& steps = scale.steps) {
    text = u"dal " + PercentNumber(desktop, steps->least, separator) + u" al " +
           ScaleText(desktop, steps->most, separator) + u" a passi " +
           StepText(desktop, steps->stepsPerScale, separator) + u"; nitide: " +
           PercentList(desktop, Values(offers, true), separator);
  } else {
    const std::vector<double> blurred = Values(offers, false);
    text = PercentList(desktop, Values(offers, true), separator);
    text += blurred.empty()
                ? u" (nitide)"
                : u"; con frazioni di pixel: " + PercentList(desktop, blurred, separator);
  }
  // `nearestSharp` is read only when the chosen scale leaves fractions of a pixel, as 125 % does
  // on 1366 pixels of width: 1366 / 1.25 = 1092.8.
  if (!choice.scale.whole) {
    text += u"; la predefinita lascia frazioni di pixel, la nitida più vicina è " +
            ScaleText(desktop, choice.nearestSharp, separator);
  }
  return text;
}

// The table's cells wrap: each unit stays on the line of its number.
std::u16string UnitsKept(std::u16string text) {
  // One character replaces another, so the length and the later positions hold, and the search can
  // go on from the next character. Each occurrence is changed, not just the first.
  for (const std::u16string_view unit : {std::u16string_view(u"%"), std::u16string_view(u"PPI")}) {
    const std::u16string spaced = u" " + std::u16string(unit);
    for (std::size_t at = text.find(spaced); at != std::u16string::npos;
         at = text.find(spaced, at + 1)) {
      text[at] = kNoBreakSpace;
    }
  }
  return text;
}

// Beside the desktop's name in its rows: "(in uso)", or with the release where a later one
// follows its rule: "(in uso: GNOME 51.1)".
std::u16string InUseMark(const DesktopInUse& inUse) {
  return inUse.laterRelease ? u"(in uso: " + inUse.said + u")" : kInUse;
}

// An empty mark means the desktop is not the one in use, and settles both the extra line under the
// name and the flag in the row. The fractional choice may be asked for only when
// `scale.fractional` is set, which DesktopRows checks.
DesktopRow RowOf(const DesktopScale& scale, Choice which, std::u16string_view mark,
                 std::u16string_view separator) {
  const bool fractional = which == Choice::Fractional;
  const ScaleChoice& choice = fractional ? *scale.fractional : scale.choice;
  const std::vector<Scale>& offers = fractional ? scale.offeredFractional : scale.offered;
  // A line each, so that the column stays narrow.
  std::u16string desktop(scale.desktop->name);
  if (fractional) {
    desktop += u"\n" + kFractional;
  }
  if (!mark.empty()) {
    desktop += u"\n" + std::u16string(mark);
  }
  // Units are bound last, on the finished text, because the pieces are joined with ordinary
  // spaces. The workspace has no unit and is passed as it is.
  return {desktop,
          UnitsKept(ScaleText(*scale.desktop, choice.scale.value, separator)),
          WorkspaceText(choice.workspace),
          UnitsKept(Why(scale, which, separator)),
          UnitsKept(Choices(scale, choice, offers, separator)),
          !mark.empty(),
          HasNewerRelease(*scale.desktop)};
}

// A share as a whole percentage ("34", "6,942 × 10¹⁰¹").
std::u16string WholePercent(double share, std::u16string_view separator) {
  return FormatReadable(share * kPercent, 0, separator);
}

// Within half a percent is the same size, as far as anyone can see.
bool ShowsNoPercent(double share) {
  // Decided on the rounded text rather than on a threshold: a share of 0.004 is 0.4 %, which shows
  // as 0. Without decimals there is nothing to separate, hence the empty separator.
  return ShowsAsZero(FormatFixed(share * kPercent, 0, u""));
}

std::u16string SameSizeText(const SameSize& same, const KnownDesktop& desktop,
                            std::u16string_view nowLabel, std::u16string_view beforeLabel,
                            std::u16string_view separator) {
  if (ShowsNoPercent(same.largerBy)) {
    return u"della stessa misura su entrambi";
  }
  // The screen whose scale would change need not be the one where things look larger:
  // `changesFirst` and `largerOnFirst` are read independently.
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
  // What the suggested scale still leaves is told only if it shows as at least 1 %. Its sign is
  // dropped, so the text gives the size of the gap and not its direction.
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
  // `sameSize` runs parallel to `desktops`: entry i of one belongs to entry i of the other, so
  // both must keep the same order and length.
  for (std::size_t i = 0; i < record.desktops->size(); ++i) {
    const KnownDesktop& desktop = *(*record.desktops)[i].desktop;
    std::u16string name(desktop.name);
    if ((*record.desktops)[i].fractional) {
      name += u" (" + kFractional + u")";
    }
    lines.push_back(
        {name, SameSizeText((*record.sameSize)[i], desktop, nowLabel, beforeLabel, separator)});
  }
  return lines;
}

// Takes a scale where 1 is 100 %, not a percentage. Steps and limits pass through here as well,
// such as 0.5 for "50 %", so they follow the desktop's own way of showing percents.
std::u16string ScaleText(const KnownDesktop& desktop, double scale, std::u16string_view separator) {
  return PercentNumber(desktop, scale, separator) + kUnit;
}

std::vector<FigureLine> DesktopLines(const ComputeRecord& record, std::u16string_view separator) {
  std::vector<FigureLine> lines;
  if (!record.desktops) {
    return lines;
  }
  // One line per desktop, with the fractional choice in brackets after the default; DesktopRows
  // gives that choice a row of its own instead.
  for (const DesktopScale& scale : *record.desktops) {
    std::u16string text = ChoiceText(*scale.desktop, scale.choice, separator);
    if (scale.fractional) {
      text += u" (" + kFractional + u": " +
              ChoiceText(*scale.desktop, *scale.fractional, separator) + u")";
    }
    lines.push_back({std::u16string(scale.desktop->name), text});
  }
  return lines;
}

std::u16string NoDesktopsText(const ComputeRecord& record) {
  // Speaks only when the mode is too large for every desktop. Desktops absent for another reason
  // give an empty text.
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
  // Those of the desktop in use first, then the others in the table's order.
  for (const Use use : {Use::InUse, Use::Other}) {
    for (const DesktopScale& scale : *record.desktops) {
      // Desktops are matched by address, so `inUse.desktop` must point to the same entry the
      // scales refer to. Each scale passes in exactly one of the two rounds; with a null pointer
      // none passes in the first, and the second lists them all unmarked.
      if ((inUse.desktop == scale.desktop) != (use == Use::InUse)) {
        continue;
      }
      const std::u16string mark = use == Use::InUse ? InUseMark(inUse) : u"";
      rows.push_back(RowOf(scale, Choice::Default, mark, separator));
      if (scale.fractional) {
        rows.push_back(RowOf(scale, Choice::Fractional, mark, separator));
      }
    }
  }
  return rows;
}

// The desktop in use is kept out of this group even when a newer release of it is known.
bool AmongOlderReleases(const DesktopRow& row) {
  return row.olderRelease && !row.inUse;
}

std::u16string InUseText(const DesktopInUse& inUse) {
  if (inUse.said.empty()) {
    return u"";
  }
  // The order of the cases matters: a desktop matched through an earlier release's rules must be
  // caught before the plain match below, or the text would not say whose rules apply.
  if (inUse.desktop && inUse.laterRelease) {
    return u"Desktop in uso: " + inUse.said + u", con le regole di " +
           std::u16string(inUse.desktop->name) + u".";
  }
  if (inUse.desktop) {
    return u"Desktop in uso: " + inUse.said + u".";
  }
  // From here on no desktop was matched, so DesktopRows marks no row, as both texts say. They
  // differ in the cause: the version is unknown, or it is known but its rules are not.
  if (!inUse.versionTold) {
    return u"Desktop in uso: " + inUse.said + u" (versione non nota: nessuna riga è segnata).";
  }
  return u"Desktop in uso: " + inUse.said +
         u" (regole di questa versione non note: nessuna riga è segnata).";
}

std::u16string OneScaleOnX11Text() {
  std::vector<std::u16string_view> families;
  for (const KnownDesktop& desktop : KnownDesktops()) {
    // Several releases may share a family, so a name is added only if it is not there yet. The
    // families keep the table's order.
    if (desktop.onX11 == OnX11::PrimarysScale &&
        std::find(families.begin(), families.end(), desktop.family) == families.end()) {
      families.push_back(desktop.family);
    }
  }
  std::u16string those;
  for (std::size_t i = 0; i < families.size(); ++i) {
    // The last name is joined with "e", the earlier ones with commas: "A", "A e B", "A, B e C".
    // The first test must come first, or a single name, which is also the last, would start with
    // "e".
    those += (i == 0                     ? u""
              : i + 1 == families.size() ? u" e "
                                         : u", ") +
             std::u16string(families[i]);
  }
  // With no such family the bracketed part is dropped whole, and the sentence still reads on.
  return u"Con X11 una sola scala vale per tutti gli schermi" +
         (those.empty() ? u"" : u" (con " + those + u" quella dello schermo principale)") +
         u": scale diverse per ciascuno soltanto con Wayland.";
}

}  // namespace zendaro
