#include "objects/MwPlanningObjectives.h"

namespace {

// Reference lengths of the grades, as factors on the link length.
constexpr long double kPer2500km = 1.0L / 2500;
constexpr long double kPer1250km = 1.0L / 1250;
constexpr long double kPer280km = 1.0L / 280;
constexpr long double kPer50km = 1.0L / 50;

// (coefficient × L) × factor, in extended precision so that rounding happens once, on storing.
double scaled(long double coefficient, const double& length, long double factor) {
  return static_cast<double>((coefficient * length) * factor);
}

}  // namespace

MwPlanningObjectives& MwPlanningObjectives::set(double highBer, double lowBer, double rber,
                                                double unavailability) {
  highBerObjective = highBer;
  lowBerObjective = lowBer;
  rberObjective = rber;
  unavailabilityObjective = unavailability;
  return *this;
}

MwPlanningObjectives& MwPlanningObjectives::HighGradeLess280km() { return set(0.006, 0.045, 5.6e-10, 0.033); }

MwPlanningObjectives& MwPlanningObjectives::HighGrade(const double& length) {
  return set(scaled(0.054L, length, kPer2500km), scaled(0.4L, length, kPer2500km), 5.6e-10,
             scaled(0.3L, length, kPer2500km));
}

MwPlanningObjectives& MwPlanningObjectives::MediumGrade(const double& length) {
  return set(scaled(0.04L, length, kPer1250km), scaled(1.5L, length, kPer1250km),
             scaled(2.5e-9L, length, kPer1250km), scaled(0.3L, length, kPer1250km));
}

MwPlanningObjectives& MwPlanningObjectives::MediumGrade1Less280km() {
  return set(0.006, 0.045, 5.6e-10, 0.033);
}

MwPlanningObjectives& MwPlanningObjectives::MediumGrade1Less280km(const double& length) {
  return set(scaled(0.006L, length, kPer280km), scaled(0.045L, length, kPer280km),
             scaled(5.6e-10L, length, kPer280km), scaled(0.033L, length, kPer280km));
}

MwPlanningObjectives& MwPlanningObjectives::MediumGrade1(const double& length) { return MediumGrade(length); }

MwPlanningObjectives& MwPlanningObjectives::MediumGrade2Less280km() { return set(0.0075, 0.2, 7e-10, 0.05); }

MwPlanningObjectives& MwPlanningObjectives::MediumGrade2Less280km(const double& length) {
  return set(scaled(0.0075L, length, kPer280km), scaled(0.2L, length, kPer280km),
             scaled(7e-10L, length, kPer280km), scaled(0.05L, length, kPer280km));
}

MwPlanningObjectives& MwPlanningObjectives::MediumGrade2(const double& length) { return MediumGrade(length); }

MwPlanningObjectives& MwPlanningObjectives::MediumGrade3() { return set(0.002, 0.2, 1e-9, 0.05); }

MwPlanningObjectives& MwPlanningObjectives::MediumGrade3(const double& length) {
  return set(scaled(0.002L, length, kPer50km), scaled(0.2L, length, kPer50km),
             scaled(1e-9L, length, kPer50km), scaled(0.05L, length, kPer50km));
}

MwPlanningObjectives& MwPlanningObjectives::MediumGrade4() { return set(0.005, 0.5, 2e-9, 0.1); }

MwPlanningObjectives& MwPlanningObjectives::MediumGrade4(const double& length) {
  return set(scaled(0.005L, length, kPer50km), scaled(0.5L, length, kPer50km),
             scaled(2e-9L, length, kPer50km), scaled(0.1L, length, kPer50km));
}

MwPlanningObjectives& MwPlanningObjectives::LocalGrade() { return set(0.015, 1.5, 1e-8, 0.1); }
