// Attributes that let one drawing under art/pictures stand for many.
//
//   data-each="levels seats"  Repeats the element for every combination of the <variant> rows in the <variants> lists
//                             with those ids. Inside it, {name} becomes the row's attribute of that name.
//   data-if="level 4..6"      Keeps the element only in the variants whose number is in range; "4.." has no upper end.
//   data-around="12"          Draws the element that many times, turned evenly about the origin.
//   data-mirror=""            Draws the element and its reflection in the y axis.
#pragma once

#include "svg/Definitions.h"

namespace bake {

/// Rewrites the drawing as plain SVG. Its lists of variants are its own or among the shared definitions.
void expandShorthand(pugi::xml_node root, const Definitions& shared);

}  // namespace bake
