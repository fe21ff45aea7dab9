#include "gfx/reports/MwGfxPathPerformance.h"

#include <cmath>

#include "gfx/reports/MwTextFormat.h"
#include "platform/XMsg.h"

namespace {

constexpr int kSubLabel = 510;  // second-level labels: spacings, repeater lines
constexpr int kSiteColumn = 810;
constexpr int kTwoColumnLabel = 300;

std::string polarizationText(bool horizontal) { return horizontal ? "Horizontal" : "Vertical"; }

}  // namespace

int MwGfxPathPerformance::GetMaxPage() const {
  return project->GetNumberOfPaths() * (projectData->generateReturnPath ? 2 : 1);
}

int MwGfxPathPerformance::GetCurrentPageNo() {
  const int p = GetPage();
  returnPage = projectData->generateReturnPath && p % 2 == 0;
  return projectData->generateReturnPath ? (p + 1) / 2 : p;
}

void MwGfxPathPerformance::clearReferences() {
  pathName.clear();
  normalPath = nullptr;
  backToBackPath = nullptr;
  planeReflectorPath = nullptr;
  repeaterSite = nullptr;
  reflector = nullptr;
  repeaterAntennaA = repeaterAntennaB = nullptr;
  geoA = geoB = nullptr;
  attA = attB = nullptr;
}

void MwGfxPathPerformance::InitializePathData() {
  clearReferences();
  path = project->GetPath(unsigned(GetCurrentPageNo() - 1));
  siteA = project->GetSite(path->siteAName);
  siteB = project->GetSite(path->siteBName);
  if (!siteA || !siteB) throw XMsg("Site A or B not defined");

  system = &path->system;
  frequency = &system->frequency;
  rx = &system->rx;
  tx = &system->tx;
  antennaA = &path->antennaA;
  antennaB = &path->antennaB;
  feederA = &path->feederA;
  feederB = &path->feederB;
  geo = &path->geo;
  att = &path->att;
  unavail = returnPage ? &path->unavail2 : &path->unavail;
  fadeHigh = returnPage ? &path->fade3b : &path->fade3;
  fadeLow = returnPage ? &path->fade6b : &path->fade6;

  normalPath = dynamic_cast<MwNormalPath*>(path);
  if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path)) {
    repeaterSite = dynamic_cast<MwPassiveRepeaterSite*>(project->GetSite(repeater->repeaterSiteName));
    if (!repeaterSite) throw XMsg("Passive repeater site not defined");
    geoA = &repeater->geoA;
    geoB = &repeater->geoB;
    attA = &repeater->attA;
    attB = &repeater->attB;
    if ((planeReflectorPath = dynamic_cast<MwPlaneReflectorPath*>(path)))
      reflector = &planeReflectorPath->reflector;
    if ((backToBackPath = dynamic_cast<MwBackToBackPath*>(path))) {
      repeaterAntennaA = &backToBackPath->repeaterAntennaA;
      repeaterAntennaB = &backToBackPath->repeaterAntennaB;
    }
  }
  if (!normalPath && !backToBackPath && !planeReflectorPath)
    throw XMsg("!normalPath && !backToBackPath && !planeReflectorPath");

  if (returnPage) {
    pathName = path->name_return_path();
    // name_return_path() leaves the reversed name stored in the path, where the project file
    // would save it; a report only reads the project, so the forward name goes back.
    path->name();
  } else {
    pathName = path->name();
  }
}

std::string MwGfxPathPerformance::HintText() {
  if (pathName.empty()) return {};
  return MwFormat("Path No %d (%d): %s", GetPage(), GetMaxPage(), pathName);
}

void MwGfxPathPerformance::ComposePage(std::ostream* out) {
  InitializePathData();
  Header(out);
  SecondHeader(out);
  StationData(out);
  GeneralData(out);
  TerrainData(out);
  EquipmentData(out);
  PerformanceData(out);
}

