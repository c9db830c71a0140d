#pragma once

#include <cstddef>
#include <vector>

#include "fight/path_geometry.h"

namespace tolvar {

/// What a block allows. A squeezed block lies in a diagonal gap between two fighters and can only
/// be turned through.
enum AStarBlock : int {
  kFreeBlock = 0,
  kSqueezedFalling = 1,
  kSqueezedRising = 2,
  kClosedBlock = 3,
};

/// The coarse grid that routes are searched on.
class BlockMap {
 public:
  BlockMap() = default;
  /// The field's size divided by a block's, in columns and rows.
  explicit BlockMap(PFSize gridSize)
      : grid_(gridSize), blocks_(static_cast<std::size_t>(gridSize.width * gridSize.height), kFreeBlock) {}

  bool contains(PFPoint block) const { return PFRect{0, 0, grid_.width, grid_.height}.contains(block); }
  std::size_t blockCount() const { return blocks_.size(); }
  std::size_t indexOf(PFPoint block) const {
    const int index = block.x * grid_.height + block.y;
    return static_cast<std::size_t>(index);
  }

  /// Everything outside the grid reads as closed and cannot be written.
  int at(PFPoint block) const { return contains(block) ? blocks_[indexOf(block)] : kClosedBlock; }
  void set(PFPoint block, int value) {
    if (contains(block)) blocks_[indexOf(block)] = value;
  }

 private:
  PFSize grid_;
  std::vector<int> blocks_;
};

/// One block reached by the search; its path is the chain of its parents.
struct AStarNode {
  static constexpr int kNone = -1;

  float g = 0;
  float h = 0;
  PFPoint position;
  PFDirection enterDirection = kNoDirection;  ///< Points back to the parent.
  int parent = kNone;

  float totalCost() const { return g + h; }
};

/// A* over a block map. Without a way to the goal it answers the way to the nearest block.
class AStar {
 public:
  void run(PFPoint start, PFPoint goal, const BlockMap& map);
  bool isPathFound() const { return pathFound_; }
  /// The blocks from the start to the result, both included; empty before a run.
  PFPath getPath() const;
  void reset();

 private:
  const AStarNode& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
  void extendNode(int index, PFPoint goal, const BlockMap& map);
  void addNewNode(PFPoint block, PFDirection enterDirection, int parent, PFPoint goal, const BlockMap& map);
  void insertNodeToOpen(const AStarNode& added);

  std::vector<AStarNode> nodes_;
  std::vector<int> open_;         ///< Highest total cost first, so the next node is the last.
  std::vector<int> nodeOfBlock_;  ///< The open or closed node of each block.
  int result_ = AStarNode::kNone;
  bool pathFound_ = false;
};

}  // namespace tolvar
