// The two VIP notices that are made of a title picture and a content picture. Every button only closes them.
#pragma once

#include "ui/Ui.h"

class PictureNotice : public CommonLayer {
public:
    using Titles = std::vector<std::string>;

    /// A picture that does not exist is left out. There is an OK button for each title, and at least one.
    PictureNotice(std::string titlePicture, std::string contentPicture, const Titles& buttonTitles);

protected:
    /// The content stands `contentRise` above the middle of the panel, which is returned.
    Node* addPanel(float height, float contentRise);

private:
    void buttonClick() { close(); }

    std::string titlePicture_;
    std::string contentPicture_;
    int buttonCount_;
};

/// For a player whom a VIP room turns away, or who has never paid.
class VipNoRechargeTipLayer : public PictureNotice {
public:
    static VipNoRechargeTipLayer* create(std::string titlePicture, std::string contentPicture,
                                         const Titles& buttonTitles = {}) {
        return make<VipNoRechargeTipLayer>(std::move(titlePicture), std::move(contentPicture), buttonTitles);
    }
    using PictureNotice::PictureNotice;
    bool init() override;
};

/// Follows a payment, until the player ticks its box.
class VipRechargeTipLayer : public PictureNotice {
public:
    static VipRechargeTipLayer* create(std::string titlePicture, std::string contentPicture,
                                       const Titles& buttonTitles = {}) {
        return make<VipRechargeTipLayer>(std::move(titlePicture), std::move(contentPicture), buttonTitles);
    }
    using PictureNotice::PictureNotice;
    bool init() override;

    /// The invitation to the VIP players' group, on the running scene.
    static void showUnlessDeclined();

private:
    /// Whether the signed-in player has asked, on this device, not to see it again.
    static bool isDeclined();
    static void askCallBack(bool declined);
};
