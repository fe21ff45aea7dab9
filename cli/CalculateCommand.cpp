// sendivo-calc calculate FILE.mw [--path NAME | --link NAME] [--save] [--summary] [--report OUT.txt]
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "calc/MwCalculation.h"
#include "cli/Command.h"
#include "cli/ReportCommand.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/XMsg.h"

namespace {

// A one-line progress display on a terminal: which path or link, and the step that runs.
class Progress : public MwCalculationObserver {
 public:
  Progress(int paths, int links) : _paths(paths), _links(links) {}
  ~Progress() override {
    if (_shown) std::fputs("\r\033[K", stderr);
  }
  void PathNumber(const std::string& n) override { _where = "path " + n + " of " + std::to_string(_paths); }
  void LinkNumber(const std::string& n) override {
    if (n != "0") _where = "link " + n + " of " + std::to_string(_links);
  }
  void StatusText(const std::string& text) override {
    std::fprintf(stderr, "\r\033[K%s: %s", _where.c_str(), text.c_str());
    _shown = true;
  }

 private:
  int _paths;
  int _links;
  std::string _where;
  bool _shown = false;
};

MwPath* findPath(MwProject& project, const std::string& name) {
  for (unsigned i = 0; MwPath* p = project.GetPath(i); ++i)
    if (p->name() == name) return p;
  return project.GetPath(name);
}

MwLink* findLink(MwProject& project, const std::string& name) {
  for (unsigned i = 0; MwLink* l = project.GetLink(i); ++i)
    if (l->name() == name) return l;
  return nullptr;
}

// The first reflection point (km) that the analysis found at the nominal k factor, of leg A for a
// repeater path; "-" when there is none.
std::string reflectionPoint(const MwPath& p) {
  const auto* repeater = dynamic_cast<const MwRepeaterPath*>(&p);
  const double k = (repeater ? repeater->geoA : p.geo).grazingAngle.profileAnalysis.kFactor1;
  const FReflectionAnalysisData* record = p.reflectionAnalysis.GetAnalysisDataWithKFactor(k);
  if (!record) return "-";
  for (const auto& area : record->areas) {
    if (area->reflectionPoint.distance == 0) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", area->reflectionPoint.distance);
    return text;
  }
  return "-";
}

// One figure of the summary in its column; "-" for a path or link whose calculation failed, since
// what it holds was not (all) computed in this run.
std::string figure(bool computed, const char* format, double value) {
  if (!computed) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Key figures of every path and link, for a quick look without the reports.
void printSummary(MwProject& project, const MwCalculation& calculation) {
  std::printf("%-28s %8s %9s %8s %8s %11s %11s %11s %8s\n", "Path", "km", "Rx dBm", "FM3 dB", "FM6 dB", "flat3 %",
              "sel3 %", "rain3 %", "refl km");
  for (unsigned i = 0; MwPath* p = project.GetPath(i); ++i) {
    const bool ok = !calculation.Failed(p);
    std::printf("%-28.28s %8s %9s %8s %8s %11s %11s %11s %8s\n", p->name().c_str(),
                figure(ok, "%.2f", p->geo.beamPathLength).c_str(),
                figure(ok, "%.2f", p->att.rxInputLevel).c_str(),
                figure(ok, "%.2f", p->fade3.flatFadingMargin).c_str(),
                figure(ok, "%.2f", p->fade6.flatFadingMargin).c_str(),
                figure(ok, "%.3e", p->fade3.multipath.flat).c_str(),
                figure(ok, "%.3e", p->fade3.multipath.selective).c_str(),
                figure(ok, "%.3e", p->unavail.rainHighBer).c_str(), ok ? reflectionPoint(*p).c_str() : "-");
  }
  std::printf("%-28s %8s %11s %11s %11s %11s %11s\n", "Link", "km", "out3 %", "obj3 %", "out6 %", "rain %",
              "equip %");
  for (unsigned i = 0; MwLink* l = project.GetLink(i); ++i) {
    const MwLinkData& d = l->linkData;
    const bool ok = !calculation.Failed(l);
    std::printf("%-28.28s %8s %11s %11s %11s %11s %11s\n", l->name().c_str(),
                figure(ok, "%.2f", d.totalLength).c_str(), figure(ok, "%.3e", d.outageHighBer).c_str(),
                figure(ok, "%.3e", d.objectives.highBerObjective).c_str(),
                figure(ok, "%.3e", d.outageLowBer).c_str(), figure(ok, "%.3e", d.rainUnavailability).c_str(),
                figure(ok, "%.3e", d.unavailability).c_str());
  }
}

int usage(const char* text) {
  std::fprintf(stderr, "sendivo-calc calculate: %s\nUsage: sendivo-calc calculate FILE.mw [--path NAME | --link NAME] [--save] [--summary] [--report OUT.txt]\n",
               text);
  return 2;
}

int runCalculate(const std::vector<std::string>& args) {
  std::string file, pathName, linkName, reportFile;
  bool save = false, summary = false, havePath = false, haveLink = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--save") {
      save = true;
    } else if (args[i] == "--summary") {
      summary = true;
    } else if (args[i] == "--report") {
      if (i + 1 == args.size()) return usage("missing file after --report");
      reportFile = args[++i];
    } else if (args[i] == "--path" || args[i] == "--link") {
      if (i + 1 == args.size()) return usage(("missing name after " + args[i]).c_str());
      const bool isPath = args[i] == "--path";
      (isPath ? pathName : linkName) = args[i + 1];
      (isPath ? havePath : haveLink) = true;
      ++i;
    } else if (args[i].starts_with("--") || !file.empty()) {
      return usage(("unexpected argument " + args[i]).c_str());
    } else {
      file = args[i];
    }
  }
  if (file.empty()) return usage("no project file given");
  if (havePath && haveLink) return usage("give either --path or --link");

