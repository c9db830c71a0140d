/*
 * Tells the engine whether textures take up this process's own memory or the graphics driver's.
 * The SDL renderer's name settles it first; for OpenGL renderers, the name that OpenGL reports for
 * the current context decides. An unknown OpenGL name counts as in-process.
 */
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/graphics/device.h"
#include "engine/graphics/touched_block.h"
#include "engine/sdl/context.h"

namespace engine {
namespace {

// Renderers that run on the processor, as OpenGL names them, in lower case.
constexpr std::array<std::string_view, 6> kProcessorRenderers = {"llvmpipe",    "softpipe", "software rasterizer",
                                                                 "swiftshader", "swrast",   "gdi generic"};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // Taken as unsigned char because tolower is undefined for negative values.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// OpenGL's name of the renderer of the current context; empty when there is none.
std::string glRendererName() {
  using GetString = const GLubyte* (*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString || !SDL_GL_GetCurrentContext()) return {};
  const auto* name = getString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool device::makesTexturesInProcess(std::string_view renderer, std::string_view glRenderer) {
  if (renderer == "software") return true;
  // Covers "opengl", "opengles" and "opengles2"; other hardware renderers keep textures elsewhere.
  if (!renderer.starts_with("opengl")) return false;
  if (glRenderer.empty()) return true;
  const std::string name = lowerCase(glRenderer);
  // Matches anywhere in the name, as drivers add details: "llvmpipe (LLVM 15)" contains
  // "llvmpipe".
  return std::ranges::any_of(kProcessorRenderers,
                             [&](std::string_view known) { return name.find(known) != std::string::npos; });
}

void sdl::tellWhereTexturesAreMade() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer(), &info) != 0) return;
  const std::string_view name = info.name ? info.name : "";
  // OpenGL is asked only when SDL draws with it, and needs its context current on this thread.
  setTexturesInHeap(device::makesTexturesInProcess(name, name.starts_with("opengl") ? glRendererName() : ""));
}

}  // namespace engine
