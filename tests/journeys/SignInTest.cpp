/*
 * Signs in with more gold than 32 bits hold and checks that the game's login data match the
 * server's account and that room 1 is known.
 */
#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "common/CommonGlobal.h"

TEST(SigningIn, BringsTheAccountAndTheRoomsFromTheServer) {
    Journey game;
    game.signIn([](server::Account& account) { account.gold = 12'345'678'901; });
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().coin, 12'345'678'901);
    EXPECT_EQ(CommonGlobal::getInstance()->getLoginProt().nick_name, game.account().nickname);
    EXPECT_NE(CommonGlobal::getInstance()->getGameRoomInfo().getRoomById(1).name, "");
}
