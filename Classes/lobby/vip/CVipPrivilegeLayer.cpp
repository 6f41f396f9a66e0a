/*
 * Builds the VIP window from the player's login data and the shared VIP table. The upper part
 * shows the level, the progress towards the next and a button to the shop; below it is a pager
 * with one page of privileges for each level above 0, opened at the player's own. Both helpers
 * look levels up by number, not by position in the table.
 */
#include "lobby/vip/CVipPrivilegeLayer.h"

#include <algorithm>

#include "Utils/Numbers.h"
#include "common/CommonGlobal.h"
#include "engine/scene/ClipBox.h"
#include "engine/widget/PageView.h"
#include "shop/mall/MallLayer.h"

namespace {

constexpr Colour gold{255, 207, 39};
constexpr Size pageSize{608, 300};
/// The yuan that are said to be missing when no payment leads to a next level.
constexpr int outOfReach = 10'000'000;

const LoginProt& player() {
    return CommonGlobal::getInstance()->getLoginProt();
}

const VipConfig& vipTable() {
    return *CommonGlobal::getInstance()->getVipConfig();
}

/// Needs a table that is not empty.
void addProgress(Node* panel, Vec2 centre) {
    const int level = player().vip_level;
    // Added in 64 bits and clamped, so that the highest int does not overflow.
    const int nextLevel = clampedToInt(std::int64_t{level} + 1);
    // The total is kept in hundredths of a yuan: 12345 becomes 123.
    const std::int64_t paid = player().total_charge_rmb / 100;
    const std::int64_t from = level > 0 ? vipTable().getVipDataByLevel(level)->total : 0;
    const std::int64_t to = vipTable().getVipDataByLevel(nextLevel)->total;
    // With levels at 100 and 500 and 200 paid, the share is 100 / 400 = 0.25. When the next level
    // asks for no more than this one, the bar is full.
    const float share = to > from ? static_cast<float>(paid - from) / static_cast<float>(to - from) : 1;

    auto* bar = panel->add(Sprite::create("jingdutiao_di.png"), {.at = centre + Vec2{0, 10}});
    // The full-size picture is clipped rather than scaled, so it is not squeezed. The clamp keeps
    // the width within the bar when the payments lie outside this level's range.
    auto* filled = bar->add(ClipBox::create({bar->width() * std::clamp(share, 0.F, 1.F), bar->height()}));
    filled->add(Sprite::create("jingdutiao_q.png"), {.at = bar->centre()});

    // In the same example 300 are missing. Having paid more than the next level asks counts as
    // having no next level to reach.
    const std::int64_t missing = to >= paid ? to - paid : outOfReach;
    panel->add(ui::label(text("vip_level_up", level, missing, nextLevel), 16, gold), {.at = centre - Vec2{0, 20}})
        ->shrinkToFit(bar->width());
}

void fillPage(Node* page, const VipData& level) {
    auto* heading = page->add(Sprite::create("tequan.png"), {.at = {page->width() / 2, page->height() - 35}});
    heading->add(ui::bitmapLabel("fonts/lab_ziti_gold.fnt", std::to_string(level.vipLevel)),
                 {.at = {50, 0}, .anchor = Anchor::bottomLeft});
    // Between the heading and the chest with its gold, which fill the lowest part of the picture behind the pages.
    constexpr float top = 240, bottom = 112;
    // The text gets the 128 between the two bounds and is centred on 176.
    page->add(ui::paragraph(level.vipDesc, {.size = 23, .width = 500, .colour = gold}, top - bottom),
              {.at = {page->width() / 2, (top + bottom) / 2}});
}

}  // namespace

bool CVipPrivilegeLayer::init() {
    add(ui::dimmer(222));
    auto* panel = add(ui::panel("bg_miaoshadikuang.png", {650, 520}), {.at = ui::windowCentre() - Vec2{0, 35}});
    ui::addBanner(panel, text("vip_privilege"), ui::BannerGlow::none);
    addStanding(panel);
    initPageView(panel);
    panel->add(ui::button("chushou.png", "queren.png", {this, &CVipPrivilegeLayer::close_CallBack}), {.at = {325, 48}});
    return true;
}

void CVipPrivilegeLayer::addStanding(Node* panel) {
    const float y = panel->height() - 85;
    auto* badge = panel->add(Sprite::create("tq_vip.png"), {.at = {20, y}, .anchor = Anchor::left});
    badge->add(ui::bitmapLabel("fonts/lab_vipshu.fnt", std::to_string(player().vip_level)),
               {.at = badge->centre() + Vec2{0, 5}});

    auto* recharge = ui::button("ylq.png", "shangdian_anniu.png", {this, &CVipPrivilegeLayer::mall_CallBack});
    panel->add(recharge, {.at = {panel->width() - 20, y}, .anchor = Anchor::right});

    // Centres the bar in the gap between badge and button, whose equal margins of 20 cancel out.
    // With a badge 100 wide and a button 160 wide, x is (650 + 100 - 160) / 2 = 295. An empty
    // table has no level to measure by, so the bar is left out.
    if (!vipTable().levels.empty()) addProgress(panel, {(panel->width() + badge->width() - recharge->width()) / 2, y});
}

void CVipPrivilegeLayer::initPageView(Node* panel) {
    const Vec2 middle = panel->centre() - Vec2{0, 25};
    panel->add(ui::panel("zanwudingdan_di.png", pageSize), {.at = middle});
    panel->add(Sprite::create("vip_hoard.png"), {.at = middle});
    // Added after the frame and the chest picture, so that the text lies over both.
    auto* pages = panel->add(PageView::create(pageSize), {.at = middle});
    // A table that also describes level 0 has no page for it.
    const auto& levels = vipTable().levels;
    const auto count = std::count_if(levels.begin(), levels.end(), [](const VipData& it) { return it.vipLevel > 0; });
    // Relies on the levels above 0 running from 1 without gaps, as their number is taken as the
    // highest level.
    for (int level = 1; level <= count; ++level) fillPage(pages->addPage(), *vipTable().getVipDataByLevel(level));

    const Vec2 toArrow{pageSize.width / 2 - 22, 0};
    auto* previous = panel->add(Sprite::create("ico_fanye.png"), {.at = middle - toArrow});
    auto* next = panel->add(Sprite::create("ico_fanye.png"), {.at = middle + toArrow, .rotation = 180});
    // Pages count from 0, so of five pages the first hides the left arrow and page 4 the right
    // one. The captures are copies because the handler outlives this method.
    pages->onPageTurned.connect([=](int page) {
        previous->setVisible(page > 0);
        next->setVisible(page + 1 < count);
        logLine("%ld", page + 1);
    });
    // Level 3 opens page 2. Level 0 has no page and opens the first.
    pages->scrollToPage(std::max(*player().vip_level, 1) - 1, 0);
}

void CVipPrivilegeLayer::mall_CallBack() {
    // RoomGate looks for an open shop by this same tag.
    MallLayer::open({.z = ui::z::page, .tag = lobby::shop.tag});
}
