#pragma once

namespace engine {

class Node;

/// The node that takes typed text, if any. The director tells the window where it is each frame, so that the input
/// method can open beside it; the text field sets and clears it as it attaches and detaches.
namespace typing {

void setFocus(Node* node);
Node* focus();

}  // namespace typing
}  // namespace engine
