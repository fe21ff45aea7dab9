#pragma once
// The geoclimatic inputs of the ITU-R P.530 flat fading prediction that the calculation run
// derives from the project: the terrain coefficient C0 of a path or leg, the longitude and
// latitude coefficients of the project's position, and the path-type index.
#include "objects/MwGeographical.h"

// C0 in dB from the lower antenna altitude (m above sea level) and the terrain flags. Throws XMsg
// "Invalid antenna height for path type Hills" (mountains only, below 700 m) and "Invalid path type
// constallation" (no terrain flag, or all three).
double terrainCoefficient(double lowerAltitude, const MwGeographical& geo);
// C_Lon in dB: 3 in Europe and Africa, -3 in the Americas, 0 elsewhere.
double longitudeCoefficient(double longitude, double latitude);
// C_Lat in dB: 0 up to 53 degrees, |latitude| - 53 up to 60 degrees, 7 beyond.
double latitudeCoefficient(double latitude);
bool isEuropeOrAfrica(double longitude, double latitude);
bool isAmericas(double longitude, double latitude);
// 0 inland, 1 coastal large water, 2 coastal medium water, 3 coastal uncertain water, 4 inland
// with many lakes: the first set flag in that order; 0 when none is set.
int pathTypeIndex(const MwGeographical& geo);
