#pragma once

#include <vector>

namespace engine {

class Node;
class Texture;

/// The textures that a frame would draw of this node and its children now, found by laying the frame out unseen.
std::vector<const Texture*> picturesDrawnBy(Node& node);

}  // namespace engine
