/*
 * Moves the preferences between a settings store and MwPreferences, each value kept as text under
 * a fixed name. Reading starts from the defaults and overwrites only the values that are present,
 * converting the yes/no texts and the line widths. Writing stores every preference field as text
 * and syncs the store; it leaves the install directory, which is only read, untouched.
 */
#include "app/MwPreferenceStore.h"

#include <QSettings>
#include <cstdlib>
#include <functional>

#include "objects/MwPreferences.h"

namespace {

constexpr const char* kCompany = "Company";
constexpr const char* kEquipment = "Equipment";
constexpr const char* kGenerateAscii = "GenerateASCII";
constexpr const char* kDefaultPath = "DefaultPath";
constexpr const char* kInstallDirectory = "Install_directory";
constexpr const char* kPathLine = "Path_Line_Thickness";
constexpr const char* kLinkLine = "Link_Line_Thickness";
constexpr const char* kElevationData = "ElevationData";

// The inverse of the reads below, which take only the exact text "Yes" as set.
const char* yesNo(std::int32_t flag) { return flag ? "Yes" : "No"; }

// The C library's reading of a number: the leading digits, 0 without any.
std::int32_t leadingNumber(const std::string& text) {
  // Base 10 with leading spaces skipped: "12px" reads as 12, " 7" as 7, and "px" as 0.
  return std::int32_t(std::strtol(text.c_str(), nullptr, 10));
}

void readValue(QSettings& store, const char* name, const std::function<void(const std::string&)>& take) {
  // A missing name leaves the target at what ReadPreferences reset it to, so the defaults come
  // from MwPreferences' constructor.
  if (store.contains(name)) take(store.value(name).toString().toStdString());
}

}  // namespace

void ReadPreferences(QSettings& store, MwPreferences& preferences, std::string& installDirectory) {
  // Resetting first keeps an earlier reading from surviving when the store lacks that value.
  preferences = MwPreferences();
  installDirectory.clear();
  readValue(store, kCompany, [&](const std::string& text) { preferences.companyName = text; });
  readValue(store, kEquipment, [&](const std::string& text) { preferences.equipmentFile = text; });
  readValue(store, kGenerateAscii,
            [&](const std::string& text) { preferences.generateAsciiReports = text == "Yes"; });
  readValue(store, kDefaultPath,
            [&](const std::string& text) { preferences.useDefaultPath = text == "Yes"; });
  readValue(store, kInstallDirectory, [&](const std::string& text) { installDirectory = text; });
  readValue(store, kPathLine,
            [&](const std::string& text) { preferences.pathLineWidth = leadingNumber(text); });
  readValue(store, kLinkLine,
            [&](const std::string& text) { preferences.linkLineWidth = leadingNumber(text); });
  readValue(store, kElevationData, [&](const std::string& text) { preferences.elevationDataFolder = text; });
}

void WritePreferences(QSettings& store, const MwPreferences& preferences) {
  store.setValue(kCompany, QString::fromStdString(preferences.companyName));
  store.setValue(kEquipment, QString::fromStdString(preferences.equipmentFile));
  store.setValue(kGenerateAscii, yesNo(preferences.generateAsciiReports));
  store.setValue(kDefaultPath, yesNo(preferences.useDefaultPath));
  // Written as plain decimal text, which leadingNumber reads back unchanged.
  store.setValue(kPathLine, QString::number(preferences.pathLineWidth));
  store.setValue(kLinkLine, QString::number(preferences.linkLineWidth));
  store.setValue(kElevationData, QString::fromStdString(preferences.elevationDataFolder));
  store.sync();
}
