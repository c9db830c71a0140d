#pragma once

#include <cstdint>
#include <string>

namespace tolvar {

class EmailState;

/// Who a mail comes from: the hero that a report concerns, the game, or the writer of a letter.
std::string mailSenderText(const EmailState& mail);
/// The line of the mail in the list.
std::string mailRowTitle(const EmailState& mail);
/// What the mail says, with its names and numbers.
std::string mailBodyText(const EmailState& mail);
/// The local day a mail was sent, such as "2013-4-7".
std::string mailDateText(std::int64_t seconds);

}  // namespace tolvar
