#include "lobby/login/LoginPage.h"

EditBox* LoginPage::addField(Node* row, const Field& field) {
    const float middle = row->height() / 2;
    auto* caption = row->add(Sprite::create(field.captionPicture), {.at = {14, middle}, .anchor = Anchor::left});
    const float left = caption->boundingBox().right();
    auto* box = EditBox::create("transparent.png", {row->width() - left - field.spare - 6, 50},
                                {.fontSize = 18,
                                 .placeholder = text(field.placeholderKey),
                                 .placeholderColour = {140, 180, 210},
                                 .maxLength = 12,
                                 .password = field.password});
    return row->add(box, {.at = {left, middle}, .anchor = Anchor::left});
}
