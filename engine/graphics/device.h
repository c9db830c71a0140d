#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

/// What the rest of the engine asks of the open window's renderer; the backend implements it. For the thread that
/// drives the frames.
namespace engine::device {

/// Whether a renderer makes its textures in the process's own memory, by SDL's name for it and, for one that draws
/// through OpenGL, OpenGL's name of the renderer: SDL's software renderer does, and so does OpenGL that the processor
/// rasterises. One that draws through OpenGL without naming its renderer is taken to, as before names were asked.
bool makesTexturesInProcess(std::string_view renderer, std::string_view glRenderer);

/// Null when it fails. The result may be dropped on any thread.
std::shared_ptr<DeviceTexture> upload(const Image& image, TextureParameters parameters);

/// Draws to the window's back buffer. A picture still being decoded is left out unless the call may wait for it: a
/// frame of the window shows it a frame later rather than stall.
void submit(const Renderer& picture, bool waitForPictures = true);
void present();
/// Waits until the driver has drawn everything handed to it. Play leaves it the time between frames instead.
void finish();
/// Draws off screen and reads the pixels back; empty when that fails.
Image capture(const Renderer& picture);

/// Turns typing on, telling the input method where the field is (design points), or off.
void setTextInput(std::optional<Rect> field);

}  // namespace engine::device
