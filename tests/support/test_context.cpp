#include "tests/support/test_context.h"
