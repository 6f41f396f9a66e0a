// Tokens and passwords, and the forms in which the Store may keep them.
#pragma once

#include <string>

namespace server {

// 128 random bits as hexadecimal digits.
std::string newToken();

// Enough for a token, which cannot be guessed; a password needs hashPassword.
std::string digestOf(const std::string& token);

// Salted PBKDF2. The result carries its rounds and salt, so old hashes stay valid when the rounds are raised.
std::string hashPassword(const std::string& password, int rounds);
bool passwordMatches(const std::string& password, const std::string& hash);

}  // namespace server
