/*
 * Keeps what the game told the kit and brings up the share view and the toast. The content of a
 * share is recorded at once, but its view is built only when the main thread runs the posted task.
 */
#include "kits/share/ShareKit.h"

#include "engine/core/MainThread.h"
#include "engine/scene/Stage.h"
#include "kits/share/ShareView.h"
#include "kits/share/Toast.h"

namespace kits {

ShareKit& ShareKit::get() {
    static ShareKit kit;
    return kit;
}

void ShareKit::open(std::string appKey, bool configuredByServer) {
    appKey_ = std::move(appKey);
    configuredByServer_ = configuredByServer;
}

void ShareKit::showShareView(SharePlatform platform, ShareValues content, ShareHandler onResult) {
    // This has to be a copy, and come first, because the content is moved into the task below.
    lastContent_ = content;
    engine::MainThread::get().post([platform, content = std::move(content), onResult = std::move(onResult)] {
        engine::Stage::get().overlay()->add(engine::make<ShareView>(platform, content, onResult));
    });
}

void ShareKit::toast(const std::string& text) {
    Toast::show(text);
}

}  // namespace kits
