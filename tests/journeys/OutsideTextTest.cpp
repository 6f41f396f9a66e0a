// Texts that come from the servers, such as nicknames and prize names, keep to the frame that a screen gives them, at
// a size that can be read.

#include <gmock/gmock.h>

#include "Classes/support/Journey.h"
#include "activity/CongratulationsLayer.h"
#include "activity/centre/DailyTasksLayer.h"
#include "activity/centre/TaskRow.h"
#include "activity/lottery/CTurntableSystem.h"
#include "activity/lottery/CWinningRecordLayer.h"
#include "activity/lottery/WinnersTicker.h"
#include "activity/ranks/Rank.h"
#include "common/CommonGlobal.h"
#include "engine/core/Utf8.h"
#include "engine/widget/PageView.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/bars/LobbyBottomLayer.h"
#include "lobby/login/LoginAndRegistScene.h"
#include "lobby/notices/CRollNoticeLayer.h"
#include "lobby/rooms/RoomCard.h"
#include "lobby/vip/CVipPrivilegeLayer.h"
#include "room/hud/GameUILayer.h"
#include "room/match/Diplomas.h"
#include "room/match/IntroduceLayer.h"
#include "room/scene/FishGameScene.h"
#include "room/scene/GameLoadingScene.h"
#include "room/table/ConnonLayer.h"
#include "shop/bag/BagCards.h"
#include "shop/bag/ItemDialogs.h"
#include "shop/bag/PackageLayer.h"
#include "shop/mail/CPostMailTableViewCell.h"
#include "shop/mall/GoodsCards.h"
#include "ui/dialogs/CMessageLayer.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/waiting/HttpLoadingLayer.h"
#include "ui/widgets/RankRow.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/ScrollViewButton.h"

namespace {

class OutsideText : public testing::Test {
protected:
    /// Each label under a `Part` whose text holds the word is one line at its own size, inside its place.
    template <class Part>
    void expectOneLineInItsPlace(std::string_view word, const std::function<Rect(const Label&)>& placeOf) const {
        int seen = 0;
        for (const Label* label : game.findAll<Label>()) {
            if (!label->ancestor<Part>() || label->text().find(word) == std::string::npos) continue;
            ++seen;
            const Rect bounds = label->worldBounds();
            const Rect place = placeOf(*label);
            EXPECT_LT(bounds.size.height, 2 * label->style().size) << label->text() << " is one line";
            EXPECT_GE(bounds.size.height, label->style().size) << label->text() << " is not shrunk";
            EXPECT_GE(bounds.left(), place.left()) << label->text();
            EXPECT_LE(bounds.right(), place.right()) << label->text();
            EXPECT_GE(bounds.bottom(), place.bottom()) << label->text();
            EXPECT_LE(bounds.top(), place.top()) << label->text();
        }
        EXPECT_GT(seen, 0) << word;
    }

    /// The frame of the table row that holds the label.
    Rect rowOf(const Label& label) const {
        for (const Node* frame : game.findPictures("youjian_kuang.png")) {
            if (frame->ancestor<TableViewCell>() == label.ancestor<TableViewCell>()) return frame->worldBounds();
        }
        ADD_FAILURE() << label.text() << " is in no row";
        return {};
    }

