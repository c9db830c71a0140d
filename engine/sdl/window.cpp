/*
 * Runs the single SDL window with its renderer and turns SDL events into engine input and window
 * events. open() builds the pair through openOn() and close() tears it down; both work on the one
 * `state`, where a renderer that is set means the window is open. pumpEvents() then drains SDL's
 * queue: touches, wheel, keys and text are posted to the input queue, with positions turned into
 * design points, a new size goes to the director, and the rest of what matters is returned to the
 * caller.
 */
#include "engine/system/window.h"

#include <cstdlib>
#include <memory>

#include "engine/graphics/device.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/sdl/context.h"
#include "engine/system/sound.h"

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{400, 240};

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Follows the driver that SDL really started, not the options alone, so a dummy driver chosen
  // through the environment counts too.
  bool headless = false;
  // What was last reported, so that repeated SDL events give one Minimized and one Restored.
  bool minimized = false;
  bool composing = false;  // an input method owns Enter, Backspace and Escape meanwhile
};
State state;

// Asks the renderer, not the window, for the size: with a density factor of 2, a 1200x720 window
// has a frame of 2400x1440 pixels.
void tellFrameSize() {
  PixelSize size;
  SDL_GetRendererOutputSize(state.renderer, &size.width, &size.height);
  Director::shared().setFrameSize(size);
}

/// From design points to the window's own coordinates, which touches and the text field use; on a dense display
/// these differ from the frame's pixels by one factor, so the picture's transform serves both.
Transform designToWindow() {
  // Stays 1x1 if SDL has no window to measure, which keeps zeros out of the transform.
  PixelSize size{1, 1};
  SDL_GetWindowSize(state.window, &size.width, &size.height);
  return designToFrame(size);
}

Point toDesign(int x, int y) {
  return designToWindow().inverse().apply(Point{static_cast<float>(x), static_cast<float>(y)});
}

// Call only once the video subsystem has started: before that SDL names no driver, and a null
// pointer must not reach the string_view.
bool hasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

/// Answers why it failed, or nothing.
std::optional<std::string> openOn(const char* driver, const WindowOptions& options) {
  // Override priority beats the SDL_VIDEODRIVER environment variable. The hint is reset right
  // after the start, so a later open without a driver chooses afresh.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) return SDL_GetError();

  state.headless = !hasDisplay();
  // Left to itself SDL falls back to a driver that shows nothing.
  if (state.headless && !driver && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "there is no display";
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen && !state.headless ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.width, options.size.height, flags);
  // Without a display there is no refresh to wait for, so vertical sync is asked for only with
  // one.
  if (state.window)
    state.renderer = SDL_CreateRenderer(state.window, -1, state.headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (state.renderer) {
    sdl::tellWhereTexturesAreMade();
    sdl::warmUpDriver();
    return std::nullopt;
  }

  // Copied before the cleanup, whose SDL calls may replace the error text.
  std::string reason = SDL_GetError();
  if (state.window) SDL_DestroyWindow(state.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Leaves nothing of the failed attempt behind, so isOpen() stays false and another driver can be
  // tried.
  state = {};
  return reason;
}

/// Types the clipboard's first line, a character at a time as a keyboard would.
void paste() {
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  // The cast matters: bytes of UTF-8 sequences are 0x80 and up, negative where char is signed, and
  // would end the loop. Any control character ends it, a tab as well as a line break or the final
  // zero.
  for (const char* next = clipboard.get(); next && static_cast<unsigned char>(*next) >= ' ';) {
    // Takes one whole UTF-8 character: for C3 A9, `first` stays on C3, the loop steps over the
    // continuation byte A9, and both bytes are posted together.
    const char* first = next++;
    while ((*next & 0xC0) == 0x80) ++next;
    input::postText({first, next});
  }
}

void handleKey(const SDL_KeyboardEvent& key) {
  if (state.composing) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      // A held Escape counts once, where a held Backspace goes on deleting.
      if (!key.repeat) input::postBackKey();
      break;
    case SDLK_BACKSPACE:
      input::postDeleteBackward();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // SDL sends no text event for Enter or Tab, so their characters are posted from here.
      input::postText("\n");
      break;
    case SDLK_TAB:
      if (!(key.keysym.mod & KMOD_ALT)) input::postText("\t");
      break;
    case SDLK_v:
      if (key.keysym.mod & KMOD_CTRL) paste();
      break;
    default:
      break;
  }
}

void handleWindowEvent(const SDL_WindowEvent& event, std::vector<WindowEvent>& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      tellFrameSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The exchange answers the old value, so only the change from false to true is reported.
      if (!std::exchange(state.minimized, true)) events.push_back(WindowEvent::Minimized);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // One return to the window may bring several of these events; the first clears the flag and
    // the others add nothing.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (std::exchange(state.minimized, false)) events.push_back(WindowEvent::Restored);
      break;
    default:
      break;
  }
}

void handleInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input::postTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                       toDesign(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // The event carries the buttons held during the motion; plain hovering posts no touch.
      if (event.motion.state & SDL_BUTTON_LMASK)
        input::postTouch(TouchPhase::Moved, toDesign(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input::postWheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTEDITING:
      // An empty editing text means that the composition is over, and keys count again.
      state.composing = event.edit.text[0] != '\0';
      break;
    case SDL_TEXTINPUT:
      state.composing = false;
      input::postText(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace

SDL_Renderer* sdl::renderer() { return state.renderer; }

void device::setTextInput(std::optional<Rect> field) {
  if (field.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
  // A composition cut short by this switch may never send its closing event, and handleKey() would
  // go on ignoring keys.
  state.composing = false;
  if (!field) return SDL_StopTextInput();
  const Rect place = designToWindow().apply(*field);
  const SDL_Rect pixels{static_cast<int>(place.minX()), static_cast<int>(place.minY()),
                        static_cast<int>(place.size.width), static_cast<int>(place.size.height)};
  SDL_SetTextInputRect(&pixels);
  SDL_StartTextInput();
}

bool window::open(const WindowOptions& options, std::string* error) {
  // Makes open() usable for reopening, for example with other options.
  close();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // they belong to the host
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  auto failure = openOn(options.headless ? "offscreen" : nullptr, options);
  // Headless use has two chances: the dummy driver is tried only when the offscreen one fails.
  if (failure && options.headless) failure = openOn("dummy", options);
  if (failure) {
    if (error) *error = *failure;
    return false;
  }
  if (!state.headless) SDL_SetWindowMinimumSize(state.window, kSmallestWindow.width, kSmallestWindow.height);
  tellFrameSize();
  if (!options.mute && !options.headless) Sound::shared().openDevice();
  // Needs the new renderer, so it comes last: textures that lost their contents with an earlier
  // one are made again from their records.
  for (TextureRecord* record : TextureRecord::all()) {
    if (record->texture && record->texture->isLost()) record->recreate();
  }
  return true;
}

void window::close() {
  if (!isOpen()) return;
  sdl::showWaitingMessageBoxes();
  Sound::shared().closeDevice();
  // Must come before the renderer is destroyed, since SDL frees a renderer's textures along with
  // it.
  sdl::abandonTextures();
  SDL_DestroyRenderer(state.renderer);
  SDL_DestroyWindow(state.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state = {};
}

bool window::isOpen() { return state.renderer != nullptr; }
// A closed window counts as headless, so ask() needs only this one check.
bool window::isHeadless() { return !isOpen() || state.headless; }

void window::resize(PixelSize size) {
  if (!isOpen()) return;
  SDL_SetWindowSize(state.window, size.width, size.height);
  // The director learns the new size now, without waiting for the next pumpEvents().
  tellFrameSize();
}

std::vector<WindowEvent> window::pumpEvents() {
  std::vector<WindowEvent> events;
  if (!isOpen()) return events;
  sdl::showWaitingMessageBoxes();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      events.push_back(WindowEvent::Quit);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
      events.push_back(WindowEvent::ContextLost);
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindowEvent(event.window, events);
    } else {
      handleInput(event);
    }
  }
  return events;
}

int window::ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
  if (isHeadless()) return -1;
  std::vector<SDL_MessageBoxButtonData> data;
  for (const std::string& caption : buttons) {
    // The id is the index, taken before the button is added: two captions get 0 and 1. The first
    // also answers to Return. The caption pointers stay valid because `buttons` outlives the box.
    data.push_back({data.empty() ? Uint32{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT} : 0, static_cast<int>(data.size()),
                    caption.c_str()});
  }
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    state.window, title.c_str(), text.c_str(),
                               static_cast<int>(data.size()), data.data(),  nullptr};
  int pressed = -1;
  return SDL_ShowMessageBox(&box, &pressed) == 0 ? pressed : -1;
}

}  // namespace engine
