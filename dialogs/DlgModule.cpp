#include "dialogs/DlgModule.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr std::pair<int, const char*> kHints[] = {
    {1, "Choose this button to save the selections you made"},
    {2, "Choose this button to close the dialog without saving the selections you made"},
    {9, "Choose this button to get help on the page you see"},
    {1006, "The transmitter output power in dBm from site A"},
    {1012, "The equipment\u2019s type code. Any letter, number and/or character can be used."},
    {1014, "The transmission capacity of the equipment, for example 155 Mbit/s."},
    {1016, "The attenuation in dB of the branching filters and circulators of both ends together."},
    {1017, "The residual bit error ratio of the equipment, without fading."},
    {1018, "The vertical distance in m between the main and the diversity antenna at site A."},
    {1019, "The vertical distance in m between the main and the diversity antenna at site B."},
    {1020, "The signal is transmitted over one channel without protection."},
    {1021, "The signal is transmitted over 2 channels in parallel on two frequencies."},
    {1022, "The signal is transmitted over 2 vertically spaced channels in parallel."},
    {1023, "A stand-by equipment takes over when the working equipment fails."},
    {1027, "The height of the ground at the site in m above sea level."},
    {1031, "The delay in ns between the two rays for which the signature is given."},
    {1032, "The width in MHz of the signature at the high bit error ratio."},
    {1033, "The width in MHz of the signature at the low bit error ratio."},
    {1034, "The depth in dB of the signature's notch at the high bit error ratio."},
    {1035, "The depth in dB of the signature's notch at the low bit error ratio."},
    {1041, "The receiver input level in dBm at which the high bit error ratio is reached."},
    {1042,
     "The carrier-to-interference ratio in dB of the high BER threshold. Type inf when there is no "
     "interference."},
    {1043, "The receiver input level in dBm at which the low bit error ratio is reached."},
    {1044,
     "The carrier-to-interference ratio in dB of the low BER threshold. Type inf when there is no "
     "interference."},
    {1050, "The name of the site. It identifies the site in paths, links and reports."},
    {1071, "The name of the project. It will appear in the heading of every report Sendivo generates."},
    {1072, "The name of the planning engineer, printed in the heading of the reports."},
    {1073, "The revision of the project, printed in the heading of the reports."},
    {1074, "The number of the first table of the reports; the tables are numbered on from it."},
    {1076, "Notes on the project: what was changed, when and why."},
    {1091, "The name of your company. It will appear in the heading of every report Sendivo generates."},
    {1092, "The full search path for the equipment database files (*.mwe)."},
    {1093, "Saving the project also writes all reports into a text file beside it."},
    {1094, "A new path takes the equipment and data of the first path of the project."},
    {1096, "The signal is transmitted with vertical polarization."},
    {1097, "The signal is transmitted with horizontal polarization."},
    {1108, "The mean time in hours to repair splitting and switching devices proper."},
    {1109, "The mean time in hours to repair single and duplicated equipment."},
    {1120, "The percentage of time the high bit error ratio may be exceeded on this link."},
    {1121, "The percentage of time the low bit error ratio may be exceeded on this link."},
    {1122, "The residual bit error ratio this link must not exceed."},
    {1123, "The percentage of time this link may be unavailable."},
    {1125,
     "This indata box is open for inserting indata, when the Fixed %-value  version has been "
     "selected."},
    {1134, "The unavailability of the link is calculated from the equipment failure rates and rain."},
    {1135, "The unavailability of the link is not calculated."},
    {1136, "The unavailability of the link is a fixed percentage that you give."},
    {1137, "The link is graded against the ITU-R objectives of high-grade links."},
    {1138, "The link is graded against the ITU-R objectives of medium-grade links, related to 1250 km."},
    {1139, "The link is graded against the ITU-R objectives of medium-grade links, class 1."},
    {1140, "The link is graded against the ITU-R objectives of medium-grade links, class 2."},
    {1141, "The link is graded against the ITU-R objectives of medium-grade links, class 3."},
    {1142, "The link is graded against the ITU-R objectives of medium-grade links, class 4."},
    {1143, "The link is graded against the ITU-R objectives of local-grade links."},
    {1144, "The link is graded against objectives that you give on the Non-ITU-R objectives page."},
    {1164, "Distance is the distance in plane projection in km between two sites."},
    {1173, "The r.f. channel frequency in GHz of the path; it is edited on the General page of the path."},
    {1174, "The second r.f. channel frequency in GHz of frequency diversity."},
    {1175, "The r.f. channel frequency in GHz of the path."},
    {1177, "The feeder's type code. Any letter, number and/or character can be used."},
    {1179, "The attenuation of the feeder in dB per 100 m at the path's frequency."},
    {1186, "The failure rate per hour of the transmitter and modulator."},
    {1187, "The failure rate per hour of the receiver and demodulator."},
    {1188, "The failure rate per hour of the power supply."},
    {1189, "The failure rate per hour of the branching equipment."},
    {1190, "The failure rate per hour of the unprotected part of the transmitter-side switch."},
    {1191, "The failure rate per hour of the unprotected part of the receiver-side switch."},
    {1192, "The failure rate per hour of the duplicated part of the transmitter-side switch."},
    {1193, "The failure rate per hour of the duplicated part of the receiver-side switch."},
    {1194, "The failure rate per hour of the units that stay unprotected in protected operation."},
    {1202,
     "The 0.01% rain fall intensity is the clock-minute rainfall rate (or rainfall intensity) exceeded "
     "for 0.01% of the year."},
    {1203, "The water vapour density in g/m³ near the ground, for the attenuation by atmospheric gases."},
    {1204, "The average lowest ambient temperature of the year in °C."},
    {1205,
     "Refractivity gradient means: percentage of time that the average refractivity gradient in the "
     "lower 100 m of the atmosphere is <-100 N units/km."},
    {1220, "The high bit error ratio, to which the high BER thresholds, margins and objectives refer."},
    {1221, "The low bit error ratio, to which the low BER thresholds, margins and objectives refer."},
    {1225, "Attenuators, radomes and the like at site A, in dB."},
    {1226, "Additional attenuation in dB on the path, for example from obstacles or partial clearance."},
    {1233, "The antenna's type code. Any letter, number and/or character can be used."},
    {1235, "The height in m of the plane reflector's centre above ground."},
    {1236, "The far-field gain of the antenna in dBi at the r.f. centre frequency."},
    {1237, "The illuminated diameter of the antenna in m."},
    {1240, "The angle in degrees between the two legs at the reflector, read from a map."},
    {1241, "The area of the plane reflector in m\u00b2."},
    {1242, "The longer side of the plane reflector in m."},
    {1244, "The type of the antenna at site A, chosen from the equipment data base."},
    {1246, "The height in m of the antenna's centre above ground at site A."},
    {1247, "The gain in dBi of the antenna at site A."},
    {1248, "The diameter in m of the antenna at site A."},
    {1250, "The type of the antenna at site B, chosen from the equipment data base."},
    {1252, "The height in m of the antenna's centre above ground at site B."},
    {1253, "The gain in dBi of the antenna at site B."},
    {1254, "The diameter in m of the antenna at site B."},
    {1266, "The type of the feeder at site A, chosen from the equipment data base."},
    {1268, "The attenuation of the feeder at site A in dB per 100 m."},
    {1269, "The length in m of the feeder at site A."},
    {1272, "The radio at site A is mounted on the antenna: there is no feeder attenuation."},
    {1273, "The feeder at site A is as long as the antenna height plus 10 m."},
    {1275, "The type of the feeder at site B, chosen from the equipment data base."},
    {1277, "The attenuation of the feeder at site B in dB per 100 m."},
    {1278, "The length in m of the feeder at site B."},
    {1281, "The radio at site B is mounted on the antenna: there is no feeder attenuation."},
    {1282, "The feeder at site B is as long as the antenna height plus 10 m."},
    {1284, "The distance in plane projection in km of leg A, from site A to the repeater."},
    {1293, "The distance in plane projection in km of leg B, from the repeater to site B."},
    {1301, "Leg A is transmitted with vertical polarization."},
    {1302, "Leg B is transmitted with vertical polarization."},
    {1303, "Leg A is transmitted with horizontal polarization."},
    {1304, "Leg B is transmitted with horizontal polarization."},
    {1362, "The width of the lines of paths in the network layout."},
    {1363, "The width of the lines of links in the link layout."},
    {1382, "The medium-grade objectives are scaled with the length of the link."},
    {1383, "The share in % of the objective that is allowed for unavailability."},
    {1386, "Attenuators, radomes and the like at site B, in dB."},
    {1387, "The transmitter output power in dBm from site B"},
    {1410, "The air pressure in hPa at the ground, for the attenuation by atmospheric gases."},
    {1411, "This will enable the calculation of distances, and the position input data boxes for sites"},
    {1412, "The calculation also analyses the reflections on the terrain of every path."},
    {2200, "Invalid radio link object"},
};

class Module : public MwModule {
 public:
  std::string String(int number) const override {
    const auto* found = std::find_if(std::begin(kHints), std::end(kHints),
                                     [number](const auto& hint) { return hint.first == number; });
    return found == std::end(kHints) ? std::string() : std::string(found->second);
  }
};

}  // namespace

const MwModule& DlgModule() {
  static const Module module;
  return module;
}
