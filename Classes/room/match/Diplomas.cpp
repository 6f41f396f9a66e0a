#include "room/match/Diplomas.h"

#include "Utils/Numbers.h"
#include "Utils/StringUtil.h"
#include "room/match/FestivePanel.h"
#include "room/scene/FishGameScene.h"

namespace {

using Run = RichText::Run;

constexpr float panelWidth = 550;
/// Pure red is hard to read on the navy panel.
constexpr Colour coral{255, 120, 104};
/// The date is quiet, like a stamp; the call to share is in the gold of the panel's rim.
constexpr Colour ice{168, 214, 240};
constexpr Colour sand{255, 222, 140};

Run plain(std::string_view key) {
    return {text(key), {.size = 26}};
}

Run stressed(std::string words) {
    return {std::move(words), {.size = 26, .colour = coral}};
}

/// Both sentences open with the match and the place, between fragments whose keys start with `keys`.
std::vector<Run> sentence(const std::string& keys, const std::string& match, const std::string& place,
                          std::initializer_list<Run> ending) {
    const bool placed = leadingInt(place) >= 0;
    std::vector<Run> runs{plain(keys + "1"), stressed(match), plain(keys + (placed ? "2" : "2_1")),
                          stressed(placed ? place : text("thousand_miles_away")), plain(keys + (placed ? "3" : "3_1"))};
    runs.insert(runs.end(), ending);
    return runs;
}

}  // namespace

ScoreResultTipLayer::ScoreResultTipLayer(const std::string& match, const std::string& place)
    : Diploma(350, "vipmatch_result_share.png",
              sentence("vipmatch_diploma_desc_", match, place,
                       {plain("vipmatch_diploma_desc_4"), stressed(text("get_rewards")),
                        plain("vipmatch_diploma_desc_5")})) {}

MatchScoreResultTipLayer::MatchScoreResultTipLayer(const std::string& match, const std::string& place,
                                                   const std::string& prize)
    : Diploma(330, "match_result_share.png",
              sentence("match_diploma_desc_", match, place, {stressed(prize), plain("match_diploma_desc_4")})) {}

bool Diploma::init() {
    auto* panel =
        addFestivePanel(this, {panelWidth, panelHeight_}, text("diploma"), {this, &Diploma::closeButtonClick});
    panel->add(Sprite::create("diploma_cup.png"), {.at = {62, 72}, .scale = 0.85F});
    panel->add(RichText::create(sentence_, panelWidth - 120),
               {.at = {panelWidth / 2, panelHeight_ / 2 + 50}, .anchor = Anchor::centre});
    panel->add(ui::label(StringUtil::FormatTime("%Y_%m_%d %H:%M:%S"), 20, ice),
               {.at = {panelWidth - 60, 138}, .anchor = Anchor::right});
    addShareButtons(panel);
    return true;
}

void Diploma::addShareButtons(Node* panel) {
    constexpr float y = 75;
    const auto share = [this](sharing::Platform platform) { ShareClick(platform); };
    panel->add(ui::label(text("share_award"), 20, sand), {.at = {280, y}, .anchor = Anchor::right});
    panel->add(sharing::button(sharing::Platform::sinaWeibo, share), {.at = {341, y}});
    panel->add(sharing::button(sharing::Platform::weChatMoments, share), {.at = {443, y}});
}

void Diploma::ShareClick(sharing::Platform platform) {
    sharing::shareScreen(platform, shareImage_, [diploma = Weak<Diploma>{this}](sharing::State state) {
        if (diploma && state == sharing::State::cancelled) diploma->closeButtonClick();
    });
}

void Diploma::closeButtonClick() {
    if (auto* room = ancestor<FishGameScene>()) room->returnToLobby();
    close();
}
