// The base of the login scene's pages, which that scene owns, with the row of a form that two of them use.
#pragma once

#include "engine/widget/EditBox.h"
#include "ui/Ui.h"

class LoginAndRegistScene;

class LoginPage : public Layer {
public:
    explicit LoginPage(LoginAndRegistScene* scene) : scene_(scene) {}

protected:
    static constexpr std::string_view panelPicture = "bg_denglu_di_01.png", rowPicture = "bg_denglu_di_02.png";

    struct Field {
        std::string_view captionPicture;
        std::string_view placeholderKey;
        bool password = false;
        /// Left free at the right end of the row, for a button.
        float spare = 0;
    };

    /// Puts a caption and an edit box side by side on the row.
    static EditBox* addField(Node* row, const Field& field);
    LoginAndRegistScene* scene() const { return scene_; }

private:
    LoginAndRegistScene* scene_;
};
