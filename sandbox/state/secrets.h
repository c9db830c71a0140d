#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// Digests, password hashes and unguessable values, all from libraries.
namespace sandbox {

/// What the database keeps in place of a token or an outside identity.
std::string fingerprint(const std::string& secret);

/// A salted hash of the MD5 digest that logins carry.
std::string hashPassword(const std::string& digest);
bool passwordMatches(const std::string& hash, const std::string& digest);

/// Compares in constant time.
bool sameSecret(const std::string& one, const std::string& other);

/// Random lower-case letters and digits that are easy to type.
std::string randomText(std::size_t length);

/// A random 32-bit number other than 0, which the protocol carries as a signed integer.
int randomSession();

/// The key that signs every request to this world: read from `file`, or made at random and kept there, readable by
/// its owner only. Long enough that no captured request gives it away.
std::string worldSigningKey(const std::filesystem::path& file);

}  // namespace sandbox
