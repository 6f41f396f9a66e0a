/*
 * Files the text of each item under its id; a missing id counts as 0, and a repeated one keeps the
 * last text.
 */
#include "common/config/XmlJsonConfig.h"

#include "common/config/ConfigFiles.h"

bool XmlJsonConfig::init(std::string_view file) {
    pugi::xml_document document;
    if (!loadXmlByFileName(document, file)) return false;

    for (const pugi::xml_node item : document.child("Datas")) items_[item.attribute("id").as_int()] = item.text().get();
    return true;
}