  // With --save, held from reading the project to writing it back, so that no other program's
  // change made in between is overwritten.
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<MwProject> project;
  try {
    if (save) lock = std::make_unique<FileLock>(file);
    project = LoadProject(file);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  MwPath* path = havePath ? findPath(*project, pathName) : nullptr;
  MwLink* link = haveLink ? findLink(*project, linkName) : nullptr;
  if (havePath && !path) return usage(("no path " + pathName + " in " + file).c_str());
  if (haveLink && !link) return usage(("no link " + linkName + " in " + file).c_str());

  MessageList messages;
  std::unique_ptr<Progress> progress;
  if (isatty(STDERR_FILENO))
    progress = std::make_unique<Progress>(project->GetNumberOfPaths(), project->GetNumberOfLinks());
  MwCalculation calculation(&messages, project.get(), path, link, progress.get());
  calculation.Calculate();
  const std::string status = calculation.FinalStatus();
  progress.reset();
  for (const std::string& message : messages.GetStrings()) std::cout << message << "\n";
  std::cout << status << "\n";
  if (summary) {
    std::cout.flush();
    printSummary(*project, calculation);
  }
  if (save) {
    try {
      SaveProject(*project, file);
    } catch (const XMsg& error) {
      std::fprintf(stderr, "%s\n", error.why().c_str());
      return 2;
    }
  }
  if (!reportFile.empty()) {
    try {
      WriteReportOutput(*project, reportFile);
    } catch (const XMsg& error) {
      std::fprintf(stderr, "%s\n", error.why().c_str());
      return 2;
    }
  }
  return status == MwCalculation::kErrors ? 1 : 0;
}

}  // namespace

SD_CLI_COMMAND(calculate, "calculate FILE.mw [--path NAME | --link NAME] [--save] [--summary] [--report OUT.txt]",
               "calculate the project (or one path or link) and list the messages", runCalculate);
