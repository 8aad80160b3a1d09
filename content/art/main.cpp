// The art generator: renders the sheets, stand-alone textures and bitmap
// fonts into the build's resource folder, draws review pictures and checks
// what it wrote. The build runs one command per sheet and font, in parallel.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Faces.h"
#include "FontBaker.h"
#include "ResourceCheck.h"
#include "Review.h"
#include "Sheets.h"
#include "families/MonsterRigs.h"
#include "icons/IconReview.h"
#include "icons/RobotRig.h"

namespace {

// Pixel scales shared by sheets, textures and fonts. A value added here gives every sheet and font
// another version; textures reach scales other than 1 only with hdToo.
constexpr double kScales[] = {1, 2};

// Returns the process exit code, like the other make functions: 0 when everything was written, 1
// for an unknown name or a failed write.
int makeSheet(const std::string& dir, const std::string& name) {
    const art::SheetSpec* sheet = art::findSheet(name);
    if (!sheet) {
        std::fprintf(stderr, "no sheet named %s\n", name.c_str());
        return 1;
    }
    // Collected once and used for both scales, so the two versions hold the same frames.
    std::vector<art::FrameRecipe> frames = art::collectFrames(*sheet);
    for (double scale : kScales) {
        art::AtlasResult result;
        // The first failure ends the run, so if scale 1 fails scale 2 is not tried.
        if (!art::writeAtlas(dir, name, scale, frames, &result)) return 1;
    }
    return 0;
}

int makeTextures(const std::string& dir, const std::string& name) {
    const art::TextureSetSpec* set = art::findTextureSet(name);
    if (!set) {
        std::fprintf(stderr, "no texture set named %s\n", name.c_str());
        return 1;
    }
    // Scale 1 is written for every texture, scale 2 for those with hdToo. The tutorial pictures
    // clear that flag and so give one file each. Files written before a failure stay in the
    // folder.
    for (const art::TextureRecipe& t : art::collectTextures(*set))
        for (double scale : kScales)
            if ((scale == 1 || t.hdToo) && !art::writeTexture(dir, t, scale)) return 1;
    return 0;
}

int makeFont(const std::string& dir, const std::string& name) {
    const art::FontSpec* font = art::findFont(name);
    if (!font) {
        std::fprintf(stderr, "no font named %s\n", name.c_str());
        return 1;
    }
    for (double scale : kScales)
        if (!art::bakeFont(dir, *font, scale)) return 1;
    return 0;
}

// Property lists the game reads beside the sheets: part placements and
// animation definitions.
std::string objectDefinitions() {
    // The robot comes first and the monster types follow in their own order; the list is passed on
    // in that order.
    std::vector<art::TypeDefinition> types{art::icons::robotTypeDefinition()};
    for (art::TypeDefinition& t : art::families::monsterTypes()) types.push_back(std::move(t));
    return art::objectDefinitionsPlist(types);
}

// Builds the text for a known file name. An empty optional means the name is unknown, which
// differs from a file with no content.
std::optional<std::string> dataFile(const std::string& name) {
    if (name == "objectDefinitions.plist") return objectDefinitions();
    if (name == "Robot_AnimDesc.plist") return art::icons::robotAnimDescPlist();
    // The monsters' animation files have no fixed list here: the names come from the rigs, so a
    // new rig is found without a change to this function.
    for (const art::families::MonsterRig& rig : art::families::monsterRigs())
        if (name == rig.type.animDesc) return art::families::monsterAnimDescPlist(rig);
    return std::nullopt;
}

int makeData(const std::string& dir, const std::string& name) {
    // The text is made before the file is opened, so an unknown name neither creates nor empties a
    // file.
    std::optional<std::string> text = dataFile(name);
    if (!text) {
        std::fprintf(stderr, "no data file named %s\n", name.c_str());
        return 1;
    }
    std::string path = dir + "/" + name;
    // Binary mode writes the bytes as they are; text mode would change the line ends on Windows.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(text->data(), 1, text->size(), out) == text->size();
    // Output is buffered, so a full disk may show up only when the file is closed. fclose stands
    // first in the condition so that it runs even after a failed write.
    if (out) ok = std::fclose(out) == 0 && ok;
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok ? 0 : 1;
}

// Gathers the problems of all lists, sheets and fonts before reporting, so one run shows
// everything. Without any --require list the first loop does nothing.
int check(const std::string& dir, const std::vector<std::string>& requiredLists) {
    std::vector<std::string> problems;
    for (const std::string& list : requiredLists)
        for (std::string& p : art::checkRequiredFrames(dir, list)) problems.push_back(std::move(p));
    for (const art::SheetSpec& s : art::allSheets())
        for (std::string& p : art::checkSheet(dir, s.name)) problems.push_back(std::move(p));
    for (const art::FontSpec& f : art::allFonts())
        for (std::string& p : art::checkFont(dir, f.name)) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    // The summary goes to standard output and the problems to standard error. Two problems, for
    // example, give two lines there and exit code 1.
    std::printf("%zu sheets, %zu fonts checked: %zu problems\n", art::allSheets().size(),
                art::allFonts().size(), problems.size());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's sheets, textures and fonts."};
    // Exactly one subcommand per run. The shared variables below and the final return both rely on
    // this.
    app.require_subcommand(1);
    std::string out = ".";
    std::vector<std::string> fontDirs;
    // These two belong to the program and not to a subcommand, so they are given before the
    // subcommand's name.
    app.add_option("--out", out, "Resource folder to write into");
    app.add_option("--font-dir", fontDirs, "Folder searched for font files (repeatable)");

    // Shared by sheet, textures, font and data; since one subcommand runs at a time, they cannot
    // overwrite each other's value.
    std::string name;
    CLI::App* sheet = app.add_subcommand("sheet", "Render one sheet at both scales");
    sheet->add_option("name", name)->required();
    CLI::App* textures = app.add_subcommand("textures", "Render one set of stand-alone textures");
    textures->add_option("name", name)->required();
    CLI::App* font = app.add_subcommand("font", "Bake one bitmap font at both scales");
    font->add_option("name", name)->required();
    // Shared in the same way by the commands that draw a picture. Most take an input file as well;
    // lineup and backdrops fill in the output alone.
    std::string input, output;
    CLI::App* contact = app.add_subcommand("contact", "Draw every frame of a frame list with its name");
    contact->add_option("plist", input)->required();
    contact->add_option("png", output)->required();
    CLI::App* specimen = app.add_subcommand("specimen", "Set sample lines in a bitmap font");
    specimen->add_option("fnt", input)->required();
    specimen->add_option("png", output)->required();
    CLI::App* data = app.add_subcommand("data", "Write one property list the game reads");
    data->add_option("name", name)->required();
    CLI::App* iconReview = app.add_subcommand("icons", "Draw every player icon tinted as in play");
    iconReview->add_option("plist", input)->required();
    iconReview->add_option("png", output)->required();
    CLI::App* monsters = app.add_subcommand("monsters", "Draw every monster animation frame as in play");
    monsters->add_option("plist", input)->required();
    monsters->add_option("png", output)->required();
    CLI::App* lineup =
        app.add_subcommand("lineup", "Draw the portals, pads and rings side by side as in play");
    lineup->add_option("png", output)->required();
    CLI::App* backdrops = app.add_subcommand("backdrops", "Draw the level backdrops tinted as in play");
    backdrops->add_option("png", output)->required();
    int iconSize = 256;
    CLI::App* appIcon = app.add_subcommand("appicon", "Draw the program's desktop icon");
    appIcon->add_option("plist", input)->required();
    appIcon->add_option("png", output)->required();
    // The default shown in the help is read from iconSize at this moment, so the variable has to
    // hold its value already.
    appIcon->add_option("--size", iconSize, "Pixels square")->capture_default_str();
    std::vector<std::string> requiredLists;
    CLI::App* checker = app.add_subcommand("check", "Check every sheet and font in the resource folder");
    checker->add_option("--require", requiredLists, "List of frames that must exist (\"SHEET FRAME\" lines)");

    // On a bad command line, or for --help, this macro prints the message and returns from main,
    // so nothing below runs and no folder is made.
    CLI11_PARSE(app, argc, argv);
    // Set before any command runs, since fonts may be needed by the first drawing. Without
    // --font-dir the search path is left as it is.
    if (!fontDirs.empty()) art::Faces::setSearchPath(fontDirs);
    std::error_code ec;
    // This overload reports through ec instead of throwing, and a folder that already exists is no
    // error. It makes the resource folder only, not the folder of a review picture.
    std::filesystem::create_directories(out, ec);

    // A subcommand converts to true if it was given on the command line, so at most one of these
    // tests succeeds.
    if (*sheet) return makeSheet(out, name);
    if (*textures) return makeTextures(out, name);
    if (*font) return makeFont(out, name);
    if (*contact) return art::writeContactSheet(input, output) ? 0 : 1;
    if (*specimen) return art::writeFontSpecimen(input, output) ? 0 : 1;
    if (*data) return makeData(out, name);
    // This command and lineup get the resource folder itself, where the other reviews are given
    // one input file.
    if (*backdrops) return art::icons::writeBackdropReview(out, output) ? 0 : 1;
    if (*lineup) return art::icons::writeObjectLineup(out, output) ? 0 : 1;
    if (*monsters) return art::icons::writeMonsterReview(input, output) ? 0 : 1;
    if (*appIcon) return art::icons::writeAppIcon(input, output, iconSize) ? 0 : 1;
    if (*iconReview) return art::icons::writeIconReview(input, output) ? 0 : 1;
    // Reached when none of the above was given; as one subcommand is required, that leaves check.
    return check(out, requiredLists);
}
