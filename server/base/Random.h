// A seeded source of chance for play. Not for secrets, and not for two threads at once.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace server {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_{seed} {}

    // Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution{low, high}(engine_); }
    float within(float low, float high) { return std::uniform_real_distribution{low, high}(engine_); }
    bool chance(double probability) { return std::uniform_real_distribution{}(engine_) < probability; }

    // The choices must not be empty.
    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[between(0, static_cast<int>(choices.size()) - 1)];
    }

    // At least one choice must weigh something.
    template <class T, class Weigh>
    const T& pick(const std::vector<T>& choices, Weigh weigh) {
        std::vector<double> weights;
        weights.reserve(choices.size());
        for (const T& choice : choices) weights.push_back(std::invoke(weigh, choice));
        return choices[std::discrete_distribution<std::size_t>{weights.begin(), weights.end()}(engine_)];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace server
