#include "gfx/reports/MwGfxProfileAnalysis.h"

#include <stdexcept>

#include "gfx/reports/MwTextFormat.h"
#include "platform/XMsg.h"

namespace {

// The k of the standard atmosphere: its row stands apart in the clearance table.
constexpr double kStandardKFactor = 1.33;

constexpr int kSiteColumn = 800;

const char* const kRuleText =
    "       ---------------------------------------------------------------------\n";

}  // namespace

int MwGfxProfileAnalysis::GetMaxPage() const { return project->GetNumberOfLegs(); }

void MwGfxProfileAnalysis::select(bool MwGfxProfileAnalysis::*kind, int tableOffset) {
  showProfileAnalysis = showTilted = showNotTilted = showSpaceDiv = false;
  this->*kind = true;
  SetTableOffset(tableOffset);
}

MwGfxProfileAnalysis& MwGfxProfileAnalysis::SetProfileAnalysis() {
  select(&MwGfxProfileAnalysis::showProfileAnalysis, kProfileTableOffset);
  return *this;
}

MwGfxProfileAnalysis& MwGfxProfileAnalysis::SetReflectionAnalysisTilted() {
  select(&MwGfxProfileAnalysis::showTilted, kReflectionTableOffset);
  return *this;
}

MwGfxProfileAnalysis& MwGfxProfileAnalysis::SetReflectionAnalysisNotTilted() {
  select(&MwGfxProfileAnalysis::showNotTilted, kReflectionTableOffset);
  return *this;
}

MwGfxProfileAnalysis& MwGfxProfileAnalysis::SetSpaceDiv() {
  select(&MwGfxProfileAnalysis::showSpaceDiv, kReflectionTableOffset);
  return *this;
}

std::string MwGfxProfileAnalysis::KText(double k) {
  return k == FReflectionAnalysisData::kInfiniteKFactor ? "Inf. " : MwFormat("%-5.2f", k);
}

double MwGfxProfileAnalysis::Clearance(const FReflectionAnalysisData& record) {
  return record.fresnelRadius + record.fresnelMargin;
}

double MwGfxProfileAnalysis::ClearancePercent(const FReflectionAnalysisData& record) {
  return record.fresnelRadius == 0.0 ? 0.0 : Clearance(record) / record.fresnelRadius * 100.0;
}

void MwGfxProfileAnalysis::InitializePathData() {
  siteA = siteB = nullptr;
  antennaA = antennaB = nullptr;
  geo = nullptr;
  results = nullptr;
  unsigned kind = 0;
  path = project->GetLeg(unsigned(GetPage() - 1), &kind);
  if (!path) throw XMsg("NULL pointer found");
  leg = kind;

  auto* repeater = dynamic_cast<MwRepeaterPath*>(path);
  auto* backToBack = dynamic_cast<MwBackToBackPath*>(path);
  auto* planeReflector = dynamic_cast<MwPlaneReflectorPath*>(path);
  MwSite* repeaterSite = repeater ? project->GetSite(repeater->repeaterSiteName) : nullptr;
  // The repeater's antenna towards the leg's other end, or its reflector.
  const auto repeaterAntenna = [&](MwAntenna MwBackToBackPath::*towards) -> MwAntenna* {
    if (backToBack) return &(backToBack->*towards);
    return planeReflector ? &planeReflector->reflector : nullptr;
  };
  switch (leg) {
    case 0:
      siteA = project->GetSite(path->siteAName);
      siteB = project->GetSite(path->siteBName);
      antennaA = &path->antennaA;
      antennaB = &path->antennaB;
      geo = &path->geo;
      results = &path->reflectionAnalysis;
      break;
    case 1:
      siteA = project->GetSite(path->siteAName);
      siteB = repeaterSite;
      antennaA = &path->antennaA;
      antennaB = repeaterAntenna(&MwBackToBackPath::repeaterAntennaA);
      geo = repeater ? &repeater->geoA : nullptr;
      results = &path->reflectionAnalysis;
      break;
    case 2:
      siteA = repeaterSite;
      siteB = project->GetSite(path->siteBName);
      antennaA = repeaterAntenna(&MwBackToBackPath::repeaterAntennaB);
      antennaB = &path->antennaB;
      geo = repeater ? &repeater->geoB : nullptr;
      results = repeater ? &repeater->reflectionAnalysisB : nullptr;
      break;
    default:
      throw XMsg("Invalid leg");
  }
  if (!siteA || !siteB || !antennaA || !antennaB || !geo || !results) throw XMsg("NULL pointer found");
}