void MwGfxPathPerformance::SectionTitle(std::ostream* out, std::string_view text, const std::string& title) {
  if (out) {
    *out << text;
    return;
  }
  lineCounter += 6;
  dc().NormalFont("Arial", 35);
  dc().PrintText(kLeft, line(), title, kAlignLeft);
  SetPenWidth(2);
  lineCounter += 5;
  Rule();
  dc().NormalFont("Arial", 30);
  SetPenWidth(1);
}

void MwGfxPathPerformance::TwoColumnLine(std::ostream* out, std::string_view text, const std::string& label,
                                         const std::string& low, const std::string& high,
                                         const std::string& unit) {
  PageLine(out, text, 4,
           {{kTwoColumnLabel, label},
            {kValue1, low, kAlignRight},
            {kUnit1, unit},
            {kValue, high, kAlignRight},
            {kUnit, unit}});
}

void MwGfxPathPerformance::Header(std::ostream* out) {
  const char* number = returnPage ? "%d.%d.R" : "%d.%d";
  TitleBlock(out, kPathTitleBlock, MwFormat(number, FirstTableNumber(), GetCurrentPageNo()));
}

void MwGfxPathPerformance::SecondHeader(std::ostream* out) {
  SectionTitle(out, "       PATH PERFORMANCE AND UNAVAILABILITY CALCULATION\n\n",
               "PATH PERFORMANCE AND UNAVAILABILITY CALCULATION");
  PageLine(out, MwFormat("       for radio path: %-30.30s\n", pathName), 4,
           {{kLeft, "for radio path:"}, {750, pathName}});
  if (repeaterPath())
    PageLine(out, MwFormat("       via passive repeater: %-30.30s\n", repeaterSite->name()), 4,
             {{kLeft, "via passive repeater:"}, {750, repeaterSite->name()}});
  ValueLine(
      out,
      MwFormat("       Capacity                                         %10.10s Mbit/s\n", system->capacity),
      "Capacity", MwFormat("%10.10s", system->capacity), "Mbit/s");
  ValueLine(out,
            MwFormat("       RF                                                    %5.1f GHz\n",
                     frequency->bandFrequency),
            "Radio frequency", MwFormat("%5.1f", frequency->bandFrequency), "GHz");
  SystemConfiguration(out);
}

void MwGfxPathPerformance::SystemConfiguration(std::ostream* out) {
  const MwSystem& s = *system;
  const char* configuration = nullptr;
  bool frequencySpacing = false;
  bool antennaSpacing = false;
  if (s.configSpaceDiversity && s.config1plus0) {
    configuration = "Space diversity";
    antennaSpacing = true;
  } else if (s.configSpaceDiversity && s.configStandby) {
    configuration = "Space diversity with Tx standby";
    antennaSpacing = true;
  } else if (s.configCombined2Rx) {
    configuration = "combined frequency and space diversity - 2 Rx";
    frequencySpacing = antennaSpacing = true;
  } else if (s.configCombined4Rx) {
    configuration = "combined frequency and space diversity - 4 Rx";
    frequencySpacing = antennaSpacing = true;
  } else if (s.config1plus0) {
    configuration = "1+0";
  } else if (s.configFrequencyDiversity) {
    configuration = "1+1 with frequency diversity";
    frequencySpacing = true;
  } else if (s.configStandby) {
    configuration = "1+0 with equipment standby";
  }
  if (!configuration) return;
  PageLine(out, MwFormat("       System configuration: %s\n", configuration), 4,
           {{kLeft, "System configuration:"}, {kValue, configuration, kAlignRight}});
  if (frequencySpacing) {
    const double spacing = std::fabs(s.frequency.frequency - s.frequency.frequency2) * 1000.0;
    PageLine(out, MwFormat("                   frequency spacing              %5.0f MHz\n", spacing), 4,
             {{kSubLabel, "frequency spacing"},
              {kValue, MwFormat("%5.0f", spacing), kAlignRight},
              {kUnit, "MHz"}});
  }
  if (!antennaSpacing) return;
  for (const auto& [site, spacing] :
       {std::pair{siteA, s.diversitySpacingA}, std::pair{siteB, s.diversitySpacingB}})
    PageLine(out,
             MwFormat("                   antenna spacing at %-10.10s              %4.1f m\n", site->name(),
                      spacing),
             4,
             {{kSubLabel, "antenna spacing at:"},
              {kSiteColumn, site->name()},
              {kValue, MwFormat("%4.1f", spacing), kAlignRight},
              {kUnit, "m"}});
}

