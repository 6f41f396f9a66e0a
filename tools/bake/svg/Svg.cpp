/*
 * Wraps pugixml and librsvg: text to tree and back, setting an attribute, and drawing an SVG
 * document into an image. Failures to parse or render are thrown with the library's own message.
 */
#include "svg/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "core/Error.h"

namespace bake {

pugi::xml_document parseXml(const std::string& text) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto before = std::string_view{text}.substr(0, result.offset);
        fail("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
    }
    return document;
}

std::string printXml(pugi::xml_node node) {
    std::ostringstream text;
    // The raw format adds no line breaks or indentation to the text.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute = value.c_str();
}

Image renderSvg(const std::string& svg) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref};
    if (!handle) fail("{}", error->message);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height))
        fail("the picture needs a width and a height in pixels");
    // Pixels are whole, so a width of 20.4 becomes 20, while the viewport keeps the exact size and
    // the drawing its scale.
    Image image{int(std::lround(viewport.width)), int(std::lround(viewport.height))};
    image.draw([&](cairo_t* context) { rsvg_handle_render_document(handle.get(), context, &viewport, &error); });
    if (error) fail("{}", error->message);
    return image;
}

}  // namespace bake
