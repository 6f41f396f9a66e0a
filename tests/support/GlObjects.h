// Counts the textures, framebuffers and renderbuffers that GL is asked to make while it lives. It stands in front of
// the driver's own functions for the whole test program, which then reach the driver through it. A test owns one for
// as long as it counts.
#pragma once

class GlObjects {
public:
    GlObjects();

    long made() const;

private:
    long before_;
};
