/*
 * Shows the login form and passes what is typed to the scene. The earlier names are copied into
 * `history_` when the page is made; the last of them fills the name box and all of them feed the
 * drop-down table. The list exists only while it is open, so `historyList_` serves as both its
 * pointer and its state. Picking a name fills the box, clears the password and closes the list.
 */
#include "lobby/login/AccountLoginLayer.h"

#include "common/CommonGlobal.h"
#include "common/LoginManager.h"
#include "lobby/login/CGetBackPwdDialog.h"
#include "lobby/login/LoginAndRegistScene.h"

namespace {

constexpr Size rowSize{260, 50};
/// The name row's list drops down over the rows below it.
constexpr int dropDownZ = 1;

class NameCell : public TableViewCell {
public:
    explicit NameCell(std::string_view picture) {
        add(Sprite::create(picture), {.at = rowSize.centre()});
        name_ = add(ui::label("", 18), {.at = {18, rowSize.height / 2}, .anchor = Anchor::left});
    }
    void fill(const std::string& name) { name_->setText(name); }

private:
    Label* name_;
};

// `abc` gives nothing, while `abcd` is returned as it stands.
std::optional<std::string> textIfLongEnough(const EditBox* box) {
    return box->text().size() > 3 ? std::optional{box->text()} : std::nullopt;
}

}  // namespace

AccountLoginLayer::AccountLoginLayer(LoginAndRegistScene* scene)
    : LoginPage(scene), history_(LoginManager::getInstance()->getLoginHistoryAccount()) {}

bool AccountLoginLayer::init() {
    addForm();
    addButtons();
    return true;
}

void AccountLoginLayer::addForm() {
    const Vec2 middle = add(Sprite::create(panelPicture), {.at = centre() - Vec2{0, 15}})->position();

    nameRow_ = add(Sprite::create(rowPicture), {.at = middle + Vec2{-65, 30}, .z = dropDownZ});
    // Made before the name field, which has to give up the button's width.
    auto* dropDown = nameRow_->add(ui::button("btn_xia.png", {this, &AccountLoginLayer::onButtonShowUserName}),
                                   {.at = rowSize.at(Anchor::right), .anchor = Anchor::right});
    name_ = addField(nameRow_, {"lab_zhanghao.png", "input_login_name_msg", false, dropDown->width()});
    name_->setDelegate(this);
    // `back()` is undefined on an empty vector, so a device without earlier logins keeps an empty
    // box.
    if (!history_.empty()) name_->setText(history_.back());

    auto* passwordRow = add(Sprite::create(rowPicture), {.at = middle + Vec2{-65, -30}});
    password_ = addField(passwordRow, {"lab_mima.png", "input_login_pwd_msg", true});
    password_->setDelegate(this);

    // Reads the boxes at the click, so later edits and a name picked from the list are included.
    const auto logIn = [this] { scene()->accountLogin(name_->text(), password_->text(), false); };
    add(ui::button("btn_lvse.png", "btn_denglu_01.png", logIn), {.at = middle + Vec2{137, 30}});
    const auto findPassword = [] { ui::openModal(CGetBackPwdDialog::create(), {.z = ui::z::menu}); };
    add(ui::button("zhaohuimima.png", findPassword), {.at = middle + Vec2{137, -30}});
}

void AccountLoginLayer::addButtons() {
    const auto startRegistration = [this] { scene()->showPage(LoginAndRegistScene::Page::registration); };
    add(ui::button("btn_huang.png", "btn_zhuce.png", startRegistration), {.at = centre() + Vec2{-118, -160}});
    add(ui::button("btn_lan.png", "kuaisukaishi.png", [this] { scene()->quickLogin(); }),
        {.at = centre() + Vec2{118, -160}});
}

std::optional<std::string> AccountLoginLayer::getLoginName() const {
    return textIfLongEnough(name_);
}

std::optional<std::string> AccountLoginLayer::getLoginPwd() const {
    return textIfLongEnough(password_);
}

// Serves both boxes. An empty box passes without complaint; otherwise only ASCII letters and
// digits are accepted, so `ab_1` is wiped and the message for that box appears.
void AccountLoginLayer::onReturn(EditBox* box) {
    if (box->text().empty() || CommonGlobal::regexPattern(box->text(), "^[A-Za-z0-9]+$")) return;
    box->setText("");
    ui::showMessage(text(box == name_ ? "msg_name_not_Legal" : "msg_pwd_not_Legal"));
}

// The same button opens and closes the list.
void AccountLoginLayer::onButtonShowUserName() {
    if (historyList_) return closeHistory();

    constexpr int rowsInView = 3;
    // Two names make a list 100 high; seven make one 150 high, and the rest are reached by
    // scrolling. `std::min<float>` is spelt out because the two arguments differ in type.
    const Size size{rowSize.width, rowSize.height * std::min<float>(history_.size(), rowsInView)};
    // A table shares its touches, and the password box lies under this one.
    historyList_ = nameRow_->add(ui::panel(rowPicture, size), {.anchor = Anchor::topLeft});
    historyList_->setTouchMode(TouchMode::swallow);
    historyList_->add(TableView::create(this, {.size = size}));
}

void AccountLoginLayer::closeHistory() {
    // The pointer is cleared before the node is removed, so nothing can find a list that is on its
    // way out. A call while the list is closed does nothing.
    if (historyList_) std::exchange(historyList_, nullptr)->removeFromParent();
}

Size AccountLoginLayer::cellSize(TableView*, int) {
    return rowSize;
}

TableViewCell* AccountLoginLayer::tableCellAtIndex(TableView* table, int index) {
    // The cell may have shown another row before, so its text must be set each time.
    auto* cell = table->reuseCell<NameCell>(rowPicture);
    cell->fill(history_.at(index));
    return cell;
}

void AccountLoginLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    // The cell belongs to the table that `closeHistory` removes, so its index is read first. The
    // password goes because it was typed for another name.
    name_->setText(history_.at(cell->index()));
    password_->setText("");
    closeHistory();
}