void MwGfxPathPerformance::PositionLine(std::ostream* out, const char* format, MwSite& site, bool first) {
  MwPosition p = site.position;
  p.Decimal2GMS();
  const std::string& name = site.name();
  PageLine(out,
           MwFormat(format, name, p.lonDeg, p.lonMin, p.lonSec, p.we(), p.latDeg, p.latMin, p.latSec, p.ns()),
           4,
           {{kLeft, first ? "Position for " : ""},
            {450, MwFormat("%-10.10s", name)},
            {kValue,
             MwFormat("Long: %02d° %02d' %05.2f\" %c  Lat:  %02d° %02d' %05.2f\" %c", p.lonDeg, p.lonMin,
                      p.lonSec, p.we(), p.latDeg, p.latMin, p.latSec, p.ns()),
             kAlignRight}});
}

void MwGfxPathPerformance::StationData(std::ostream* out) {
  SectionTitle(out, "\n       PATH AND METEOROLOGICAL DATA\n       ----------------------------\n",
               "PATH AND METEOROLOGICAL DATA");
  const std::string& a = siteA->name();
  const std::string& b = siteB->name();
  const auto types = [](const MwGeographical& g) {
    return MwFormat("%s, %s", g.pathTypeText(), g.terrainTypeText());
  };
  if (!repeaterPath()) {
    PageLine(
        out,
        MwFormat("       Path type & terrain %20.20s %20.20s\n", geo->pathTypeText(), geo->terrainTypeText()),
        4, {{kLeft, "Path type & terrain"}, {kValue, types(*geo), kAlignRight}});
  } else {
    const std::string& r = repeaterSite->name();
    PageLine(out,
             MwFormat("       Path type & terrain  %-4.4s - %-4.4s %20.20s %20.20s\n", a, r,
                      geoA->pathTypeText(), geoA->terrainTypeText()),
             4,
             {{kLeft, "Path type & terrain"},
              {450, MwFormat("%-10.10s - %10.10s", a, r)},
              {kValue, types(*geoA), kAlignRight}});
    PageLine(out,
             MwFormat("                            %-4.4s - %-4.4s %20.20s %20.20s\n", r, b,
                      geoB->pathTypeText(), geoB->terrainTypeText()),
             4, {{450, MwFormat("%-10.10s - %10.10s", r, b)}, {kValue, types(*geoB), kAlignRight}});
  }
  PageLine(
      out,
      MwFormat("       Path is within  %20.20s %34.43s\n", project->Get_C_long_text(),
               project->Get_C_lat_text()),
      4,
      {{kLeft, "Path is within"},
       {kValue, MwFormat("%s, %s", project->Get_C_long_text(), project->Get_C_lat_text()), kAlignRight}});
  if (!repeaterPath()) {
    ValueLine(out,
              MwFormat("       Path length                                          %6.2f km\n",
                       geo->beamPathLength),
              "Path length", MwFormat("%6.2f", geo->beamPathLength), "km");
  } else {
    const std::string& r = repeaterSite->name();
    PageLine(out, MwFormat("       Path length  %-8.8s - %-8.8s %6.2f km\n", a, r, geoA->beamPathLength), 4,
             {{kLeft, "Path length"},
              {450, MwFormat("%-8.8s - %-8.8s", a, r)},
              {kValue, MwFormat("%6.2f", geoA->beamPathLength), kAlignRight},
              {kUnit, "km"}});
    PageLine(out, MwFormat("                    %-8.8s - %-8.8s %6.2f km", r, b, geoB->beamPathLength), 4,
             {{450, MwFormat("%-8.8s - %-8.8s", r, b)},
              {kValue, MwFormat("%6.2f", geoB->beamPathLength), kAlignRight},
              {kUnit, "km"}});
    PageLine(out, MwFormat("   total:  %6.2f km\n", geo->beamPathLength), 4,
             {{750, "total:"}, {kValue, MwFormat("%6.2f", geo->beamPathLength), kAlignRight}, {kUnit, "km"}});
  }
  if (projectData->considerSiteCoordinates) {
    const char* next =
        "                    %-10.10s Long: %02d° %02d' %05.2f\" %c Lat: %02d° %02d' %05.2f\" %c\n";
    PositionLine(out,
                 "       Position for %-10.10s Long: %02d° %02d' %05.2f\" %c Lat: %02d° %02d' %05.2f\" %c\n",
                 *siteA, true);
    PositionLine(out, next, *siteB, false);
    if (repeaterPath()) PositionLine(out, next, *repeaterSite, false);
  }
  const auto heights = [&](const char* format, MwSite& site, const std::string& label, double altitude,
                           const std::string& heightLabel, double height) {
    const std::string& name = site.name();
    PageLine(out, MwFormat(format, name, altitude, height), 4,
             {{kLeft, label},
              {kSubLabel, name},
              {1000, MwFormat("%5.1f", altitude), kAlignRight},
              {1010, "m"},
              {1100, heightLabel},
              {kValue, MwFormat("%5.1f", height), kAlignRight},
              {kUnit, "m"}});
  };
  heights("       Ground level at %-10.10s %5.1f m     Antenna height %5.1f m \n", *siteA, "Ground level at",
          siteA->altitude, "Antenna height", antennaA->height);
  heights("                    at %-10.10s %5.1f m     Antenna height %5.1f m \n", *siteB, "",
          siteB->altitude, "Antenna height", antennaB->height);
  if (planeReflectorPath) {
    const std::string& r = repeaterSite->name();
    heights("                    at %-10.10s %5.1f m     Plane refl hgt %5.1f m \n", *repeaterSite, "",
            repeaterSite->altitude, "Plane reflector height", reflector->height);
    PageLine(out,
             MwFormat("                    Reflection angle at %-10.10s           %5.1f deg\n", r,
                      reflector->projectionAngle),
             4,
             {{kSubLabel, MwFormat("Reflection angle at %-6.6s", r)},
              {kValue, MwFormat("%5.1f", reflector->projectionAngle), kAlignRight},
              {kUnit, "deg"}});
  }
  if (backToBackPath) {
    for (const auto& [site, antenna] :
         {std::pair{siteA, repeaterAntennaA}, std::pair{siteB, repeaterAntennaB}})
      PageLine(out,
               MwFormat("                    Ant. height towards %-10.10s           %5.1f m\n", site->name(),
                        antenna->height),
               4,
               {{kSubLabel, MwFormat("Ant. height towards %-5.5s", site->name())},
                {kValue, MwFormat("%5.1f", antenna->height), kAlignRight},
                {kUnit, "m"}});
  }
}

