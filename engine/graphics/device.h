#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

/// What the rest of the engine asks of the open window's renderer; the backend implements it. For the thread that
/// drives the frames.
namespace engine::device {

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
