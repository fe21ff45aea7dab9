#pragma once
// The profile and reflection analysis reports: one page per leg (a normal path has one leg, a
// repeater path two: A from site A to the repeater, B from the repeater to site B), showing what
// the reflection analysis of the last calculation run left in the leg's records, one record per
// k factor. Four page kinds share the paging, the references of a leg and the title block:
//   - the profile analysis (MwGfxProfileAnalysis): clearance of the first Fresnel zone per k;
//   - the ground reflections over tilted terrain (MwGfxReflectionAnalysisTilted);
//   - the ground reflections without tilted terrain (MwGfxReflectionAnalysisNotTilted);
//   - the effectiveness of space diversity (MwGfxSpaceDiv).
// Each kind derives from the one before and adds its own sections. The page-kind selector of an
// object decides both the page it shows and its table number, so that a view built on the last
// class shows any of the four kinds with a number that matches it.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/reports/MwGfxReport.h"
#include "objects/FReflectionAnalysisDataList.h"

class MwGfxProfileAnalysis : public MwGfxReport {
 public:
  // The offsets of the tables: the project's first table number + 2 for the profile analysis,
  // + 3 for the three reflection kinds.
  static constexpr int kProfileTableOffset = 2;
  static constexpr int kReflectionTableOffset = 3;

  // Shows the profile analysis kind.
  explicit MwGfxProfileAnalysis(MwProject& project) : MwGfxReport(project, kProfileTableOffset) {}

  // The number of legs of the project's paths.
  int GetMaxPage() const override;

  // The page-kind selector: each makes its kind the one shown and sets the table offset. An
  // object shows only its own kind and those of the classes it derives from; composing a page
  // of another kind is a programming error (std::logic_error).
  MwGfxProfileAnalysis& SetProfileAnalysis();
  MwGfxProfileAnalysis& SetReflectionAnalysisTilted();
  MwGfxProfileAnalysis& SetReflectionAnalysisNotTilted();
  MwGfxProfileAnalysis& SetSpaceDiv();

  // The text of a record's k factor in the tables: "Inf. " for the k that stands for an
  // infinite one, else the k in five columns.
  static std::string KText(double k);
  // m of the first Fresnel zone clear of the terrain at the record's critical point.
  static double Clearance(const FReflectionAnalysisData& record);
  // The clearance as % of the zone's radius; 0 without a radius.
  static double ClearancePercent(const FReflectionAnalysisData& record);

 protected:
  void ComposePage(std::ostream* out) override;
  // The leg, ends, antennas, geographic record and reflection records of the current page.
  // Throws XMsg "NULL pointer found" when the page has no leg or the leg lacks one of them (a
  // site name that names no site), "Invalid leg" for a leg kind other than 0, 1 or 2.
  void InitializePathData();

  // The sections of the pages. Each reads the references of InitializePathData.
  void Header(std::ostream* out);
  void SecondHeader(std::ostream* out);
  void StationData(std::ostream* out);
  void GeneralData(std::ostream* out);

  // The heading of a page: in the drawn form in Arial 35 on the current line.
  void PageTitle(std::ostream* out, std::string_view text, const std::string& title);
  // The dashed rule line of the text form; drawn six grid lines down.
  void RuleLine(std::ostream* out);
  // A line of a table: drawn on the current line, which then moves four grid lines down.
  void TableRow(std::ostream* out, std::string_view text, const std::vector<MwDrawnText>& drawn);

  bool showProfileAnalysis = true;
  bool showTilted = false;
  bool showNotTilted = false;
  bool showSpaceDiv = false;

  // 0 normal path, 1 leg A, 2 leg B of a repeater path.
  std::uint32_t leg = 0;
  MwPath* path = nullptr;
  MwSite* siteA = nullptr;        // the leg's end at distance 0
  MwSite* siteB = nullptr;        // its far end
  MwAntenna* antennaA = nullptr;  // antenna or plane reflector at siteA
  MwAntenna* antennaB = nullptr;  // at siteB
  FReflectionAnalysisDataList* results = nullptr;
  MwGeographical* geo = nullptr;

 private:
  void select(bool MwGfxProfileAnalysis::*kind, int tableOffset);
  // A line of the station data: label, site name at 800, value right-aligned at 1550, unit.
  void StationLine(std::ostream* out, std::string_view text, int advance, const std::string& label,
                   const std::string& site, const std::string& value, const std::string& unit);
};
