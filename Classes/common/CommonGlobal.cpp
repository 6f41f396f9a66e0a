/*
 * Keeps the game's shared state in one instance, which is created on first use and reads its
 * settings then. Web addresses come from the version check's record where it has them, and
 * otherwise from the settings. For the server's time it stores only the distance from the device's
 * clock, once in seconds and once in milliseconds, and adds it back at each reading.
 */
#include "common/CommonGlobal.h"

// PCRE2 needs this before its header is included; 8 makes the plain pcre2_ names work on bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "Utils/Formatting.h"
#include "Utils/Numbers.h"
#include "Utils/bridge/BridgeUtils.h"
#include "common/Texts.h"
#include "engine/core/Log.h"
#include "http/Secrets.h"

namespace {

PCRE2_SPTR bytesOf(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 is given an empty string instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

CommonGlobal::CommonGlobal()
    : settings_{.lobby_host = setting("lobby_host"),
                .lobby_port = setting("lobby_port"),
                .platform = setting("platform"),
                .version = setting("version"),
                .channel = setting("channel"),
                .gametype = setting("gametype"),
                .code_version = setting("code_version"),
                .subchannel = setting("subchannel")} {
    // This key lasts until setBaseUserInfoPort replaces the whole record.
    userBase_.key = setting("user_base_key");
}

CommonGlobal* CommonGlobal::getInstance() {
    static CommonGlobal instance;
    return &instance;
}

const std::string& CommonGlobal::getLoginAndRegistIp() const {
    // Host and port fall back separately, each when its own field is empty or zero.
    return version_.lr_ip.empty() ? settings_.lobby_host : version_.lr_ip;
}

int CommonGlobal::getLoginAndRegistPort() const {
    return version_.lr_port == 0 ? leadingInt(settings_.lobby_port) : version_.lr_port;
}

const std::string& CommonGlobal::getOtherIp() const {
    return version_.other_ip.empty() ? settings_.lobby_host : version_.other_ip;
}

int CommonGlobal::getOtherPort() const {
    return version_.other_port == 0 ? leadingInt(settings_.lobby_port) : version_.other_port;
}

std::string CommonGlobal::getUniqueDeviceCode() const {
    auto code = BridgeUtils::getInstance()->getUniqueString();
    // With the guest password that every copy shares, the code is all it takes to enter the guest account.
    engine::logLine("===================uniqueStr is: %s", code.empty() ? "" : secretMask);
    return code;
}

std::string CommonGlobal::getGoodsNameByGoodsId(int goodsId) const {
    const Goods* goods = goods_.find(goodsId);
    return goods ? goods->min : "";
}

std::string CommonGlobal::getProductIdByGoodsId(int goodsId, int kind) const {
    const Goods* goods = goods_.find(goodsId);
    if (goods && kind == ipayProduct) return goods->love;
    if (goods && kind == appStoreProduct) return goods->productID;
    return {};
}

void CommonGlobal::destroyGameData() {
    // The records are emptied where they stand, so pointers that the getters gave out stay valid.
    freeDraws_ = {};
    lastDraw_ = {};
    everybodysWins_ = {};
    ownWins_ = {};
    giftStock_ = {};
    bag_.Release();
    propertyShop_ = {};
    vipLevels_ = {};
}

std::int64_t CommonGlobal::getSystemTime() const {
    const auto now = deviceSeconds();
    engine::logLine("currentTime___%s", easy_datetimeStr(now));
    return now;
}

std::int64_t CommonGlobal::getCurrentLocalTime() const {
    return deviceSeconds() * 1000;
}

std::int64_t CommonGlobal::millisAheadOfDevice(std::int64_t serverMillis) const {
    return clampedMillis(serverMillis) - getCurrentLocalTime();
}

void CommonGlobal::setServerTimeToClint(std::int64_t serverMillis) {
    // The division drops the fraction towards zero: 2500 ms ahead becomes 2 seconds, and 2500 ms
    // behind becomes -2.
    secondsOffset_ = millisAheadOfDevice(serverMillis) / 1000;
}

int CommonGlobal::getSystemCurrentTime(int& hour, int& minute, int& second) const {
    // If the time cannot be converted, the zeroed tm gives 00:00:00.
    const auto time = localTime(deviceSeconds() + secondsOffset_).value_or(std::tm{});
    hour = time.tm_hour;
    minute = time.tm_min;
    second = time.tm_sec;
    return second;
}

void CommonGlobal::setCurrentServerTime(std::int64_t serverMillis) {
    millisOffset_ = millisAheadOfDevice(serverMillis);
}

std::int64_t CommonGlobal::getCurrentServerTime() const {
    // The device's part moves in whole seconds, so the result does too. If the server said 10250
    // when the device stood at 9000, the offset is 1250, and one second later this gives 11250.
    return getCurrentLocalTime() + millisOffset_;
}

bool CommonGlobal::regexPattern(std::string_view text, std::string_view pattern) {
    // As in POSIX patterns, a line feed is a character like any other.
    constexpr auto options = PCRE2_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_DOTALL;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{
        pcre2_compile(bytesOf(pattern), pattern.size(), options, &error, &errorOffset, nullptr), pcre2_code_free};
    if (!code) return false;

    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match{
        pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free};
    // A negative result means no match or an error, such as a text that is not valid UTF-8, and
    // both count as false.
    return pcre2_match(code.get(), bytesOf(text), text.size(), 0, 0, match.get(), nullptr) >= 0;
}
