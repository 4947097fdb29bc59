#include "figure_sheet.h"

#include <QLayoutItem>
#include <QVBoxLayout>
#include <algorithm>

#include "older_releases.h"
#include "qt_text.h"

namespace zendaro {

namespace {

// A sentence wraps; a figure stays on one line, cut where its row is too narrow.
FigureRowParts FigureRow(const FigureLine& line, bool wraps, const WindowActions& actions,
                         QWidget* parent) {
  FigureRowParts row{new QLabel(ToQString(line.name), parent), nullptr, nullptr};
  QWidget* value = nullptr;
  if (wraps) {
    value = row.sentence = new WrappedValueBox(ToQString(line.value), actions, parent);
  } else {
    value = row.value = new ValueBox(ToQString(line.value), actions, parent);
  }
  value->setAccessibleName(ToQString(line.name));
  row.caption->setBuddy(value);
  return row;
}

void WriteRow(const FigureRowParts& row, const FigureLine& line) {
  const QString name = ToQString(line.name);
  row.caption->setText(name);
  if (row.sentence != nullptr) {
    row.sentence->SetValue(ToQString(line.value));
    row.sentence->setAccessibleName(name);
  } else {
    row.value->SetValue(ToQString(line.value));
    row.value->setAccessibleName(name);
  }
}

// A text of its own that the Tab key reaches and a screen reader reads; plain, whatever it holds.
QLabel* Remark(const std::u16string& text, QWidget* parent) {
  auto* remark = new QLabel(ToQString(text), parent);
  remark->setTextFormat(Qt::PlainText);
  remark->setWordWrap(true);
  remark->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  remark->setFocusPolicy(Qt::StrongFocus);
  return remark;
}

bool DrawsScreens(const SheetSection& section, const MoreFiguresSheet& sheet) {
  return section.drawsScreens && sheet.screens;
}

SectionParts SectionBox(const SheetSection& section, const MoreFiguresSheet& sheet,
                        const WindowActions& actions, QWidget* parent) {
  auto* box = new QGroupBox(ToQString(section.title), parent);
  SectionParts parts{box, new QFormLayout(box)};
  QFormLayout* form = parts.form;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  if (!section.lead.empty()) {
    parts.lead = Remark(section.lead, box);
    form->addRow(parts.lead);
  }
  if (!section.desktops.empty()) {
    parts.table = new DesktopTable(section.desktops, actions, box);
    parts.table->setAccessibleName(ToQString(section.title));
    form->addRow(OlderReleasesToggle(*parts.table, box));
    form->addRow(parts.table);
  }
  for (const FigureLine& line : section.lines) {
    const FigureRowParts row = FigureRow(line, section.wraps, actions, box);
    form->addRow(row.caption, row.caption->buddy());
    parts.rows.push_back(row);
  }
  if (!section.remark.empty()) {
    parts.remark = Remark(section.remark, box);
    form->addRow(parts.remark);
  }
  if (DrawsScreens(section, sheet)) {
    parts.drawing = new ScreensDrawing(*sheet.screens, box);
    form->addRow(parts.drawing);
  }
  return parts;
}

bool SameShape(const SectionParts& parts, const SheetSection& section,
               const MoreFiguresSheet& sheet) {
  const bool wraps = !parts.rows.empty() && parts.rows.front().sentence != nullptr;
  const int tableRows = parts.table == nullptr ? 0 : parts.table->rowCount();
  return (parts.lead != nullptr) == !section.lead.empty() &&
         tableRows == static_cast<int>(section.desktops.size()) &&
         parts.rows.size() == section.lines.size() &&
         (parts.rows.empty() || wraps == section.wraps) &&
         (parts.remark != nullptr) == !section.remark.empty() &&
         (parts.drawing != nullptr) == DrawsScreens(section, sheet);
}

// Only what differs from `shown`: a widget written anew is measured and painted anew.
void WriteSection(const SectionParts& parts, const SheetSection& shown,
                  const SheetSection& section) {
  if (shown.title != section.title) {
    const QString title = ToQString(section.title);
    parts.box->setTitle(title);
    if (parts.table != nullptr) {
      parts.table->setAccessibleName(title);
    }
  }
  if (parts.lead != nullptr) {
    parts.lead->setText(ToQString(section.lead));
  }
  if (parts.table != nullptr && shown.desktops != section.desktops) {
    parts.table->Show(section.desktops);
  }
  for (std::size_t i = 0; i < parts.rows.size(); ++i) {
    if (shown.lines[i] != section.lines[i]) {
      WriteRow(parts.rows[i], section.lines[i]);
    }
  }
  if (parts.remark != nullptr) {
    parts.remark->setText(ToQString(section.remark));
  }
}

// On two lines rather than four.
void FitNothingComputed(QLabel& message) {
  message.setMinimumWidth(message.fontMetrics().horizontalAdvance(message.text()) / 2);
}

// What the rows of a sheet take across.
struct SheetRows {
  int captions = 0;  // the widest caption
  int values = 0;    // the widest whole value
  int spanning = 0;  // the least width of the widest row across both columns: a table, a drawing
  int spacing = 0;   // between a caption and its value
  int margins = 0;   // of the widest group and its layout, and of the sheet
};

SheetRows MeasureRows(const QWidget& sheet, const std::vector<SectionParts>& sections) {
  SheetRows rows;
  for (const SectionParts& section : sections) {
    const QFormLayout* form = section.form;
    const QMargins around = form->contentsMargins() + section.box->contentsMargins();
    rows.margins = std::max(rows.margins, around.left() + around.right());
    rows.spacing = std::max(rows.spacing, form->horizontalSpacing());
    for (int row = 0; row < form->rowCount(); ++row) {
      const QLayoutItem* caption = form->itemAt(row, QFormLayout::LabelRole);
      const QLayoutItem* value = form->itemAt(row, QFormLayout::FieldRole);
      const QLayoutItem* across = form->itemAt(row, QFormLayout::SpanningRole);
      if (caption != nullptr && value != nullptr) {
        rows.captions = std::max(rows.captions, caption->widget()->sizeHint().width());
        rows.values = std::max(rows.values, value->widget()->minimumWidth());
      } else if (across != nullptr) {
        rows.spanning = std::max(rows.spanning, across->widget()->minimumSizeHint().width());
      }
    }
  }
  const QMargins outer = sheet.layout()->contentsMargins();
  rows.margins += outer.left() + outer.right();
  return rows;
}

// One layout for every figure of every section: the captions in one column as wide as the widest,
// the values in one beside it as wide as the widest; or, where the two do not fit `room`, each
// value below its caption. Where `room` is less than the least the sheet can take, it takes that
// least: what covers the main window is only what the screen forces. A value is no wider than its
// row, which cuts one too long for it.
void AlignFigures(QWidget& sheet, const std::vector<SectionParts>& sections, int room) {
  const SheetRows rows = MeasureRows(sheet, sections);
  const int row = std::max({room - rows.margins, rows.captions, rows.spanning});
  const bool beside = rows.captions + rows.spacing + rows.values <= row;
  for (const SectionParts& section : sections) {
    section.form->setRowWrapPolicy(beside ? QFormLayout::DontWrapRows : QFormLayout::WrapAllRows);
    for (const FigureRowParts& figure : section.rows) {
      QWidget* value = figure.caption->buddy();
      figure.caption->setMinimumWidth(beside ? rows.captions : 0);
      value->setMinimumWidth(std::min(value->minimumWidth(), row));
    }
  }
}

}  // namespace

FigureSheet::FigureSheet(const MoreFiguresSheet& sheet, const WindowActions& actions, QWidget* face)
    : widget_(new QWidget(face)), shown_(sheet) {
  auto* layout = new QVBoxLayout(widget_);
  if (!sheet.nothingComputed.empty()) {
    nothingComputed_ = Remark(sheet.nothingComputed, widget_);
    FitNothingComputed(*nothingComputed_);
    layout->addWidget(nothingComputed_);
  }
  for (const SheetSection& section : sheet.sections) {
    sections_.push_back(SectionBox(section, sheet, actions, widget_));
    layout->addWidget(sections_.back().box);
  }
  layout->addStretch();
}

FigureSheet::~FigureSheet() {
  delete widget_;
}

bool FigureSheet::SameShape(const MoreFiguresSheet& sheet) const {
  if ((nothingComputed_ != nullptr) == sheet.nothingComputed.empty() ||
      sections_.size() != sheet.sections.size()) {
    return false;
  }
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (!zendaro::SameShape(sections_[i], sheet.sections[i], sheet)) {
      return false;
    }
  }
  return true;
}

void FigureSheet::Write(const MoreFiguresSheet& sheet) {
  if (nothingComputed_ != nullptr) {
    nothingComputed_->setText(ToQString(sheet.nothingComputed));
    FitNothingComputed(*nothingComputed_);
  }
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    WriteSection(sections_[i], shown_.sections[i], sheet.sections[i]);
    if (sections_[i].drawing != nullptr && shown_.screens != sheet.screens) {
      sections_[i].drawing->SetScreens(*sheet.screens);
    }
  }
  shown_ = sheet;
}

void FigureSheet::Align(int room) {
  AlignFigures(*widget_, sections_, room);
  // Asked at once for the sizes they now want, as the sheet's layout and the face's would ask a
  // sheet just built: left to the posted layout requests, the window would be fitted to the
  // figures shown before.
  for (const SectionParts& section : sections_) {
    section.box->updateGeometry();
  }
  widget_->updateGeometry();
}

}  // namespace zendaro
