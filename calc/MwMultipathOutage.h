#pragma once
// The multipath outage of one path at one bit-error-ratio threshold, as the link totals add it up:
// with the path's diversity arrangement, or flat plus selective fading without diversity.
#include "objects/MwFadingMargins.h"
#include "objects/MwSystem.h"

// Outage with diversity (%) from its flat and selective probabilities (%), combined with the
// exponent 0.75 of ITU-R P.530 and its inverse taken as 1.33.
double MwCombinedOutage(double flat, double selective);

// % of time; the probabilities of the arrangement that `system` configures.
double MwMultipathOutage(const MwSystem& system, const MwMultipath& multipath);
