/*
 * Searches a coarse block grid for a route between two blocks. A run takes the cheapest open node,
 * keeps the one nearest the goal so far as the result and extends it to its neighbours, until the
 * goal is taken or nothing is open. Nodes name their parents by index into one shared vector, and
 * getPath follows these from the result back to the start, whether or not the goal was reached.
 */
#include "fight/path/a_star.h"

#include <algorithm>
#include <array>

namespace tolvar {
namespace {

struct Neighbour {
  PFDirection direction;
  PFDirection wayBack;
  PFPoint offset;
};

constexpr std::array<Neighbour, 4> kNeighbours = {
    {{kRight, kLeft, {1, 0}}, {kLeft, kRight, {-1, 0}}, {kUp, kDown, {0, 1}}, {kDown, kUp, {0, -1}}}};

// The entered direction points back to the parent and is taken out first. A squeezed block then
// leaves one way on: kSqueezedFalling entered from kLeft keeps kLeft and kDown, less kLeft, so
// only kDown.
int allowedDirections(int block, PFDirection entered) {
  int allowed = (kLeft | kRight | kUp | kDown) & ~entered;
  const auto keepWithin = [&](int corner) {
    if (entered & corner) allowed &= corner;
  };
  if (block & kSqueezedFalling) {
    keepWithin(kLeft | kDown);
    keepWithin(kRight | kUp);
  }
  if (block & kSqueezedRising) {
    keepWithin(kLeft | kUp);
    keepWithin(kRight | kDown);
  }
  return allowed;
}

}  // namespace

void AStar::run(PFPoint start, PFPoint goal, const BlockMap& map) {
  reset();
  nodes_.reserve(map.blockCount());
  open_.reserve(map.blockCount());
  nodeOfBlock_.assign(map.blockCount(), AStarNode::kNone);
  // g counts the blocks of the path with the start included, which lets getPath reserve exactly
  // that many.
  insertNodeToOpen({.g = 1, .h = start - goal, .position = start});
  if (map.contains(start)) nodeOfBlock_[map.indexOf(start)] = 0;
  result_ = 0;

  while (!open_.empty() && !pathFound_) {
    const int index = open_.back();
    open_.pop_back();
    const AStarNode& taken = node(index);
    const AStarNode& best = node(result_);
    if (taken.h < best.h || (taken.h == best.h && taken.g < best.g)) result_ = index;
    pathFound_ = taken.position == goal;
    if (!pathFound_) extendNode(index, goal, map);
  }
}

PFPath AStar::getPath() const {
  PFPath path;
  if (result_ != AStarNode::kNone) path.reserve(static_cast<std::size_t>(node(result_).g));
  for (int index = result_; index != AStarNode::kNone; index = node(index).parent) {
    path.push_back(node(index).position);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

void AStar::reset() {
  nodes_.clear();
  open_.clear();
  result_ = AStarNode::kNone;
  pathFound_ = false;
}

void AStar::extendNode(int index, PFPoint goal, const BlockMap& map) {
  const PFPoint from = node(index).position;
  const int allowed = allowedDirections(map.at(from), node(index).enterDirection);
  for (const Neighbour& neighbour : kNeighbours) {
    const PFPoint block{from.x + neighbour.offset.x, from.y + neighbour.offset.y};
    if ((allowed & neighbour.direction) && map.at(block) != kClosedBlock) {
      addNewNode(block, neighbour.wayBack, index, goal, map);
    }
  }
}

void AStar::addNewNode(PFPoint block, PFDirection enterDirection, int parent, PFPoint goal, const BlockMap& map) {
  const AStarNode added{node(parent).g + 1, block - goal, block, enterDirection, parent};
  int& known = nodeOfBlock_[map.indexOf(block)];
  if (known != AStarNode::kNone) {
    if (added.totalCost() >= node(known).totalCost()) return;
    // The dearer node leaves the open list but stays in nodes_, since its children may still name
    // it as their parent. If it was already taken, nothing is erased and the block is simply
    // opened again.
    std::erase(open_, known);
  }
  // The new node's index is the current size, so it must be read before the insertion grows
  // nodes_.
  known = static_cast<int>(nodes_.size());
  insertNodeToOpen(added);
}

void AStar::insertNodeToOpen(const AStarNode& added) {
  // Behind its equals, so that the newest of them is taken first.
  const auto place = std::partition_point(open_.begin(), open_.end(),
                                          [&](int index) { return node(index).totalCost() >= added.totalCost(); });
  open_.insert(place, static_cast<int>(nodes_.size()));
  nodes_.push_back(added);
}

}  // namespace tolvar
