/*
 * Plans one job for each separate picture and one for all the frames that share an atlas. A file
 * is parsed, its shorthand expanded, and its symbols or its root completed into SVG text that
 * stands alone. Picture jobs are added as files are read, atlas jobs afterwards. Rendering happens
 * only inside the jobs' functions.
 */
#include "svg/Pictures.h"

#include "image/Atlas.h"
#include "svg/Shorthand.h"

namespace bake {

namespace {

Image render(const Drawing& drawing) {
    return blaming(drawing.name, [&] { return renderSvg(drawing.svg); });
}

/// Turns a sheet's symbol into a document of its own, which inherits what the sheet's root says about style.
std::string standAlone(pugi::xml_node symbol, const Definitions& definitions) {
    pugi::xml_document document;
    auto svg = document.append_copy(symbol);
    svg.set_name("svg");
    for (const auto attribute : symbol.parent().attributes()) {
        const std::string_view name = attribute.name();
        const bool isGeometry = name == "width" || name == "height" || name == "viewBox";
        // The symbol's own attributes win. The root's size describes the whole sheet, so it is not
        // passed on.
        if (!isGeometry && !svg.attribute(attribute.name())) svg.append_copy(attribute);
    }
    return definitions.complete(svg);
}

class PicturePlanner {
public:
    PicturePlanner(Plan& plan, const Definitions& shared) : plan_{plan}, shared_{shared} {}

    void read(const std::filesystem::path& path) {
        const auto document = parseXml(readFile(path));
        const auto root = document.document_element();
        // Comes first, because the variants that it writes out can be symbols with a data-out of
        // their own, and the definitions below copy the tree as it stands.
        expandShorthand(root, shared_);
        const auto symbols = root.select_nodes("symbol[@data-out]");
        if (symbols.empty()) {
            const std::string usualPath = "image/" + path.stem().string() + ".png";
            add(path, root, {root.attribute("data-out").as_string(usualPath.c_str()), shared_.complete(root)});
            return;
        }
        // Symbols are cut out of the sheet, so ids in the rest of it have to be looked up like
        // shared ones.
        const Definitions definitions = shared_.with(root);
        for (const auto& found : symbols) {
            const std::string name = found.node().attribute("data-out").value();
            add(path, found.node(), {name, blaming(name, [&] { return standAlone(found.node(), definitions); })});
        }
    }

    /// An atlas may gather its frames from several files, so it waits until all are read.
    void finishAtlases() {
        // The frames are moved out, so this can run only once.
        for (auto& [plistPath, atlas] : atlases_)
            plan_.add(atlasJob(atlas.sources, plistPath, std::move(atlas.frames)));
    }

private:
    struct Atlas {
        std::string sources;
        std::vector<Drawing> frames;
    };

    void add(const std::string& source, pugi::xml_node element, Drawing drawing) {
        // The symbol's own atlas goes before the sheet's. A root's parent is the document, which
        // has no attributes, so a root that names no atlas becomes a picture.
        const std::string plistPath =
            element.attribute("data-atlas").as_string(element.parent().attribute("data-atlas").value());
        if (plistPath.empty()) return plan_.add(pictureJob(source, std::move(drawing)));

        Atlas& atlas = atlases_[plistPath];
        // One file's frames arrive in a row, so a look at the end of the list is enough to name
        // the file once.
        if (!atlas.sources.ends_with(source)) atlas.sources += (atlas.sources.empty() ? "" : ", ") + source;
        atlas.frames.push_back(std::move(drawing));
    }

    Plan& plan_;
    const Definitions& shared_;
    std::map<std::string, Atlas> atlases_;
};

}  // namespace

Job pictureJob(const std::string& source, Drawing drawing) {
    // Built before the drawing moves into the function. It covers the name and the whole SVG text,
    // so a change in either shows.
    std::string recipe = drawing.name + drawing.svg;
    return {source, std::move(recipe),
            [drawing = std::move(drawing)] { return Files{render(drawing).encode(drawing.name)}; }};
}

Job atlasJob(const std::string& source, const std::string& plistPath, std::vector<Drawing> frames) {
    // Holds every frame in order, so changing, adding or dropping one changes the recipe of the
    // whole atlas.
    std::string recipe = plistPath;
    for (const Drawing& frame : frames) recipe += frame.name + frame.svg;
    return {source, std::move(recipe), [plistPath, drawings = std::move(frames)] {
                std::vector<Frame> rendered;
                for (const Drawing& drawing : drawings) rendered.push_back({drawing.name, render(drawing)});
                return packAtlas(plistPath, rendered);
            }};
}

void planPictures(Plan& plan, const Definitions& shared) {
    PicturePlanner planner{plan, shared};
    plan.forEachSource("pictures", ".svg", [&](const auto& path) { planner.read(path); });
    planner.finishAtlases();
}

}  // namespace bake
