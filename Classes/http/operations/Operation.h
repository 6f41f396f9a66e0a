// What every file of web operations works with.
#pragma once

#include "common/CommonGlobal.h"
#include "engine/core/Log.h"
#include "http/HttpUtils.h"
#include "http/Reply.h"
#include "http/WebRequest.h"

using engine::logLine;

/// The name under which the QiHu and PaoJiao stores know the game, whatever the device says.
inline constexpr std::string_view storePackageName = "com.zu.game.reefrun";

inline CommonGlobal& global() {
    return *CommonGlobal::getInstance();
}
