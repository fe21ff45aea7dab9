#include "gfx/reports/MwGfxReport.h"

#include <stdexcept>

#include "gfx/reports/MwTextFormat.h"

namespace {
const MwPreferences kDefaultPreferences;
}

const MwTitleBlockLayout MwGfxReport::kPathTitleBlock{
    "       %-51s %s\n",
    "                                                           Table %s\n",
    "                                                           Sign  %-11.11s\n",
    "       RADIO-RELAY PROJECT   %-17.17s             Rev   %-5.5s \n",
    "%s",
    "RADIO-RELAY PROJECT:  %-s",
    5,
};

MwGfxReport::MwGfxReport(MwProject& project, int tableOffset)
    : project(&project),
      projectData(&project.projectData),
      environment(&project.projectData.environment),
      bitError(&project.projectData.bitError),
      mttr(&project.projectData.mttr),
      preferences(&kDefaultPreferences),
      tableOffset(tableOffset) {}

void MwGfxReport::SetCurrentPageNo(int n) {
  const int last = GetMaxPage();
  page = last < 1 ? 0 : n > last ? last : n < 1 ? 1 : n;
}

void MwGfxReport::SetPreferences(const MwPreferences* preferences) {
  this->preferences = preferences ? preferences : &kDefaultPreferences;
}

void MwGfxReport::Paint(MwGfxDC& dc) {
  if (page < 1 || page > GetMaxPage()) return;
  // The context is valid only while this page is painted, also when a section throws.
  struct Release {
    MwGfxDC*& context;
    ~Release() { context = nullptr; }
  } release{context};
  context = &dc;
  lineCounter = 0;
  ComposePage(nullptr);
}

void MwGfxReport::WritePage(std::ostream& out) {
  if (page < 1 || page > GetMaxPage()) return;
  ComposePage(&out);
}

void MwGfxReport::WriteFilePage(std::ostream& out) {
  WritePage(out);
  out << '\f';
}

void MwGfxReport::WriteFilePages(std::ostream& out) {
  for (int n = 1; n <= GetMaxPage(); ++n) {
    SetCurrentPageNo(n);
    WriteFilePage(out);
  }
}

MwGfxDC& MwGfxReport::dc() {
  if (!context) throw std::logic_error("a report page was drawn outside of painting");
  return *context;
}

void MwGfxReport::PageLine(std::ostream* out, std::string_view text, int advance,
                           const std::vector<MwDrawnText>& drawn) {
  if (out) {
    *out << text;
    return;
  }
  lineCounter += advance;
  for (const MwDrawnText& item : drawn)
    if (!item.text.empty()) dc().PrintText(item.x, line(), item.text, item.align);
}

void MwGfxReport::ValueLine(std::ostream* out, std::string_view text, const std::string& label,
                            const std::string& value, const std::string& unit) {
  PageLine(out, text, 4, {{kLeft, label}, {kValue, value, kAlignRight}, {kUnit, unit}});
}

void MwGfxReport::Rule() {
  dc().MoveTo(kLeft, -line());
  dc().LineTo(kRight, -line());
}

void MwGfxReport::SetPenWidth(int width) {
  MwPen pen = dc().CurrentPen();
  pen.width = width;
  dc().Pen(pen);
}

void MwGfxReport::TitleBlock(std::ostream* out, const MwTitleBlockLayout& layout,
                             const std::string& tableNumber) {
  const std::string date = projectData->calculationDate.AsString();
  if (out) {
    *out << MwFormat(layout.companyLine, CompanyName(), date) << MwFormat(layout.tableLine, tableNumber)
         << MwFormat(layout.signLine, projectData->signature)
         << MwFormat(layout.projectLine, projectData->projectName, projectData->revision)
         << "       ---------------------------------------------------------------------\n";
    return;
  }
  dc().BoldFont("Arial", 50);
  lineCounter = 10;
  dc().PrintText(kLeft, line(), MwFormat(layout.drawnCompany, CompanyName()), kAlignLeft);
  dc().NormalFont("Arial", 30);
  dc().PrintText(1500, line(), date, kAlignLeft);
  PageLine(nullptr, {}, 4, {{1500, "Table"}, {1600, tableNumber}});
  PageLine(nullptr, {}, 4, {{1500, "Sign"}, {1600, projectData->signature}});
  dc().NormalFont("Arial", 35);
  PageLine(nullptr, {}, 4, {{kLeft, MwFormat(layout.drawnProject, projectData->projectName)}});
  dc().NormalFont("Arial", 30);
  PageLine(nullptr, {}, 0, {{1500, "Rev"}, {1600, projectData->revision}});
  SetPenWidth(5);
  lineCounter += layout.ruleAdvance;
  Rule();
  lineCounter += 2;
  SetPenWidth(1);
}
