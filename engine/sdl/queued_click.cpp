/*
 * Puts made-up clicks and key presses into SDL's event queue, where the event loop meets them like
 * real input. A click is a press and a release at one place; a key is only pressed.
 */
#include <SDL.h>

#include "engine/system/window.h"

namespace engine {

void window::queueClick(int x, int y) {
  SDL_Event event{};
  event.button = {
      .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .clicks = 1, .x = x, .y = y};
  SDL_PushEvent(&event);
  event.button.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

void window::queueKey(char key, bool control) {
  SDL_Event event{};
  event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED};
  event.key.keysym.sym = static_cast<unsigned char>(key);  // these keys' codes are their characters
  event.key.keysym.mod = control ? KMOD_LCTRL : KMOD_NONE;
  SDL_PushEvent(&event);
}

}  // namespace engine
