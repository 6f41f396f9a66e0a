// The tags by which the lobby's windows find each other on the scene, and where each of those windows opens:
//     ui::openModal(MallLayer::create(), lobby::shop);
//     scene->childByTag<MallLayer>(lobby::shop.tag);
// A window that nobody looks for needs only one of the heights of `ui::z`: `menu` for settings and help, `page` for
// what covers the lobby, `window` for what opens over such a page.
#pragma once

#include "ui/Ui.h"

namespace lobby {

inline constexpr int bottomBarTag = 1001;

inline constexpr ui::Modal shop{.z = ui::z::dialog, .tag = 1002};
inline constexpr ui::Modal activityCentre{.z = ui::z::page, .tag = 1004};
inline constexpr ui::Modal redeemCode{.z = ui::z::dialog, .tag = 1005};
inline constexpr ui::Modal giftExchange{.z = ui::z::page, .tag = 1006};
inline constexpr ui::Modal bag{.z = ui::z::page, .tag = 1007};
inline constexpr ui::Modal dailyTasks{.z = ui::z::dialog, .tag = 1008};
inline constexpr ui::Modal onlineRewardClaim{.z = ui::z::page, .tag = 1900};
inline constexpr ui::Modal lottery{.z = ui::z::window, .tag = 9527};
inline constexpr ui::Modal mailbox{.z = ui::z::window, .tag = 520520};

// The congratulation popups. Their tags tell the lobby which window to close after them.
inline constexpr ui::Modal loginRewardPopup{.z = ui::z::alert, .tag = 1125};
inline constexpr ui::Modal redeemCodePopup{.z = ui::z::alert, .tag = 1126};
inline constexpr ui::Modal giftPopup{.z = ui::z::alert, .tag = 1127};
inline constexpr ui::Modal onlineRewardPopup{.z = ui::z::alert};

}  // namespace lobby
