#include "dialogs/DlgOptimumAntennaHeightPropertySheet.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "dialogs/DlgModule.h"
#include "formulas/FEarthBulge.h"
#include "formulas/FPathClearance.h"
#include "objects/MwPath.h"
#include "objects/MwSite.h"
#include "platform/XMsg.h"

DlgOptimumAntennaHeightPropertyPage::DlgOptimumAntennaHeightPropertyPage(MwPropertySheet* sheet,
                                                                         MwProject* project, MwPath* path,
                                                                         int leg)
    : DlgProfilePropertyPage(sheet, kTemplate, project, path, leg) {
  MwProfileAnalysis& criteria = geo->grazingAngle.profileAnalysis;
  MwSystem& system = path->system;
  auto* layout = new QVBoxLayout(this);

  QGroupBox* heights = Group(6190, "Antenna height to be calculated");
  auto* heightGrid = Grid(heights);
  startBox = Check(heights, kStartSite, QString::fromStdString(startSite->name()), &startChecked);
  endBox = Check(heights, kEndSite, QString::fromStdString(endSite->name()), &endChecked);
  startHeight = Double(heights, kStartHeight, &startAntenna->height, "%.1f m");
  endHeight = Double(heights, kEndHeight, &endAntenna->height, "%.1f m");
  heightGrid->addWidget(startBox, 0, 0);
  heightGrid->addWidget(startHeight, 0, 1);
  heightGrid->addWidget(endBox, 1, 0);
  heightGrid->addWidget(endHeight, 1, 1);
  layout->addWidget(heights);

  auto* criteriaBox = new QWidget(this);
  auto* criteriaGrid = new QGridLayout(criteriaBox);
  Row(criteriaGrid, 0, "&for", Double(criteriaBox, kClearance1, &criteria.clearance1, "%.1f %%"));
  Row(criteriaGrid, 0, "&clearance at k =", Double(criteriaBox, kKFactor1, &criteria.kFactor1, "%.3f "), 0,
      1);
  Row(criteriaGrid, 1, "&and", Double(criteriaBox, kClearance2, &criteria.clearance2, "%.1f %%"));
  ituBox = Check(criteriaBox, kItu, "clearance at k = &ITU-R", &ituChecked);
  criteriaGrid->addWidget(ituBox, 1, 2, 1, 2);
  kFactor2 = Double(criteriaBox, kKFactor2, &criteria.kFactor2, "%.3f ");
  Row(criteriaGrid, 2, "...a&t k =", kFactor2, 0, 1);
  criteriaGrid->setColumnStretch(1, 1);
  criteriaGrid->setColumnStretch(3, 1);
  layout->addWidget(criteriaBox);

  auto* calculate = new QPushButton("&Calculate", this);
  MwControl::Attach(calculate, kCalculate, Module());
  calculate->setAutoDefault(false);
  layout->addWidget(calculate, 0, Qt::AlignLeft);

  QGroupBox* spacing = Group(6139, "Antenna spacing");
  auto* spacingGrid = Grid(spacing);
  spacingA = Double(spacing, kSpacingA, &system.diversitySpacingA, "%.2f m");
  spacingB = Double(spacing, kSpacingB, &system.diversitySpacingB, "%.2f m");
  Row(spacingGrid, 0, "&Spacing at " + DlgFit(startSite->name(), 10), spacingA, 6136);
  Row(spacingGrid, 1, "Spacing &at " + DlgFit(endSite->name(), 10), spacingB, 6137);
  layout->addWidget(spacing);
  layout->addStretch(1);

  connect(startBox, &QAbstractButton::clicked, this, [this] { siteClicked(true); });
  connect(endBox, &QAbstractButton::clicked, this, [this] { siteClicked(false); });
  connect(ituBox, &QAbstractButton::clicked, this, &DlgOptimumAntennaHeightPropertyPage::ituClicked);
  connect(calculate, &QPushButton::clicked, this, &DlgOptimumAntennaHeightPropertyPage::CmCalculate);
}

void DlgOptimumAntennaHeightPropertyPage::SetupWindow() {
  startChecked = endChecked = ituChecked = 0;
  DlgProfilePropertyPage::SetupWindow();
  MwControl::EnableWithLabel(startHeight, true);
  MwControl::EnableWithLabel(endHeight, true);
  const MwSystem& system = path->system;
  const bool spaced = system.configSpaceDiversity || system.configCombined2Rx || system.configCombined4Rx;
  MwControl::EnableWithLabel(spacingA, spaced);
  MwControl::EnableWithLabel(spacingB, spaced);
}

