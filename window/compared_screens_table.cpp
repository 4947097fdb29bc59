/*
 * Gives the titles and cells of the table of compared screens, one column of one record at a time.
 * CellOf is the centre: it answers the diagonal and the resolution itself, passes the three
 * desktop columns to DesktopCell, and builds the others from a text by FigureNumber and a sort
 * value by AmountOf. Each cell pairs what is shown with a plain number to sort by, so sorting does
 * not depend on the decimal mark. Nothing is kept between calls.
 */
#include "compared_screens_table.h"

#include <cmath>
#include <limits>
#include <optional>

#include "desktop_texts.h"
#include "figure_texts.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr int kDiagonalDecimals = 2;
constexpr int kCountDecimals = 2;
// Negative infinity is below every finite value, negative ones included, which a zero would not
// be.
constexpr double kNone = -std::numeric_limits<double>::infinity();

const std::u16string kYes = u"sì";
const std::u16string kNo = u"no";
const std::u16string kScaleTitle = u"Scala di ";

std::u16string_view FixedTitle(ScreenColumn column) {
  switch (column) {
    case ScreenColumn::Diagonal:
      return u"Diagonale (pollici)";
    case ScreenColumn::Resolution:
      return u"Risoluzione";
    case ScreenColumn::Width:
      return u"Larghezza (cm)";
    case ScreenColumn::Height:
      return u"Altezza (cm)";
    case ScreenColumn::Density:
      return u"Densità (PPI)";
    case ScreenColumn::PixelWidth:
      return u"Larghezza pixel (mm)";
    case ScreenColumn::PixelHeight:
      return u"Altezza pixel (mm)";
    case ScreenColumn::BlendDistance:
      return u"Pixel indistinguibili oltre (cm)";
    case ScreenColumn::Workspace:
      return u"Spazio di lavoro";
    case ScreenColumn::Sharp:
      return u"Nitida";
    // ColumnTitle builds this one from the desktop's name before it gets here.
    case ScreenColumn::Scale:
      break;
  }
  return u"";
}

// The figure of a column told as "Altri dati" tells it, or none.
std::optional<Figure> FigureOf(ScreenColumn column) {
  // Must name the same columns as AmountOf. CellOf dereferences the result unchecked, so a new
  // column needs a case in both or a return of its own in CellOf.
  switch (column) {
    case ScreenColumn::Width:
      return Figure::SideB;
    case ScreenColumn::Height:
      return Figure::SideA;
    case ScreenColumn::Density:
      return Figure::Density;
    case ScreenColumn::PixelWidth:
      return Figure::PitchWidth;
    case ScreenColumn::PixelHeight:
      return Figure::PitchHeight;
    case ScreenColumn::BlendDistance:
      return Figure::BlendDistance;
    default:
      return std::nullopt;
  }
}

std::optional<double> AmountOf(ScreenColumn column, const ComputeRecord& row) {
  const std::optional<PixelFigures>& pixels = row.figures.pixels;
  switch (column) {
    // The width is sideB and the height sideA, as in FigureOf; swapping them in one place would
    // sort a column by the other side.
    case ScreenColumn::Width:
      return row.figures.sideB;
    case ScreenColumn::Height:
      return row.figures.sideA;
    case ScreenColumn::Density:
      return row.pixelsPerInch;
    case ScreenColumn::PixelWidth:
      return pixels ? std::optional(pixels->widthMm) : std::nullopt;
    case ScreenColumn::PixelHeight:
      return pixels ? std::optional(pixels->heightMm) : std::nullopt;
    case ScreenColumn::BlendDistance:
      return row.blendDistanceCm;
    default:
      return std::nullopt;
  }
}

std::u16string CountText(double count, std::u16string_view separator) {
  return FormatTrimmed(count, kCountDecimals, separator);
}

// The desktop's default on this screen, where it has one.
const ScaleChoice* DefaultOf(const ComputeRecord& row, const KnownDesktop& desktop) {
  if (!row.desktops) {
    return nullptr;
  }
  // The desktop's place is worked out from its address, so `desktop` must be an element of
  // KnownDesktops() and not a copy. The row's list follows the same order, and a place past its
  // end gives null.
  const std::size_t at = static_cast<std::size_t>(&desktop - KnownDesktops().data());
  return at < row.desktops->size() ? &(*row.desktops)[at].choice : nullptr;
}

ScreenCell DesktopCell(const ComputeRecord& row, ScreenColumn column, const KnownDesktop& desktop,
                       std::u16string_view separator) {
  const ScaleChoice* choice = DefaultOf(row, desktop);
  if (choice == nullptr) {
    return {u"", kNone};
  }
  switch (column) {
    case ScreenColumn::Scale:
      return {ScaleText(desktop, choice->scale.value, separator), choice->scale.value};
    case ScreenColumn::Workspace: {
      // Sorts by area: a workspace of 1280×720 gives 921600. Casting the width first makes the
      // multiplication one of doubles.
      const Workspace& space = choice->workspace;
      return {WholeNumber(space.width) + u"×" + WholeNumber(space.height),
              static_cast<double>(space.width) * space.height};
    }
    // CellOf sends three columns here, so Sharp is what is left: no sorts as 0, before yes as 1.
    default:
      return {choice->scale.whole ? kYes : kNo, choice->scale.whole ? 1.0 : 0.0};
  }
}

}  // namespace

std::u16string ColumnTitle(ScreenColumn column, const KnownDesktop& desktop) {
  if (column == ScreenColumn::Scale) {
    return kScaleTitle + std::u16string(desktop.name);
  }
  return std::u16string(FixedTitle(column));
}

std::u16string ScreenLabel(const ComputeRecord& row, std::u16string_view separator) {
  // The resolution's cell does not look at the desktop; the first known one only fills the
  // argument, which needs a list that is not empty.
  return FormatTrimmed(row.figures.diagonalInches, kDiagonalDecimals, separator) + u"\" " +
         CellOf(row, ScreenColumn::Resolution, KnownDesktops().front(), separator).text;
}

ScreenCell CellOf(const ComputeRecord& row, ScreenColumn column, const KnownDesktop& desktop,
                  std::u16string_view separator) {
  const std::optional<PixelFigures>& pixels = row.figures.pixels;
  switch (column) {
    case ScreenColumn::Diagonal:
      return {FormatTrimmed(row.figures.diagonalInches, kDiagonalDecimals, separator),
              row.figures.diagonalInches};
    case ScreenColumn::Resolution:
      // A record without pixels must have its aspect set, as RecordOf does with WidescreenAspect.
      // Such a screen sorts before those with a resolution.
      if (!pixels) {
        return {AspectText(*row.aspect, separator), kNone};
      }
      // 1920×1080 sorts as 2073600 and 2560×1440 as 3686400.
      return {CountText(pixels->countH, separator) + u"×" + CountText(pixels->countV, separator),
              pixels->countH * pixels->countV};
    case ScreenColumn::Scale:
    case ScreenColumn::Workspace:
    case ScreenColumn::Sharp:
      return DesktopCell(row, column, desktop, separator);
    default:
      break;
  }
  // The columns FigureOf has no answer for have returned above, so it can be dereferenced here.
  const std::optional<double> amount = AmountOf(column, row);
  const std::optional<std::u16string> text = FigureNumber(*FigureOf(column), row, separator);
  // The text and the value are found separately, and a cell needs both: a density without pixels,
  // for one, stays empty.
  if (!amount || !text) {
    return {u"", kNone};
  }
  return {*text, *amount};
}

}  // namespace zendaro
