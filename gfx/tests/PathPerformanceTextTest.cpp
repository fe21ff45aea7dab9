// The text form of the path performance report: whole pages of fixture projects of each path
// kind, compared byte for byte with pages written out from the report's line formats, then the
// single lines whose choice depends on the data (configuration, gases, attenuators, C/I,
// positions), the paging and the failures.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "ReportFixtures.h"
#include "gfx/reports/MwGfxPathPerformance.h"
#include "platform/XMsg.h"

namespace {

const std::string kGeneralData =
    "       Average refractivity gradient <-100 N units/km          5.0 % of time\n"
    "       Clock-minute rainfall for 0.01% of time                32.0 mm/h\n"
    "       Water vapour density                                    7.5 g/m³\n"
    "       Lowest average ambient temperature                     -2.0 °C\n"
    "       Air pressure                                           1013 hPa\n";

std::string heading(const char* table) {
  return std::string(
             "       Fjordnett AS                                        2024-03-05\n"
             "                                                           Table ") +
         table +
         "\n"
         "                                                           Sign  AB         \n"
         "       RADIO-RELAY PROJECT   Ringerike                     Rev   C     \n"
         "       ---------------------------------------------------------------------\n";
}

class PathPerformanceText : public ::testing::Test {
 protected:
  void SetUp() override { fixtures::Heading(project); }

  std::string page(int n) {
    MwGfxPathPerformance report(project);
    report.SetPreferences(&preferences);
    return fixtures::Page(report, n);
  }

