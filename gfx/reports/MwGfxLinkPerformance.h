#pragma once
// The link performance report: one page per link, which sets the totals of the link phase of the
// last calculation run beside the link's planning objectives: the residual BER, the time
// exceeding the high and the low BER per month, and the yearly unavailability from hardware and
// precipitation. Of the two directions a page shows the worse one: the return direction when its
// high-BER outage is the larger, otherwise (also on equality, and without return results) the
// forward direction.
#include <ostream>
#include <string>

#include "gfx/reports/MwGfxReport.h"

class MwGfxLinkPerformance : public MwGfxReport {
 public:
  // The offset of the link performance tables: the project's first table number + 5.
  static constexpr int kTableOffset = 5;
  static const MwTitleBlockLayout kLinkTitleBlock;

  explicit MwGfxLinkPerformance(MwProject& project) : MwGfxReport(project, kTableOffset) {}

  // The number of links.
  int GetMaxPage() const override;
  // "Link No %d (%d): %s - %s": page, number of pages, the two terminals of the page's link.
  std::string HintText() override;

  void Header(std::ostream* out);
  void OverAllData(std::ostream* out);
  void RBERObjective(std::ostream* out);
  // The high BER, or the low BER when low is set.
  void BERObjective(std::ostream* out, bool low);
  void Total(std::ostream* out);

 protected:
  void ComposePage(std::ostream* out) override;
  // The link of the current page and its data record.
  void Initialize();

 private:
  bool showReturn() const { return linkData->outageHighBer < linkData->outageHighBerReturn; }
  // The "=====" line that opens a section, its title and its "-----" line.
  void SectionOpening(std::ostream* out, const std::string& title);
  // A label at the left margin (or indented), a value right-aligned at 1550 and its unit.
  void ResultLine(std::ostream* out, std::string_view text, int labelX, const std::string& label,
                  const std::string& value, const std::string& unit, int advance);

  MwLink* link = nullptr;
  MwLinkData* linkData = nullptr;
};
