#pragma once
// The four objectives a link is graded against, and the ITU-R grade presets that fill them.
// Each preset overwrites all four values and returns the record. Presets that scale with the
// link length L (km) do so with L/2500 (high grade), L/1250 (medium grade), L/280 (medium
// grade classes 1 and 2 below 280 km) or L/50 (classes 3 and 4).
class MwPlanningObjectives {
 public:
  MwPlanningObjectives() = default;
  MwPlanningObjectives(const double& highBer, const double& lowBer, const double& rber,
                       const double& unavailability)
      : highBerObjective(highBer),
        lowBerObjective(lowBer),
        rberObjective(rber),
        unavailabilityObjective(unavailability) {}
  virtual ~MwPlanningObjectives() = default;
  virtual void Initialize() {}

  MwPlanningObjectives& HighGradeLess280km();
  // The residual BER objective stays 5.6e-10 at any length.
  MwPlanningObjectives& HighGrade(const double& length);
  MwPlanningObjectives& MediumGrade(const double& length);
  MwPlanningObjectives& MediumGrade1Less280km();
  MwPlanningObjectives& MediumGrade1Less280km(const double& length);
  MwPlanningObjectives& MediumGrade1(const double& length);
  MwPlanningObjectives& MediumGrade2Less280km();
  MwPlanningObjectives& MediumGrade2Less280km(const double& length);
  MwPlanningObjectives& MediumGrade2(const double& length);
  MwPlanningObjectives& MediumGrade3();
  MwPlanningObjectives& MediumGrade3(const double& length);
  MwPlanningObjectives& MediumGrade4();
  MwPlanningObjectives& MediumGrade4(const double& length);
  MwPlanningObjectives& LocalGrade();

  double highBerObjective = 0.0;         // % of time the high BER may be exceeded
  double lowBerObjective = 0.0;          // % for the low BER
  double rberObjective = 0.0;            // residual bit error ratio
  double unavailabilityObjective = 0.0;  // %

 private:
  MwPlanningObjectives& set(double highBer, double lowBer, double rber, double unavailability);
};
