#pragma once

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "desktop_table.h"
#include "more_figures_sheet.h"
#include "screens_drawing.h"
#include "value_box.h"

namespace zendaro {

// A figure's caption and its value box: a ValueBox, or a WrappedValueBox for a sentence.
struct FigureRowParts {
  QLabel* caption;
  ValueBox* value;
  WrappedValueBox* sentence;
};

// A section's group and what it holds, each part null where the section has none.
struct SectionParts {
  QGroupBox* box;
  QFormLayout* form;
  QLabel* lead = nullptr;
  DesktopTable* table = nullptr;
  std::vector<FigureRowParts> rows = {};
  QLabel* remark = nullptr;
  ScreensDrawing* drawing = nullptr;
};

// The figures of "Altri dati" as widgets, each held by the section and row of the sheet it shows,
// so that a sheet of the same shape is written into them where they stand. The widget is the
// sheet's own and ends with it.
class FigureSheet {
 public:
  // Made on `face`, so that each value box is measured in the font it is shown in.
  FigureSheet(const MoreFiguresSheet& sheet, const WindowActions& actions, QWidget* face);
  ~FigureSheet();
  FigureSheet(const FigureSheet&) = delete;
  FigureSheet& operator=(const FigureSheet&) = delete;

  QWidget* Widget() const { return widget_; }
  const std::vector<SectionParts>& Sections() const { return sections_; }
  // Whether `sheet` has the sections, rows, table rows and drawing shown, whatever their texts.
  bool SameShape(const MoreFiguresSheet& sheet) const;
  // Whether it shows `sheet` already, texts and all.
  bool Shows(const MoreFiguresSheet& sheet) const { return shown_ == sheet; }
  // Writes the texts of a sheet of the same shape into the widgets shown, where they differ.
  void Write(const MoreFiguresSheet& sheet);
  // Lays the figures out for `room` across, as AlignFigures tells.
  void Align(int room);

 private:
  QWidget* widget_;
  QLabel* nothingComputed_ = nullptr;
  std::vector<SectionParts> sections_;
  MoreFiguresSheet shown_;
};

}  // namespace zendaro
