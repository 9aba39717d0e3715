// The counting operator new of this test program, for its no-allocation
// tests (the overlay's and the achievements').
#include "tests/support/count_allocations_new.h"
