// The MD5 digest, which the web API asks for in its paths and signatures.
#pragma once

#include <string>
#include <string_view>

namespace kits {

/// As 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

}  // namespace kits
