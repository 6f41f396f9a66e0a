// The application delegate: it launches the game, follows it to the background and back, and carries the timers that
// run whatever scene is showing. The program's `main` owns it.
#pragma once

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

inline constexpr const char* NF_ENTER_BACKGROUND = "NF_ENTER_BACKGROUND";
inline constexpr const char* NF_ENTER_FOREGROUND = "NF_ENTER_FOREGROUND";

class GameApplication : public engine::Application, public engine::Node {
public:
    static GameApplication* getInstance() { return &static_cast<GameApplication&>(get()); }

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// The keep-alive request, and with it the count of today's online time.
    void scheduleKeepAlive();
    void unscheduleKeepAlive();
    void keepAlive();

    /// Asks for the result of a payment now, and ten times more over five minutes.
    void setschedulePayResultRequest();
    void unschedulePayResultRequest();

    /// The watch for midnight, when the online rewards start again.
    void setscheduleSystime();
    void unscheduleSystime();

protected:
    virtual engine::Scene* createFirstScene();

private:
    void initPlatformConfig();
    void sync_time();
    void sync_PayResult();
    void sync_Systime();

    /// When the day began, on the device's clock in seconds, that the player's online progress belongs to.
    std::int64_t progressDayStart_ = 0;
};
