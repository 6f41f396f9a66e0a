/*
 * Collects elements by id from SVG documents and puts those that a drawing needs into it. The
 * index holds handles into copies of the documents, which an object shares with its own copies and
 * so keeps alive. Completing a drawing follows references from the drawing to definitions, and
 * from those to further ones, until there is nothing left to add.
 */
#include "svg/Definitions.h"

#include <set>

#include "core/Error.h"

namespace bake {

namespace {

template <class Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    if (node.type() == pugi::node_element) visit(node);
    for (const auto child : node.children()) forEachElement(child, visit);
}

/// The ids that a drawing has and those that it refers to.
struct Links {
    std::set<std::string> defined;
    std::vector<std::string> wanted;

    void scan(pugi::xml_node root) {
        forEachElement(root, [this](pugi::xml_node element) {
            for (const auto attribute : element.attributes()) scanAttribute(attribute.name(), attribute.value());
            scanUrls(element.child_value());
        });
    }

    void scanAttribute(std::string_view name, std::string_view value) {
        if (name == "id") defined.emplace(value);
        if (name.ends_with("href") && value.starts_with('#')) wanted.emplace_back(value.substr(1));
        scanUrls(value);
    }

    void scanUrls(std::string_view text) {
        constexpr std::string_view opening = "url(#";
        // Each round cuts the view past the match, so "url(#a) url(#b)" yields a and then b.
        for (size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
            text.remove_prefix(at + opening.size());
            wanted.emplace_back(text.substr(0, text.find(')')));
        }
    }
};

}  // namespace

Definitions Definitions::ofFolder(const std::filesystem::path& folder) {
    Definitions all;
    std::map<std::string, std::string> filesById;
    for (const auto& path : filesUnder(folder, ".svg")) {
        blaming(path, [&] {
            const auto document = parseXml(readFile(path));
            forEachElement(document, [&](pugi::xml_node element) {
                const auto id = element.attribute("id");
                // A failed emplace keeps the first entry, so the message can name the file that
                // had the id before.
                if (id && !filesById.emplace(id.value(), path).second)
                    fail("#{} is already defined in {}", id.value(), filesById[id.value()]);
            });
            all = all.with(document.document_element());
        });
    }
    return all;
}

Definitions Definitions::with(pugi::xml_node root) const {
    Definitions more = *this;
    // The handles must point into the kept copy, since the caller may drop the root's document
    // straight afterwards, as ofFolder does.
    forEachElement(more.keepCopyOf(root), [&](pugi::xml_node element) {
        if (const auto id = element.attribute("id")) more.elementsById_[id.value()] = element;
        if (element.name() == std::string_view{"style"}) more.styleSheets_.push_back(element);
    });
    return more;
}

pugi::xml_node Definitions::find(const std::string& id) const {
    const auto found = elementsById_.find(id);
    if (found == elementsById_.end()) fail("#{} is not defined", id);
    return found->second;
}

std::string Definitions::complete(pugi::xml_node svg) const {
    pugi::xml_document document;
    auto root = document.append_copy(svg);
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    // Definitions copied in below may use xlink:href even where the drawing itself does not
    // declare the prefix.
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    auto defs = root.prepend_child("defs");
    // These go in before the scan, so that what they refer to is found as well.
    for (const auto styleSheet : styleSheets_) defs.append_copy(styleSheet);

    Links links;
    links.scan(root);
    // The scan appends to wanted during the loop, hence the index and the copied id. If g refers
    // to h, copying g queues h for a later round. Ids already present are skipped, which also ends
    // circular references.
    for (size_t next = 0; next < links.wanted.size(); ++next) {
        const std::string id = links.wanted[next];
        const bool isBlank = id.starts_with('{');
        if (!isBlank && !links.defined.contains(id)) links.scan(defs.append_copy(find(id)));
    }
    return printXml(root);
}

std::string Definitions::complete(const std::string& svg) const {
    return complete(parseXml(svg).document_element());
}

// The document sits on the heap behind a shared pointer, so its nodes stay valid when the list
// grows or the object is copied.
pugi::xml_node Definitions::keepCopyOf(pugi::xml_node root) {
    auto document = std::make_shared<pugi::xml_document>();
    documents_.push_back(document);
    return document->append_copy(root);
}

}  // namespace bake
