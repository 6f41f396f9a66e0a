// The diplomas with which a match ends. Closing one, or cancelling its share, ends the player's stay at the table.
// The room scene owns it.
#pragma once

#include "Utils/share/Sharing.h"
#include "engine/widget/RichText.h"
#include "ui/CommonLayer.h"

class Diploma : public CommonLayer {
public:
    bool init() override;

protected:
    using Sentence = std::vector<RichText::Run>;

    Diploma(float panelHeight, std::string shareImage, Sentence sentence)
        : panelHeight_(panelHeight), shareImage_(std::move(shareImage)), sentence_(std::move(sentence)) {}

private:
    void addSentence(Node* panel, Rect room) const;
    void addShareButtons(Node* panel);
    void closeButtonClick();
    void ShareClick(sharing::Platform platform);

    float panelHeight_;
    std::string shareImage_;
    Sentence sentence_;
};

/// Of a VIP match, whose prizes come by mail. A negative place stands for none.
class ScoreResultTipLayer : public Diploma {
public:
    static ScoreResultTipLayer* create(const std::string& match, const std::string& place) {
        return make<ScoreResultTipLayer>(match, place);
    }
    ScoreResultTipLayer(const std::string& match, const std::string& place);
};

/// Of an open match, whose prize has been paid.
class MatchScoreResultTipLayer : public Diploma {
public:
    static MatchScoreResultTipLayer* create(const std::string& match, const std::string& place,
                                            const std::string& prize) {
        return make<MatchScoreResultTipLayer>(match, place, prize);
    }
    MatchScoreResultTipLayer(const std::string& match, const std::string& place, const std::string& prize);
};
