#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// How particles are born and move. A variance is the most that a value strays either way.
struct ParticleSettings {
  int maxParticles = 100;
  float emissionRate = 50;  ///< a second
  float life = 1, lifeVariance = 0;
  float angle = 90, angleVariance = 0;  ///< degrees, anticlockwise from the x axis
  float speed = 0, speedVariance = 0;
  float radialAcceleration = 0, tangentialAcceleration = 0;
  float startSize = 16, sizeVariance = 0, endSize = 16;
  Point gravity;
  Point spread;  ///< the variance of the place of birth
  Color4 startColor{255, 255, 255, 255};
  Color4 endColor{255, 255, 255, 0};
  bool additive = false;
  float duration = -1;  ///< seconds of emitting once it has entered the scene; below 0 for ever
};

/// Emits particles while it is running and visible, for its duration.
class ParticleEmitter : public Node {
 public:
  /// What a particle stays put in when the emitter moves: the window, the emitter's parent or the emitter.
  enum class PositionType { Free, Relative, Grouped };

  ParticleEmitter(const ParticleSettings& settings, SpriteFrame* picture);
  /// From a property list whose keys are the settings' names and "texture". Null, with a content warning, for a bad
  /// file.
  static ParticleEmitter* create(const std::string& plistFile);
  /// The preset: sparks that bloom from the centre and curl back.
  static ParticleEmitter* createRadial(const std::string& textureFile);

  ParticleSettings& settings() { return settings_; }
  void setEmissionRate(float perSecond) { settings_.emissionRate = perSecond; }
  float getEmissionRate() const { return settings_.emissionRate; }
  void setDuration(float seconds) { settings_.duration = seconds; }
  float getDuration() const { return settings_.duration; }
  void setPositionType(PositionType type) { positionType_ = type; }
  std::size_t getParticleCount() const { return particles_.size(); }

  void onEnter() override;
  void update(float seconds) override;
  void draw(Renderer& renderer) override;

 private:
  struct Particle {
    Point birthplace, offset, velocity;
    float age, life, startSize;
  };
  Transform nodeToRestingSpace() const;
  /// A particle born `age` seconds ago, moved since as its velocity takes it.
  void emit(Point birthplace, float age);

  ParticleSettings settings_;
  Retained<SpriteFrame> picture_;
  std::vector<Particle> particles_;
  PositionType positionType_ = PositionType::Free;
  float due_ = 0;
  /// Where the last update found it, while it is shown: the particles of an update are born along the way since.
  std::optional<Point> lastBirthplace_;
  float age_ = 0;
};

}  // namespace engine
