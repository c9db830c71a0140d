/*
 * Keeps a pointer to the application constructed last and clears it when that one is destroyed.
 */
#include "engine/scene/application.h"

namespace engine {
namespace {

Application* living = nullptr;

}  // namespace

Application::Application() { living = this; }

Application::~Application() {
  if (living == this) living = nullptr;
}

Application* Application::current() { return living; }

}  // namespace engine
