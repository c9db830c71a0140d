/*
 * Copies a mail's common fields into its record; the extra properties are not touched and must be
 * set separately through ExtraProperties::set.
 */
#include "data/email_state.h"

namespace tolvar {

bool EmailState::initWithParams(int uuid, int senderUuid, const std::string& senderName, int emailType,
                                const std::string& title, const std::string& content, int time, bool isNew) {
  uuid_ = uuid;
  senderUuid_ = senderUuid;
  senderName_ = senderName;
  emailType_ = emailType;
  title_ = title;
  content_ = content;
  time_ = time;
  isNew_ = isNew;
  return true;
}

}  // namespace tolvar
