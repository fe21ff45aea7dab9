#include "objects/MwFadingMargins.h"

void MwMultipath::Initialize() { *this = MwMultipath(); }

void MwFadingMargins::Initialize() {
  flatFadingMargin = 0.0;
  multipath.Initialize();
}
