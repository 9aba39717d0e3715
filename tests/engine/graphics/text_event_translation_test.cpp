/*
 * Checks how single SDL events become the engine's window events, using events filled in by hand,
 * with no window or event queue. The translation returns an optional: text, compositions, editing
 * keys and vertical wheel turns give a value, while a letter key or a purely sideways wheel turn
 * gives none.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/sdl/sdl_event_translation.h"

namespace {

using engine::EditKey;
using engine::SdlEventScale;
using engine::TranslateSdlEvent;
using Type = engine::WindowEvent::Type;

// Two pixels for each window coordinate on both axes, so a mouse at (100, 200) arrives as (200,
// 400).
const SdlEventScale kRetina{{2, 2}, {1080, 1920}};

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

TEST(SdlTextEvents, TypedTextAndCompositionsArriveAsUtf8) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The two characters take 6 bytes and the terminator one more, which fits SDL's array of 32.
  std::strcpy(typed.text.text, "中文");
  const auto text = TranslateSdlEvent(typed, kRetina);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->type, Type::TextInput);
  EXPECT_EQ(text->text, "中文");

  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::strcpy(editing.edit.text, "zhong");
  editing.edit.start = 5;
  const auto composition = TranslateSdlEvent(editing, kRetina);
  ASSERT_TRUE(composition);
  EXPECT_EQ(composition->type, Type::TextEditing);
  EXPECT_EQ(composition->text, "zhong");
  EXPECT_EQ(composition->editCursor, 5);
}

TEST(SdlTextEvents, EditingKeysArriveAndOtherKeysDoNot) {
  // Ten SDL keys map to eight edit keys: the keypad's Enter counts as Return and the Back key as
  // Escape.
  const struct {
    SDL_Keycode sdl;
    EditKey key;
  } cases[] = {{SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
               {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
               {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
               {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
               {SDLK_ESCAPE, EditKey::Escape},       {SDLK_AC_BACK, EditKey::Escape}};
  for (const auto& c : cases) {
    const auto event = TranslateSdlEvent(Key(c.sdl), kRetina);
    ASSERT_TRUE(event) << c.sdl;
    EXPECT_EQ(event->type, Type::Key);
    EXPECT_EQ(event->key, c.key);
  }
  EXPECT_FALSE(TranslateSdlEvent(Key(SDLK_a), kRetina)) << "letters come as text";
}

TEST(SdlTextEvents, TheWheelSaysWhereAndHowFarInPixels) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set and the whole-step field stays 0, so a result of 1.5 must come
  // from the precise one.
  wheel.wheel.preciseY = 1.5f;
  wheel.wheel.mouseX = 100;
  wheel.wheel.mouseY = 200;
  const auto event = TranslateSdlEvent(wheel, kRetina);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type, Type::Wheel);
  EXPECT_FLOAT_EQ(event->wheel, 1.5f);
  EXPECT_EQ(event->pointer.position, (engine::Vec2{200, 400}));

  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_FLOAT_EQ(TranslateSdlEvent(wheel, kRetina)->wheel, -1.5f) << "natural scrolling undone";
  wheel.wheel.preciseY = 0;  // a sideways turn only
  EXPECT_FALSE(TranslateSdlEvent(wheel, kRetina));
}

}  // namespace
