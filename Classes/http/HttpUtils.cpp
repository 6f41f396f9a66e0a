/*
 * Holds the client's shared instance and builds the "params" tail that tells the server who asks.
 * Both ways to a tail end in `urlEnd`: `getUrlEnd` takes the stored device code and package name
 * and remembers its result, while `urlEndFromDevice` reads both anew and stores nothing.
 */
#include "http/HttpUtils.h"

#include "Utils/bridge/BridgeUtils.h"
#include "common/CommonGlobal.h"
#include "engine/core/Log.h"
#include "http/WebRequest.h"

HttpUtils* HttpUtils::sharedHttpUtils() {
    static HttpUtils client;
    return &client;
}

void HttpUtils::destoryHttpUtils() {
    // Requests go before the state they belong to. The object is then reset in place, so pointers
    // from `sharedHttpUtils` stay good.
    engine::HttpClient::get().cancelAll();
    *sharedHttpUtils() = {};
}

int HttpUtils::currentPlayerId() {
    return CommonGlobal::getInstance()->getLoginProt().player_id;
}

std::string HttpUtils::urlEnd(std::string_view playerId, std::string_view token, std::string_view deviceCode,
                              std::string_view packageName) {
    const auto& settings = CommonGlobal::getInstance()->getBaseGameInfo();
    return engine::formatted("params=%s|%s|%s|%s|%s|%s|%s|%s",
                             playerId.empty() ? std::to_string(currentPlayerId()) : encoded(playerId), encoded(token),
                             encoded(settings.platform), encoded(settings.version), encoded(settings.channel),
                             encoded(settings.gametype), encoded(deviceCode), encoded(packageName));
}

std::string HttpUtils::getUrlEnd(std::string_view token, std::string_view playerId) {
    auto* global = CommonGlobal::getInstance();
    auto& settings = global->editBaseGameInfo();
    // Filled in only while empty, so values that a channel login stored earlier win over the
    // device's own.
    if (settings.deviceCode.empty()) settings.deviceCode = global->getUniqueDeviceCode();
    if (settings.packageName.empty()) settings.packageName = BridgeUtils::getInstance()->getPackageName();
    if (token.empty()) token = global->getLoginProt().tag;
    lastUrlEnd_ = urlEnd(playerId, token, settings.deviceCode, settings.packageName);
    return lastUrlEnd_;
}

std::string HttpUtils::urlEndFromDevice(std::string_view token) {
    return urlEnd({}, token, CommonGlobal::getInstance()->getUniqueDeviceCode(),
                  BridgeUtils::getInstance()->getPackageName());
}

std::string HttpUtils::getLoginAndRegistUrlEnd() {
    const auto* global = CommonGlobal::getInstance();
    // Eight fields and three more make 11, the count by which the log's masking in Secrets.cpp
    // knows a login. Change both together.
    return engine::formatted("%s|%s|0|0", urlEndFromDevice(global->getLoginProt().tag),
                             encoded(global->getBaseGameInfo().subchannel));
}

void HttpUtils::writehtml(const void* /*data*/, std::size_t /*size*/, std::size_t /*count*/, void* /*userData*/) {
    engine::logLine("httpUtilsx000000000=====");
}
