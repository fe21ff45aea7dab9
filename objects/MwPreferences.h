#pragma once
// The application's preferences. The application owns and stores them; projects do not.
#include <cstdint>
#include <string>

class MwPreferences {
 public:
  static constexpr const char* kDefaultCompanyName = "Brannick Engineering";
  // A bare file name: the application looks for it in the user's data directory.
  static constexpr const char* kDefaultEquipmentFile = "sendivo.eqm";

  virtual ~MwPreferences() = default;
  virtual void Initialize() {}

  bool preferenceFlag = false;                    // kept and restored only
  std::string companyName = kDefaultCompanyName;  // heading of all tables
  std::string equipmentFile = kDefaultEquipmentFile;
  std::int32_t generateAsciiReports = 0;  // also write the performance tables as a text file
  std::int32_t useDefaultPath = 0;        // new paths copy the data of the first path
  std::int32_t pathLineWidth = 1;         // pixels, a path in the layout windows
  std::int32_t linkLineWidth = 8;         // pixels, a link
  std::string elevationDataFolder;        // where the elevation models of the profiles are; empty: not chosen
};