    Journey game;
};

TEST_F(OutsideText, ANicknameWithLineBreaksAndALongPrizeNameKeepToTheirLines) {
    const std::string prizes[] = {"深海巨鲸纪念版限量珍藏金质奖杯一座外加全年畅玩特权与专属称号礼包一份及纪念证书！",
                                  "一等奖\n金币\t1000"};
    game.toLobby([](server::Account& account) { account.nickname = "🐟海\n底\r\n\t捞😀"; });
    for (const std::string& prize : prizes) {
        game.store().lotteryWins.insert({.player = game.player(), .prize = prize, .wonAt = game.store().now()});
    }
    const auto row = [this](const Label& label) { return rowOf(label); };
    game.saveScreenshot("lobby-nickname-with-breaks");

    game.tap("paihang.png").waitUntilGone<HttpLoadingLayer>().saveScreenshot("rank-nickname-with-breaks");
    expectOneLineInItsPlace<RankRow>("捞", row);
    game.tap("guanbi_01.png").waitUntilGone<Rank>();

    game.tap("choujiang.png").waitFor<CTurntableSystem>().waitUntilGone<HttpLoadingLayer>();
    game.saveScreenshot("ticker-nickname-with-breaks");
    const auto inTicker = [ticker = game.find<WinnersTicker>()->worldBounds()](const Label&) { return ticker; };
    for (const std::string_view word : {"捞", "巨鲸", "等奖"}) expectOneLineInItsPlace<WinnersTicker>(word, inTicker);
    for (const Label* label : game.findAll<Label>()) {
        if (!label->ancestor<WinnersTicker>() || label->text().find("捞") == std::string::npos) continue;
        EXPECT_GE(label->width(), ui::label("🐟…", label->style().size)->width()) << "a winner keeps a first character";
    }

    game.tap("turntable/bg_gerenjilu.png").waitFor<CWinningRecordLayer>().step(2);
    game.saveScreenshot("records-long-prizes");
    for (const std::string_view word : {"巨鲸", "等奖"}) expectOneLineInItsPlace<CWinningRecordLayer>(word, row);
}

/// As odd as what a server may send. Each opens with a mark of its own, and none has digits, so that no date or amount
/// passes for a piece of it.
std::string oddText(std::string_view kind) {
    if (kind == "long") {
        std::string text = "长文";
        while (utf8::decode(text).size() < 2000) text += "深海的鲸鱼游过珊瑚礁，Golden fish swim by! ";
        return text;
    }
    if (kind == "breaks") return "换行\n第二行\r\n\t制表\t第三行\n\n\n第六行";
    // A family, a flag and a skin tone are each several code points.
    if (kind == "emoji")
        return "表情🐟😀👨‍👩‍👧🇨🇳👍🏽🐠🐡🦈🐙🦀🐚🌊🏝️⛵🎣🐳";
    return "Xy" + std::string(198, 'q');
}

/// Nothing but what a reader sees as letters, so that a piece of a text can be found in it.
std::u32string lettersOf(std::string_view text) {
    std::u32string letters = utf8::decode(text);
    std::erase_if(letters, [](char32_t point) { return point <= U' ' || point == U'\u2026'; });
    return letters;
}

/// A label shows the text, some of it, or a sentence around it.
bool carries(const Label& label, const std::string& text) {
    const std::u32string shown = lettersOf(label.text()), letters = lettersOf(text);
    return !shown.empty() &&
           (letters.find(shown) != std::u32string::npos || shown.find(letters) != std::u32string::npos);
}

bool isWithin(const Node& node, const Node* ancestor) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == ancestor) return true;
    }
    return false;
}

/// More than touching: a line's box holds some room above and below its letters, which neighbours may share.
bool overlaps(const Rect& one, const Rect& other) {
    constexpr float touching = 1, sharedRoom = 0.3F;
    const Rect common = one.intersection(other);
    return common.size.width > touching &&
           common.size.height > sharedRoom * std::min(one.size.height, other.size.height);
}

/// A place on a screen where a text from outside is shown, and how a player comes to see it there.
struct Place {
    std::string name;
    /// From the lobby, with the signed-in player's nickname and lottery win already the text.
    std::function<void(Journey&, const std::string&)> show;
    /// The row, card or window that the label is a part of, or null where it is in no such place.
    std::function<const Node*(const Node&)> partOf;
    /// What the text must keep inside.
    std::function<Rect(Journey&, const Node& part)> frame;
};

template <class Part>
const Node* partOf(const Node& node) {
    return node.ancestor<Part>();
}

