// The fixture of the web client's tests: the launched game, signed in as player 42, against a scripted web server.
#pragma once

#include <gmock/gmock.h>

#include "Classes/support/RecordingJava.h"
#include "Classes/support/TestGame.h"
#include "common/CommonGlobal.h"
#include "common/CommonMsgHandler.h"
#include "engine/io/HttpClient.h"
#include "http/HttpUtils.h"
#include "support/CannedWebServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

class WebApi : public testing::Test, public sigc::trackable {
protected:
    using Lines = std::vector<std::string>;
    using Operation = std::function<void()>;

    WebApi() {
        signIn();
        CommonMsgHandler::sharedMsgHandler()->onHttpReply.connect(sigc::mem_fun(*this, &WebApi::hear));
    }

    void signIn() {
        player.player_id = 42;
        player.tag = "TOKEN";
    }

    /// Runs an operation against a server that gives this answer to everything. Gives what reached the event hub, each
    /// record as its code, its `ret` and any message.
    Lines run(const Operation& operation, const std::string& answer, int status = 200) {
        server.answer("", {.status = status, .body = answer});
        return run(operation);
    }

    Lines run(const Operation& operation) {
        server.takeRequests();
        operation();
        do {
            HttpClient::get().waitForTransfers();
            game.step(2);
        } while (!HttpClient::get().isIdle());
        return std::exchange(heard_, {});
    }

    /// What the last run asked for; a POST is followed by its body in brackets.
    Lines asked() {
        Lines lines;
        for (const auto& request : server.takeRequests()) {
            lines.push_back(request.method == "GET" ? request.target : request.target + " [" + request.body + "]");
        }
        return lines;
    }

    /// Has a copy made of every record of that class that is posted from now on.
    template <class Record>
    static std::shared_ptr<Record> watch() {
        auto copy = std::make_shared<Record>();
        CommonMsgHandler::sharedMsgHandler()->onHttpReply.connect([copy](const BaseHttpObject& reply) {
            if (const auto* record = reply.as<Record>()) *copy = *record;
        });
        return copy;
    }

    CannedWebServer server;
    RecordingJava java;
    TestGame game{{.settings = {{"lobby_host", "127.0.0.1"},
                                {"lobby_port", std::to_string(server.port())},
                                {"platform", "P"},
                                {"version", "5"},
                                {"channel", "C"},
                                {"gametype", "G"},
                                {"subchannel", "S"},
                                {"code_version", "9"},
                                {"channel_login_password", "246810"}}}};
    CommonGlobal& global = *CommonGlobal::getInstance();
    LoginProt& player = global.editLoginProt();
    HttpUtils& web = *HttpUtils::sharedHttpUtils();

    const std::string tail = "params=42|TOKEN|P|5|C|G|DEV|pkg";

private:
    void hear(const BaseHttpObject& reply) {
        heard_.push_back(
            formatted("%d %d%s%s", static_cast<int>(reply.code), reply.ret, reply.msg.empty() ? "" : " ", reply.msg));
    }

    Lines heard_;
};