void MwGfxPathPerformance::GeneralData(std::ostream* out) {
  const MwEnvironment& e = *environment;
  ValueLine(out,
            MwFormat("       Average refractivity gradient <-100 N units/km        %5.1f %% of time\n",
                     e.refractivityGradient),
            "Average refractivity gradient <-100 N units/km", MwFormat("%5.1f", e.refractivityGradient),
            "% of time");
  ValueLine(
      out,
      MwFormat("       Clock-minute rainfall for 0.01%% of time               %5.1f mm/h\n", e.rainIntensity),
      "Clock-minute rainfall for 0.01% of time", MwFormat("%5.1f", e.rainIntensity), "mm/h");
  ValueLine(out,
            MwFormat("       Water vapour density                                  %5.1f g/m³\n",
                     e.waterVapourDensity),
            "Water vapour density", MwFormat("%5.1f", e.waterVapourDensity), "g/m³");
  ValueLine(out,
            MwFormat("       Lowest average ambient temperature                    %5.1f °C\n",
                     e.lowestTemperature),
            "Average lowest ambient temperature", MwFormat("%5.1f", e.lowestTemperature), "°C");
  ValueLine(
      out,
      MwFormat("       Air pressure                                          %5.0f hPa\n", e.airPressure),
      "Air pressure", MwFormat("%5.0f", e.airPressure), "hPa");
}

