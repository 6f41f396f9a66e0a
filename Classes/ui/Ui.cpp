/*
 * Builds the stock parts of screens and puts finished windows on a scene. The plain makers return
 * a node without a parent, while the `add...` functions attach their part at once and mostly place
 * it by the size of the node given, so a panel needs its final size beforehand. Text is limited
 * through `fitToFrame` for labels and `cutShort` for rich text. Windows opened with `openModal`
 * pass through `showOnStack`, which enters them on the scene's stack before adding them.
 */
#include "ui/Ui.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/dialogs/CommonDialog.h"

namespace ui {
namespace {

constexpr std::string_view closePicture = "guanbi_01.png";

}  // namespace

ColourLayer* dimmer(int alpha) {
    return ColourLayer::create(Colour::black.withAlpha(alpha));
}

Sprite* backdrop() {
    auto* sea = Sprite::create("di_00.jpg");
    sea->setPosition(windowCentre());
    return sea;
}

Sprite* bubblingBackdrop() {
    auto* sea = backdrop();
    for (const float across : {1 / 3.F, 2 / 3.F}) {
        sea->add(ParticleSystem::create("particles/bubble.plist"), {.at = sea->contentSize().at({across, 1 / 3.F})});
    }
    return sea;
}

NineSlice* dialogPanel(Size size, std::string_view picture) {
    auto* frame = panel(picture, size);
    frame->setPosition(windowCentre());
    return frame;
}

Sprite* addTitle(Node* panel, std::string_view picture, float inset) {
    return panel->add(Sprite::create(picture),
                      {.at = {panel->width() / 2, panel->height() - inset}, .anchor = Anchor::top, .z = z::content});
}

Rect messageRoom(const Node& panel, float buttonsTop) {
    // The title band of "bg_07.png", and the breathing space that keeps words off the band and the buttons.
    constexpr float titleBand = 62, clearance = 10;
    // Both edges are in the panel's own coordinates. For a panel 325 high with buttons ending at
    // 105, bottom is 115 and top 253, which leaves 138 for the message. The buttons must end more
    // than 82 below the panel's top, or no height is left.
    const float bottom = buttonsTop + clearance, top = panel.height() - titleBand - clearance;
    return {{0, bottom}, {panel.width(), top - bottom}};
}

Sprite* addBanner(Node* panel, std::string title, BannerGlow glow) {
    constexpr std::string_view rays = "bg_10_guang.png";
    auto* banner = panel->add(Sprite::create("biaoti_miaoshadikuang.png"),
                              {.at = {panel->width() / 2, panel->height() + 20}, .z = z::content});
    const Vec2 middle = banner->centre() - Vec2{0, 20};
    if (glow == BannerGlow::still) banner->add(Sprite::create(rays), {.at = middle});
    if (glow == BannerGlow::turning) banner->add(turningGlow(rays), {.at = middle});
    banner->add(bitmapLabel("fonts/ziti_miaoshawenzi.fnt", std::move(title)), {.at = middle})->shrinkToFit(240);
    return banner;
}

ZuGameButton* addCloseButton(Node* panel, ControlHandler onClick, float inset) {
    return panel->add(button(closePicture, std::move(onClick)),
                      {.at = {panel->width() - inset, panel->height() - inset}, .z = z::content});
}

NineSlice* addTitleBar(Node* page, std::string_view titlePicture, ControlHandler onClose) {
    constexpr std::string_view barPicture = "bg_11.png";
    // The width is the window's and the height the picture's own, so the bar stretches sideways
    // only. Its place is also taken from the window, so the page must have its origin in the
    // window's lower left corner.
    auto* bar = page->add(panel(barPicture, {windowSize().width, pictureSize(barPicture).height}),
                          {.at = windowSize().at(Anchor::top), .anchor = Anchor::top});
    bar->add(Sprite::create(titlePicture), {.at = bar->centre(), .z = z::content});
    bar->add(button(closePicture, std::move(onClose)),
             {.at = bar->contentSize().at(Anchor::topRight), .anchor = Anchor::topRight, .z = z::content});
    return bar;
}

void addPageMarks(Node* page) {
    const auto [width, height] = windowSize();
    // Fades down to 120 rather than 0, so the arrows dim but stay visible.
    const Action blink = act::forever(act::sequence(act::fadeTo(1, 120), act::fadeTo(1, 255)));
    for (const Placement& place :
         {Placement{.at = {13, height / 2}, .anchor = Anchor::left},
          Placement{.at = {width - 43, height / 2}, .anchor = Anchor::right, .rotation = 180}}) {
        page->add(Sprite::create("ico_fanye.png"), place)->run(blink);
    }
}

Sprite* turningGlow(std::string_view picture, float secondsPerTurn) {
    auto* glow = Sprite::create(picture);
    // Each run is one whole turn, so the repeat joins without a jump. The minus sign turns the
    // rays against the direction of the wait spinner.
    glow->run(act::forever(act::rotateBy(secondsPerTurn, -360)));
    return glow;
}

std::string avatarPicture(std::int64_t picId) {
    constexpr int avatars = 9;
    // A C++ remainder takes the sign of the number divided, so a negative id needs the second step
    // to land in 0 to 8. For -1 the remainder is -1, then 8, which gives picture 09; ids 0 and 9
    // both give 01.
    return formatted("touxiang_%02lld.png", (picId % avatars + avatars) % avatars + 1);
}

ZuGameButton* button(std::string_view picture, ControlHandler onClick) {
    auto* made = ZuGameButton::create(picture);
    made->onClick(std::move(onClick));
    return made;
}

ZuGameButton* button(std::string_view picture, std::string_view captionPicture, ControlHandler onClick) {
    return button(picture, Sprite::create(captionPicture), std::move(onClick));
}

ZuGameButton* button(std::string_view picture, Node* caption, ControlHandler onClick) {
    auto* made = button(picture, std::move(onClick));
    made->setTitle(caption);
    return made;
}

ZuGameButton* wideConfirmButton(ControlHandler onClick) {
    auto* made = button("ylq.png", "btn_queding.png", std::move(onClick));
    made->setContentSize({made->width() + 50, made->height() + 10});
    return made;
}

Label* label(std::string text, float size, Colour colour) {
    return Label::create(std::move(text), {.size = size, .colour = colour});
}

Label* bitmapLabel(std::string font, std::string text, Colour colour) {
    return Label::create(std::move(text), {.font = std::move(font), .colour = colour});
}

Label* fitToFrame(Label* label, Size frame) {
    label->fitInto(frame, smallestReadable);
    return label;
}

Label* paragraph(std::string text, TextStyle style, std::optional<float> maxHeight) {
    style.align = Align::centre;
    auto* made = Label::create(std::move(text), style);
    // The frame takes its width from the style, so a `maxHeight` needs a style with a width.
    // Without a `maxHeight` the text is neither shrunk nor shortened here.
    return maxHeight ? fitToFrame(made, {style.width, *maxHeight}) : made;
}

std::string controlsAsSpaces(std::string text, Breaks breaks) {
    std::ranges::replace_if(
        text,
        [breaks](char letter) {
            // Where `char` is signed, the bytes of a multi-byte UTF-8 character are negative;
            // without the test for zero they would count as control characters and Chinese text
            // would turn into spaces. Each replacement is one byte for one, so the length stays:
            // "a\tb\n" becomes "a b\n" with `keep` and "a b " with `fold`.
            return (letter >= 0 && letter < ' ' && (letter != '\n' || breaks == Breaks::fold)) || letter == '\x7F';
        },
        ' ');
    return text;
}

std::string cutShort(std::string_view text, const std::function<bool(const std::string&)>& fits) {
    if (fits(std::string{text})) return std::string{text};
    const std::u32string points = utf8::decode(text);
    // Lengths count code points, not bytes, so a cut cannot split the encoding of a character.
    const auto shortened = [&](std::size_t length) { return utf8::encode(points.substr(0, length)) + "\u2026"; };
    // A binary search between a length known to fit and one taken as too long. It relies on `fits`
    // holding for every start shorter than one that fits. With 10 points of which 6 fit, it tries
    // 5 (fits), 7 (too long) and 6 (fits), then stops at 6. Length 0 is never tried, so the result
    // is a lone ellipsis even where `fits` rejects that too.
    std::size_t fitting = 0, tooLong = points.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fits(shortened(middle)) ? fitting : tooLong) = middle;
    }
    // The length found may fall inside an emoji made of several code points. Going back to the
    // start of its cluster only shortens the text.
    return shortened(utf8::clusterStart(points, fitting));
}

