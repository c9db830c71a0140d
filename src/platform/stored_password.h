#pragma once

#include <string>

// The account password that a silent re-login needs. It rests in the preference "password",
// encrypted with a random key that is made on first use and readable by its owner only.
namespace kvo {

/// False when no key could be kept; no password is stored then.
bool storePassword(const std::string& password);

/// The password as it was typed; empty when there is none or it cannot be decrypted.
std::string loadPassword();

}  // namespace kvo