/// The bounds of the part itself.
Rect wholePart(Journey&, const Node& part) {
    return part.worldBounds();
}

/// The bounds of the first picture of this name inside the part.
std::function<Rect(Journey&, const Node&)> picture(std::string name) {
    return [name](Journey& game, const Node& part) {
        for (const Node* found : game.findPictures(name)) {
            if (found == &part || isWithin(*found, &part)) return found->worldBounds();
        }
        ADD_FAILURE() << "no " << name;
        return Rect{};
    };
}

/// The card on which a shelf's cell stands.
Rect card(Journey& game, const Node& cell) {
    for (const ScrollViewButton* button : game.findAll<ScrollViewButton>()) {
        if (button->parent() == &cell) return button->worldBounds();
    }
    ADD_FAILURE() << "no card";
    return {};
}

void closeEverything(Journey& game) {
    while (auto* window = game.find<CommonLayer>()) {
        window->close();
        game.step(2);
    }
    if (auto* notices = game.find<CRollNoticeLayer>()) notices->removeFromParent();
    game.step(1);
}

void follow(Journey& game, const std::vector<std::string>& taps) {
    for (const std::string& target : taps) game.tap(target).advance(0.6, 0.1).waitUntilGone<HttpLoadingLayer>();
    game.advance(0.4, 0.1);
}

void open(Journey& game, CommonLayer* window) {
    ui::openModal(window);
    game.advance(0.4, 0.1);
}

/// The bag's items, once the bag has been opened and has fetched them, all named with the text.
const std::vector<Retained<SkinItemDto>>& itemsNamed(Journey& game, const std::string& text) {
    game.store().giveItem(game.player(), 12);
    follow(game, {"btn_beibao.png"});
    closeEverything(game);
    const auto& items = CommonGlobal::getInstance()->getSkinItemDtoList()->items();
    for (SkinItemDto* item : items) item->name = text;
    return items;
}