  MwProject project;
  MwPreferences preferences = fixtures::Preferences();
};

TEST_F(PathPerformanceText, NormalPathForwardPage) {
  fixtures::AddNormalPath(project);
  project.projectData.generateReturnPath = 1;
  project.projectData.considerSiteCoordinates = 1;
  EXPECT_EQ(page(1), heading("5.1") +
                         "       PATH PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                         "\n"
                         "       for radio path: Oslo - Hamar                  \n"
                         "       Capacity                                                155 Mbit/s\n"
                         "       RF                                                      7.5 GHz\n"
                         "       System configuration: 1+0\n"
                         "\n"
                         "       PATH AND METEOROLOGICAL DATA\n"
                         "       ----------------------------\n"
                         "       Path type & terrain         Inland paths                Hills\n"
                         "       Path is within         Europe/Africa                     >60°N or >60°S\n"
                         "       Path length                                           42.50 km\n"
                         "       Position for Oslo       Long: 10° 45' 00.00\" E Lat: 59° 54' 45.00\" N\n"
                         "                    Hamar      Long: 11° 04' 04.08\" E Lat: 60° 47' 40.20\" N\n"
                         "       Ground level at Oslo       120.0 m     Antenna height  30.0 m \n"
                         "                    at Hamar      250.0 m     Antenna height  25.0 m \n" +
                         kGeneralData +
                         "       Elevation angle                                         3.125 mrad\n"
                         "\n"
                         "       EQUIPMENT DATA\n"
                         "       --------------\n"
                         "       Equipment type                                       SRL-8\n"
                         "       Tx output level                                        30.0 dBm\n"
                         "       Receiver threshold level BER = 1E-06 / CIR = Infinite -76.0 dBm\n"
                         "       Receiver threshold level BER = 1E-03 / CIR =  22.5 dB -80.0 dBm\n"
                         "       Receiver threshold level degradation                      1.0 dB\n"
                         "       Residual BER                                            1E-12\n"
                         "       Branching equipment attenuation                         3.0 dB\n"
                         "       Antenna type and gain at Oslo       PAR-24             38.0 dB\n"
                         "                             at Hamar      PAR-18             35.5 dB\n"
                         "       Antenna feeder type and norm. att.  EW77                4.6 dB/100 m\n"
                         "       Antenna feeder length and att. at   Oslo      40.0 m    1.8 dB\n"
                         "                                      at   Hamar     35.0 m    1.6 dB\n"
                         "       Polarization                                       Vertical\n"
                         "\n"
                         "       PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                         "       ------------------------------------------\n"
                         "       Total antenna gain                                     73.5 dB\n"
                         "       Total waveguide attenuation                             3.4 dB\n"
                         "       Additional attenuation (RF attenuator etc)              1.0 dB\n"
                         "       Additional attenuation                                  2.0 dB\n"
                         "       Free space attenuation                                142.6 dB\n"
                         "       Net-path attenuation                                   77.5 dB\n"
                         "       Rx-input level (fading-free-time)                     -47.5 dBm\n"
                         "\n"
                         "                                               BER = 1E-06   BER = 1E-03\n"
                         "                                               -----------   -----------\n"
                         "       Flat fading margin                        27.5 dB      31.5 dB\n"
                         "       Calculated time exceeding BER\n"
                         "         due to flat multipath fading           0.00123 %     0.00067 %\n"
                         "         due to selective multipath fading      0.00045 %     0.00021 %\n"
                         "         due to precipitation                   0.00234 %\n"
                         "       Annual unavailability due to precipitation             0.00012 %\n");
}

// The return page: reversed name, ".R" table, and the B-end transmitter, degradation and
// attenuator with the return budget, fading and rain records.
TEST_F(PathPerformanceText, NormalPathReturnPage) {
  fixtures::AddNormalPath(project);
  project.projectData.generateReturnPath = 1;
  EXPECT_EQ(page(2), heading("5.1.R") +
                         "       PATH PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                         "\n"
                         "       for radio path: Hamar - Oslo                  \n"
                         "       Capacity                                                155 Mbit/s\n"
                         "       RF                                                      7.5 GHz\n"
                         "       System configuration: 1+0\n"
                         "\n"
                         "       PATH AND METEOROLOGICAL DATA\n"
                         "       ----------------------------\n"
                         "       Path type & terrain         Inland paths                Hills\n"
                         "       Path is within         Europe/Africa                     >60°N or >60°S\n"
                         "       Path length                                           42.50 km\n"
                         "       Ground level at Oslo       120.0 m     Antenna height  30.0 m \n"
                         "                    at Hamar      250.0 m     Antenna height  25.0 m \n" +
                         kGeneralData +
                         "       Elevation angle                                         3.125 mrad\n"
                         "\n"
                         "       EQUIPMENT DATA\n"
                         "       --------------\n"
                         "       Equipment type                                       SRL-8\n"
                         "       Tx output level                                        29.0 dBm\n"
                         "       Receiver threshold level BER = 1E-06 / CIR = Infinite -76.0 dBm\n"
                         "       Receiver threshold level BER = 1E-03 / CIR =  22.5 dB -80.0 dBm\n"
                         "       Receiver threshold level degradation                      2.0 dB\n"
                         "       Residual BER                                            1E-12\n"
                         "       Branching equipment attenuation                         3.0 dB\n"
                         "       Antenna type and gain at Oslo       PAR-24             38.0 dB\n"
                         "                             at Hamar      PAR-18             35.5 dB\n"
                         "       Antenna feeder type and norm. att.  EW77                4.6 dB/100 m\n"
                         "       Antenna feeder length and att. at   Oslo      40.0 m    1.8 dB\n"
                         "                                      at   Hamar     35.0 m    1.6 dB\n"
                         "       Polarization                                       Vertical\n"
                         "\n"
                         "       PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                         "       ------------------------------------------\n"
                         "       Total antenna gain                                     73.5 dB\n"
                         "       Total waveguide attenuation                             3.4 dB\n"
                         "       Additional attenuation (RF attenuator etc)              0.5 dB\n"
                         "       Additional attenuation                                  2.0 dB\n"
                         "       Free space attenuation                                142.6 dB\n"
                         "       Net-path attenuation                                   77.0 dB\n"
                         "       Rx-input level (fading-free-time)                     -48.0 dBm\n"
                         "\n"
                         "                                               BER = 1E-06   BER = 1E-03\n"
                         "                                               -----------   -----------\n"
                         "       Flat fading margin                        26.0 dB      30.0 dB\n"
                         "       Calculated time exceeding BER\n"
                         "         due to flat multipath fading           0.00156 %     0.00081 %\n"
                         "         due to selective multipath fading      0.00052 %     0.00033 %\n"
                         "         due to precipitation                   0.00345 %\n"
                         "       Annual unavailability due to precipitation             0.00023 %\n");
}

// Legs of different polarization, the repeater's antennas, space diversity with Tx standby, and
// names cut by characters (Tønsberg is eight characters, nine bytes).
TEST_F(PathPerformanceText, BackToBackPathWithMixedPolarization) {
  fixtures::AddBackToBackPath(project);
  project.cLon = 0.0;
  project.cLat = 0.0;
  EXPECT_EQ(page(1),
            heading("5.1") +
                "       PATH PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                "\n"
                "       for radio path: Tønsberg - Larvik             \n"
                "       via passive repeater: Vestfjellet                   \n"
                "       Capacity                                                155 Mbit/s\n"
                "       RF                                                      8.0 GHz\n"
                "       System configuration: Space diversity with Tx standby\n"
                "                   antenna spacing at Tønsberg                12.5 m\n"
                "                   antenna spacing at Larvik                   9.0 m\n"
                "\n"
                "       PATH AND METEOROLOGICAL DATA\n"
                "       ----------------------------\n"
                "       Path type & terrain  Tøns - Vest Coastal paths over o               Plains\n"
                "                            Vest - Larv         Inland paths            Mountains\n"
                "       Path is within  Outside Europe/Afric                    <53°N and <53°S\n"
                "       Path length  Tønsberg - Vestfjel  12.34 km\n"
                "                    Vestfjel - Larvik    23.45 km   total:   35.79 km\n"
                "       Ground level at Tønsberg    45.0 m     Antenna height  40.0 m \n"
                "                    at Larvik      20.0 m     Antenna height  35.0 m \n"
                "                    Ant. height towards Tønsberg              12.0 m\n"
                "                    Ant. height towards Larvik                14.0 m\n" +
                kGeneralData +
                "       Elevation angle   Tøns - Vest  5.500   mrad  Vest - Larv -2.250  mrad\n"
                "\n"
                "       EQUIPMENT DATA\n"
                "       --------------\n"
                "       Equipment type                                       SRL-8 STM-1\n"
                "       Tx output level                                        28.0 dBm\n"
                "       Receiver threshold level BER = 1E-06 / CIR =  18.0 dB -76.0 dBm\n"
                "       Receiver threshold level BER = 1E-03 / CIR =  22.5 dB -80.0 dBm\n"
                "       Receiver threshold level degradation                      1.0 dB\n"
                "       Residual BER                                            1E-12\n"
                "       Branching equipment attenuation                         3.0 dB\n"
                "       Antenna type and gain at Tønsberg   PAR-30-8-H         41.0 dB\n"
                "                             at Larvik     PAR-24-8           40.5 dB\n"
                "                                Vestfjelle -> Tønsberg        44.0 dB\n"
                "                                Vestfjelle -> Larvik          44.5 dB\n"
                "       Antenna feeder type and norm. att.  EW77                4.6 dB/100 m\n"
                "       Antenna feeder length and att. at   Tønsberg  40.0 m    1.8 dB\n"
                "                                      at   Larvik    35.0 m    1.6 dB\n"
                "       Polarization for Tønsber -> Vestfje  Vertical Vestfje -> Larvik   Horizontal\n"
                "\n"
                "       PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                "       ------------------------------------------\n"
                "       Total antenna and passive repeater gain170.0 dB\n"
                "       Total waveguide attenuation                             4.2 dB\n"
                "       Free space attenuation                                245.7 dB\n"
                "       Net-path attenuation                                   82.3 dB\n"
                "       Rx-input level (fading-free-time)                     -54.3 dBm\n"
                "\n"
                "                                               BER = 1E-06   BER = 1E-03\n"
                "                                               -----------   -----------\n"
                "       Flat fading margin                        27.5 dB      31.5 dB\n"
                "       Calculated time exceeding BER\n"
                "           due to space diversity               0.00011 %     0.00006 %\n"
                "           due to space diversity               0.00005 %     0.00003 %\n"
                "         due to precipitation                   0.00234 %\n"
                "       Annual unavailability due to precipitation             0.00012 %\n");
}

// The reflector's height, angle and size with the repeater gain; at 13 GHz the gas line;
// frequency diversity with its spacing.
TEST_F(PathPerformanceText, PlaneReflectorPathAt13GHz) {
  fixtures::AddPlaneReflectorPath(project);
  EXPECT_EQ(page(1), heading("5.1") +
                         "       PATH PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                         "\n"
                         "       for radio path: Drammen - Holmestrand         \n"
                         "       via passive repeater: Skoger                        \n"
                         "       Capacity                                                155 Mbit/s\n"
                         "       RF                                                     13.0 GHz\n"
                         "       System configuration: 1+1 with frequency diversity\n"
                         "                   frequency spacing                270 MHz\n"
                         "\n"
                         "       PATH AND METEOROLOGICAL DATA\n"
                         "       ----------------------------\n"
                         "       Path type & terrain  Dram - Skog         Inland paths            Not known\n"
                         "                            Skog - Holm         Inland paths            Not known\n"
                         "       Path is within         Europe/Africa                     >60°N or >60°S\n"
                         "       Path length  Drammen  - Skoger     1.87 km\n"
                         "                    Skoger   - Holmestr  27.57 km   total:   29.44 km\n"
                         "       Ground level at Drammen    390.0 m     Antenna height  30.0 m \n"
                         "                    at Holmestran 120.0 m     Antenna height  25.0 m \n"
                         "                    at Skoger     180.0 m     Plane refl hgt  20.0 m \n"
                         "                    Reflection angle at Skoger               106.0 deg\n" +
                         kGeneralData +
                         "       Elevation angle   Dram - Skog  118.662 mrad  Skog - Holm 1.995   mrad\n"
                         "\n"
                         "       EQUIPMENT DATA\n"
                         "       --------------\n"
                         "       Equipment type                                       SRL-13\n"
                         "       Tx output level                                        30.0 dBm\n"
                         "       Receiver threshold level BER = 1E-06 / CIR = Infinite -76.0 dBm\n"
                         "       Receiver threshold level BER = 1E-03 / CIR =  22.5 dB -80.0 dBm\n"
                         "       Receiver threshold level degradation                      1.0 dB\n"
                         "       Residual BER                                            1E-12\n"
                         "       Branching equipment attenuation                         3.0 dB\n"
                         "       Antenna type and gain at Drammen    PAR-24-13          47.5 dB\n"
                         "                             at Holmestran PAR-18-13          45.0 dB\n"
                         "       PR size/beamwidth/gain      80.0 m²       0.20 deg     -0.2 dB\n"
                         "       Antenna feeder type and norm. att.  EW77                4.6 dB/100 m\n"
                         "       Antenna feeder length and att. at   Drammen   40.0 m    1.8 dB\n"
                         "                                      at   Holmestr  35.0 m    1.6 dB\n"
                         "       Polarization                                     Horizontal\n"
                         "\n"
                         "       PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
                         "       ------------------------------------------\n"
                         "       Total antenna and passive repeater gain 92.5 dB\n"
                         "       Total waveguide attenuation                             7.1 dB\n"
                         "       Attenuation due to gases                                0.6 dB\n"
                         "       Free space attenuation                                144.1 dB\n"
                         "       Net-path attenuation                                   61.9 dB\n"
                         "       Rx-input level (fading-free-time)                     -38.0 dBm\n"
                         "\n"
                         "                                               BER = 1E-06   BER = 1E-03\n"
                         "                                               -----------   -----------\n"
                         "       Flat fading margin                        27.5 dB      31.5 dB\n"
                         "       Calculated time exceeding BER\n"
                         "           due to frequency diversity           0.00031 %     0.00017 %\n"
                         "           due to frequency diversity           0.00007 %     0.00004 %\n"
                         "         due to precipitation                   0.00234 %\n"
                         "       Annual unavailability due to precipitation             0.00012 %\n");
}

// Lines of the page that contain text, for the checks of single lines.
bool hasLine(const std::string& page, const std::string& line) {
  return page.find(line + "\n") != std::string::npos;
}

TEST_F(PathPerformanceText, GasLineFromThirteenGigahertz) {
  MwNormalPath* path = fixtures::AddNormalPath(project);
  const std::string gas = "       Attenuation due to gases                                0.3 dB";
  const struct {
    double band;
    bool shown;
  } cases[] = {{7.5, false}, {12.0, false}, {12.99, false}, {13.0, true}, {23.0, true}};
  for (const auto& c : cases) {
    path->system.frequency.bandFrequency = c.band;
    EXPECT_EQ(hasLine(page(1), gas), c.shown) << c.band << " GHz";
  }
}

// The system configuration block and the two multipath rows, by the first configuration that
// matches.
TEST_F(PathPerformanceText, ConfigurationBlockAndMultipathRows) {
  MwNormalPath* path = fixtures::AddNormalPath(project);
  path->system.frequency.frequency = 7.2;
  path->system.frequency.frequency2 = 7.45;
  path->system.diversitySpacingA = 12.5;
  path->system.diversitySpacingB = 9.0;
  const std::string frequencySpacing = "                   frequency spacing                250 MHz\n";
  const std::string antennaSpacing =
      "                   antenna spacing at Oslo                    12.5 m\n"
      "                   antenna spacing at Hamar                    9.0 m\n";
  const std::string plainRows =
      "         due to flat multipath fading           0.00123 %     0.00067 %\n"
      "         due to selective multipath fading      0.00045 %     0.00021 %\n";
  struct Flags {
    int plain, frequency, space, standby, combined2, combined4;
  };
  const struct {
    Flags flags;
    std::string block;
    std::string rows;
  } cases[] = {
      {{1, 0, 1, 0, 0, 0},
       "       System configuration: Space diversity\n" + antennaSpacing,
       "           due to space diversity               0.00011 %     0.00006 %\n"
       "           due to space diversity               0.00005 %     0.00003 %\n"},
      {{0, 0, 1, 1, 0, 0},
       "       System configuration: Space diversity with Tx standby\n" + antennaSpacing,
       "           due to space diversity               0.00011 %     0.00006 %\n"
       "           due to space diversity               0.00005 %     0.00003 %\n"},
      {{0, 0, 0, 0, 1, 0},
       "       System configuration: combined frequency and space diversity - 2 Rx\n" + frequencySpacing +
           antennaSpacing,
       "           due to comb. space/freq. div 2 Rx    0.00002 %     0.00008 %\n"
       "           due to comb. space/freq. div 2 Rx    0.00001 %     0.00009 %\n"},
      {{0, 0, 0, 0, 0, 1},
       "       System configuration: combined frequency and space diversity - 4 Rx\n" + frequencySpacing +
           antennaSpacing,
       "           due to comb. space/freq. div 4 Rx    0.00002 %     0.00008 %\n"
       "           due to comb. space/freq. div 4 Rx    0.00001 %     0.00009 %\n"},
      {{1, 0, 0, 0, 0, 0}, "       System configuration: 1+0\n", plainRows},
      {{0, 1, 0, 0, 0, 0},
       "       System configuration: 1+1 with frequency diversity\n" + frequencySpacing,
       "           due to frequency diversity           0.00031 %     0.00017 %\n"
       "           due to frequency diversity           0.00007 %     0.00004 %\n"},
      {{0, 0, 0, 1, 0, 0}, "       System configuration: 1+0 with equipment standby\n", plainRows},
      {{0, 0, 0, 0, 0, 0}, "", plainRows},
      // Space diversity without 1+0 or standby has no configuration line, but its own rows.
      {{0, 0, 1, 0, 0, 0},
       "",
       "           due to space diversity               0.00011 %     0.00006 %\n"
       "           due to space diversity               0.00005 %     0.00003 %\n"},
  };
  for (const auto& c : cases) {
    MwSystem& s = path->system;
    s.config1plus0 = c.flags.plain;
    s.configFrequencyDiversity = c.flags.frequency;
    s.configSpaceDiversity = c.flags.space;
    s.configStandby = c.flags.standby;
    s.configCombined2Rx = c.flags.combined2;
    s.configCombined4Rx = c.flags.combined4;
    const std::string text = page(1);
    const std::string rf = "       RF                                                      7.5 GHz\n";
    const std::string station = "\n       PATH AND METEOROLOGICAL DATA\n";
    EXPECT_NE(text.find(rf + c.block + station), std::string::npos) << c.block;
    EXPECT_NE(text.find("       Calculated time exceeding BER\n" + c.rows), std::string::npos) << c.rows;
  }
}

// Each direction's page shows the attenuator of its transmitting end, and only when there is one.
TEST_F(PathPerformanceText, AttenuatorLineOfTheDirection) {
  MwNormalPath* path = fixtures::AddNormalPath(project);
  project.projectData.generateReturnPath = 1;
  const auto line = [](const char* value) {
    return std::string("       Additional attenuation (RF attenuator etc)            ") + value + " dB";
  };
  const struct {
    double a, b;
    const char* forward;  // null: no line
    const char* back;
  } cases[] = {{1.0, 0.5, "  1.0", "  0.5"},
               {0.0, 1.5, nullptr, "  1.5"},
               {2.5, 0.0, "  2.5", nullptr},
               {0.0, 0.0, nullptr, nullptr}};
  for (const auto& c : cases) {
    path->att.additionalAttenuationA = c.a;
    path->att.additionalAttenuationB = c.b;
    const std::string forward = page(1);
    const std::string back = page(2);
    EXPECT_EQ(forward.find("(RF attenuator etc)") != std::string::npos, c.forward != nullptr) << c.a;
    EXPECT_EQ(back.find("(RF attenuator etc)") != std::string::npos, c.back != nullptr) << c.b;
    if (c.forward) {
      EXPECT_TRUE(hasLine(forward, line(c.forward))) << c.a;
    }
    if (c.back) {
      EXPECT_TRUE(hasLine(back, line(c.back))) << c.b;
    }
  }
}

TEST_F(PathPerformanceText, ThresholdLinesWithInfiniteOrFiniteCarrierToInterference) {
  MwNormalPath* path = fixtures::AddNormalPath(project);
  MwRx& rx = path->system.rx;
  rx.lowBerCirInfinite = 0;
  rx.lowBerCir = 9.0;
  rx.highBerCirInfinite = 1;
  rx.highBerCir = 22.5;
  const std::string text = page(1);
  EXPECT_TRUE(hasLine(text, "       Receiver threshold level BER = 1E-06 / CIR =   9.0 dB -76.0 dBm"));
  EXPECT_TRUE(hasLine(text, "       Receiver threshold level BER = 1E-03 / CIR = Infinite -80.0 dBm"));
}

// Positions in both hemispheres; a repeater's position follows those of its path's ends.
TEST_F(PathPerformanceText, PositionLines) {
  project.projectData.considerSiteCoordinates = 1;
  MwBackToBackPath* path = fixtures::AddBackToBackPath(project);
  project.GetSite(path->siteAName)->position = MwPosition(-74.006, -40.7128, MwDatum().WGS_1980());
  project.GetSite(path->siteBName)->position = MwPosition(10.75, 59.9125, MwDatum().WGS_1980());
  project.GetSite(path->repeaterSiteName)->position = MwPosition(-0.5, 0.25, MwDatum().WGS_1980());
  EXPECT_NE(page(1).find("       Path length  Tønsberg - Vestfjel  12.34 km\n"
                         "                    Vestfjel - Larvik    23.45 km   total:   35.79 km\n"
                         "       Position for Tønsberg   Long: 74° 00' 21.60\" W Lat: 40° 42' 46.08\" S\n"
                         "                    Larvik     Long: 10° 45' 00.00\" E Lat: 59° 54' 45.00\" N\n"
                         "                    Vestfjelle Long: 00° 30' 00.00\" W Lat: 00° 15' 00.00\" N\n"
                         "       Ground level at Tønsberg "),
            std::string::npos);
}

TEST_F(PathPerformanceText, PagesAndTableNumbersWithAndWithoutReturnPaths) {
  fixtures::AddNormalPath(project);
  fixtures::AddBackToBackPath(project);
  project.projectData.firstTableNumber = 3;
  MwGfxPathPerformance report(project);
  EXPECT_EQ(report.GetMaxPage(), 2);
  EXPECT_EQ(report.HintText(), "") << "no page shown yet";
  const struct {
    int generateReturn, page, path;
    const char* table;
    const char* name;
  } cases[] = {
      {0, 1, 1, "7.1", "Oslo - Hamar"},      {0, 2, 2, "7.2", "Tønsberg - Larvik"},
      {1, 1, 1, "7.1", "Oslo - Hamar"},      {1, 2, 1, "7.1.R", "Hamar - Oslo"},
      {1, 3, 2, "7.2", "Tønsberg - Larvik"}, {1, 4, 2, "7.2.R", "Larvik - Tønsberg"},
  };
  for (const auto& c : cases) {
    project.projectData.generateReturnPath = c.generateReturn;
    EXPECT_EQ(report.GetMaxPage(), c.generateReturn ? 4 : 2);
    const std::string text = fixtures::Page(report, c.page);
    EXPECT_EQ(report.GetCurrentPageNo(), c.path) << c.page;
    EXPECT_TRUE(hasLine(
        text, std::string("                                                           Table ") + c.table))
        << c.page;
    EXPECT_NE(text.find(std::string("for radio path: ") + c.name), std::string::npos) << c.page;
    EXPECT_EQ(report.HintText(), std::string("Path No ") + std::to_string(c.page) + " (" +
                                     std::to_string(report.GetMaxPage()) + "): " + c.name);
  }
  // A return page reads the reversed name without leaving it in the path, where the project
  // file would store it.
  EXPECT_EQ(project.GetPath(1u)->storedName(), "Tønsberg - Larvik");
}

TEST_F(PathPerformanceText, PagingStaysWithinThePages) {
  MwGfxPathPerformance report(project);
  EXPECT_EQ(report.GetMaxPage(), 0);
  EXPECT_EQ(fixtures::Page(report, 1), "");
  EXPECT_EQ(report.GetPage(), 0);

  fixtures::AddNormalPath(project);
  project.projectData.generateReturnPath = 1;
  const struct { int asked, shown; } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};
  for (const auto& c : cases) {
    report.SetCurrentPageNo(c.asked);
    EXPECT_EQ(report.GetPage(), c.shown) << c.asked;
  }
}

