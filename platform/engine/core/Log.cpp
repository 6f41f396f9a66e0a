/*
 * Stamps each line with the local time and passes it to the listener, the terminal and the file.
 * One process-wide sink holds all the state, and its mutex is held for every use. While no file is
 * open, lines still reach the listener.
 */
#include "engine/core/Log.h"

#include <array>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct Sink {
    std::mutex mutex;
    std::filesystem::path path;
    std::ofstream file;
    std::size_t fileBytes = 0;
    bool toTerminal = false;
    std::function<void(std::string_view)> listener;

    // Call it with the mutex held. The current file replaces any older ".1", and opening the path
    // again starts an empty file.
    void startNewFile() {
        file.close();
        // A failed rename is ignored: on a first run there is nothing to move.
        std::error_code noOlderFile;
        std::filesystem::rename(path, path.string() + ".1", noOlderFile);
        file.open(path);
        fileBytes = 0;
    }
};

Sink& sink() {
    // Never destroyed: other threads may log while the process ends.
    static auto* instance = new Sink;
    return *instance;
}

std::string stamped(std::string_view line) {
    // Longer lines are cut, which also keeps any single line far below the size limit of the file.
    constexpr std::size_t longestLine = 16 * 1024;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // "HH:MM:SS " and its terminator take 10 of these characters.
    std::array<char, 16> time{};
    std::strftime(time.data(), time.size(), "%H:%M:%S ", &local);
    return std::string{time.data()}.append(line.substr(0, longestLine)).append("\n");
}

}  // namespace

void Log::open(const std::filesystem::path& file, bool alsoToTerminal) {
    const std::scoped_lock lock{sink().mutex};
    sink().path = file;
    sink().toTerminal = alsoToTerminal;
    sink().startNewFile();
}

void Log::close() {
    const std::scoped_lock lock{sink().mutex};
    sink().file.close();
}

void Log::write(std::string_view line) {
    // Stamped before locking, so that other threads wait only for the output.
    const std::string text = stamped(line);
    Sink& out = sink();
    const std::scoped_lock lock{out.mutex};
    // Called with the mutex held, and the mutex is not recursive: that is why a listener must not
    // log.
    if (out.listener) out.listener(line);
    if (out.toTerminal) std::cerr << text;
    if (!out.file.is_open()) return;
    // Checked before writing, so the file never grows past the limit.
    if (out.fileBytes + text.size() > maxFileBytes) out.startNewFile();
    out.file << text << std::flush;
    out.fileBytes += text.size();
}

void Log::setListener(std::function<void(std::string_view)> listener) {
    const std::scoped_lock lock{sink().mutex};
    sink().listener = std::move(listener);
}

}  // namespace engine