void MwGfxProfileAnalysis::ComposePage(std::ostream* out) {
  if (!showProfileAnalysis) throw std::logic_error("the selected page kind is not one this report shows");
  InitializePathData();
  Header(out);
  SecondHeader(out);
  StationData(out);
  GeneralData(out);
}

void MwGfxProfileAnalysis::Header(std::ostream* out) {
  static const char* const kLegs[] = {"", ".A", ".B"};
  const char* kind = showTilted ? ".1" : showNotTilted ? ".2" : showSpaceDiv ? ".3" : "";
  const std::string number =
      MwFormat("%d.%d", FirstTableNumber(), project->GetPathIndex(unsigned(GetPage())));
  TitleBlock(out, kPathTitleBlock, number + kLegs[leg] + kind);
}

void MwGfxProfileAnalysis::PageTitle(std::ostream* out, std::string_view text, const std::string& title) {
  if (out) {
    *out << text;
    return;
  }
  dc().NormalFont("Arial", 35);
  dc().PrintText(kLeft, line(), title, kAlignLeft);
  dc().NormalFont("Arial", 30);
}

void MwGfxProfileAnalysis::RuleLine(std::ostream* out) {
  if (out) {
    *out << kRuleText;
    return;
  }
  lineCounter += 6;
  Rule();
}

void MwGfxProfileAnalysis::TableRow(std::ostream* out, std::string_view text,
                                    const std::vector<MwDrawnText>& drawn) {
  PageLine(out, text, 0, drawn);
  if (!out) lineCounter += 4;
}

void MwGfxProfileAnalysis::StationLine(std::ostream* out, std::string_view text, int advance,
                                       const std::string& label, const std::string& site,
                                       const std::string& value, const std::string& unit) {
  PageLine(out, text, advance,
           {{kLeft, label}, {kSiteColumn, site}, {kValue, value, kAlignRight}, {kUnit, unit}});
}

void MwGfxProfileAnalysis::SecondHeader(std::ostream* out) {
  PageTitle(out, "       PATH PROFILE ANALYSIS\n", "PATH PROFILE ANALYSIS");
  PageLine(out, "       for different effective radius factors k\n", 4,
           {{kLeft, "for different effective radius factors k"}});
  const std::string& name = path->name();
  PageLine(out, MwFormat("       for radio path: %-20.20s\n", name), 7,
           {{kLeft, "for radio path:"}, {750, MwFormat("%-30.30s", name)}});
}

