// Writes every particle list of the game into the resource folder.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ParticleLook.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's particle lists."};
    std::string out = ".";
    app.add_option("--out", out, "Resource folder to write into")->required();
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    // The error code is not looked at here: if the folder cannot be made, the first fopen fails
    // and reports the path.
    std::filesystem::create_directories(out, ec);
    for (const particles::ParticleLook& look : particles::allLooks()) {
        std::string path = out + "/" + look.name + ".plist";
        std::string text = particles::plistText(look);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose flushes the last buffered bytes, so a full disk may show only here. It stands
        // before "&& ok" so that the file is closed even after a short write.
        if (file) ok = std::fclose(file) == 0 && ok;
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
