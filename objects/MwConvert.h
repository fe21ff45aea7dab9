#pragma once
// The converter between the model and plain text files, created by the caller for one job:
//   MWE            the equipment text files ANTENNA.MWE, FEEDER.MWE and SYSTEM.MWE of `directory`
//                  into the equipment data file `equipmentFile`;
//   EQM            the reverse;
//   Sendivo_ASCII  paths with terrain profiles and obstacles from an ASCII profile file (*.apr)
//                  into a project;
//   DAZIZE         sites and paths with antennas from a DAZIZE exchange file into a project.
// Each job empties the message list it is given and reports there what it did; a record, path
// block or site that cannot be read is reported and skipped, and the job goes on with the next.
// Text files are read as UTF-8 with a fallback to Windows-1252 (objects/MwTextInput.h) and
// written as UTF-8. Every file a job writes is replaced only once its new content is complete.
//
// Equipment text files: a record is a start keyword and the keywords of its kind, each followed
// by its value. Type name, description and capacity are the rest of their line (so that a type
// name with blanks survives the trip from the database and back), numbers are single tokens. The
// writer refuses a record whose texts hold a line break, since the reader could not find its
// keywords again.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "objects/MwEquipmentList.h"

class FSampleList;
class FSampleObject;
class MessageList;
class MwAntenna;
class MwFeeder;
class MwProject;
class MwRadiationPattern;
class MwSite;
class MwSystem;
class MwTextInput;

enum class MwEquipmentKind { kAntenna, kFeeder, kSystem };

class MwConvert {
 public:
  // The jobs. Each returns false when its input could not be read at all (a file that cannot be
  // opened, an equipment data file that is damaged); `failures` then counts what went wrong.
  bool MWE(MessageList& messages);
  bool EQM(MessageList& messages);
  bool Sendivo_ASCII(MessageList& messages, const std::filesystem::path& fileName, MwProject& project);
  bool DAZIZE(MessageList& messages, const std::filesystem::path& fileName, MwProject& project);

  // The readers of the jobs on a file's bytes, each a job of its own with the same messages.
  // Equipment records of one kind are appended to `equipment`.
  void ReadEquipmentText(MessageList& messages, MwEquipmentKind kind, std::string_view bytes);
  // The equipment text file of one kind for the records of `equipment`; refused records are
  // reported and left out.
  std::string WriteEquipmentText(MessageList& messages, MwEquipmentKind kind);
  void ImportProfiles(MessageList& messages, std::string_view bytes, MwProject& project);
  void ImportDAZIZE(MessageList& messages, std::string_view bytes, MwProject& project);

  // One record of an equipment text file. False when the text ends before the start keyword;
  // throws XMsg "Expected <keyword> while reading <kind> <type name>" for a faulty record, and
  // then stands at the start keyword of the next record when that is where the fault was seen.
  static bool ReadAntenna(MwTextInput& in, MwAntenna& antenna);
  static bool ReadFeeder(MwTextInput& in, MwFeeder& feeder);
  static bool ReadSystem(MwTextInput& in, MwSystem& system);
  // Throw XMsg, writing nothing, when a text of the record holds a line break.
  static void WriteAntenna(std::ostream& out, const MwAntenna& antenna);
  static void WriteFeeder(std::ostream& out, const MwFeeder& feeder);
  static void WriteSystem(std::ostream& out, const MwSystem& system);

  // One path block of an ASCII profile file into the working profile and sites; false when no
  // further "[PATH_BEGIN]" was found. Throws XMsg with the message of a faulty block.
  bool ReadPath(MwTextInput& in, FSampleList& profile, MwSite& a, MwSite& b);
  void ReadSite(MwTextInput& in, MwSite& site);
  void ReadProfile(MwTextInput& in, FSampleList& profile);
  // The obstacle of an obstacle line, stored in the profile; null for a line without one.
  const FSampleObject* ReadObject(const std::string& line, FSampleList& profile);

  // The antenna of one path end in a DAZIZE file: type and gain, then both radiation patterns.
  void ReadAntennaDAZIZE(MwTextInput& in, MwAntenna& antenna, const std::string& pathName);
  void ReadRadiationPatternDAZIZE(MwTextInput& in, MwRadiationPattern& pattern, const std::string& pathName);

  std::filesystem::path directory;      // of the equipment text files
  std::filesystem::path equipmentFile;  // the equipment data file (*.eqm)
  MwEquipmentList equipment;            // working list of the equipment jobs
  unsigned lineNumber = 0;              // line last read by the current import, for messages
  unsigned failures = 0;                // records, blocks, lines and files of the job that failed

 private:
  void begin(MessageList& messages);
  void add(const std::string& text);
  // The bytes of a text file; empty when it cannot be read, which is reported (`notOpened` when
  // the file cannot be opened, `prefix` and the reason otherwise) and counted as a failure.
  std::optional<std::string> readText(const std::filesystem::path& file, const std::string& notOpened,
                                      const char* prefix = "");
  bool readLine(MwTextInput& in, std::string& line);
  void readEquipmentText(MwEquipmentKind kind, std::string_view bytes);
  std::string writeEquipmentText(MwEquipmentKind kind, int& written);
  void importProfiles(std::string_view bytes, MwProject& project);
  void importDAZIZE(std::string_view bytes, MwProject& project);
  std::string readSiteDAZIZE(MwTextInput& in, MwProject& project);
  void readPathDAZIZE(MwTextInput& in, MwProject& project, const std::vector<std::string>& fileSites);
  std::string needLine(MwTextInput& in);
  void pathFault(const std::string& text);
  double listValueDAZIZE(std::string_view& rest, const char* field);
  int countDAZIZE(const std::string& line, const char* what);

  MessageList* _messages = nullptr;  // of the current job, not owned
  std::string _pathFault;            // the first fault of the DAZIZE path being read
};

// The file of an equipment text file kind in a folder: an existing file whose name matches
// ANTENNA.MWE (FEEDER.MWE, SYSTEM.MWE) in any letter case, the upper-case name preferred; the
// upper-case name when there is none.
std::filesystem::path EquipmentTextFile(const std::filesystem::path& directory, MwEquipmentKind kind);
