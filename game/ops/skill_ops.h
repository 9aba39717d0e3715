#pragma once

#include "game/ops/op_result.h"

namespace pellmire::ops {

// The skill at that tree and position for its price in skill points: refused
// without a tip when there is no such skill or it is learnt already, and
// with one while the skill before it in the tree is not learnt or the points
// are short.
OpResult LearnSkill(int treeId, int id);

}  // namespace pellmire::ops