// The checked site's height is the result; only one site at a time.
void DlgOptimumAntennaHeightPropertyPage::siteClicked(bool startSite) {
  MwCheckBox* box = startSite ? startBox : endBox;
  MwCheckBox* other = startSite ? endBox : startBox;
  MwDoubleEdit* own = startSite ? startHeight : endHeight;
  MwDoubleEdit* otherHeight = startSite ? endHeight : startHeight;
  MwControl::EnableWithLabel(own, !box->isChecked());
  if (box->isChecked()) {
    other->setChecked(false);
    MwControl::EnableWithLabel(otherHeight, true);
  }
}

void DlgOptimumAntennaHeightPropertyPage::ituClicked() {
  MwControl::EnableWithLabel(kFactor2, !ituBox->isChecked());
  if (!ituBox->isChecked()) return;
  TransferData(MwTransfer::Get);
  try {
    geo->grazingAngle.profileAnalysis.kFactor2 = FKFactor(geo->distance, nullptr).Calculate();
  } catch (const FFormula::FXBase& error) {
    Notice(QString::fromStdString(error.why()));
  }
  TransferData(MwTransfer::Set);
}

void DlgOptimumAntennaHeightPropertyPage::CmCalculate() {
  if (!startBox->isChecked() && !endBox->isChecked())
    return Notice("One of the sites must be checked in order to perform a calculation");
  if (!MwControl::ValidateEdits(this)) return;
  TransferData(MwTransfer::Get);
  const double frequency = path->system.frequency.bandFrequency;  // GHz
  if (!(frequency > 0)) return Notice("No frequency given for path");

  const double length = geo->distance;  // km
  FSampleList profile(Profile());
  profile.Add(std::make_unique<FSample>(0.0, startSite->altitude));
  profile.Add(std::make_unique<FSample>(length, endSite->altitude));
  try {
    profile.JoinObjects();
    profile.Segmetize(0.5);
  } catch (const XMsg& error) {
    return Notice(QString::fromStdString(error.why()));
  }

  // X: the site whose antenna height is sought; Y: the other one, seen from which the obstacles lie.
  const bool startIsX = startBox->isChecked();
  const MwSite& x = startIsX ? *startSite : *endSite;
  const MwSite& y = startIsX ? *endSite : *startSite;
  const MwAntenna& yAntenna = startIsX ? *endAntenna : *startAntenna;
  const MwProfileAnalysis& criteria = geo->grazingAngle.profileAnalysis;
  const std::pair<double, double> kAndClearance[] = {{criteria.kFactor1, criteria.clearance1},
                                                     {criteria.kFactor2, criteria.clearance2}};
  double highest = -9999.0;
  try {
    for (unsigned i = 0; i < profile.samples.size(); ++i) {
      const FSample& sample = *profile.GetSample(i);
      const double fromY = startIsX ? length - sample.distance : sample.distance;  // km
      // Only the points between the two sites count: the ground at the sites themselves needs
      // no clearance, and points off the leg are not under the beam.
      if (fromY <= 0 || fromY >= length) continue;
      for (const auto& [k, clearance] : kAndClearance) {
        FAntennaHeight formula(frequency, length, fromY, y.altitude, x.altitude, yAntenna.height,
                               sample.height, k, clearance, nullptr);
        highest = std::max(highest, formula.Calculate());
      }
    }
  } catch (const FFormula::FXBase& error) {
    // A criterion the formula cannot use: the height stays as it was.
    return Notice(QString::fromStdString(error.why()));
  }
  if (!(highest >= 0)) highest = kLowest;
  (startIsX ? startAntenna : endAntenna)->height = highest;
  TransferData(MwTransfer::Set);
}

DlgOptimumAntennaHeightPropertySheet::DlgOptimumAntennaHeightPropertySheet(QWidget* parent,
                                                                           MwProject* project, MwPath* path,
                                                                           int leg, const QString& helpFile)
    : MwPropertySheet(parent, "Optimal Antenna Height", &DlgModule(), helpFile) {
  AddPage(new DlgOptimumAntennaHeightPropertyPage(this, project, path, leg));
  Tabs()->setTabToolTip(0, "Optimal Antenna Height");
}
