/*
 * Edits UTF-8 text by decoding it to code points, changing those and encoding them again, so the
 * caret and the limit never split a character. Typed text and keys change text_ and caret_, then
 * Refresh pushes the result to the text component and placeholder. The IME's composition stays
 * apart from text_ and is only merged in for display. Edits by the player report through Changed,
 * while caret moves only refresh.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <vector>

#include "engine/core/node.h"
#include "engine/graphics/utf8.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget_system.h"

namespace engine {

namespace {

std::string Encode(const std::vector<char32_t>& points, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t i = first; i < last && i < points.size(); ++i)
    AppendUtf8(out, points[i]);
  return out;
}

}  // namespace

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compared after the limit is applied: with a limit of 3, setting "abcd" over "abc" changes
  // nothing and calls no listener.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  std::vector<char32_t> points = DecodeUtf8(text);
  if (characterLimit > 0 && static_cast<int>(points.size()) > characterLimit) {
    points.resize(static_cast<std::size_t>(characterLimit));
  }
  text_ = Encode(points, 0, points.size());
  caret_ = static_cast<int>(points.size());
  Refresh();
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
  if (!IsInteractable()) return;
  Widgets().SetFocus(this);
}

void InputField::OnFocusChanged(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  if (!focused) {
    // An uncommitted composition is dropped, so onEndEdit gets only committed text.
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
    return;
  }
  caret_ = static_cast<int>(DecodeUtf8(text_).size());
  Refresh();
}

void InputField::OnTextInput(std::string_view utf8) {
  // Arriving text ends the composition; keeping it would show the same characters twice.
  composition_.clear();
  std::vector<char32_t> points = DecodeUtf8(text_);
  std::vector<char32_t> typed;
  for (const char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n' || cp == U'\r') {
      if (lineType == LineType::SingleLine) continue;
      typed.push_back(U'\n');
      continue;
    }
    if (cp < 0x20 || cp == 0x7F) continue;  // control characters never enter the text
    typed.push_back(cp);
  }
  if (characterLimit > 0) {
    // With a limit of 5 and 3 points present, room is 2, so only the first 2 of 4 typed points go
    // in. Text already over the limit gives room 0 and is not cut.
    const int room = std::max(0, characterLimit - static_cast<int>(points.size()));
    if (static_cast<int>(typed.size()) > room) typed.resize(static_cast<std::size_t>(room));
  }
  if (typed.empty()) {
    Refresh();
    return;
  }
  caret_ = std::clamp(caret_, 0, static_cast<int>(points.size()));
  points.insert(points.begin() + caret_, typed.begin(), typed.end());
  caret_ += static_cast<int>(typed.size());
  text_ = Encode(points, 0, points.size());
  Changed();
}

void InputField::OnComposition(std::string_view utf8, int /*cursor*/) {
  composition_ = std::string(utf8);
  Refresh();
}

void InputField::OnKey(EditKey key) {
  std::vector<char32_t> points = DecodeUtf8(text_);
  const int count = static_cast<int>(points.size());
  caret_ = std::clamp(caret_, 0, count);
  switch (key) {
    case EditKey::Backspace:
      // While a composition is open, the key leaves the committed text around it alone.
      if (!composition_.empty() || caret_ == 0) return;
      points.erase(points.begin() + caret_ - 1);
      --caret_;
      text_ = Encode(points, 0, points.size());
      Changed();
      return;
    case EditKey::Delete:
      if (!composition_.empty() || caret_ >= count) return;
      points.erase(points.begin() + caret_);
      text_ = Encode(points, 0, points.size());
      Changed();
      return;
    case EditKey::Left:
      caret_ = std::max(0, caret_ - 1);
      break;
    case EditKey::Right:
      caret_ = std::min(count, caret_ + 1);
      break;
    case EditKey::Home:
      caret_ = 0;
      break;
    case EditKey::End:
      caret_ = count;
      break;
    case EditKey::Return:
      if (lineType == LineType::MultiLine) {
        OnTextInput("\n");
        return;
      }
      // Submit listeners run before focus is given up.
      onSubmit.Invoke(text_);
      Widgets().SetFocus(nullptr);
      return;
    case EditKey::Escape:
      Widgets().SetFocus(nullptr);
      return;
  }
  Refresh();
}

void InputField::Start() {
  Refresh();
}

void InputField::Changed() {
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  const std::vector<char32_t> points = DecodeUtf8(text_);
  // Clamped in a local copy, as inserting at a caret beyond the text would be out of range.
  const int caret = std::clamp(caret_, 0, static_cast<int>(points.size()));
  if (textComponent != nullptr) {
    // The composition shows where it will go in, before it is committed.
    textComponent->text = Encode(points, 0, static_cast<std::size_t>(caret)) + composition_ +
                          Encode(points, static_cast<std::size_t>(caret), points.size());
    textComponent->supportRichText = false;
    // With text "ab", the caret at 1 and the composition "xy", the component shows "axyb" with its
    // caret at 3. Without focus it is passed -1 instead.
    const int shownCaret = caret + static_cast<int>(DecodeUtf8(composition_).size());
    textComponent->SetCaret(focused_ ? shownCaret : -1, caretColor);
  }
  // A placeholder on the field's own node is left alone, since hiding it would deactivate the
  // field itself.
  if (placeholder != nullptr && &placeholder->GetNode() != &GetNode()) {
    placeholder->GetNode().SetActive(text_.empty() && composition_.empty());
  }
}

}  // namespace engine
