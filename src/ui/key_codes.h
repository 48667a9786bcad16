#pragma once
// Key codes the dialogs act on.
#include "input/key_codes.h"
