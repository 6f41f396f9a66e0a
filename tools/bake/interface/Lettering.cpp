/*
 * Shapes text with Pango, takes its outline from cairo as SVG path data and wraps that in the
 * layers of a lettering. outline works at 100 units to the em whatever the size, and paint scales
 * the result, so the source group's measures hold at any size. A Line's advance is already in
 * pixels, but its path data is not. Callers outline first, then use the advance to choose the x
 * they pass to paint.
 */
#include "interface/Lettering.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>

#include "core/Error.h"
#include "core/Text.h"
#include "svg/Svg.h"

namespace bake {

namespace {

constexpr double unitsPerEm = 100;

std::string pathDataOf(cairo_t* context) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path{cairo_copy_path(context),
                                                                            cairo_path_destroy};
    // Indexed by cairo's element types: move, line, curve and close are 0 to 3. An element's
    // length counts its header, so a curve of length 4 has three points and a close has none.
    constexpr std::string_view commandsByType = "MLCZ";
    std::string data;
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        const auto& header = path->data[at].header;
        data += commandsByType[header.type];
        for (int index = at + 1; index < at + header.length; ++index)
            data += fmt::format("{:.1f} {:.1f} ", path->data[index].point.x, path->data[index].point.y);
    }
    return data;
}

void setUp(PangoLayout* layout, const std::string& family, double spacing) {
    g_autoptr(PangoFontDescription) font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_absolute_size(font, unitsPerEm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);

    g_autoptr(PangoAttrList) attributes = pango_attr_list_new();
    // Without fallback, a character that the font lacks stays an unknown glyph, which outline
    // counts and refuses.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(spacing)));
    pango_layout_set_attributes(layout, attributes);
}

}  // namespace

// The layers are kept as text, so the XML need not outlive this. A data-reach of 8 is 0.08 em;
// without the attribute the reach is 0.
Lettering::Lettering(pugi::xml_node source, double size)
    : font_{source.attribute("data-font").value()},
      reachInEms_{source.attribute("data-reach").as_double() / unitsPerEm},
      size_{size} {
    for (const auto layer : source.children()) layers_ += printXml(layer);
}

Lettering::Line Lettering::outline(const std::string& text) const {
    // The surface is unbounded, because cairo leaves out glyphs that lie far outside.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(surface.get()), cairo_destroy};
    g_autoptr(PangoLayout) layout = pango_cairo_create_layout(context.get());
    setUp(layout, font_, reachInEms_ * unitsPerEm / 2);
    pango_layout_set_text(layout, text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) fail("{} cannot write \"{}\"", font_, text);

    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    pango_cairo_layout_line_path(context.get(), pango_layout_get_line_readonly(layout, 0));
    return {pathDataOf(context.get()), pango_units_to_double(width) * size_ / unitsPerEm};
}

// Any blank in the layers gets the path data, whatever its name. The baseline is rounded to a
// whole pixel.
std::string Lettering::paint(const Line& line, double x, double y) const {
    return fmt::format(R"svg(<g transform="translate({:g} {:g}) scale({:g})" stroke-linejoin="round">{}</g>)svg", x,
                       std::round(y + baselineDrop()), size_ / unitsPerEm,
                       fillBlanks(layers_, [&](const std::string&) { return line.pathData; }));
}

double Lettering::reach() const {
    return reachInEms_ * size_;
}

// At size 40 with a reach of 4, half a line is 24.8, rounded up to 25, so a line is 50 high.
int Lettering::lineHeight() const {
    // Even, so that a picture placed by its centre stays on whole pixels.
    return 2 * int(std::ceil(size_ * 0.52 + reach()));
}

double Lettering::baselineDrop() const {
    return size_ * 0.35;
}

}  // namespace bake
