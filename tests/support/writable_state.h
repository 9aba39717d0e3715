#pragma once

// The store and the field, writable, for fixtures that set a state up before
// the code under test reads it. The game's own code outside game/ reads them
// through Instance() and changes them through the operations (the layer check
// keeps the write-access headers out of ui/, shell/ and app/); tests are not
// bound by it.
#include "game/field/field_write_access.h"
#include "game/state/store_write_access.h"
