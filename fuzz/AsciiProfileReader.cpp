// The ASCII profile import on any bytes, into a project with the sites of the example network,
// a first normal path as template and a repeater path. Whatever the file holds, the project must
// afterwards save and read again with every site and path it holds: an import that leaves
// something the clean-up before saving removes has reported a success it did not have.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/MessageList.h"

namespace {

MwPath* path(MwPath* p, const char* a, const char* b) {
  p->siteAName = a;
  p->siteBName = b;
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MwProject project;
  for (const char* name : {"Oslo", "Drammen", "Kongsberg", "Notodden", "Holmestrand", "Horten", "Moss"})
    project.Add(new MwNormalSite(name));
  project.Add(new MwBackToBackSite("Jonsknuten"));
  project.Add(new MwPlaneReflectorSite("Skoger"));
  project.Add(path(new MwNormalPath, "Oslo", "Drammen"));
  auto* repeater = new MwBackToBackPath;
  repeater->repeaterSiteName = "Jonsknuten";
  project.Add(path(repeater, "Kongsberg", "Notodden"));
  project.useFirstPathAsTemplate = true;

  MwConvert convert;
  MessageList messages;
  convert.ImportProfiles(messages, std::string_view(reinterpret_cast<const char*>(data), size), project);
  if (messages.IsEmpty()) std::abort();

  const int sites = project.GetNumberOfSites();
  const int paths = project.GetNumberOfPaths();
  const auto reopened = ReadProjectBytes(WriteProjectBytes(project));
  if (reopened->GetNumberOfSites() != sites || reopened->GetNumberOfPaths() != paths) std::abort();
  return 0;
}
