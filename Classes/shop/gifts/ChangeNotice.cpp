/*
 * Shows a fixed text in a frame over a dimmed backdrop, under a title bar that closes the window.
 */
#include "shop/gifts/ChangeNotice.h"

#include "ui/Ui.h"

namespace {

// The same three points in both languages; a change to one belongs in the other too.
constexpr auto disclaimer =
    "1.本游戏中，运营商对游戏用户的奖励行为，与苹果股份有限公司无任何责任关联。\n"
    "2.奖励行为中使用的实物或虚拟奖品，运营商不对其售后问题负责。\n"
    "3.如出现奖品质量问题纠纷，运营商会积极配合用户联系责任方解决。\n"
    "\n"
    "1.In this game,operator has no liability with the Apple Inc. about the reward behavior of the users.\n"
    "2.The operator will not take responsible for the after-sale problems of material or virtual prizes used in the "
    "action of reward.\n"
    "3.The operator will cooperate the users to contact the responsible party if there is any problems about the "
    "prizes quality";

}  // namespace

bool ChangeNotice::init() {
    add(ui::bubblingBackdrop());
    add(ui::dimmer(120));
    ui::addTitleBar(this, "mianzeshengming.png", {this, &ChangeNotice::close});
    auto* text = Label::create(disclaimer, {.size = 24, .width = 640});
    // Measured from the finished text, with 35 to spare at the left and right and 25 above and
    // below, so a longer text enlarges the frame by itself.
    auto* frame =
        add(ui::panel("fenxiang_di.png", {text->width() + 70, text->height() + 50}), {.at = centre() - Vec2{0, 30}});
    frame->add(text, {.at = frame->contentSize().centre(), .z = ui::z::content});
    return true;
}
