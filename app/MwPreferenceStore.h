#pragma once
// The preferences in the settings store (organisation "Brannick Engineering", application
// "Sendivo"): every value is a text, under the value names the program has always used.
//
//   Company              the company name
//   Equipment            the equipment data file
//   GenerateASCII        "Yes" or "No"; read as set exactly when the text is "Yes"
//   DefaultPath          "Yes" or "No"; the same
//   Install_directory    read only
//   Path_Line_Thickness  decimal; read as the leading number of the text (0 without one)
//   Link_Line_Thickness  decimal; the same
//   ElevationData        the folder of the elevation models that profiles are cut from
#include <string>

class MwPreferences;
class QSettings;

// Resets the preferences to their defaults, then takes every value the store holds; a value
// that is missing keeps its default (the install directory: empty).
void ReadPreferences(QSettings& store, MwPreferences& preferences, std::string& installDirectory);
// Writes every value but the install directory and flushes the store.
void WritePreferences(QSettings& store, const MwPreferences& preferences);