void MwGfxProfileAnalysis::StationData(std::ostream* out) {
  RuleLine(out);
  if (!out) dc().Pen(MwPen{MwColour{0, 0, 0}, 1});
  const std::string& a = siteA->name();
  const std::string& b = siteB->name();
  const std::string drawnA = MwFormat("%-20.20s", a);
  const std::string drawnB = MwFormat("%-20.20s", b);

  StationLine(
      out,
      MwFormat("       Path length                                          %6.2f km\n", geo->beamPathLength),
      3, "Path length", "", MwFormat("%6.2f", geo->beamPathLength), "km");
  StationLine(
      out,
      MwFormat("       Height above sea level at %-10.10s                  %5.1f m\n", a, siteA->altitude), 4,
      "Height above sea level for", drawnA, MwFormat("%5.1f", siteA->altitude), "m");
  StationLine(
      out,
      MwFormat("                              at %-10.10s                  %5.1f m\n", b, siteB->altitude), 4,
      "", drawnB, MwFormat("%5.1f", siteB->altitude), "m");
  StationLine(
      out,
      MwFormat("       Antenna height above ground level at %-10.10s       %5.1f m\n", a, antennaA->height),
      4, "Antenna height above ground level at", drawnA, MwFormat(" %5.1f", antennaA->height), "m");
  StationLine(
      out,
      MwFormat("                                         at %-10.10s       %5.1f m\n", b, antennaB->height),
      4, "", drawnB, MwFormat(" %5.1f", antennaB->height), "m");

  // The antenna at the lower top looks up, the other one down; at equal heights both look down
  // over the earth's bulge. A level beam (or one not calculated) is 0 at both ends, not -0.
  const double topA = siteA->altitude + antennaA->height;
  const double topB = siteB->altitude + antennaB->height;
  const double elevationA = (topB > topA ? 1.0 : -1.0) * geo->elevationAngle + 0.0;
  const double elevationB = (topB < topA ? 1.0 : -1.0) * geo->elevationAngle + 0.0;
  StationLine(
      out, MwFormat("       Elevation angle for antenna alignment at %-10.10s   %7.3f deg\n", a, elevationA),
      4, "Elevation angle for antenna alignment at", drawnA, MwFormat("%7.3f", elevationA), "deg");
  StationLine(
      out, MwFormat("                                             at %-10.10s   %7.3f deg\n", b, elevationB),
      4, "", drawnB, MwFormat("%7.3f", elevationB), "deg");

  const MwProfileAnalysis& criteria = geo->grazingAngle.profileAnalysis;
  const auto percentAt = [&](double k) {
    const FReflectionAnalysisData* record = results->GetAnalysisDataWithKFactor(k);
    return record ? ClearancePercent(*record) : 0.0;
  };
  const double nominal = percentAt(criteria.kFactor1);
  const double minimum = percentAt(criteria.kFactor2);
  StationLine(out,
              MwFormat("       Clearance for 1:st Fresnel zone at k-nom = %7.3f   %6.1f %%\n",
                       criteria.kFactor1, nominal),
              4, "Clearance for 1:st Fresnel zone", MwFormat("at k-nom = %7.3f", criteria.kFactor1),
              MwFormat("%6.1f", nominal), "%");
  StationLine(out,
              MwFormat("                                       at k-min = %7.3f   %6.1f %%\n",
                       criteria.kFactor2, minimum),
              4, "", MwFormat("at k-min = %7.3f", criteria.kFactor2), MwFormat("%6.1f", minimum), "%");
  const double band = path->system.frequency.bandFrequency;
  PageLine(out, MwFormat("              and radio frequency                            %5.1f GHz\n", band), 4,
           {{300, "and radio frequency"}, {kValue, MwFormat("%5.1f", band), kAlignRight}, {kUnit, "GHz"}});
}

void MwGfxProfileAnalysis::GeneralData(std::ostream* out) {
  constexpr int kDistance = 450, kRadius = 800, kMargin = 1100, kClearance = 1500, kPercent = 1620;
  RuleLine(out);
  PageLine(out, "       k factor    Critical point    Radius of     Margin to    Clearance of\n", 3,
           {{kLeft, "k factor"},
            {kDistance, "Critical point"},
            {kRadius, "Radius of"},
            {kMargin, "Margin to"},
            {kClearance, "Clearance of"}});
  PageLine(out, "                   distances from    1st F. zone   1st F. zone  1st F. zone\n", 4,
           {{kDistance, "distances from"},
            {kRadius, "1st Fresnel zone"},
            {kMargin, "1st Fresnel zone"},
            {kClearance, "1st Fresnel zone"}});
  PageLine(out, MwFormat("                   %-14.14s\n", siteA->name()), 4,
           {{kDistance, MwFormat("%-15.15s", siteA->name())}});
  RuleLine(out);
  PageLine(out, "                   km                m              m           m      %\n", 3,
           {{kDistance, "km"}, {kRadius, "m"}, {kMargin, "m"}, {kClearance, "m"}, {kPercent, "%"}});
  RuleLine(out);
  if (!out) lineCounter += 3;

  const auto number = [](double value) { return MwFormat("%5.1f", value); };
  for (const auto& record : results->entries) {
    const double k = record->kFactor;
    const std::string kText = KText(k);
    const std::string distance = number(record->criticalDistance);
    const std::string radius = number(record->fresnelRadius);
    const std::string margin = number(record->fresnelMargin);
    const std::string clearance = number(Clearance(*record));
    const std::string percent = number(ClearancePercent(*record));
    const bool standard = k == kStandardKFactor;
    // The row of the standard atmosphere stands between empty lines.
    if (standard) TableRow(out, "\n", {});
    TableRow(out,
             "       " + kText + "     " + distance + "             " + radius + "          " + margin +
                 "      " + clearance + "    " + percent + "\n",
             {{kLeft, kText},
              {kDistance, distance},
              {kRadius, radius},
              {kMargin, margin},
              {kClearance, clearance},
              {kPercent, percent}});
    if (standard) TableRow(out, "\n", {});
    // Records after the infinite k are the nominal and minimum k factors outside the fixed list.
    if (k == FReflectionAnalysisData::kInfiniteKFactor) break;
  }
}
