// A signed-in player in the lobby, for the journeys through the shop, the bag, the gifts and the mail.
#pragma once

#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "common/CommonGlobal.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/login/LoadingScene.h"
#include "lobby/rooms/RoomCard.h"
#include "room/scene/FishGameScene.h"
#include "room/table/ConnonLayer.h"

class Customer : public Journey {
public:
    explicit Customer(const Arrangement& arrange = {}) {
        LoadingScene::loadTableArt();
        toLobby(arrange);
    }

    void sitDown() { tap(findAll<RoomCard>().front()).waitFor<FishGameScene>().advance(1); }

    /// The seats of other players have skins too.
    bool cannonWears(int skin) {
        const auto* seat = findText(account().nickname)->ancestor<ConnonLayer>();
        return std::ranges::any_of(findPictures(formatted("connon_set/%04d/x-jr-xinxilan.png", skin)),
                                   [seat](const Node* panel) { return panel->ancestor<ConnonLayer>() == seat; });
    }

    /// The message is on screen, and is then confirmed.
    void readMessage(std::string_view message) { waitForText(message).tapText(text("btn_title_confirm")); }

    /// Whether one of the windows of that class shows exactly this text.
    template <class Window>
    bool showsIn(std::string_view wanted) const {
        return std::ranges::any_of(findAll<Label>(), [wanted](const Label* label) {
            return label->text() == wanted && label->ancestor<Window>();
        });
    }
};
