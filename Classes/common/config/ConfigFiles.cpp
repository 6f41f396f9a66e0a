/*
 * Reads a whole file through the engine's file layer and parses it as XML or JSON, with an
 * unreadable file taken as empty text.
 */
#include "common/config/ConfigFiles.h"

#include "engine/io/Files.h"

namespace {

std::string bytesOf(std::string_view file) {
    return engine::Files::get().read(file).value_or("");
}

}  // namespace

pugi::xml_parse_result loadXmlByFileName(pugi::xml_document& document, std::string_view file) {
    const std::string bytes = bytesOf(file);
    // pugixml copies the buffer here, so the document outlives the local string.
    return document.load_buffer(bytes.data(), bytes.size());
}

std::optional<Json> loadJsonByFileName(std::string_view file) {
    const std::string bytes = bytesOf(file);
    if (bytes.empty()) return std::nullopt;
    return Json::parse(bytes).value_or(Json{});
}
