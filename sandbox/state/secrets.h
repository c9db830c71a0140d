#pragma once

#include <cstddef>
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

/// A random number above 0 that fits a signed 32-bit integer.
int randomSession();

}  // namespace sandbox
