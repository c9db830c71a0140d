#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class ParticleEmitter;
class SpriteFrame;
}  // namespace engine

namespace tolvar {

/// The number of runners for each picture; any other value starts none.
enum class DynamicRectBorderType { One = 1, Two = 2, Four = 4 };

/// The mark of a selected thing: emitters or sprites that run clockwise round a rectangle, anchored at its centre.
class DynamicRectBorder : public engine::Node {
 public:
  DynamicRectBorder(engine::Size size, float speed, float interval, DynamicRectBorderType type, int kinds);

  /// The screens' usual border, at a pace that suits its size.
  static DynamicRectBorder* rectBorder(engine::Size size);
  static float speedFor(engine::Size size) { return (size.width + size.height) / 100 * 120; }
  static float emissionRateFor(engine::Size size) { return (size.width + size.height) / 100 * 60; }

  /// An emission rate of 0 keeps the emitter's own.
  static DynamicRectBorder* createWithParticleSystemFile(engine::Size size, const std::string& particleFile,
                                                         float speed, float emissionRate, DynamicRectBorderType type);
  static DynamicRectBorder* createWithParticleSystem(engine::Size size, engine::ParticleEmitter* emitter, float speed,
                                                     float emissionRate);
  /// The frames follow each other `interval` seconds apart. Null when there are none.
  static DynamicRectBorder* create(engine::Size size, const std::vector<engine::SpriteFrame*>& frames, float speed,
                                   float interval, DynamicRectBorderType type);

  // What the creators add before they start the runners: the pictures of each runner, one emitter, or the emitters
  // loaded from a file (one that cannot be loaded is left out).
  virtual void initWithSpriteFrames(const std::vector<engine::SpriteFrame*>& frames);
  virtual void initWithParticleSystem(engine::ParticleEmitter* emitter, float emissionRate);
  virtual void initWithParticleSystemFile(const std::string& particleFile, float emissionRate);

  /// Starts all runners afresh.
  void run();
  void setSize(engine::Size size);
  engine::Size getSize() const { return getContentSize(); }
  // These apply at the next `run`.
  void setSpeed(float pointsPerSecond) { speed_ = pointsPerSecond; }
  void setInterval(float seconds) { interval_ = seconds; }
  float getSpeed() const { return speed_; }
  float getInterval() const { return interval_; }

 private:
  int runnerTag(int picture, int runner) const { return picture + runner * kinds_ + 1; }
  void addEmitter(engine::ParticleEmitter* emitter, float emissionRate, int runner);
  /// Null when nothing can run.
  engine::Action* actionWithDelayTime(float delay, int runner) const;

  float speed_;
  float interval_;
  int runners_;
  int kinds_;
};

}  // namespace tolvar