void MwGfxPathPerformance::TerrainData(std::ostream* out) {
  if (!repeaterPath()) {
    ValueLine(out,
              MwFormat("       Elevation angle                                       %7.3f mrad\n",
                       geo->pathInclination),
              "Elevation angle", MwFormat("%7.3f", geo->pathInclination), "mrad");
    return;
  }
  const std::string& a = siteA->name();
  const std::string& b = siteB->name();
  const std::string& r = repeaterSite->name();
  PageLine(out,
           MwFormat("       Elevation angle   %4.4s - %-4.4s  %-7.3f mrad  %4.4s - %-4.4s %-7.3f mrad\n", a,
                    r, geoA->pathInclination, r, b, geoB->pathInclination),
           4,
           {{kLeft, "Elevation angle"},
            {450, MwFormat("%-7.7s - %7.7s", a, r)},
            {950, MwFormat("%7.3f", geoA->pathInclination), kAlignRight},
            {960, "mrad"},
            {1100, MwFormat("%-7.7s - %7.7s", r, b)},
            {kValue, MwFormat("%7.3f", geoB->pathInclination), kAlignRight},
            {kUnit, "mrad"}});
}

void MwGfxPathPerformance::ThresholdLine(std::ostream* out, double ber, bool cirInfinite, double cir,
                                         double threshold) {
  const std::string cirText = cirInfinite ? "Infinite" : MwFormat("%5.1f dB", cir);
  PageLine(out,
           MwFormat("       Receiver threshold level BER = %2.0E / CIR = ", ber) + cirText +
               MwFormat(" %5.1f dBm\n", threshold),
           4,
           {{kLeft, "Receiver threshold level BER ="},
            {700, MwFormat("%2.0E", ber)},
            {850, "for CIR ="},
            {1000, cirText},
            {kValue, MwFormat("%5.1f", threshold), kAlignRight},
            {kUnit, "dBm"}});
}

