/*
 * Centres a row's active buttons by adding up their widths and gaps, then placing them from left
 * to right.
 */
#include "ui/layout/button_row.h"

#include "engine/core/node.h"
#include "engine/widgets/rect_transform.h"

namespace pellmire::layout {

void ButtonRow::OnLayoutChildren() {
  const engine::RectTransform& row = GetRect();
  float total = 0;
  int shown = 0;
  for (const engine::RectTransform* button : buttons) {
    if (!button->GetNode().ActiveSelf()) continue;
    total += button->sizeDelta.x;
    ++shown;
  }
  if (shown == 0) return;
  total += spacing * static_cast<float>(shown - 1);
  // The row's middle in the buttons' parent, from its left edge.
  float x = -total / 2;
  for (engine::RectTransform* button : buttons) {
    if (!button->GetNode().ActiveSelf()) continue;
    // A child measures from the row's left edge, a sibling from the parent they share.
    const float middle =
        button->GetNode().Parent() == &GetNode() ? row.Size().x / 2 : row.AnchoredPosition().x;
    const float width = button->sizeDelta.x;
    button->SetAnchoredPosition({middle + x + width / 2, button->AnchoredPosition().y});
    x += width + spacing;
  }
}

}  // namespace pellmire::layout
