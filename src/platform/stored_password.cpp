#include "platform/stored_password.h"

#include <sodium.h>

#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/files.h"
#include "platform/settings.h"
#include "platform/user_preferences.h"

namespace kvo {
namespace {

constexpr const char* kPreference = "password";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// This installation's key, made when there is no usable one.
std::optional<std::string> installationKey() {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  const std::string& folder = Settings::current().writableFolder;
  if (folder.empty() || sodium_init() < 0) return std::nullopt;
  const std::string path = folder + "/password.key";
  // Anything longer than a key is damaged, and is kept aside unread.
  std::optional<std::string> stored = engine::files::readPlayerFile(path, crypto_secretbox_KEYBYTES);
  if (stored && stored->size() == crypto_secretbox_KEYBYTES) {
    return *stored;  // a copy: g++ 12 sees a false overrun in moving a string whose length it knows
  }
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  crypto_secretbox_keygen(bytesOf(key));
  if (!engine::files::writeAtomically(path, key)) return std::nullopt;
  return key;
}

}  // namespace

bool storePassword(const std::string& password) {
  std::optional<std::string> key = installationKey();
  if (!key) {
    // An earlier account's password must not stay behind under the new name.
    UserPreferences::remove(kPreference);
    return false;
  }
  std::vector<unsigned char> box(kOverhead + password.size());
  randombytes_buf(box.data(), kNonceBytes);
  crypto_secretbox_easy(box.data() + kNonceBytes, reinterpret_cast<const unsigned char*>(password.data()),
                        password.size(), box.data(), bytesOf(*key));
  std::vector<char> hex(2 * box.size() + 1);
  return UserPreferences::putString(kPreference, sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size()));
}

std::string loadPassword() {
  const std::string hex = UserPreferences::getString(kPreference);
  std::vector<unsigned char> box(hex.size() / 2);
  if (box.size() < kOverhead) return {};
  std::optional<std::string> key = installationKey();
  std::string password(box.size() - kOverhead, '\0');
  const bool opened = key &&
                      sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0 &&
                      crypto_secretbox_open_easy(bytesOf(password), box.data() + kNonceBytes, box.size() - kNonceBytes,
                                                 box.data(), bytesOf(*key)) == 0;
  return opened ? password : std::string();
}

}  // namespace kvo
