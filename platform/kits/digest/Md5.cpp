/*
 * Hashes in one OpenSSL call and writes each byte as two digits, zero-padded, so 10 becomes 0a.
 */
#include "kits/digest/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <array>

namespace kits {

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace kits
