/*
 * Stacks two buttons at the left edge, each of which puts up a wait for one kind of answer and
 * then sends the matching question. Both handlers are static and use no layer, so the rank window
 * can call showRank() as well.
 */
#include "room/match/MatchToolsLayer.h"

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "ui/Ui.h"
#include "ui/waiting/LoadingLayer.h"

namespace {

/// High enough to cover the rank window, whose refresh button asks too.
void waitFor(SOCKET_CMD_TYPE answer) {
    Stage::get().runningScene()->add(LoadingLayer::create(answer), {.z = ui::z::alert});
}

}  // namespace

bool MatchToolsLayer::init() {
    const Node* rank = addTool("bisaipaihang.png", text("match_rank"), height() * 0.67F + 27, showRank);
    // Both buttons share one background, so a height of 80 puts this one 95 lower and leaves a gap
    // of 15.
    addTool("bisaishuoming.png", text("match_desc"), rank->y() - rank->height() - 15, showDesc);
    return true;
}

Node* MatchToolsLayer::addTool(std::string_view icon, std::string caption, float y, ControlHandler onClick) {
    auto* button = add(ui::button("bisai_di.png", std::move(onClick)), {.at = {13, y}, .anchor = Anchor::left});
    button->add(Sprite::create(icon), {.at = button->centre() + Vec2{0, 10}});
    button->add(ui::label(std::move(caption), 14), {.at = {button->width() / 2, 20}});
    return button;
}

void MatchToolsLayer::showRank() {
    waitFor(CMD_ROOM_MATCH_RANK);
    FishSocketUtil::getInstance()->queryMatchRank();
}

void MatchToolsLayer::showDesc() {
    waitFor(CMD_ROOM_DESC);
    FishSocketUtil::getInstance()->queryMatchDesc();
}
