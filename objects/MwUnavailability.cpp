#include "objects/MwUnavailability.h"

void MwUnavailability::Initialize() { *this = MwUnavailability(); }