const std::vector<Place> places{
    {"lobby-nickname", [](Journey&, const std::string&) {}, partOf<LobbyBottomLayer>,
     [](Journey& game, const Node&) { return game.scene()->worldBounds(); }},
    {"rank-rows", [](Journey& game, const std::string&) { follow(game, {"paihang.png"}); }, partOf<RankRow>,
     picture("youjian_kuang.png")},
    {"lottery-ticker", [](Journey& game, const std::string&) { follow(game, {"choujiang.png"}); },
     partOf<WinnersTicker>, wholePart},
    {"lottery-records",
     [](Journey& game, const std::string&) {
         follow(game, {"choujiang.png", "turntable/bg_gerenjilu.png"});
     },
     [](const Node& node) { return node.ancestor<CWinningRecordLayer>() ? node.ancestor<TableViewCell>() : nullptr; },
     picture("youjian_kuang.png")},
    {"mail",
     [](Journey& game, const std::string& text) {
         game.store().sendMail(game.player(), {.title = text, .content = text, .reward = {.gold = 500}});
         follow(game, {"bt_youjian.png"});
         CommonGlobal::getInstance()->getMail()->award_email.at(0).award = "1,500=" + text;
         game.tapText(text).advance(0.4, 0.1);
     },
     partOf<CPostMailTableViewCell>, picture("youjian_kuang.png")},
    {"daily-tasks",
     [](Journey& game, const std::string& text) {
         follow(game, {"activity.png", "chakan.png"});
         closeEverything(game);
         for (GameTask& task : CommonGlobal::getInstance()->getGameTaskListInfo()->taskList) task.strDcesr = text;
         open(game, DailyTasksLayer::create());
     },
     partOf<TaskRow>, picture("touming_di.png")},
    {"bag",
     [](Journey& game, const std::string& text) {
         for (SkinItemDto* item : itemsNamed(game, text)) item->intro = text;
         open(game, PackageLayer::create());
     },
     partOf<ItemCard>, card},
    {"sell-question",
     [](Journey& game, const std::string& text) { open(game, EnsureSaleDlg::create(itemsNamed(game, text).front())); },
     partOf<EnsureSaleDlg>, picture("bg_07.png")},
    {"replace-question",
     [](Journey& game, const std::string& text) {
         open(game, EnsureReplaceDlg::create(itemsNamed(game, text).front(), text));
     },
     partOf<EnsureReplaceDlg>, picture("bg_07.png")},
    {"shop-props",
     [](Journey& game, const std::string& text) {
         GameGoods goods = CommonGlobal::getInstance()->getGameGoodsInfo();
         for (Goods& offer : goods.goods) offer.min = text;
         CommonGlobal::getInstance()->setGameGoodsInfo(goods);
         follow(game, {"shop.png", "lab_daoju.png"});
     },
     partOf<PropCard>, card},
    {"vip-privileges",
     [](Journey& game, const std::string& text) {
         for (VipData& level : CommonGlobal::getInstance()->getVipConfig()->levels) level.vipDesc = text;
         follow(game, {"vip_tubiao.png"});
     },
     partOf<CVipPrivilegeLayer>,
     [](Journey& game, const Node&) {
         // The chest and its gold fill the lowest 110 points of the page.
         constexpr float chest = 110;
         Rect page = game.find<PageView>()->worldBounds();
         page.origin.y += chest;
         page.size.height -= chest;
         return page;
     }},
    {"rooms",
     [](Journey& game, const std::string& text) {
         GameRoomList rooms = CommonGlobal::getInstance()->getGameRoomInfo();
         for (Game& room : rooms.games) room.name = text;
         CommonGlobal::getInstance()->setGameRoomListInfo(rooms);
         Stage::get().replaceScene(FishLobbyScene::create());
         game.waitFor<FishLobbyScene>().advance(1, 0.1);
     },
     partOf<RoomCard>, wholePart},
    {"roll-notice",
     [](Journey& game, const std::string& text) {
         Msg notice;
         notice.content = {{.text = text, .color = "#ffff00"}, {.text = text}};
         game.scene()->add(CRollNoticeLayer::create({notice}, [] {}), {.z = ui::z::window});
         game.advance(0.5, 0.1);
     },
     partOf<CRollNoticeLayer>,
     [](Journey& game, const Node&) {
         // The line slides across the strip, and only its height is bound.
         const Rect strip = game.findPictures("x_dikuang.png").front()->worldBounds();
         return Rect{{-1e6F, strip.bottom()}, {2e6F, strip.size.height}};
     }},
    {"message",
     [](Journey& game, const std::string& text) {
         ui::showMessage(text);
         game.advance(0.4, 0.1);
     },
     partOf<CommonDialog>, picture("bg_07.png")},
    {"question", [](Journey& game, const std::string& text) { open(game, CommonDialog::create(text, text, nullptr)); },
     partOf<CommonDialog>, picture("bg_07.png")},
    {"notice", [](Journey& game, const std::string& text) { open(game, CMessageLayer::create(text)); },
     partOf<CMessageLayer>, picture("bg_07.png")},
    {"congratulations", [](Journey& game, const std::string& text) { open(game, CongratulationsLayer::create(text)); },
     partOf<CongratulationsLayer>, picture("bg_14.png")},
    {"diploma",
     [](Journey& game, const std::string& text) { open(game, MatchScoreResultTipLayer::create(text, "2", text)); },
     partOf<Diploma>, picture("bg_miaoshadikuang.png")},
    {"match-rules",
     [](Journey& game, const std::string& text) {
         open(game, IntroduceLayer::create(::text("match_desc"), {text, text}));
     },
     partOf<IntroduceLayer>,
     [](Journey& game, const Node& rules) {
         // The rules scroll up and down.
         for (const TableView* page : game.findAll<TableView>()) {
             if (isWithin(*page, &rules)) return Rect{{page->worldBounds().left(), -1e6F}, {page->width(), 2e6F}};
         }
         ADD_FAILURE() << "no page";
         return Rect{};
     }},
    // At the table, last.
    {"seat",
     [](Journey& game, const std::string&) {
         Stage::get().replaceScene(GameLoadingScene::create(1));
         game.waitFor<FishGameScene>().advance(3, 0.25);
     },
     partOf<ConnonLayer>, [](Journey& game, const Node&) { return game.scene()->worldBounds(); }},
    {"freeze-banner",
     [](Journey& game, const std::string& text) {
         game.find<GameUILayer>()->addFrozenEffect(5, text);
         game.advance(0.3, 0.1);
     },
     partOf<GameUILayer>, picture("lab_wanjiadingping.png")},
};

