#pragma once
// A link: an ordered chain of paths from terminal A to terminal B, with its objectives and totals.
// Members are recorded by path name (site A's name, " - ", site B's name); the chain grows and
// shrinks only at its ends.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/MwMwo.h"
#include "objects/MwPlanningObjectives.h"

class MwPath;

class MwLinkData {
 public:
  MwLinkData() = default;
  virtual ~MwLinkData() = default;
  MwLinkData(const MwLinkData&) = default;
  MwLinkData& operator=(const MwLinkData&) = default;

  // Clears the link results; a fixed unavailability entered by the user stays.
  virtual void Initialize();

  double unavailability = 0.0;  // %: fixed value entered, or calculated
  double totalLength = 0.0;     // km
  double residualBerSum = 0.0;
  double spareResult = 0.0;
  double spareResultReturn = 0.0;
  double rainUnavailability = 0.0;        // %
  double rainUnavailabilityReturn = 0.0;  // %
  double outageHighBer = 0.0;             // %
  double outageLowBer = 0.0;              // %
  double outageHighBerReturn = 0.0;       // %
  double outageLowBerReturn = 0.0;        // %
  // Unavailability: "Calculate", "No calculation", "Fixed %-value".
  std::int32_t unavailCalculate = 1;
  std::int32_t unavailNone = 0;
  std::int32_t unavailFixed = 0;
  // Objective class.
  std::int32_t highGrade = 0;
  std::int32_t mediumGrade1250 = 0;
  std::int32_t mediumGradeClass1 = 0;
  std::int32_t mediumGradeClass2 = 1;
  std::int32_t mediumGradeClass3 = 0;
  std::int32_t mediumGradeClass4 = 0;
  std::int32_t localGrade = 0;
  std::int32_t nonItuObjectives = 0;
  std::int32_t mediumGradeByDistance = 0;  // "Medium grade links, related to distance"
  MwPlanningObjectives objectives;
};

class MwLink : public MwMwo {
 public:
  MwLink() = default;
  MwLink(const MwLink& other) : MwMwo() { assign(other); }
  MwLink& operator=(const MwLink& other) {
    assign(other);
    return *this;
  }

  void assign(const MwLink& other);
  // terminal A's name, " - ", terminal B's name; "No paths defined" for an empty chain.
  std::string& name() override;
  using MwMwo::name;
  void Initialize() override;

  // Appends a path that touches a terminal and moves that terminal to the path's other end.
  bool Add(MwPath* path);
  // Removes a path at an end of the chain; the only member goes without moving the terminals.
  bool Delete(MwPath* path);
  bool IsNeighbour(MwPath* path) const;
  // Whether the object's name is a member name or one of its two site names.
  bool HasMember(MwMwo* object) const;
  static bool isMember(const std::string& memberName, MwMwo* object);
  std::string GetPath(unsigned i) const { return i < pathNames.size() ? pathNames[i] : std::string(); }
  void Flush() { pathNames.clear(); }

  std::vector<std::string> pathNames;
  MwLinkData linkData;
  std::string terminalAName = "Terminal A";
  std::string terminalBName = "Terminal B";

 private:
  bool moveTerminal(const MwPath& path);
};
