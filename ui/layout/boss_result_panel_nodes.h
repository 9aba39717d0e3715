#pragma once

#include "ui/layout/layout_node.h"

namespace pellmire {

// The widgets of a fight's result, by the id its layout table gives them.
struct BossResultWidget {
  enum : int { Dim, Card, Title, Content, Ok, OkLabel, Count };
};

// A fight's result: a card in the middle of the screen over the dim, its
// title, what the fight gave and the OK that closes it.
layout::Table BossResultNodes();

}  // namespace pellmire