// The failure texts of a page whose path does not fit the project; nothing of the page is written.
TEST(PathPerformanceFailures, PagesOfInconsistentPathsFailWithTheirTexts) {
  const struct {
    std::function<MwPath*()> make;
    const char* text;
  } cases[] = {
      {[] {
         auto* p = new MwNormalPath;
         p->siteBName = "Bergen";
         return p;
       },
       "Site A or B not defined"},
      {[] {
         auto* p = new MwBackToBackPath;
         p->repeaterSiteName = "Moss";  // a normal site, not a passive repeater
         return p;
       },
       "Passive repeater site not defined"},
      {[] {
         auto* p = new MwPlaneReflectorPath;
         p->repeaterSiteName = "Skoger";  // no such site
         return p;
       },
       "Passive repeater site not defined"},
      {[] { return new MwPath; }, "!normalPath && !backToBackPath && !planeReflectorPath"},
  };
  for (const auto& c : cases) {
    MwProject project;
    for (const char* name : {"Oslo", "Hamar", "Moss"}) project.Add(new MwNormalSite(name));
    MwPath* path = c.make();
    path->siteAName = "Oslo";
    if (path->siteBName == MwMwo::kNoName) path->siteBName = "Hamar";
    project.Add(path);
    MwGfxPathPerformance report(project);
    report.SetCurrentPageNo(1);
    std::ostringstream out;
    try {
      report.WritePage(out);
      ADD_FAILURE() << "no failure, expected " << c.text;
    } catch (const XMsg& error) {
      EXPECT_EQ(error.why(), c.text);
      EXPECT_EQ(out.str(), "") << c.text;
    }
  }
}

}  // namespace