void MwGfxPathPerformance::EquipmentData(std::ostream* out) {
  SectionTitle(out, "\n       EQUIPMENT DATA\n       --------------\n", "EQUIPMENT DATA");
  ValueLine(out,
            MwFormat("       Equipment type                                       %s\n", system->typeName),
            "Equipment type", system->typeName, "");
  const double txLevel = returnPage ? tx->outputPowerB : tx->outputPowerA;
  ValueLine(out,
            MwFormat("       Tx output level                                       %5.1f dBm\n", txLevel),
            "Tx output level", MwFormat("%5.1f", txLevel), "dBm");
  ThresholdLine(out, bitError->lowBer, rx->lowBerCirInfinite, rx->lowBerCir, rx->thresholdLowBer);
  ThresholdLine(out, bitError->highBer, rx->highBerCirInfinite, rx->highBerCir, rx->thresholdHighBer);
  const double degradation = returnPage ? system->thresholdDegradationB : system->thresholdDegradationA;
  ValueLine(
      out, MwFormat("       Receiver threshold level degradation                    %5.1f dB\n", degradation),
      "Receiver threshold level degradation", MwFormat("%5.1f", degradation), "dB");
  ValueLine(
      out,
      MwFormat("       Residual BER                                            %2.0E\n", system->residualBer),
      "Residual BER", MwFormat("%2.0E", system->residualBer), "");
  ValueLine(out,
            MwFormat("       Branching equipment attenuation                       %5.1f dB\n",
                     system->branchingAttenuation),
            "Branching equipment attenuation", MwFormat("%5.1f", system->branchingAttenuation), "dB");

  const auto antennaLine = [&](const char* format, const std::string& label, const std::string& site,
                               const MwAntenna& antenna) {
    PageLine(out, MwFormat(format, site, antenna.typeName, antenna.gain), 4,
             {{kLeft, label},
              {kSiteColumn, site},
              {1100, antenna.typeName},
              {kValue, MwFormat("%5.1f", antenna.gain), kAlignRight},
              {kUnit, "dB"}});
  };
  antennaLine("       Antenna type and gain at %-10.10s %-10.10s        %5.1f dB\n",
              "Antenna type and gain at", siteA->name(), *antennaA);
  antennaLine("                             at %-10.10s %-10.10s        %5.1f dB\n", "", siteB->name(),
              *antennaB);
  if (backToBackPath) {
    const std::string& r = repeaterSite->name();
    for (const auto& [site, antenna] :
         {std::pair{siteA, repeaterAntennaA}, std::pair{siteB, repeaterAntennaB}})
      PageLine(out,
               MwFormat("                                %-10.10s -> %-10.10s     %5.1f dB\n", r,
                        site->name(), antenna->gain),
               4,
               {{kSiteColumn, MwFormat("%s -> %s", r, site->name())},
                {kValue, MwFormat("%5.1f", antenna->gain), kAlignRight},
                {kUnit, "dB"}});
  }
  if (planeReflectorPath)
    PageLine(out,
             MwFormat("       PR size/beamwidth/gain     %5.1f m²      %5.2f deg    %5.1f dB\n",
                      reflector->area, reflector->beamwidth, att->repeaterGain),
             4,
             {{kLeft, "PR size / beamwidth / gain"},
              {1050, MwFormat("%5.1f", reflector->area), kAlignRight},
              {1060, "m²"},
              {kValue1, MwFormat("%5.2f", reflector->beamwidth), kAlignRight},
              {kUnit1, "deg"},
              {kValue, MwFormat("%5.1f", att->repeaterGain), kAlignRight},
              {kUnit, "dB"}});
  PageLine(out,
           MwFormat("       Antenna feeder type and norm. att.  %-10.10s        %5.1f dB/100 m\n",
                    feederA->typeName, feederA->lossPer100m),
           4,
           {{kLeft, "Antenna feeder type and normalized attenuation"},
            {1050, feederA->typeName},
            {kValue, MwFormat("%5.1f", feederA->lossPer100m), kAlignRight},
            {kUnit, "dB/100 m"}});
  const auto feederLine = [&](const char* format, const std::string& label, const std::string& site,
                              const MwFeeder& feeder) {
    PageLine(out, MwFormat(format, site, feeder.usedLength, feeder.attenuation), 4,
             {{kLeft, label},
              {kSiteColumn, site},
              {kValue1, MwFormat("%5.1f", feeder.usedLength), kAlignRight},
              {kUnit1, "m"},
              {kValue, MwFormat("%5.1f", feeder.attenuation), kAlignRight},
              {kUnit, "dB"}});
  };
  feederLine("       Antenna feeder length and att. at   %-8.8s %5.1f m  %5.1f dB\n",
             "Antenna feeder length and attenuation at", siteA->name(), *feederA);
  feederLine("                                      at   %-8.8s %5.1f m  %5.1f dB\n", "", siteB->name(),
             *feederB);
  PolarizationLines(out);
}

void MwGfxPathPerformance::PolarizationLines(std::ostream* out) {
  if (!backToBackPath) {
    const bool horizontal = path->polarizationHorizontal;
    PageLine(out,
             std::string("       Polarization                                     ") +
                 (horizontal ? "Horizontal" : "  Vertical") + "\n",
             4, {{kLeft, "Polarization"}, {kValue, polarizationText(horizontal), kAlignRight}});
    return;
  }
  // One text line, two drawn lines: one per leg.
  const std::string& a = siteA->name();
  const std::string& b = siteB->name();
  const std::string& r = repeaterSite->name();
  const bool horizontalA = backToBackPath->polarizationHorizontalA;
  const bool horizontalB = backToBackPath->polarizationHorizontalB;
  PageLine(out,
           MwFormat("       Polarization for %-7.7s -> %-7.7s ", a, r) +
               (horizontalA ? "Horizontal" : " Vertical"),
           4,
           {{kLeft, MwFormat("Polarization for %-10.10s -> %-10.10s", a, r)},
            {kValue, polarizationText(horizontalA), kAlignRight}});
  PageLine(out, MwFormat(" %-7.7s -> %-7.7s  ", r, b) + (horizontalB ? "Horizontal" : " Vertical") + "\n", 4,
           {{kLeft, MwFormat("Polarization for %-10.10s -> %-10.10s", r, b)},
            {kValue, polarizationText(horizontalB), kAlignRight}});
}

