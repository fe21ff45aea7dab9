#pragma once
// A terrain profile as plain text, one item per line ('#' starts a comment):
//   DISTANCE HEIGHT [TERRAIN]                      a sample: km from site A, m above sea level,
//                                                  terrain class 0..9 of the stretch ending here
//   obstacle START WIDTH HEIGHT single|area [TERRAIN]
//                                                  an obstacle: km, km, m above ground; terrain
//                                                  class (default 8 for buildings)
// Used by the formula calculator and by the example network's inputs.
#include <istream>
#include <string>

#include "objects/FSampleList.h"

// Throws XMsg "<source> line <n>: <what is wrong>".
FSampleList ReadProfileText(std::istream& in, const std::string& source);
