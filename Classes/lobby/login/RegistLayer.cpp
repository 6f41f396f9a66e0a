#include "lobby/login/RegistLayer.h"

#include "common/config/NicknamejsonConfig.h"
#include "lobby/login/LoginAndRegistScene.h"

bool RegistLayer::init() {
    addForm();
    add(ui::button("btn_huang.png", "btn_quxiao.png", {this, &RegistLayer::onButtonCancle}),
        {.at = centre() + Vec2{-118, -240}});
    add(ui::button("btn_lan.png", "btn_zhuce.png", {this, &RegistLayer::onButtonRegisterLogin}),
        {.at = centre() + Vec2{118, -240}});
    return true;
}

void RegistLayer::addForm() {
    auto* panel = add(ui::panel(panelPicture, {440, 290}), {.at = centre() - Vec2{0, 45}});
    const auto row = [panel](float y) {
        return panel->add(ui::panel(rowPicture, {384, 55}), {.at = panel->centre() + Vec2{0, y}});
    };
    account_ = addField(row(96), {"lab_zhanghao.png", "input_regist_name_msg"});
    password_ = addField(row(32), {"lab_mima.png", "input_regist_pwd_msg", true});
    repeatedPassword_ = addField(row(-32), {"querenmima.png", "input_regist_pwd_msg", true});

    auto* lastRow = row(-96);
    auto* random = lastRow->add(ui::button("btn_lvse.png", "btn_suiji_01.png", {this, &RegistLayer::onButtonRandom}),
                                {.at = lastRow->contentSize().at(Anchor::right), .anchor = Anchor::right});
    nickname_ = addField(lastRow, {"youxinicheng.png", "input_login_nickname_msg", false, random->width()});
}

void RegistLayer::onButtonRandom() {
    NicknamejsonConfig names;
    names.init();
    nickname_->setText(names.getRandomNickName());
}

void RegistLayer::onButtonCancle() {
    scene()->selectAccountLoginLayer();
}

void RegistLayer::onButtonRegisterLogin() {
    scene()->registAndLogin(account_->text(), password_->text(), repeatedPassword_->text(), nickname_->text());
}
