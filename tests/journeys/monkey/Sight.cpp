/*
 * Walks the scene and then the overlay from back to front, gathering texts, layer classes and
 * touchable areas. A window that takes touches discards the targets found so far, so those left
 * are the window itself and what comes after it.
 */
#include "journeys/monkey/Sight.h"

#include <cxxabi.h>

#include "engine/widget/InputBar.h"
#include "engine/widget/ScrollView.h"
#include "kits/share/ShareView.h"
#include "ui/CommonLayer.h"
#include "ui/waiting/WaitSpinner.h"

namespace {

std::string classOf(const Node* node) {
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free};
    return name.get();
}

template <class... Classes>
bool isA(const Node* node) {
    return (dynamic_cast<const Classes*>(node) || ...);
}

}  // namespace

Sight::Sight() {
    look(Stage::get().runningScene(), {{}, windowSize()}, "");
    look(Stage::get().overlay(), {{}, windowSize()}, "");
}

void Sight::look(Node* node, Rect view, std::string screen) {
    if (!node->isVisible()) return;
    if (node->clipsChildren()) view = view.intersection(node->worldBounds());
    if (isA<Layer, Scene>(node)) screen = screens.emplace_back(classOf(node));

    const auto& children = node->children();
    auto child = children.begin();
    // Relies on children being sorted by zOrder: those below 0 lie behind their parent, so they
    // are noted before it.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) look(*child, view, screen);
    note(node, view, screen);
    for (; child != children.end(); ++child) look(*child, view, screen);
}

void Sight::note(Node* node, const Rect& view, const std::string& screen) {
    if (const auto* label = dynamic_cast<const Label*>(node)) texts += label->text() + " | ";
    if (node->touchMode() == TouchMode::none) return;

    if (isA<CommonLayer, WaitSpinner, InputBar, kits::ShareView>(node)) {
        cover = node;
        targets.clear();
    }
    const Rect area = node->worldBounds().intersection(view);
    const auto* control = dynamic_cast<const Control*>(node);
    // What is clipped away entirely or disabled cannot be a target.
    if (area.isEmpty() || (control && !control->isEnabled())) return;

    constexpr float grid = 40;
    // Rounding to cells of 40 lets a name survive small shifts: a centre at (130, 90) gives "3 2",
    // and so does one at (125, 85).
    const Vec2 cell = area.centre() / grid;
    targets.push_back({formatted("%s %.0f %.0f", screen, cell.x, cell.y), area, isA<ScrollView>(node)});
}
