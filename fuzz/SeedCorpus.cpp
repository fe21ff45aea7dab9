// Writes the seed corpora of the fuzz targets with the project's own writers: small files that
// hold every class, and a few nearly empty ones.
#include <cstdio>
#include <filesystem>
#include <string>

#include "objects/MwProjectFile.h"
#include "objects/tests/ModelSamples.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path projects = std::filesystem::path(argv[1]) / "ProjectReader";
  const std::filesystem::path equipment = std::filesystem::path(argv[1]) / "EquipmentReader";
  const std::filesystem::path calculation = std::filesystem::path(argv[1]) / "ProjectCalculation";
  const std::filesystem::path clipboard = std::filesystem::path(argv[1]) / "ClipboardObjectReader";
  std::filesystem::create_directories(projects);
  std::filesystem::create_directories(equipment);
  std::filesystem::create_directories(calculation);
  std::filesystem::create_directories(clipboard);
  WriteFileAtomically(calculation / "every-class.mw", WriteProjectBytes(*samples::CompactProject()));

  MwProject empty;
  WriteFileAtomically(projects / "empty.mw", WriteProjectBytes(empty));
  WriteFileAtomically(projects / "every-class.mw", WriteProjectBytes(*samples::CompactProject()));
  MwProject sites;
  sites.Add(new MwNormalSite("A"));
  sites.Add(new MwPlaneReflectorSite("R"));
  WriteFileAtomically(projects / "sites.mw", WriteProjectBytes(sites));

  // Every site and path of the sample project, as the network layout copies them.
  const auto every = samples::CompactProject();
  for (int i = 0; i < every->GetItemsInMwoList(); ++i)
    WriteFileAtomically(clipboard / ("object-" + std::to_string(i) + ".tmp"),
                        WriteObjectBytes(*every->GetMwo(unsigned(i))));

  WriteFileAtomically(equipment / "empty.eqm", WriteEquipmentBytes(MwEquipmentList()));
  WriteFileAtomically(equipment / "every-class.eqm", WriteEquipmentBytes(samples::FullEquipment()));
  return 0;
}
