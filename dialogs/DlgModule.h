#pragma once
// The dialogs library's string table: the hints that its controls show in the status bar while
// they have the focus, by control number.
#include "controls/MwControl.h"

const MwModule& DlgModule();
