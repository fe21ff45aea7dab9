#pragma once
// The frame of every report: a project shown page by page, either written as fixed-width text or
// drawn through a drawing context, both from the same section routines. A section routine takes a
// stream pointer: with a stream it writes its text lines, with none it draws the same items on
// the context of the page being painted, advancing lineCounter as it goes.
//
// A report family plugs in by deriving from MwGfxReport and giving
//   - GetMaxPage(): its number of pages (0 when the project has none to show);
//   - ComposePage(out): sets its references for the current page, then runs its sections;
//   - HintText(), when the view shows a status-bar text for the page.
// The frame owns the paging (SetCurrentPageNo clamps to the pages that exist), the two forms
// (Paint, WritePage), the report-file form of a page (WriteFilePage: the text and a form feed),
// the title block of the page headings and the drawing helpers of the line grid.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/dc/MwGfxDC.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"

// One text of a drawn line, placed at x on the current line.
struct MwDrawnText {
  int x = 0;
  std::string text;
  MwTextAlign align = kAlignLeft;
};

// The title block that heads every page: company and date, table number, signature, project
// name and revision, and a rule. The reports differ in their widths and spacing.
struct MwTitleBlockLayout {
  const char* companyLine;  // text form, filled with the company name and the date
  const char* tableLine;    // filled with the table number as text ("5.2", "5.2.R", "3.2.B")
  const char* signLine;     // filled with the signature
  const char* projectLine;  // filled with the project name and the revision
  const char* drawnCompany;
  const char* drawnProject;
  int ruleAdvance;  // lines between the project name and the rule, drawn form
};

class MwGfxReport {
 public:
  // The title block of the path performance pages, which the profile and reflection analysis
  // pages share.
  static const MwTitleBlockLayout kPathTitleBlock;

  // The project is not owned and must outlive the report. tableOffset is added to the project's
  // first table number in the title blocks; each view of a report family sets its own.
  MwGfxReport(MwProject& project, int tableOffset);
  virtual ~MwGfxReport() = default;
  MwGfxReport(const MwGfxReport&) = delete;
  MwGfxReport& operator=(const MwGfxReport&) = delete;

  // Pages count from 1; 0 means that there is no page to show.
  virtual int GetMaxPage() const = 0;
  int GetPage() const { return page; }
  // Above the last page the page becomes the last one; below 1 it becomes 1 while pages exist
  // (0 when none do).
  void SetCurrentPageNo(int n);
  int GetTableOffset() const { return tableOffset; }
  void SetTableOffset(int offset) { tableOffset = offset; }
  // The application's preferences (company name); the report keeps the pointer. Without them
  // the defaults are used.
  void SetPreferences(const MwPreferences* preferences);

  // Draws the current page; nothing when there is none. Throws XMsg when the page's objects are
  // not consistent; the context may then hold a partly drawn page.
  void Paint(MwGfxDC& dc);
  // Writes the text of the current page; nothing when there is none. Throws XMsg as Paint does,
  // before any line of the page is written.
  void WritePage(std::ostream& out);
  // The current page as the report file holds it: its text followed by a form feed.
  void WriteFilePage(std::ostream& out);
  // Every page from the first to the last as report-file pages; the current page is then the last.
  void WriteFilePages(std::ostream& out);
  // The status-bar text of the page last painted or written; empty before that and for reports
  // that show none. A window shows it after painting on the screen (not on a printer canvas).
  virtual std::string HintText() { return {}; }

 protected:
  static constexpr int kLeft = 200;     // left margin of labels and rules
  static constexpr int kRight = 1800;   // right end of rules
  static constexpr int kValue = 1550;   // values stand right-aligned here ...
  static constexpr int kUnit = 1560;    // ... and their units start here
  static constexpr int kValue1 = 1300;  // the left value column of two-column rows
  static constexpr int kUnit1 = 1310;

  // Sets the references of the current page (throwing XMsg when they are inconsistent), then
  // runs the page's sections with out.
  virtual void ComposePage(std::ostream* out) = 0;

  // The y of the current line, downward from the top edge.
  int line() const { return lineCounter * 10; }
  // The context of the page being painted; a section drawing outside Paint is a programming error.
  MwGfxDC& dc();
  // The first number of a table: the project's first table number plus the view's offset.
  int FirstTableNumber() const { return projectData->firstTableNumber + tableOffset; }
  const std::string& CompanyName() const { return preferences->companyName; }

  // A line of the page: text as it stands in the text form; in the drawn form lineCounter
  // advances by advance and the texts are drawn on the line reached (empty ones are skipped).
  void PageLine(std::ostream* out, std::string_view text, int advance, const std::vector<MwDrawnText>& drawn);
  // The most common line: a label at the left margin, a value right-aligned at 1550 and its unit
  // at 1560, four grid lines below the previous one.
  void ValueLine(std::ostream* out, std::string_view text, const std::string& label, const std::string& value,
                 const std::string& unit);
  // A rule across the page at the current line with the current pen.
  void Rule();
  void SetPenWidth(int width);
  // The title block (company, table number, signature, project, rule).
  void TitleBlock(std::ostream* out, const MwTitleBlockLayout& layout, const std::string& tableNumber);

  std::int32_t lineCounter = 0;
  MwProject* project;
  MwProjectData* projectData;
  MwEnvironment* environment;
  MwBitError* bitError;
  MwMeanTimeToRepair* mttr;
  const MwPreferences* preferences;

 private:
  MwGfxDC* context = nullptr;
  int page = 0;
  int tableOffset;
};
