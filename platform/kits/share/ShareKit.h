// The local stand-in for the kit that posts to social networks. It shows what would be posted and lets the player
// confirm or cancel; nothing leaves the machine. One for the process; main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace kits {

enum class SharePlatform { sinaWeibo = 1, qZone = 6, weChatFriends = 22, weChatMoments = 23, weChatFavourites = 37 };
enum class ShareState { success = 1, failure = 2, cancelled = 3 };

using ShareValues = std::map<std::string, std::string>;
using ShareHandler = std::function<void(ShareState, SharePlatform)>;

class ShareKit {
public:
    static ShareKit& get();

    void open(std::string appKey, bool configuredByServer);
    void setPlatformConfig(SharePlatform platform, ShareValues config) { configs_[platform] = std::move(config); }

    /// Opens in the next frame, so it may be called while one is being drawn. The view shows the "title", the
    /// "content" and the "image", which is a full path or a device's path such as "/sdcard/DCIM/Camera/a.png".
    void showShareView(SharePlatform platform, ShareValues content, ShareHandler onResult);
    void toast(const std::string& text);

    const std::string& appKey() const { return appKey_; }
    bool isConfiguredByServer() const { return configuredByServer_; }
    const std::map<SharePlatform, ShareValues>& platformConfigs() const { return configs_; }
    const ShareValues& lastContent() const { return lastContent_; }

private:
    std::string appKey_;
    bool configuredByServer_ = false;
    std::map<SharePlatform, ShareValues> configs_;
    ShareValues lastContent_;
};

}  // namespace kits
