// What the kernel says of this process's memory.
#pragma once

#include <fstream>
#include <string>

namespace bench {

/// "VmRSS:" is what is resident now, and "VmHWM:" the most that ever was.
inline double megabytesOf(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace bench
