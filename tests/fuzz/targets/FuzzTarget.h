// A part of the game that takes any bytes, and must survive them. The fuzzer or a replaying test owns one; since most
// of them launch the game, a process can have only one.
#pragma once

#include <memory>
#include <string_view>

class FuzzTarget {
public:
    /// Null for an unknown name.
    static std::unique_ptr<FuzzTarget> named(std::string_view name);

    virtual ~FuzzTarget() = default;
    /// Afterwards the target is ready for the next input.
    virtual void run(std::string_view input) = 0;

private:
    static std::unique_ptr<FuzzTarget> room();
    static std::unique_ptr<FuzzTarget> web();
    static std::unique_ptr<FuzzTarget> markup();
    static std::unique_ptr<FuzzTarget> files();
};

/// Takes what stands before the separator, and the separator, off the front of the text.
std::string_view takeUntil(std::string_view& text, char separator);
/// Takes a word off the front of the text, and gives the number in that range that is nearest to it.
float takeNumber(std::string_view& text, float least, float most);