void MwGfxPathPerformance::PerformanceData(std::ostream* out) {
  SectionTitle(out,
               "\n       PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
               "       ------------------------------------------\n",
               "PERFORMANCE AND UNAVAILABILITY CALCULATION");
  const std::string gainText = repeaterPath()
                                   ? "       Total antenna and passive repeater gain"
                                   : "       Total antenna gain                                    ";
  ValueLine(out, gainText + MwFormat("%5.1f dB\n", att->totalAntennaGain),
            repeaterPath() ? "Total antenna and passive repeater gain" : "Total antenna gain",
            MwFormat("%5.1f", att->totalAntennaGain), "dB");
  ValueLine(out,
            MwFormat("       Total waveguide attenuation                           %5.1f dB\n",
                     att->waveguideAttenuation),
            "Total waveguide attenuation", MwFormat("%5.1f", att->waveguideAttenuation), "dB");
  if (frequency->bandFrequency >= 13.0)
    ValueLine(out,
              MwFormat("       Attenuation due to gases                              %5.1f dB\n",
                       att->gasAttenuation),
              "Attenuation due to gases", MwFormat("%5.1f", att->gasAttenuation), "dB");
  // The attenuator of the transmitting end: each direction's page shows its own, and only when
  // there is one.
  const double attenuator = returnPage ? att->additionalAttenuationB : att->additionalAttenuationA;
  if (attenuator != 0.0)
    ValueLine(out,
              MwFormat("       Additional attenuation (RF attenuator etc)            %5.1f dB\n", attenuator),
              "Additional attenuation (RF attenuator etc)", MwFormat("%5.1f", attenuator), "dB");
  if (att->additionalAttenuation != 0.0)
    ValueLine(out,
              MwFormat("       Additional attenuation                                %5.1f dB\n",
                       att->additionalAttenuation),
              "Additional attenuation", MwFormat("%5.1f", att->additionalAttenuation), "dB");
  std::string legs;
  if (repeaterPath() && attA->freeSpaceAttenuation != 0.0 && attB->freeSpaceAttenuation != 0.0)
    legs = MwFormat("%-7.7s - %-7.7s:  %5.1f dB    %-7.7s - %-7.7s:  %5.1f dB", siteA->name(),
                    repeaterSite->name(), attA->freeSpaceAttenuation, repeaterSite->name(), siteB->name(),
                    attB->freeSpaceAttenuation);
  PageLine(out,
           MwFormat("       Free space attenuation                                %5.1f dB\n",
                    att->freeSpaceAttenuation),
           4,
           {{kLeft, "Free space attenuation"},
            {550, legs},
            {kValue, MwFormat("%5.1f", att->freeSpaceAttenuation), kAlignRight},
            {kUnit, "dB"}});
  const double netPath = returnPage ? att->netPathAttenuationReturn : att->netPathAttenuation;
  ValueLine(out, MwFormat("       Net-path attenuation                                  %5.1f dB\n", netPath),
            "Net-path attenuation", MwFormat("%5.1f", netPath), "dB");
  const double rxLevel = returnPage ? att->rxInputLevelReturn : att->rxInputLevel;
  ValueLine(out,
            MwFormat("       Rx-input level (fading-free-time)                     %5.1f dBm\n\n", rxLevel),
            "Rx input level (fading-free time)", MwFormat("%5.1f", rxLevel), "dBm");

  PageLine(out,
           MwFormat("                                               BER = %2.0E   BER = %2.0E\n"
                    "                                               -----------   -----------\n",
                    bitError->lowBer, bitError->highBer),
           6,
           {{kValue1, MwFormat("BER = %2.0E", bitError->lowBer), kAlignRight},
            {kValue, MwFormat("BER = %2.0E", bitError->highBer), kAlignRight}});
  TwoColumnLine(out,
                MwFormat("       Flat fading margin                       %5.1f dB     %5.1f dB\n",
                         fadeLow->flatFadingMargin, fadeHigh->flatFadingMargin),
                "Flat fading margin", MwFormat("%5.1f", fadeLow->flatFadingMargin),
                MwFormat("%5.1f", fadeHigh->flatFadingMargin), "dB");
  PageLine(out, "       Calculated time exceeding BER\n", 4, {{kLeft, "Calculated time exceeding BER"}});
  MultipathRow(out, false);
  MultipathRow(out, true);
  PageLine(out, MwFormat("         due to precipitation                  %8.5f %%\n", unavail->rainLowBer), 4,
           {{kTwoColumnLabel, "due to precipitation"},
            {kValue1, MwFormat("%8.5f", unavail->rainLowBer), kAlignRight},
            {kUnit1, "%"}});
  ValueLine(
      out,
      MwFormat("       Annual unavailability due to precipitation            %8.5f %%\n", unavail->rainRaw),
      "Annual unavailability due to precipitation", MwFormat("%8.5f", unavail->rainRaw), "%");
}

