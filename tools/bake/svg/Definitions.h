// The gradients, filters and motifs that drawings refer to by id. A drawing is completed with just those that it uses,
// so it renders quickly and is baked again only when one of them changes. Copies are cheap and share the documents.
#pragma once

#include <map>
#include <memory>

#include "svg/Svg.h"

namespace bake {

class Definitions {
public:
    /// Every id of every SVG file in a folder. No two files may define the same one.
    static Definitions ofFolder(const std::filesystem::path& folder);

    /// These definitions and a document's own ids and style sheets. Its ids win.
    Definitions with(pugi::xml_node root) const;

    /// Throws if the id is defined nowhere.
    pugi::xml_node find(const std::string& id) const;

    /// The text of an <svg> element, with everything that it refers to. Throws if something is defined nowhere.
    /// A reference that is still a {blank} of a pattern is left for when it has been filled in.
    std::string complete(pugi::xml_node svg) const;
    std::string complete(const std::string& svg) const;

private:
    pugi::xml_node keepCopyOf(pugi::xml_node root);

    std::vector<std::shared_ptr<const pugi::xml_document>> documents_;
    std::map<std::string, pugi::xml_node> elementsById_;
    std::vector<pugi::xml_node> styleSheets_;
};

}  // namespace bake
