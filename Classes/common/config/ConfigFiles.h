// How the readers of this folder get at their XML and JSON files.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string_view>

#include "Utils/Json.h"

/// A missing file counts as a document without an element.
pugi::xml_parse_result loadXmlByFileName(pugi::xml_document& document, std::string_view file);

/// Nothing for a missing or empty file; null, which has no elements, for one that is not JSON.
std::optional<Json> loadJsonByFileName(std::string_view file);
