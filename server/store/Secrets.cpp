#include "store/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "base/Text.h"

namespace server {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string saltedHash(const std::string& password, int rounds, const std::string& salt) {
    Digest key{};
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                           static_cast<int>(salt.size()), rounds, EVP_sha256(), key.size(), key.data())) {
        throw std::runtime_error{"cannot hash a password"};
    }
    return fmt::format("{}${}${}", rounds, salt, hex(key));
}

}  // namespace

std::string newToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error{"no random bytes for a token"};
    return hex(bytes);
}

std::string digestOf(const std::string& token) {
    Digest digest{};
    SHA256(bytesOf(token), token.size(), digest.data());
    return hex(digest);
}

std::string hashPassword(const std::string& password, int rounds) {
    return saltedHash(password, rounds, newToken());
}

bool passwordMatches(const std::string& password, const std::string& hash) {
    const auto pieces = split(hash, '$');
    const auto rounds = parseNumber<int>(pieces[0]);
    if (pieces.size() != 3 || !rounds) return false;
    const std::string tried = saltedHash(password, *rounds, pieces[1]);
    return tried.size() == hash.size() && CRYPTO_memcmp(tried.data(), hash.data(), hash.size()) == 0;
}

}  // namespace server
