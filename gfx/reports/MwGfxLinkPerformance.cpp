#include "gfx/reports/MwGfxLinkPerformance.h"

#include "gfx/reports/MwTextFormat.h"

namespace {

constexpr int kIndent = 350;  // the lines that restate a result in other units

const char* objectiveText(const MwLinkData& d) {
  const bool byDistance = d.mediumGradeByDistance;
  if (d.highGrade) return "Planning objectives according to ITU-R, high grade circuits";
  if (d.mediumGrade1250) return "Planning objectives according to ITU-R, class M";
  if (d.mediumGradeClass1 && !byDistance)
    return "Planning objectives according to ITU-R, medium grade circuits class 1";
  if (d.mediumGradeClass2 && !byDistance)
    return "Planning objectives according to ITU-R, medium grade circuits class 2";
  if (d.mediumGradeClass3 && !byDistance)
    return "Planning objectives according to ITU-R, medium grade circuits class 3";
  if (d.mediumGradeClass4 && !byDistance)
    return "Planning objectives according to ITU-R, medium grade circuits class 4";
  if (d.localGrade) return "Planning objectives according to ITU-R, local grade circuits";
  const bool mediumGrade =
      d.mediumGradeClass1 || d.mediumGradeClass2 || d.mediumGradeClass3 || d.mediumGradeClass4;
  if (d.nonItuObjectives || (mediumGrade && byDistance)) return "Customer-designed planning objectives";
  return nullptr;
}

}  // namespace

const MwTitleBlockLayout MwGfxLinkPerformance::kLinkTitleBlock{
    "       %-53s %s\n",
    "                                                             Table %s\n",
    "                                                             Sign  %-9.9s\n",
    "       RADIO-RELAY PROJECT   %-20.20s            Rev   %-5.5s \n",
    "%-40.40s",
    "RADIO-RELAY PROJECT:      %s",
    7,
};

int MwGfxLinkPerformance::GetMaxPage() const { return project->GetNumberOfLinks(); }

void MwGfxLinkPerformance::Initialize() {
  link = project->GetLink(unsigned(GetPage() - 1));
  linkData = &link->linkData;
}

std::string MwGfxLinkPerformance::HintText() {
  // The link of the page as the project holds it now: the one last shown may have been deleted.
  const MwLink* shown = GetPage() > 0 ? project->GetLink(unsigned(GetPage() - 1)) : nullptr;
  if (!shown) return {};
  return MwFormat("Link No %d (%d): %s - %s", GetPage(), GetMaxPage(), shown->terminalAName,
                  shown->terminalBName);
}

void MwGfxLinkPerformance::ComposePage(std::ostream* out) {
  Initialize();
  Header(out);
  OverAllData(out);
  RBERObjective(out);
  BERObjective(out, false);
  BERObjective(out, true);
  Total(out);
}

void MwGfxLinkPerformance::Header(std::ostream* out) {
  TitleBlock(out, kLinkTitleBlock, MwFormat("%d.%d", FirstTableNumber(), GetPage()));
}

void MwGfxLinkPerformance::OverAllData(std::ostream* out) {
  const std::string& name = link->name();
  const std::string objective = objectiveText(*linkData) ? objectiveText(*linkData) : "";
  if (out) {
    *out << "       OVERALL PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
         << MwFormat("       for radio link/circuit:   %-20.20s\n", name)
         << MwFormat("       Total length:             %-5.1f km\n", linkData->totalLength)
         << MwFormat("       Number of paths included: %-d\n", link->pathNames.size());
    if (!objective.empty()) *out << "       " << objective << "\n";
    return;
  }
  dc().NormalFont("Arial", 35);
  dc().PrintText(kLeft, line(), "OVERALL PERFORMANCE AND UNAVAILABILITY CALCULATION", kAlignLeft);
  dc().NormalFont("Arial", 30);
  PageLine(nullptr, {}, 7, {{kLeft, "for radio link/circuit:"}, {750, name}});
  PageLine(nullptr, {}, 7, {{kLeft, "Total length"}, {750, MwFormat("%5.1f km", linkData->totalLength)}});
  PageLine(nullptr, {}, 4,
           {{kLeft, "Number of paths included"}, {750, MwFormat("%d", link->pathNames.size())}});
  PageLine(nullptr, {}, 7, {{kLeft, objective}});
}

void MwGfxLinkPerformance::SectionOpening(std::ostream* out, const std::string& title) {
  if (out) {
    *out << "       =====================================================================\n\n"
         << "       " << title << "\n"
         << "       ---------------------------------------------------------------------\n";
    return;
  }
  lineCounter += 7;
  Rule();
  lineCounter += 1;
  Rule();
  PageLine(nullptr, {}, 4, {{kLeft, title}});
  lineCounter += 5;
  Rule();
}

