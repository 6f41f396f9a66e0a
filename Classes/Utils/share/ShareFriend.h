// Takes a picture of the running scene, shows it in a frame and offers to share it. Any share result closes it.
#pragma once

#include "Utils/share/Sharing.h"
#include "ui/Ui.h"

class ShareFriend : public CommonLayer {
public:
    /// The picture is saved under that name in the camera folder.
    static ShareFriend* create(std::string fileName) { return make<ShareFriend>(std::move(fileName)); }
    explicit ShareFriend(std::string fileName) : fileName_(std::move(fileName)) {}
    bool init() override;

private:
    void addSnapshot(Node* panel) const;
    void Share_CallBack(sharing::Platform platform);
    void Close_CallBack() { close(); }

    std::string fileName_;
};
