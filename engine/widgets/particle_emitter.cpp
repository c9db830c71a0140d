/*
 * Reads particle settings from a property list, then gives birth to particles, moves them and
 * draws them. `update` keeps a fixed order: it moves the living, removes the expired and then
 * emits into the places left, so newcomers are not moved twice. A birthplace is kept in the space
 * that `nodeToRestingSpace` leads to, the offset travelled since along the emitter's own axes, and
 * `draw` joins the two. `due_` carries the fraction of a particle still owed from one update to
 * the next.
 */
#include "engine/widgets/particle_emitter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/graphics/property_list.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;

// A generator of its own, so that sparks never change the game's random choices.
float vary(float value, float variance) {
  // All emitters share this generator, and its default seed gives the same sequence on each run. A
  // value of 1.6 with variance 0.4 comes out between 1.2 and 2.
  static std::minstd_rand generator;
  return value + variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

/// From "#rrggbbaa".
bool parseColor(const std::string& text, Color4& color) {
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Nine characters leave eight hex digits, which fit 32 bits, and `ptr` falls short of the end at
  // a stray character. "#ff800040" gives 255, 128, 0 and 64.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return false;
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  color = {byte(24), byte(16), byte(8), byte(0)};
  return true;
}

std::optional<ParticleSettings> settingsOf(const PropertyList& list) {
  using S = ParticleSettings;
  constexpr std::pair<const char*, float S::*> kNumbers[] = {{"emissionRate", &S::emissionRate},
                                                             {"life", &S::life},
                                                             {"lifeVariance", &S::lifeVariance},
                                                             {"angle", &S::angle},
                                                             {"angleVariance", &S::angleVariance},
                                                             {"speed", &S::speed},
                                                             {"speedVariance", &S::speedVariance},
                                                             {"radialAcceleration", &S::radialAcceleration},
                                                             {"tangentialAcceleration", &S::tangentialAcceleration},
                                                             {"startSize", &S::startSize},
                                                             {"sizeVariance", &S::sizeVariance},
                                                             {"endSize", &S::endSize},
                                                             {"duration", &S::duration}};
  ParticleSettings settings;
  for (const auto& [key, member] : kNumbers) {
    if (list.has(key)) settings.*member = parseFloat(list[key].text);
    if (!std::isfinite(settings.*member)) return std::nullopt;
  }
  if (list.has("maxParticles")) settings.maxParticles = parseInt(list["maxParticles"].text);
  settings.gravity = pointFromString(list["gravity"].text);
  settings.spread = pointFromString(list["spread"].text);
  settings.additive = list["additive"].text == "true";
  if (list.has("startColor") && !parseColor(list["startColor"].text, settings.startColor)) return std::nullopt;
  if (list.has("endColor") && !parseColor(list["endColor"].text, settings.endColor)) return std::nullopt;
  if (settings.maxParticles <= 0 || settings.maxParticles > kMostParticles || settings.life <= 0) return std::nullopt;
  return settings;
}

SpriteFrame* pictureNamed(const std::string& name, const std::string& plistFile) {
  if (name.empty()) return nullptr;
  // A cached frame comes first, then a file of that very name, then one beside the property list.
  if (SpriteFrame* frame = SpriteFrameCache::shared().find(name)) return frame;
  return SpriteFrame::createWithFile(files::exists(name) ? name : besideFile(plistFile, name));
}

Color4 mix(Color4 from, Color4 to, float share) {
  // The cast drops the fraction: 255 to 0 at a share of 0.5 gives 127. A share from 0 to 1 keeps
  // the value within a byte.
  const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(a + (b - a) * share); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings, SpriteFrame* picture)
    : settings_(settings), picture_(picture) {}

ParticleEmitter* ParticleEmitter::create(const std::string& plistFile) {
  const auto list = PropertyList::read(plistFile);
  if (!list) return nullptr;
  const auto settings = settingsOf(*list);
  SpriteFrame* picture = pictureNamed((*list)["texture"].text, plistFile);
  if (settings && picture) return make<ParticleEmitter>(*settings, picture);
  contentWarning("the particle file \"" + plistFile + "\" has a bad setting or no picture");
  return nullptr;
}

ParticleEmitter* ParticleEmitter::createRadial(const std::string& textureFile) {
  // A variance of 180 about the default angle of 90 covers the full circle. At 60 a second and
  // lives of up to 2 seconds, about 120 particles are alive at most, which matches the limit.
  constexpr ParticleSettings kBloom{.maxParticles = 120,
                                    .emissionRate = 60,
                                    .life = 1.6F,
                                    .lifeVariance = 0.4F,
                                    .angleVariance = 180,
                                    .speed = 110,
                                    .speedVariance = 20,
                                    .radialAcceleration = -70,
                                    .tangentialAcceleration = 35,
                                    .startSize = 22,
                                    .sizeVariance = 6,
                                    .endSize = 8,
                                    .startColor = {255, 214, 120, 255},
                                    .endColor = {255, 110, 40, 0},
                                    .additive = true};
  return make<ParticleEmitter>(kBloom, SpriteFrame::createWithFile(textureFile));
}

void ParticleEmitter::onEnter() {
  scheduleUpdate();
  Node::onEnter();
}

Transform ParticleEmitter::nodeToRestingSpace() const {
  if (positionType_ == PositionType::Grouped) return {};
  return positionType_ == PositionType::Relative ? nodeToParent() : nodeToWorld();
}

void ParticleEmitter::emit(Point birthplace, float age) {
  const float angle = vary(settings_.angle, settings_.angleVariance) * std::numbers::pi_v<float> / 180;
  const float life = vary(settings_.life, settings_.lifeVariance);
  // A life that its variance takes to zero or below, or that ended before this update did, makes
  // no particle. A stored life is thus above the age, and `draw` can divide by it.
  if (life <= age) return;
  const Point velocity = Point{std::cos(angle), std::sin(angle)} * vary(settings_.speed, settings_.speedVariance);
  particles_.push_back({birthplace, Point{vary(0, settings_.spread.x), vary(0, settings_.spread.y)} + velocity * age,
                        velocity, age, life, std::max(0.0F, vary(settings_.startSize, settings_.sizeVariance))});
}

void ParticleEmitter::update(float seconds) {
  // Its time runs while it is hidden too.
  age_ += seconds;
  if (!isVisibleInTree()) {
    // Shown again, it starts where it is then, not from where it was hidden.
    lastBirthplace_.reset();
    return particles_.clear();
  }

  for (Particle& particle : particles_) {
    const float length = particle.offset.length();
    // A particle still on its birthplace has no outward direction; the zero vector avoids a
    // division by zero and leaves gravity alone to act on it.
    const Point outward = length > 0 ? particle.offset / length : Point{};
    particle.velocity += (settings_.gravity + outward * settings_.radialAcceleration +
                          Point{-outward.y, outward.x} * settings_.tangentialAcceleration) *
                         seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
  }
  // This comes before `room` is worked out, so a place freed now can be filled in the same update.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  const Point birthplace = nodeToRestingSpace().apply(Point{});
  // On the first update, or the first after being hidden, there is no earlier place, and the
  // particles are born at the present one.
  const Point from = lastBirthplace_.value_or(birthplace);
  lastBirthplace_ = birthplace;
  // The living have already moved by now, so they finish their lives after emission stops.
  if (settings_.duration >= 0 && age_ > settings_.duration) return;
  // The n-th particle of the update fell due when the count reached n, part of the way through it; all born at its
  // end, a long frame's would stand on one another.
  const float room = static_cast<float>(settings_.maxParticles) - static_cast<float>(particles_.size());
  const float dueBefore = due_;
  const float added = settings_.emissionRate * seconds;
  due_ = std::min(dueBefore + added, room);
  // Past the limit the newest are born, the last ones due: the emitter's present place keeps its particles, and a
  // life shorter than the update does not end them all at once.
  const float firstBorn = std::floor(dueBefore + added) - std::floor(due_) + 1;
  // With 0.5 due before and 2.5 added, counts 1, 2 and 3 are born 0.2, 0.6 and 1 of the way
  // through. With room for just one, `firstBorn` is 3 and that one alone is born; the two cut off
  // are dropped, not owed.
  for (float count = firstBorn; due_ >= 1; --due_, ++count) {
    const float bornAt = added > 0 ? std::clamp((count - dueBefore) / added, 0.0F, 1.0F) : 1;
    // One share sets both place and age: 0.2 of the way through 0.05 seconds, with the emitter
    // going from x 0 to 10, a particle is born at x 2 and is 0.04 seconds old.
    emit(from + (birthplace - from) * bornAt, (1 - bornAt) * seconds);
  }
}

void ParticleEmitter::draw(Renderer& renderer) {
  if (!picture_ || !picture_->getTexture()) return;
  const QuadCoords coords = QuadCoords::of(*picture_->getTexture(), picture_->getRect(), picture_->isRotated());
  const Transform toNode = nodeToRestingSpace().inverse();
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    // The start size is the particle's own, but the end size and colours come from the present
    // settings, so changing those alters living particles too.
    const float side = std::lerp(particle.startSize, settings_.endSize, share);
    // Going back through the emitter's present transform keeps the birthplace still while the
    // emitter moves; the offset turns and scales with the emitter.
    const Point center = toNode.apply(particle.birthplace) + particle.offset;
    renderer.drawQuad(picture_->getTexture(), Rect{center.x - side / 2, center.y - side / 2, side, side}, coords,
                      mix(settings_.startColor, settings_.endColor, share),
                      settings_.additive ? Blend::Additive : Blend::Alpha);
  }
}

}  // namespace engine
