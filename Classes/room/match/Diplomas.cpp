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

constexpr float sentenceWidth = panelWidth - 120;

Run stressed(std::string words) {
    return {std::move(words), {.size = 26, .colour = coral}};
}

/// A name from the server, such as that of the match or its prize, takes one line of the sentence at the most.
Run named(const std::string& name) {
    Run run = stressed(ui::controlsAsSpaces(name, ui::Breaks::fold));
    run.text = ui::cutShort(
        run.text, [&](const std::string& shown) { return Label::create(shown, run.style)->width() <= sentenceWidth; });
    return run;
}

/// Both sentences open with the match and the place, between fragments whose keys start with `keys`.
std::vector<Run> sentence(const std::string& keys, const std::string& match, const std::string& place,
                          std::initializer_list<Run> ending) {
    const bool placed = leadingInt(place) >= 0;
    std::vector<Run> runs{plain(keys + "1"), named(match), plain(keys + (placed ? "2" : "2_1")),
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
              sentence("match_diploma_desc_", match, place, {named(prize), plain("match_diploma_desc_4")})) {}

bool Diploma::init() {
    auto* panel =
        addFestivePanel(this, {panelWidth, panelHeight_}, text("diploma"), {this, &Diploma::closeButtonClick});
    panel->add(Sprite::create("diploma_cup.png"), {.at = {62, 72}, .scale = 0.85F});
    constexpr float dateY = 138;
    panel->add(ui::label(StringUtil::FormatTime("%Y_%m_%d %H:%M:%S"), 20, ice),
               {.at = {panelWidth - 60, dateY}, .anchor = Anchor::right});
    addSentence(panel, {{60, dateY + 14}, {sentenceWidth, panelHeight_ - 45 - (dateY + 14)}});
    addShareButtons(panel);
    return true;
}

/// Between the ribbon and the date, set smaller where the names make it long.
void Diploma::addSentence(Node* panel, Rect room) const {
    Sentence sentence = sentence_;
    RichText* made = nullptr;
    for (float size = sentence.front().style.size;; size = std::max(ui::smallestReadable, size - 2)) {
        for (Run& run : sentence) run.style.size = size;
        made = RichText::create(sentence, room.size.width);
        if (made->height() <= room.size.height || size <= ui::smallestReadable) break;
    }
    panel->add(made, {.at = room.centre(), .anchor = Anchor::centre});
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
