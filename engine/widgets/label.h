#pragma once

#include <string>

#include "engine/graphics/text_style.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that shows UTF-8 text, anchored at its centre. Its content size is valid at once.
class Label : public Node {
 public:
  Label() { setAnchorPoint({0.5F, 0.5F}); }

  virtual void setString(const std::string& text) = 0;
  virtual const std::string& getString() const = 0;
  virtual void setHorizontalAlignment(HAlign align) = 0;
  /// What the lines cover, in the label's own space, whatever its box.
  virtual Rect getTextRect() const = 0;
  /// Whether the text needs more room than the label's box or line width gives it.
  virtual bool overflowsBox() const = 0;
};

}  // namespace engine
