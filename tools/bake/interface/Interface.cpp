/*
 * Turns table rows into jobs for pictures and bitmap fonts. planInterface first adds the
 * interface's own SVG groups to the shared definitions, because rows refer to them by id; then
 * planRows parses the tables and asks for one job per row. A picture's SVG is put together while
 * planning, by drawPicture with a Caption for its text. A font's characters are gathered while
 * planning too, but its glyphs are painted only when the job runs.
 */
#include "interface/Interface.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Text.h"
#include "interface/BitmapFont.h"
#include "interface/Table.h"
#include "svg/Pictures.h"

namespace bake {

namespace {

constexpr double leading = 1.5;

/// A row's text, as centred lines.
class Caption {
public:
    Caption(Lettering lettering, const std::string& text) : lettering_{std::move(lettering)} {
        // Cells hold a backslash followed by an n, since a real line break would end the table
        // row.
        for (const std::string& line : split(text, "\\n")) lines_.push_back(lettering_.outline(line));
    }

    // Half the width is rounded up and then doubled, so the result is even and the caption's
    // middle falls on a whole pixel. At size 20, a line of 101.4 with a reach of 4 gives 50.7 + 4
    // + 1.6 = 56.3, thus 114.
    int width() const {
        const double widest = std::ranges::max(lines_, {}, &Lettering::Line::advance).advance;
        const double lean = lettering_.size() * 0.08;
        return 2 * int(std::ceil(widest / 2 + lettering_.reach() + lean));
    }

    int height() const { return lettering_.lineHeight() + step() * int(lines_.size() - 1); }

    std::string paint(double x, double y) const {
        std::string svg;
        // Moves from the middle of the caption to that of its first line. At size 20 a step is 30,
        // so three lines lie at y - 30, y and y + 30.
        y -= (height() - lettering_.lineHeight()) / 2.0;
        for (const auto& line : lines_) {
            svg += lettering_.paint(line, x - line.advance / 2, y);
            y += step();
        }
        return svg;
    }

private:
    // Even, like lineHeight, so that half the caption's height is a whole number.
    int step() const { return 2 * int(lettering_.size() * leading / 2); }

    Lettering lettering_;
    std::vector<Lettering::Line> lines_;
};

Lettering letteringOf(const Row& row, const Definitions& styles) {
    return {styles.find(row.text("lettering")), row.number("size")};
}

std::string drawPicture(Row row, const Definitions& styles) {
    std::optional<Caption> caption;
    if (row.has("text")) {
        caption.emplace(letteringOf(row, styles), row.text("text"));
        // emplace leaves an existing cell alone, so a size given in the table wins over the
        // measured one. A row without text must give both, or filling in the blanks of the svg tag
        // fails.
        row.cells.emplace("w", std::to_string(caption->width()));
        row.cells.emplace("h", std::to_string(caption->height()));
    }
    std::string svg = R"(<svg width="{w}" height="{h}">)";
    if (row.has("style")) svg += R"(<use href="#)" + row.text("style") + R"("/>)";
    if (caption) svg += caption->paint(row.number("w") / 2, row.has("y") ? row.number("y") : row.number("h") / 2);
    // A style may build on others, and its blanks may name gradients: so gather, fill in, and gather again.
    const auto picture = parseXml(styles.complete(svg + "</svg>"));
    // Blanks are filled in within attributes, not in text between tags. With w at 120, {w/2}
    // becomes 60.
    for (const auto& blank : picture.select_nodes("//@*[contains(., '{')]"))
        blank.attribute() = row.fillIn(blank.attribute().value()).c_str();
    return styles.complete(picture.document_element());
}

/// What the game's texts show in a font. Each of the row's `texts` is a file, or "file:word" for its lines with that
/// word. ASCII is not taken from them, as that is what their keys and markup are made of.
std::set<char32_t> charactersOfTexts(const Row& row, const std::filesystem::path& folder) {
    std::set<char32_t> characters;
    if (!row.has("texts")) return characters;
    for (const std::string& source : split(row.text("texts"), " ")) {
        const auto fileAndWord = split(source, ":");
        auto lines = split(readFile(folder / fileAndWord.front()), "\n");
        if (fileAndWord.size() > 1)
            std::erase_if(lines, [&](const std::string& line) { return line.find(fileAndWord[1]) == line.npos; });
        // An error, so that a misspelt word cannot quietly leave characters out of the font.
        if (lines.empty()) fail("{} matches no line", source);
        for (const std::string& line : lines) characters.merge(charactersOf(line));
    }
    std::erase_if(characters, [](char32_t character) { return character < 0x80; });
    return characters;
}

Job fontJob(const std::string& source, const Row& row, const Definitions& styles, const std::filesystem::path& assets) {
    auto characters = charactersOf(" 0123456789" + (row.has("characters") ? row.text("characters") : ""));
    characters.merge(charactersOfTexts(row, assets / "configs"));

    // The recipe spells out the name, the size, the lettering with its definitions and the
    // characters themselves, so a new character in the texts changes it.
    std::string recipe = row.fillIn("{font} {size}");
    recipe += styles.complete("<svg>" + printXml(styles.find(row.text("lettering"))) + "</svg>");
    for (const char32_t character : characters) recipe += toUtf8(character);
    // Captures copies, because the row and the styles belong to the planning functions and are
    // gone once those return.
    return {source, recipe, [=] {
                return makeBitmapFont(row.fillIn("fonts/{font}.fnt"), characters, letteringOf(row, styles), styles);
            }};
}

void planRows(Plan& plan, const std::string& folder,
              const std::function<Job(const std::string& source, const Row&)>& jobOf) {
    plan.forEachSource(folder, ".table", [&](const std::filesystem::path& path) {
        for (const Row& row : parseTable(readFile(path)))
            plan.add(blaming(fmt::format("line {}", row.line), [&] { return jobOf(path, row); }));
    });
}

}  // namespace

void planInterface(Plan& plan, const Definitions& shared, const std::filesystem::path& assets) {
    Definitions styles = shared;
    plan.forEachSource("interface", ".svg", [&](const std::filesystem::path& path) {
        styles = styles.with(parseXml(readFile(path)).document_element());
    });
    planRows(plan, "interface/pictures", [&](const std::string& source, const Row& row) {
        return pictureJob(source, {row.fillIn("image/{picture}.png"), drawPicture(row, styles)});
    });
    planRows(plan, "interface/fonts",
             [&](const std::string& source, const Row& row) { return fontJob(source, row, styles, assets); });
}

}  // namespace bake
