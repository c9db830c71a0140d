/*
 * Wraps libsodium for hashing, comparing and drawing random values. The functions that draw random
 * numbers or handle password hashes first call `startSodium`, so callers need no set-up of their
 * own. The signing key is the one value kept in a file here.
 */
#include "sandbox/state/secrets.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "sandbox/state/database.h"

namespace sandbox {
namespace {

// Two passes over 19 MiB (19 * 1,048,576 bytes). Each hash text records its own costs, so new
// values here apply to new hashes and the old ones can still be verified.
constexpr unsigned kHashPasses = 2;
constexpr std::size_t kHashMemory = std::size_t{19} << 20;

// `sodium_init` returns 1 when it has already run, so repeated calls do no harm and only a
// negative result is a failure.
void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("no source of random numbers");
}

}  // namespace

// Has no salt, so equal secrets give equal texts of 64 hex digits and can be looked up by them.
// The buffer's extra character holds the closing zero.
std::string fingerprint(const std::string& secret) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
  std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

// The salt is drawn anew each time, so hashing one digest twice gives two texts; compare with
// `passwordMatches`, not with `==`.
std::string hashPassword(const std::string& digest) {
  startSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), digest.data(), digest.size(), kHashPasses, kHashMemory) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash.data();
}

// An empty hash matches no password.
bool passwordMatches(const std::string& hash, const std::string& digest) {
  startSodium();
  return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), digest.data(), digest.size()) == 0;
}

bool sameSecret(const std::string& one, const std::string& other) {
  // The lengths must be equal first, because `sodium_memcmp` reads the same number of bytes from
  // both.
  return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string randomText(std::size_t length) {
  // Has 32 characters, without l, o, 0 and 1, so each one adds 5 random bits.
  constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
  startSodium();
  std::string text(length, ' ');
  for (char& letter : text) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
  return text;
}

int randomSession() {
  startSodium();
  std::uint32_t session = 0;
  while (session == 0) session = randombytes_random();
  // Numbers above 2,147,483,647 come out negative: 4,294,967,295 becomes -1.
  return static_cast<int>(session);
}

std::string worldSigningKey(const std::filesystem::path& file) {
  constexpr std::size_t kKeyLength = 32;
  if (std::ifstream kept(file); kept) {
    std::string key;
    std::getline(kept, key);
    // A first line of any other length counts as no key, and the file is then written anew.
    if (key.size() == kKeyLength) return key;
  }
  // Lower-case letters only, as every signing key has been.
  startSodium();
  std::string key(kKeyLength, 'a');
  for (char& letter : key) letter = static_cast<char>('a' + randombytes_uniform(26));
  createPrivateFile(file);
  std::ofstream written(file, std::ios::trunc);
  written << key << '\n';
  // Fails here instead of returning a key that the next start could not read back.
  if (!written.flush()) throw std::runtime_error("cannot write " + file.string());
  return key;
}

}  // namespace sandbox
