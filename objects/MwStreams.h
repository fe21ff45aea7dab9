#pragma once
// The stream functions of the model classes: every class registered under its own name with its
// current version. The writers write the current version; the readers read every version from 1
// up to it, giving fields that an older version lacks their defaults. Use them through the
// functions of platform/ObjectStream.h:
//   writeRef(out, object)   readRef(in, object)      an embedded object, read in place
//   writePtr(out, pointer)  readPtr(in, pointer)     a pointer to a lent object
//                           readOwnedPtr<T>(in)      a pointer whose object the caller owns
// Readers that meet a null element where a list needs an object fail with the texts
// "Invalid radio link object found", "Invalid link found", "Invalid path found",
// "NULL pointer found", "Invalid equipment found", "Invalid sample found",
// "Invalid sampleObject found", "Invalid analysis data found" and "Invalid reflection area found".
#include <cstdint>
#include <string_view>

#include "objects/FReflectionAnalysisDataList.h"
#include "objects/FSampleList.h"
#include "objects/MwDiversity.h"
#include "objects/MwEquipmentList.h"
#include "objects/MwLink.h"
#include "objects/MwPath.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "objects/MwProjectData.h"
#include "objects/MwSite.h"
#include "platform/ObjectStream.h"

// The terrain type list of old path files: nothing is kept of it.
struct FTerrainTypeList {};

// Every class of the model that files hold, for ObjectWriter and ObjectReader.
const StreamRegistry& ModelStreamClasses();

#define SD_STREAMABLE(Class, BaseClass, ClassVersion)                        \
  template <>                                                                \
  struct StreamTraits<Class> {                                               \
    static constexpr std::string_view kName = #Class;                        \
    static constexpr std::int32_t kVersion = ClassVersion;                   \
    using Base = BaseClass;                                                  \
    static void Write(ObjectWriter& out, const Class& object);               \
    static void Read(ObjectReader& in, Class& object, std::int32_t version); \
  }

// Class, the registered base that pointers may stand for, current version.
SD_STREAMABLE(MwMwo, void, 1);
SD_STREAMABLE(MwProject, MwMwo, 8);
SD_STREAMABLE(MwProjectData, void, 7);
SD_STREAMABLE(MwEnvironment, void, 2);
SD_STREAMABLE(MwBitError, void, 1);
SD_STREAMABLE(MwMeanTimeToRepair, void, 1);
SD_STREAMABLE(MwPosition, void, 4);
SD_STREAMABLE(MwDatum, void, 1);
SD_STREAMABLE(MwCoordinate, void, 2);
SD_STREAMABLE(MwTransverseMercator, void, 1);
// The site classes write and read the body of MwSite under their own names.
SD_STREAMABLE(MwSite, MwMwo, 5);
SD_STREAMABLE(MwNormalSite, MwSite, 5);
SD_STREAMABLE(MwPassiveRepeaterSite, MwSite, 5);
SD_STREAMABLE(MwBackToBackSite, MwPassiveRepeaterSite, 5);
SD_STREAMABLE(MwPlaneReflectorSite, MwPassiveRepeaterSite, 5);
SD_STREAMABLE(MwPath, MwMwo, 10);
SD_STREAMABLE(MwNormalPath, MwPath, 1);
SD_STREAMABLE(MwRepeaterPath, MwPath, 6);
SD_STREAMABLE(MwBackToBackPath, MwRepeaterPath, 1);
SD_STREAMABLE(MwPlaneReflectorPath, MwRepeaterPath, 1);
SD_STREAMABLE(MwSystem, MwMwo, 7);
SD_STREAMABLE(MwTx, void, 2);
SD_STREAMABLE(MwRx, void, 3);
SD_STREAMABLE(MwFrequency, void, 1);
SD_STREAMABLE(MwSelectiveProbability, void, 3);
SD_STREAMABLE(MwFailureRate, void, 1);
SD_STREAMABLE(MwAntenna, MwMwo, 3);
SD_STREAMABLE(MwPlaneReflector, MwAntenna, 1);
SD_STREAMABLE(MwRadiationPattern, void, 1);
SD_STREAMABLE(MwRadiationPatternSample, void, 1);
SD_STREAMABLE(MwFeeder, MwMwo, 5);
SD_STREAMABLE(MwGeographical, void, 5);
SD_STREAMABLE(MwGrazingAngle, void, 4);
SD_STREAMABLE(MwProfileAnalysis, void, 3);
SD_STREAMABLE(MwAttenuation, void, 3);
SD_STREAMABLE(MwUnavailability, void, 1);
SD_STREAMABLE(MwFadingMargins, void, 3);
SD_STREAMABLE(MwMultipath, void, 2);
SD_STREAMABLE(MwDiversity, void, 1);
SD_STREAMABLE(MwLink, MwMwo, 7);
SD_STREAMABLE(MwLinkData, void, 5);
SD_STREAMABLE(MwPlanningObjectives, void, 1);
SD_STREAMABLE(MwEquipmentList, void, 1);
SD_STREAMABLE(MwPreferences, void, 4);
SD_STREAMABLE(FSampleList, void, 3);
SD_STREAMABLE(FSample, void, 2);
SD_STREAMABLE(FSampleObject, void, 2);
SD_STREAMABLE(FTerrainType, void, 2);
SD_STREAMABLE(FTerrainTypeList, void, 1);
SD_STREAMABLE(FReflectionAnalysisDataList, void, 1);
SD_STREAMABLE(FReflectionAnalysisData, void, 5);
SD_STREAMABLE(FReflectionArea, void, 5);
SD_STREAMABLE(FReflectionPoint, void, 2);
SD_STREAMABLE(FAntennaDiscrimination, void, 1);

#undef SD_STREAMABLE