void showOnStack(CommonLayer* window, const Modal& how) {
    Scene* scene = how.scene ? how.scene : Stage::get().runningScene();
    // With no scene to show it on, the window is left without a parent and the caller is not told.
    if (!window || !scene) return;
    // A scene that is not a `CommonScene` has no stack: the window is still shown there, but gets
    // no delegate and `backKey` has no effect.
    if (auto* withStack = dynamic_cast<CommonScene*>(scene)) {
        window->layerDelegate = withStack;
        withStack->pushLayerToStack(how.backKey, window);
    }
    scene->add(window, {.z = how.z, .tag = how.tag == Node::noTag ? window->tag() : how.tag});
}

CommonDialog* showMessage(std::string message, const Modal& how) {
    return openModal(CommonDialog::create(std::move(message)), how);
}

CommonDialog* showAlert(std::string message, CommonDialogDelegate* delegate, Modal how) {
    auto* dialog = CommonDialog::create("", std::move(message), delegate);
    // Needs the close button that `CommonDialog::init` builds, so it must come after `create`.
    dialog->setCloseBtnVisible(false);
    // Overrides whatever the caller chose; `how` is a copy, so the caller's own `Modal` is
    // unchanged.
    how.backKey = BackKey::isIgnored;
    return openModal(dialog, how);
}

}  // namespace ui
