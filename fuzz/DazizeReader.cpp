// The DAZIZE import on any bytes, into a project that already holds sites and a path. The
// project must afterwards save and read again with every site and path it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/MessageList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MwProject project;
  project.Add(new MwNormalSite("Oslo"));
  project.Add(new MwBackToBackSite("Jonsknuten"));
  auto* existing = new MwNormalPath;
  existing->siteAName = "Oslo";
  existing->siteBName = "Jonsknuten";
  project.Add(existing);
  project.useFirstPathAsTemplate = true;

  MwConvert convert;
  MessageList messages;
  convert.ImportDAZIZE(messages, std::string_view(reinterpret_cast<const char*>(data), size), project);
  if (messages.IsEmpty()) std::abort();

  const int sites = project.GetNumberOfSites();
  const int paths = project.GetNumberOfPaths();
  const auto reopened = ReadProjectBytes(WriteProjectBytes(project));
  if (reopened->GetNumberOfSites() != sites || reopened->GetNumberOfPaths() != paths) std::abort();
  return 0;
}
