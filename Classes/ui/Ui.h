// The vocabulary in which the screens are written: backdrops, panels, buttons, labels, and opening a window.
// What is made here is handed to `Node::add`; the `add...` functions place their part themselves.
#pragma once

#include "common/Texts.h"
#include "ui/CommonScene.h"
#include "ui/widgets/ZuGameButton.h"

class CommonDialog;
class CommonDialogDelegate;

namespace ui {

inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour orange{251, 148, 30};

/// The z-orders that screens share.
namespace z {
/// On a panel: its title, texts and buttons.
inline constexpr int content = 10;
// On a scene, from the lowest up.
inline constexpr int menu = 1;
inline constexpr int page = 10;
inline constexpr int window = 100;
inline constexpr int dialog = 1000;
inline constexpr int alert = 1001;
}  // namespace z

inline Vec2 windowCentre() {
    return windowSize().centre();
}

// Behind a window.

ColourLayer* dimmer(int alpha);
/// The sea floor of the lobby and its windows, centred on the window.
Sprite* backdrop();
Sprite* bubblingBackdrop();

// A window's frame.

/// A size of zero is the picture's own.
inline NineSlice* panel(std::string_view picture, Size size = {}) {
    return NineSlice::create(picture, size);
}
/// The usual frame, centred on the window.
NineSlice* dialogPanel(Size size, std::string_view picture = "bg_07.png");
/// Hangs the title picture `inset` below the panel's top edge.
Sprite* addTitle(Node* panel, std::string_view picture, float inset = 12);
/// Where a message goes on the usual frame: between the band of its title and the tops of its buttons, clear of both.
Rect messageRoom(const Node& panel, float buttonsTop);
/// The ribbon with a title that sits on the top edge of a festive panel ("bg_miaoshadikuang.png").
enum class BannerGlow { none, still, turning };
Sprite* addBanner(Node* panel, std::string title, BannerGlow glow = BannerGlow::turning);
/// Centred `inset` inside the panel's top right corner.
ZuGameButton* addCloseButton(Node* panel, ControlHandler onClick, float inset = 15);
/// The bar across the top of a full-screen page, with its title and its close button.
NineSlice* addTitleBar(Node* page, std::string_view titlePicture, ControlHandler onClose);
/// The two blinking arrows beside a row of cards that scrolls sideways.
void addPageMarks(Node* page);
/// The rays that turn behind a prize.
Sprite* turningGlow(std::string_view picture = "bg_12_guang.png", float secondsPerTurn = 7);
/// One of the nine avatars, for any number.
std::string avatarPicture(std::int64_t picId);

// Buttons, at the size of their picture. A handler is a lambda or `{this, &Screen::method}`.

ZuGameButton* button(std::string_view picture, ControlHandler onClick);
ZuGameButton* button(std::string_view picture, std::string_view captionPicture, ControlHandler onClick);
ZuGameButton* button(std::string_view picture, Node* caption, ControlHandler onClick);
/// The wide OK button of notices and offers.
ZuGameButton* wideConfirmButton(ControlHandler onClick);

// Labels. Texts come from `text("key", arguments...)`.
//
// A text from outside (a server's message, a nickname, a mail, a task, the name or description of an item, goods, a
// prize or a room) keeps to its frame by one rule, `fitToFrame`: it is never set below `smallestReadable`, and what
// does not fit is cut short with an ellipsis. In a frame of one line it keeps its size, and line breaks and tabs show
// as spaces; a frame of several lines wraps at its width, keeps the line breaks, and may first set the text smaller,
// down to `smallestReadable`.

/// Most of the game's small print, such as the dates of mails and the line under the VIP progress bar, is set at this
/// size. Below it the strokes of a Chinese character in the system font run together at the window sizes the game is
/// played in.
inline constexpr float smallestReadable = 16;

Label* label(std::string text, float size, Colour colour = Colour::white);
/// `font` is a ".fnt" file.
Label* bitmapLabel(std::string font, std::string text, Colour colour = Colour::white);
/// A frame of no height holds one line. Later texts of the label keep to the same frame.
Label* fitToFrame(Label* label, Size frame);
/// Centred lines that wrap at the style's width. With a `maxHeight`, they keep to that frame by `fitToFrame`.
Label* paragraph(std::string text, TextStyle style, std::optional<float> maxHeight = {});

// The same rule for a text from outside that flows on among others in a rich text, and so has no label of its own.

/// Control characters as spaces; line breaks stay where `breaks` keeps them.
enum class Breaks { fold, keep };
std::string controlsAsSpaces(std::string text, Breaks breaks);
/// The text where `fits` holds for it, else its longest start that, ended with an ellipsis, still lets `fits` hold. An
/// emoji goes whole or not at all.
std::string cutShort(std::string_view text, const std::function<bool(const std::string&)>& fits);

// Opening windows.

struct Modal {
    int z = z::dialog;
    int tag = Node::noTag;
    BackKey backKey = BackKey::closes;
    /// The running scene, unless another is named. A scene that is still being built names itself.
    CommonScene* scene = nullptr;
};

void showOnStack(CommonLayer* window, const Modal& how);

/// Shows a window on a scene and puts it on that scene's stack. Returns the window; null is ignored.
template <std::derived_from<CommonLayer> Window>
Window* openModal(Window* window, const Modal& how = {}) {
    showOnStack(window, how);
    return window;
}

/// A message with one button, which only closes it.
CommonDialog* showMessage(std::string message, const Modal& how = {});
/// A message that must be answered with its button: it has no close button and ignores the Back key.
CommonDialog* showAlert(std::string message, CommonDialogDelegate* delegate, Modal how = {});

}  // namespace ui
