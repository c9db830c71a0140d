/*
 * Runs actions inside other actions by handing each part the time it is due and passing on what it
 * leaves. A part is started through startPart, then advanced from step until it stops running.
 * Each step compares runId before and after advancing a part, because a part may stop or restart
 * the composite that is driving it.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <limits>

namespace engine {

CompositeAction::CompositeAction(const std::vector<Action*>& parts) {
  for (Action* part : parts) {
    if (part) parts_.emplace_back(part);
  }
}

std::vector<Action*> CompositeAction::copyParts() const {
  std::vector<Action*> copies;
  for (const auto& part : parts_) copies.push_back(part->copy());
  return copies;
}

void CompositeAction::onStop() {
  for (const auto& part : parts_) {
    // A part shared with another composite may be busy on another node, and the target check
    // leaves that run alone.
    if (part->getTarget() == getTarget()) part->stop();
  }
}

void CompositeAction::startPart(std::size_t index) {
  // A reference into the list, so that a copy takes over the slot and later steps and onStop reach
  // the copy.
  Retained<Action>& part = parts_[index];
  // One action may have been built into several composites.
  if (part->isRunning()) part = part->copy();
  part->start(getTarget());
}

double Sequence::getDuration() const {
  double sum = 0;
  for (const auto& part : parts_) sum += part->getDuration();
  return sum;
}

void Sequence::onStart(Node&) {
  current_ = 0;
  currentStarted_ = false;
}

double Sequence::step(Node&, double seconds) {
  const unsigned run = runId();
  for (; current_ < parts_.size(); ++current_, currentStarted_ = false) {
    if (!std::exchange(currentStarted_, true)) startPart(current_);
    Action* part = parts_[current_];
    // With parts of 1 and 2 seconds, a step of 1.5 ends the first and gives the second the
    // remaining 0.5.
    seconds = part->advance(seconds);
    // After a change of run, current_ belongs to the new run and must not be moved on from here.
    if (run != runId() || part->isRunning()) return kUnfinished;
  }
  return seconds;
}

double Spawn::getDuration() const {
  double longest = 0;
  for (const auto& part : parts_) longest = std::max(longest, part->getDuration());
  return longest;
}

void Spawn::onStart(Node&) {
  for (std::size_t i = 0; i < parts_.size(); ++i) startPart(i);
}

double Spawn::step(Node& target, double seconds) {
  const unsigned run = runId();
  // With no parts to advance, the whole step is left over.
  double left = seconds;
  for (Action* part : parts_) {
    if (part->getTarget() != &target) continue;
    const double partLeft = part->advance(seconds);
    if (run != runId()) return kUnfinished;
    // The smallest leftover wins: parts that leave 0.2 and 0.6 yield 0.2. This relies on
    // kUnfinished being below any real leftover.
    left = std::min(left, part->isRunning() ? kUnfinished : partLeft);
  }
  return left;
}

// Goes through make, not create, whose 32-bit count would cut kForever short. A null body gives a
// copy with no parts and no runs.
Action* Repeat::copy() const { return make<Repeat>(parts_.empty() ? nullptr : parts_[0]->copy(), times_); }

double Repeat::getDuration() const {
  if (times_ == kForever) return std::numeric_limits<double>::infinity();
  // Zero times also covers a missing body, so parts_[0] exists when it is read.
  return times_ == 0 ? 0 : static_cast<double>(times_) * parts_[0]->getDuration();
}

void Repeat::onStart(Node&) {
  completed_ = 0;
  bodyStarted_ = false;
}

double Repeat::step(Node&, double seconds) {
  // A body that takes no time could otherwise hold the frame for ever.
  constexpr double kNoTime = 1e-4;
  constexpr std::uint64_t kMostAtOnce = 1000;

  const unsigned run = runId();
  while (completed_ < times_) {
    if (!std::exchange(bodyStarted_, true)) startPart(0);
    Action* body = parts_[0];
    seconds = body->advance(seconds);
    if (run != runId() || body->isRunning()) return kUnfinished;
    bodyStarted_ = false;
    // Ends the frame after one run of a very short body when more than 1000 runs were asked for.
    // Up to 1000 runs may finish in a single step.
    if (++completed_ < times_ && times_ > kMostAtOnce && body->getDuration() < kNoTime) return kUnfinished;
  }
  return seconds;
}

}  // namespace engine
