#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/image.h"

/// Shared by the files of this folder only.
namespace engine::sdl {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
inline Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }
/// A surface over the image's own pixels.
Surface surfaceOver(const Image& image);

/// Null while the window is closed.
SDL_Renderer* renderer();
/// Tells the engine whether the renderer just made keeps its textures in the process's heap.
void tellWhereTexturesAreMade();
/// Draws once, unseen, a state that a processor's driver compiles its code for on first meeting it.
void warmUpDriver();
/// The renderer is about to be destroyed, and all its textures with it.
void abandonTextures();
void showWaitingMessageBoxes();

/// The frame log, when the environment asks for one: a picture that the frame being drawn goes without, and the
/// frame's end.
void noteMissingPicture();
void logFrame();

}  // namespace engine::sdl
