// The frame of a match's description and of its diplomas.
#pragma once

#include "ui/Ui.h"

/// Dims what is behind the window, and adds a panel with a ribbon for the title and a close button.
inline NineSlice* addFestivePanel(Node* window, Size size, std::string title, ControlHandler onClose) {
    window->add(ui::dimmer(120));
    auto* panel = window->add(ui::dialogPanel(size, "bg_miaoshadikuang.png"), {.scale = 0.9F});
    ui::addBanner(panel, std::move(title));
    ui::addCloseButton(panel, std::move(onClose), 0);
    return panel;
}
