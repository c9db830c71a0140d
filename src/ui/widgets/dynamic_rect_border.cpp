/*
 * Sends sprites or particle emitters round the edge of a rectangle without end. Each factory
 * creates the border, adds the runners as children under a tag made from picture and runner
 * number, and then calls run, which finds them by that tag and starts their laps. The children
 * must therefore be added before run is called. setSize calls run again so that the laps follow
 * the new edges.
 */
#include "ui/widgets/dynamic_rect_border.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/widgets/particle_emitter.h"
#include "engine/widgets/sprite.h"

namespace tolvar {
namespace {

using engine::ParticleEmitter;
using engine::Size;

constexpr int kCorners = 4;
constexpr float kEmitterInterval = 0.1f;

}  // namespace

DynamicRectBorder::DynamicRectBorder(Size size, float speed, float interval, DynamicRectBorderType type, int kinds)
    : speed_(speed), interval_(interval), runners_(std::clamp(static_cast<int>(type), 0, kCorners + 1)), kinds_(kinds) {
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
}

DynamicRectBorder* DynamicRectBorder::rectBorder(Size size) {
  return createWithParticleSystemFile(size, "plist/dynamic_rect_border.plist", speedFor(size), emissionRateFor(size),
                                      DynamicRectBorderType::Four);
}

DynamicRectBorder* DynamicRectBorder::createWithParticleSystemFile(Size size, const std::string& particleFile,
                                                                   float speed, float emissionRate,
                                                                   DynamicRectBorderType type) {
  auto* border = engine::make<DynamicRectBorder>(size, speed, kEmitterInterval, type, 1);
  border->initWithParticleSystemFile(particleFile, emissionRate);
  border->run();
  return border;
}

DynamicRectBorder* DynamicRectBorder::createWithParticleSystem(Size size, ParticleEmitter* emitter, float speed,
                                                               float emissionRate) {
  // A single emitter can serve one runner only, hence the type One.
  auto* border = engine::make<DynamicRectBorder>(size, speed, kEmitterInterval, DynamicRectBorderType::One, 1);
  border->initWithParticleSystem(emitter, emissionRate);
  border->run();
  return border;
}

DynamicRectBorder* DynamicRectBorder::create(Size size, const std::vector<engine::SpriteFrame*>& frames, float speed,
                                             float interval, DynamicRectBorderType type) {
  // The caller gets null for an empty list and must check for it.
  if (frames.empty()) return nullptr;
  auto* border = engine::make<DynamicRectBorder>(size, speed, interval, type, static_cast<int>(frames.size()));
  border->initWithSpriteFrames(frames);
  border->run();
  return border;
}

void DynamicRectBorder::initWithSpriteFrames(const std::vector<engine::SpriteFrame*>& frames) {
  for (int picture = 0; picture < std::min(kinds_, static_cast<int>(frames.size())); ++picture) {
    for (int runner = 0; runner < runners_; ++runner) {
      // Each picture is added once per runner: three frames with two runners make six sprites.
      addChild(engine::Sprite::createWithFrame(frames[picture]), 0, runnerTag(picture, runner));
    }
  }
}

void DynamicRectBorder::initWithParticleSystem(ParticleEmitter* emitter, float emissionRate) {
  addEmitter(emitter, emissionRate, 0);
}

void DynamicRectBorder::initWithParticleSystemFile(const std::string& particleFile, float emissionRate) {
  for (int runner = 0; runner < runners_; ++runner)
    addEmitter(ParticleEmitter::create(particleFile), emissionRate, runner);
}

void DynamicRectBorder::run() {
  for (int picture = 0; picture < kinds_; ++picture) {
    for (int runner = 0; runner < runners_; ++runner) {
      Node* node = getChildByTag(runnerTag(picture, runner));
      // A runner may be missing, for instance when addEmitter was given null.
      if (!node) continue;
      // The old laps are stopped first; otherwise a second call would leave two movements pulling
      // at the same node.
      node->stopAllActions();
      // Later pictures start later, so they trail behind the first: at an interval of 0.1 the
      // third sets off 0.2 seconds after it. Runners of the same picture set off together.
      if (auto* laps = actionWithDelayTime(static_cast<float>(picture) * interval_, runner)) node->runAction(laps);
    }
  }
}

void DynamicRectBorder::setSize(Size size) {
  // The size must be set first, because run works out the new laps from it.
  setContentSize(size);
  run();
}

void DynamicRectBorder::addEmitter(ParticleEmitter* emitter, float emissionRate, int runner) {
  if (!emitter) return;
  emitter->setPositionType(ParticleEmitter::PositionType::Relative);
  // A rate of zero or less keeps the one the emitter already has.
  if (emissionRate > 0) emitter->setEmissionRate(emissionRate);
  addChild(emitter, 0, runnerTag(0, runner));
}

engine::Action* DynamicRectBorder::actionWithDelayTime(float delay, int runner) const {
  const Size size = getSize();
  // Written as a negated comparison so that a speed that is not a number is refused along with
  // zero and negative ones; the speed is a divisor below.
  if (kCorners % runners_ != 0 || !(speed_ > 0) || size == Size{}) return nullptr;
  const engine::Point corners[kCorners] = {{0, 0}, {0, size.height}, {size.width, size.height}, {size.width, 0}};
  // Runners are spread evenly over the corners: two start at corners 0 and 2, which lie opposite
  // each other, and four take one each.
  const int start = runner * kCorners / runners_;
  std::vector<engine::Action*> edges;
  for (int corner = start; corner < start + kCorners; ++corner) {
    const engine::Point next = corners[(corner + 1) % kCorners];
    // Dividing by the speed keeps the pace equal on long and short edges: 200 by 100 at speed 100
    // takes 1, 2, 1 and 2 seconds. The fourth edge ends at the starting corner, so the next lap
    // joins on without a jump.
    edges.push_back(engine::MoveTo::create(engine::distance(corners[corner % kCorners], next) / speed_, next));
  }
  // The runner stays hidden through its delay and is shown only once it stands on its starting
  // corner. This part runs once; only the lap repeats.
  return engine::Sequence::create(engine::Hide::create(), engine::Delay::create(delay),
                                  engine::Place::create(corners[start]), engine::Show::create(),
                                  engine::RepeatForever::create(engine::Sequence::create(edges)));
}

}  // namespace tolvar
