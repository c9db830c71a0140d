#pragma once

#include "data/email_state.h"
#include "net/json.h"

namespace tolvar {

/// Reads a mail with the extra properties of its type.
class MutableEmailState : public EmailState {
 public:
  void setStateFromJson(Json json);

 private:
  void readAddition(Json addition);
  void readAttackReport(Json addition);
};

}  // namespace tolvar
