// Reading, printing and rendering SVG text.
#pragma once

#include <pugixml.hpp>

#include "image/Image.h"

namespace bake {

/// Throws the line and the reason if the text is not well formed.
pugi::xml_document parseXml(const std::string& text);

std::string printXml(pugi::xml_node node);

/// Gives an element an attribute, whether or not it had one of that name.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Draws a self-contained document at its width and height.
Image renderSvg(const std::string& svg);

}  // namespace bake
