// The sheets of the path profile view: the profile samples and obstacles, and the optimal
// antenna height, on the leg shown.
#include <tuple>

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwFrame.h"
#include "app/MwProfileAnalys.h"
#include "app/MwPrompts.h"
#include "app/MwSheets.h"
#include "app/mwApp.h"
#include "dialogs/DlgOptimumAntennaHeightPropertySheet.h"
#include "dialogs/DlgProfilePropertySheet.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "platform/XMsg.h"

namespace {

// The notification sent to every view after a sheet changed the path.
constexpr int kUpdate = 100;

// What the two sheets may change: every profile, antenna height and clearance criterion of the
// path, and the sites' altitudes and ground.
auto profileOf(const FSampleList& profile) {
  // Each sample and obstacle becomes a tuple, so a whole profile can be compared with ==.
  std::vector<std::tuple<double, double, int>> samples;
  for (unsigned i = 0; i < profile.samples.size(); ++i) {
    const FSample& sample = *profile.GetSample(i);
    samples.emplace_back(sample.distance, sample.height, sample.terrainType.type);
  }
  std::vector<std::tuple<double, double, double, bool, int>> objects;
  for (unsigned i = 0; i < profile.objects.size(); ++i) {
    const FSampleObject& object = *profile.GetSampleObject(i);
    objects.emplace_back(object.distance, object.width, object.objectHeight, object.single,
                         object.terrainType.type);
  }
  return std::make_pair(samples, objects);
}

auto geographyOf(const MwGeographical& geo) {
  const MwProfileAnalysis& criteria = geo.grazingAngle.profileAnalysis;
  return std::make_tuple(profileOf(geo.grazingAngle.profile), criteria.clearance1, criteria.clearance2,
                         criteria.kFactor1, criteria.kFactor2);
}

struct Snapshot {
  // The path's own geography first, then legs A and B for a repeater path.
  std::vector<decltype(geographyOf(MwGeographical()))> legs;
  std::vector<double> numbers;
  std::vector<int> grounds;

  Snapshot(const MwProject& project, MwPath& path) {
    std::vector<MwAntenna*> antennas{&path.antennaA, &path.antennaB};
    legs.push_back(geographyOf(path.geo));
    if (auto* repeater = dynamic_cast<MwRepeaterPath*>(&path)) {
      legs.push_back(geographyOf(repeater->geoA));
      legs.push_back(geographyOf(repeater->geoB));
    }
    if (auto* backToBack = dynamic_cast<MwBackToBackPath*>(&path)) {
      antennas.push_back(&backToBack->repeaterAntennaA);
      antennas.push_back(&backToBack->repeaterAntennaB);
    }
    if (auto* reflector = dynamic_cast<MwPlaneReflectorPath*>(&path))
      antennas.push_back(&reflector->reflector);
    for (const MwAntenna* antenna : antennas) numbers.push_back(antenna->height);
    numbers.push_back(path.system.diversitySpacingA);
    numbers.push_back(path.system.diversitySpacingB);
    // Every site of the project, not only the path's, until GetSite returns null.
    for (int i = 0; const MwSite* site = project.GetSite(unsigned(i)); ++i) {
      numbers.push_back(site->altitude);
      grounds.push_back(site->terrainType.type);
    }
  }
  // Equal only when every recorded value is equal, so an edit the sheet applied counts even when
  // the sheet is then cancelled.
  bool operator==(const Snapshot&) const = default;
};

template <class Sheet>
int run(mwApp& app, MwProject& project, MwPath& path, int leg, QWidget* parent) {
  try {
    // The sheet's constructor may throw; the message is then shown and the run counts as rejected.
    Sheet sheet(parent, &project, &path, leg);
    return app.Prompts().Run(sheet);
  } catch (const XMsg& error) {
    app.Prompts().Message(parent, QString::fromStdString(error.why()), "Sendivo Message",
                          QMessageBox::Warning);
    return QDialog::Rejected;
  }
}

}  // namespace

namespace MwSheets {

void ProfileSheet(mwApp& app, int id) {
  MwDocument* document = app.Document();
  auto* view = dynamic_cast<MwProfileAnalys*>(app.ActiveView());
  MwPath* path = view ? view->ShownPath() : nullptr;
  // Does nothing unless the active view is the profile view with a path shown.
  if (!document || !path) return;
  MwProject& project = document->Project();
  // Taken before the sheet opens, so changes applied by a sheet that is then rejected are still
  // caught.
  const Snapshot before(project, *path);
  const int result =
      id == cm::ProfileSheet
          ? run<DlgProfilePropertySheet>(app, project, *path, view->ShownLeg(), &app.Frame())
          : run<DlgOptimumAntennaHeightPropertySheet>(app, project, *path, view->ShownLeg(), &app.Frame());
  // Only an unaccepted sheet that left everything as it was returns here; an accepted sheet always
  // marks the document changed, even without edits.
  if (result != QDialog::Accepted && Snapshot(project, *path) == before) return;
  // The reflection results belong to the old profile and antenna heights.
  path->reflectionAnalysis.Flush();
  // A repeater path keeps a second reflection result, for its other leg, which is flushed too.
  if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path)) repeater->reflectionAnalysisB.Flush();
  document->SetDirty(true);
  // Every view redraws, and commandsChanged lets the menus re-evaluate which commands are enabled.
  document->NotifyViews(kUpdate);
  emit app.commandsChanged();
}

}  // namespace MwSheets
