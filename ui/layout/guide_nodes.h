#pragma once

#include "ui/layout/layout_node.h"

namespace pellmire {

// The guide pointer's table: the arrow, the bubble and its text. Pictures
// only, so a press goes through to the brick or button under them.
layout::Table GuideNodes();

}  // namespace pellmire
