#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/window_event.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_event.h"

namespace engine {

class Graphic;
class Text;

// A line of text the player types. A click focuses it: the widget system
// then starts the platform's text input (the on-screen keyboard, or an IME
// for Chinese) and hands it the typed UTF-8 text, the IME's composition
// (shown at the caret until it is committed) and the editing keys. Return
// submits and ends the edit; a press anywhere else, or Escape, ends it.
class InputField : public Selectable {
 public:
  enum class LineType { SingleLine, MultiLine };

  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;  // shown while the text is empty
  int characterLimit = 0;          // code points; 0 for none
  LineType lineType = LineType::SingleLine;
  Color caretColor{1, 1, 1, 1};

  WidgetEvent<const std::string&> onValueChanged;
  WidgetEvent<const std::string&> onEndEdit;
  WidgetEvent<const std::string&> onSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  bool IsFocused() const { return focused_; }
  int CaretPosition() const { return caret_; }  // code points from the start
  const std::string& Composition() const { return composition_; }

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick;
  }
  void OnPointerClick(const PointerEventData& event) override;

  // From the widget system while focused.
  void OnTextInput(std::string_view utf8);
  void OnComposition(std::string_view utf8, int cursor);
  void OnKey(EditKey key);
  void OnFocusChanged(bool focused);

 protected:
  void Start() override;

 private:
  void Refresh();
  void Changed();

  std::string text_;
  std::string composition_;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace engine
