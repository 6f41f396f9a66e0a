/*
 * Merges the entries of six XML files into one map from code to message, in the order listed, so a
 * code that occurs twice keeps the later text.
 */
#include "common/config/ErrorMassageConfig.h"

#include "common/config/ConfigFiles.h"
#include "engine/core/Log.h"

bool ErrorMassageConfig::init() {
    for (const char* file :
         {"cn/lan/AppCode.xml", "cn/lan/AppCodesChat.xml", "cn/lan/AppCodesFishing.xml", "cn/lan/AppCodesFriend.xml",
          "cn/lan/AppCodesMission.xml", "cn/lan/AppCodesPacksack.xml"}) {
        pugi::xml_document document;
        if (!loadXmlByFileName(document, file)) {
            engine::logLine("error in load file %s", file);
            return false;
        }
        loadXmlIntoData(document);
    }
    return true;
}

void ErrorMassageConfig::loadXmlIntoData(const pugi::xml_document& document) {
    for (const pugi::xml_node entry : document.child("properties").children("entry")) {
        // An entry without content is passed over, so it neither adds an empty message nor wipes
        // one from an earlier file.
        if (entry.first_child()) messages_[entry.attribute("key").as_int()] = entry.text().get();
    }
}
