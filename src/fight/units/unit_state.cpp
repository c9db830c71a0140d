/*
 * Holds the named functions in a function-local static, which is constructed on first use, even
 * during static initialisation; an unnamed one yields null.
 */
#include "fight/units/unit_state.h"

namespace tolvar::fallback_states {
namespace {

Named& named() {
  static Named states;
  return states;
}

}  // namespace

void name(Named states) { named() = states; }

UnitState* standBy() { return named().standBy ? named().standBy() : nullptr; }

UnitState* dead() { return named().dead ? named().dead() : nullptr; }

}  // namespace tolvar::fallback_states