void MwGfxPathPerformance::MultipathRow(std::ostream* out, bool selective) {
  struct Row {
    const char* text;
    const char* flatLabel;
    const char* selectiveLabel;
    double MwMultipath::*flat;
    double MwMultipath::*selective;
  };
  static const Row kCombined2Rx{"           due to comb. space/freq. div 2 Rx   ",
                                "Flat multipath fading with comb. space/freq. diversity 2 Rx",
                                "Selective multipath fading with comb. space/freq diversity 2 Rx",
                                &MwMultipath::combinedFlat, &MwMultipath::combinedSelective};
  static const Row kCombined4Rx{"           due to comb. space/freq. div 4 Rx   ",
                                "Flat multipath fading with comb. space/freq. diversity 4 Rx",
                                "Selective multipath fading with comb. space/freq diversity 4 Rx",
                                &MwMultipath::combinedFlat, &MwMultipath::combinedSelective};
  static const Row kSpace{"           due to space diversity              ",
                          "Flat multipath fading with space diversity",
                          "Selective multipath fading with space diversity", &MwMultipath::spaceDiversityFlat,
                          &MwMultipath::spaceDiversitySelective};
  static const Row kFrequency{
      "           due to frequency diversity          ", "Flat multipath with frequency diversity",
      "Selective multipath fading with frequency diversity", &MwMultipath::frequencyDiversityFlat,
      &MwMultipath::frequencyDiversitySelective};
  static const Row kFlat{"         due to flat multipath fading          ", "Flat multipath fading", "",
                         &MwMultipath::flat, &MwMultipath::selective};
  static const Row kSelective{"         due to selective multipath fading     ", "",
                              "Selective multipath fading", &MwMultipath::flat, &MwMultipath::selective};
  const Row& row = system->configCombined2Rx          ? kCombined2Rx
                   : system->configCombined4Rx        ? kCombined4Rx
                   : system->configSpaceDiversity     ? kSpace
                   : system->configFrequencyDiversity ? kFrequency
                   : selective                        ? kSelective
                                                      : kFlat;
  double MwMultipath::*value = selective ? row.selective : row.flat;
  const double low = fadeLow->multipath.*value;
  const double high = fadeHigh->multipath.*value;
  TwoColumnLine(out, row.text + MwFormat("%8.5f %%    %8.5f %%\n", low, high),
                selective ? row.selectiveLabel : row.flatLabel, MwFormat("%8.5f", low),
                MwFormat("%8.5f", high), "%");
}
