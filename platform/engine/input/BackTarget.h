// What a node on the stage's overlay implements to take the Back key away from the scene under it.
#pragma once

namespace engine {

class BackTarget {
public:
    virtual void onBack() = 0;

protected:
    ~BackTarget() = default;
};

}  // namespace engine
