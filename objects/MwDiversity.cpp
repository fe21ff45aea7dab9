#include "objects/MwDiversity.h"

void MwDiversity::Initialize() { values.fill(0.0); }
