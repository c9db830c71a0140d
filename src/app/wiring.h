#pragma once

namespace tolvar {

/// Puts the gate on the frame loop and hands the lower layers the functions by which they reach the upper ones.
/// Calling it again does no harm.
void wireLayers();

}  // namespace tolvar