void MwGfxLinkPerformance::ResultLine(std::ostream* out, std::string_view text, int labelX,
                                      const std::string& label, const std::string& value,
                                      const std::string& unit, int advance) {
  PageLine(out, text, advance, {{labelX, label}, {kValue, value, kAlignRight}, {kUnit, unit}});
}

void MwGfxLinkPerformance::RBERObjective(std::ostream* out) {
  SectionOpening(out, "Overall performance with respect to the residual BER objective");
  const double calculated = linkData->residualBerSum;
  const double allowed = linkData->objectives.rberObjective;
  ResultLine(
      out,
      MwFormat("       Calculated residual BER                                       %3.1E\n", calculated),
      kLeft, "Calculated residual BER", MwFormat("%3.1E", calculated), "", 4);
  ResultLine(
      out,
      MwFormat("       Allowed residual BER                                          %3.1E\n\n", allowed),
      kLeft, "Allowed residual BER", MwFormat("%3.1E", allowed), "", 4);
}

void MwGfxLinkPerformance::BERObjective(std::ostream* out, bool low) {
  const double ber = low ? bitError->lowBer : bitError->highBer;
  const double outage = low ? (showReturn() ? linkData->outageLowBerReturn : linkData->outageLowBer)
                            : (showReturn() ? linkData->outageHighBerReturn : linkData->outageHighBer);
  const double allowed = low ? linkData->objectives.lowBerObjective : linkData->objectives.highBerObjective;
  // 1 % of a month of 43800 minutes.
  const double perMonth = low ? outage * 438.0 : outage * 26280.0;

  SectionOpening(out, MwFormat("Overall performance with respect to the BER = %3.1E objective", ber));
  PageLine(out, MwFormat("       Calculated %% of any month exceeding BER = %3.1E\n", ber), 4,
           {{kLeft, "Calculated % of any month exceeding"}, {1000, "BER ="}, {1150, MwFormat("%3.1E", ber)}});
  ResultLine(out,
             MwFormat("            Total                                                 %8.5f %%\n", outage),
             kLeft, "Total", MwFormat("%8.5f", outage), "%", 5);
  ResultLine(
      out,
      low ? MwFormat("            expressed in minutes / any month                      %8.1f min\n",
                     perMonth)
          : MwFormat("            expressed in seconds / any month                      %8.1f s\n", perMonth),
      kIndent, low ? "expressed in minutes / any month" : "expressed in seconds / any month",
      MwFormat("%8.1f", perMonth), low ? "min" : "s", 4);
  PageLine(
      out,
      MwFormat("       Allowed %% any month for exceeding   BER = %2.1E          %8.5f %%\n\n", ber, allowed),
      4,
      {{kLeft, "Allowed % of any month for exceeding"},
       {1000, "BER ="},
       {1150, MwFormat("%3.1E", ber)},
       {kValue, MwFormat("%8.5f", allowed), kAlignRight},
       {kUnit, "%"}});
}

void MwGfxLinkPerformance::Total(std::ostream* out) {
  const double hardware = linkData->unavailability;
  const double rain = showReturn() ? linkData->rainUnavailabilityReturn : linkData->rainUnavailability;
  const double total = hardware + rain;
  const double objective = linkData->objectives.unavailabilityObjective;
  const double allowance = projectData->unavailabilityAllowance;
  const double planned = objective * allowance * 0.01;

  SectionOpening(out, "Total average unavailability during a year");
  ResultLine(
      out, MwFormat("       Calculated unavailability of the hardware                  %8.5f %%\n", hardware),
      kLeft, "Calculated unavailability of the hardware", MwFormat("%8.5f", hardware), "%", 4);
  PageLine(out, MwFormat("            (Mean-time-to-repair = %8.1f h)\n", mttr->mttrEquipment), 4,
           {{kIndent, MwFormat("(Mean-time-to-repair %8.1f h)", mttr->mttrEquipment)}});
  ResultLine(out,
             MwFormat("       Calculated unavailability due to precipitation             %8.5f %%\n", rain),
             kLeft, "Calculated unavailability due to precipitation", MwFormat("%8.5f", rain), "%", 4);
  ResultLine(out,
             MwFormat("       Total                                                      %8.5f %%\n", total),
             kLeft, "Total", MwFormat("%8.5f", total), "%", 5);
  // 1 % of a year of 8760 hours.
  ResultLine(
      out,
      MwFormat("            expressed in houres / average year                    %8.1f h\n", total * 87.6),
      kIndent, "expressed in houres / average year", MwFormat("%8.1f", total * 87.6), "h", 4);
  ResultLine(out,
             MwFormat("       Planning objective (%5.1f %% of %8.5f %%)                  %8.5f %%\n",
                      allowance, objective, planned),
             kLeft, MwFormat("Planning objective ( %5.1f %% of %8.5f %%)", allowance, objective),
             MwFormat("%8.5f", planned), "%", 4);
}
