// What every screen that shares has in common: the buttons, the words that go with the picture, and the toast that
// tells how it went.
#pragma once

#include <functional>
#include <string>

#include "kits/share/ShareKit.h"

class ZuGameButton;

namespace sharing {

using Platform = kits::SharePlatform;
using State = kits::ShareState;
/// Runs after the toast. The screen that shared may be gone by then, so it holds that screen in a `Weak`.
using Afterwards = std::function<void(State)>;

/// The button of Weibo or of WeChat moments.
ZuGameButton* button(Platform platform, std::function<void(Platform)> onClick);

/// Offers a picture that is already in the camera folder.
void sharePicture(Platform platform, const std::string& fileName, Afterwards afterwards = {});
/// Takes a picture of the running scene first.
void shareScreen(Platform platform, const std::string& fileName, Afterwards afterwards = {});

}  // namespace sharing
