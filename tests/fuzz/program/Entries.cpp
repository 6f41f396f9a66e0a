// What libFuzzer calls. It leaves options with two dashes alone, so "--target=NAME" is ours.
#include <cstdlib>
#include <iostream>
#include <span>

#include "fuzz/program/Mutator.h"
#include "fuzz/targets/FuzzTarget.h"

namespace {

/// libFuzzer ends the process by `exit`, and the game must have stopped before its singletons go, whenever they were
/// made. A thread's own objects end first.
thread_local std::unique_ptr<FuzzTarget> target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Or the engine would take Ctrl-C for the closing of its window, and the fuzzer would run on.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    constexpr std::string_view option = "--target=";
    for (const std::string_view argument : std::span{*argv, static_cast<std::size_t>(*argc)}) {
        if (argument.starts_with(option)) target = FuzzTarget::named(argument.substr(option.size()));
    }
    if (target) return 0;
    std::cerr << "Say --target=room, web, markup or files.\n";
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return Mutator{{data, size}, seed}.mutated().copy(data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* first, std::size_t firstSize, const char* second,
                                                 std::size_t secondSize, char* out, std::size_t maxSize,
                                                 unsigned seed) {
    return Mutator{{first, firstSize}, seed}.crossedWith({second, secondSize}).copy(out, maxSize);
}
