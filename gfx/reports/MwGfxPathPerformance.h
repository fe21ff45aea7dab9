#pragma once
// The path performance report: one page per path, or two when the project generates return
// paths (the forward page, then the return page). A page shows the station, path, meteorological
// and equipment data of the path and every result of the path phase of the last calculation run,
// rebuilt from the project at each paint or write.
#include <ostream>
#include <string>

#include "gfx/reports/MwGfxReport.h"

class MwGfxPathPerformance : public MwGfxReport {
 public:
  // The offset of the path performance tables: the project's first table number + 4.
  static constexpr int kTableOffset = 4;

  explicit MwGfxPathPerformance(MwProject& project) : MwGfxReport(project, kTableOffset) {}

  // The number of paths, doubled when return paths are generated.
  int GetMaxPage() const override;
  // The number (from 1) of the path on the current page; sets returnPage.
  int GetCurrentPageNo();
  // "Path No %d (%d): %s": page, number of pages, the path's name in the page's direction.
  std::string HintText() override;

  void Header(std::ostream* out);
  void SecondHeader(std::ostream* out);
  void StationData(std::ostream* out);
  void GeneralData(std::ostream* out);
  void TerrainData(std::ostream* out);
  void EquipmentData(std::ostream* out);
  void PerformanceData(std::ostream* out);

 protected:
  void ComposePage(std::ostream* out) override;
  // The references of the current page. Throws XMsg "Site A or B not defined", "Passive
  // repeater site not defined" or "!normalPath && !backToBackPath && !planeReflectorPath".
  void InitializePathData();

 private:
  // A section heading: in the drawn form in Arial 35 with a rule of width 2 under it.
  void SectionTitle(std::ostream* out, std::string_view text, const std::string& title);
  void SystemConfiguration(std::ostream* out);
  void PositionLine(std::ostream* out, const char* format, MwSite& site, bool first);
  void PolarizationLines(std::ostream* out);
  void MultipathRow(std::ostream* out, bool selective);
  void ThresholdLine(std::ostream* out, double ber, bool cirInfinite, double cir, double threshold);
  // A row of the two BER columns: the label at 300, the low-BER value right-aligned at 1300 and
  // the high-BER value at 1550, each followed by its unit.
  void TwoColumnLine(std::ostream* out, std::string_view text, const std::string& label,
                     const std::string& low, const std::string& high, const std::string& unit);
  bool repeaterPath() const { return normalPath == nullptr; }
  void clearReferences();

  bool returnPage = false;
  std::string pathName;  // name() on forward pages, name_return_path() on return pages
  MwPath* path = nullptr;
  MwNormalPath* normalPath = nullptr;
  MwBackToBackPath* backToBackPath = nullptr;
  MwPlaneReflectorPath* planeReflectorPath = nullptr;
  MwSite* siteA = nullptr;
  MwSite* siteB = nullptr;
  MwPassiveRepeaterSite* repeaterSite = nullptr;
  MwAntenna* antennaA = nullptr;
  MwAntenna* antennaB = nullptr;
  MwFeeder* feederA = nullptr;
  MwFeeder* feederB = nullptr;
  MwPlaneReflector* reflector = nullptr;
  MwAntenna* repeaterAntennaA = nullptr;
  MwAntenna* repeaterAntennaB = nullptr;
  MwGeographical* geo = nullptr;
  MwGeographical* geoA = nullptr;
  MwGeographical* geoB = nullptr;
  MwSystem* system = nullptr;
  MwFrequency* frequency = nullptr;
  MwRx* rx = nullptr;
  MwTx* tx = nullptr;
  MwAttenuation* att = nullptr;
  MwAttenuation* attA = nullptr;
  MwAttenuation* attB = nullptr;
  MwUnavailability* unavail = nullptr;
  MwFadingMargins* fadeHigh = nullptr;
  MwFadingMargins* fadeLow = nullptr;
};