class OddText : public testing::TestWithParam<std::tuple<std::string, Size>> {
protected:
    const std::string text = oddText(std::get<0>(GetParam()));
    Journey game{{.window = std::get<1>(GetParam()), .fromTheStart = true}};

    /// Each label of the place that shows the text keeps inside its frame, clear of the place's other labels and
    /// buttons, at a size that can be read.
    void expectInItsFrame(const Place& place) {
        SCOPED_TRACE(place.name);
        const auto labels = game.findAll<Label>();
        const auto buttons = game.findAll<Button>();
        int seen = 0;
        for (const Label* label : labels) {
            const Node* part = place.partOf(*label);
            if (!part || !label->isShown() || !carries(*label, text)) continue;
            ++seen;
            const Rect bounds = label->worldBounds(), frame = place.frame(game, *part);
            EXPECT_GE(label->fontSize(), ui::smallestReadable) << label->text();
            EXPECT_GE(bounds.size.height, label->fontSize()) << "drawn smaller than set: " << label->text();
            EXPECT_GE(bounds.left(), frame.left()) << label->text();
            EXPECT_LE(bounds.right(), frame.right()) << label->text();
            EXPECT_GE(bounds.bottom(), frame.bottom()) << label->text();
            EXPECT_LE(bounds.top(), frame.top()) << label->text();
            for (const Label* other : labels) {
                const bool sameFlow =
                    label->ancestor<RichTextEx>() && label->ancestor<RichTextEx>() == other->ancestor<RichTextEx>();
                if (other == label || sameFlow || place.partOf(*other) != part || !other->isShown()) continue;
                EXPECT_FALSE(overlaps(bounds, other->worldBounds())) << label->text() << " covers " << other->text();
            }
            for (const Button* button : buttons) {
                if (!button->isShown() || isWithin(*label, button) || !isWithin(*button, part)) continue;
                EXPECT_FALSE(overlaps(bounds, button->worldBounds())) << label->text() << " covers a button";
            }
        }
        EXPECT_GT(seen, 0) << "the text is not shown";
    }
};

TEST_P(OddText, StaysReadableInTheFrameOfEveryPlace) {
    // From the start, so that the fish of the table are loaded.
    game.waitFor<LoginAndRegistScene>();
    game.toLobby([this](server::Account& account) { account.nickname = text; });
    game.store().lotteryWins.insert({.player = game.player(), .prize = text, .wonAt = game.store().now()});
    for (const Place& place : places) {
        place.show(game, text);
        game.saveScreenshot(
            formatted("odd-%s-%s-%.0f", std::get<0>(GetParam()), place.name, std::get<1>(GetParam()).width));
        expectInItsFrame(place);
        closeEverything(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, OddText,
                         testing::Combine(testing::Values("long", "breaks", "emoji", "word"),
                                          testing::Values(Size{1136, 640}, Size{960, 720}, Size{1600, 900})),
                         [](const auto& info) {
                             const Size window = std::get<1>(info.param);
                             return formatted("%s_%.0fx%.0f", std::get<0>(info.param), window.width, window.height);
                         });

}  // namespace
