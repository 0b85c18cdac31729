// paintduel-contentgen <outdir>: writes the opponent paintings,
// <outdir>/<itemId>_<n>.png for n = 1, 2, 3, for every item sketch.
// paintduel-contentgen --sounds <outdir> [--content <dir>]: writes every
// clip of <dir>/audio (default: the source content folder) as a WAV file.
// paintduel-contentgen --painted <dir>: prints the name of every painting
// file in <dir> that the painter paints exactly as stored, one a line (the
// web build leaves those out and paints them at run time; built for the web
// it runs under node, so the check is made by the browser's own code).
// Exit codes: 0 done, 2 usage error, 3 a bad clip file, 1 a file could not
// be written (or, for --painted, the folder could not be read).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "apps/contentgen/ItemSketches.h"
#include "apps/contentgen/OpponentPainter.h"
#include "apps/contentgen/PaintingFiles.h"
#include "apps/contentgen/SoundDump.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: paintduel-contentgen <outdir>\n"
                 "       paintduel-contentgen --sounds <outdir> [--content <dir>]\n"
                 "       paintduel-contentgen --painted <dir>\n");
    return 2;
}

bool IsValue(const char* arg) { return arg[0] != '\0' && arg[0] != '-'; }

int WritePaintings(const std::filesystem::path& outDir) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "paintduel-contentgen: %s: cannot create the folder (%s)\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    int written = 0;
    for (const pd::PaintingSketch& sketch : pd::ItemSketches())
        for (int variant = 1; variant <= 3; ++variant) {
            const pd::Texture2D painting =
                pd::OpponentPainter::Paint(sketch, pd::PaintingStyle::ForVariant(sketch.itemId, variant));
            const std::vector<uint8_t> png = painting.EncodeToPNG();
            const std::filesystem::path file = outDir / pd::PaintingFileName(sketch.itemId, variant);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            out.close();
            if (png.empty() || !out) {
                std::fprintf(stderr, "paintduel-contentgen: %s: cannot write the file\n", file.c_str());
                return 1;
            }
            ++written;
        }
    std::printf("paintduel-contentgen: wrote %d paintings to %s\n", written, outDir.c_str());
    return 0;
}

int ListPaintedFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    if (ec) {
        std::fprintf(stderr, "paintduel-contentgen: %s: cannot read the folder (%s)\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::optional<pd::PaintedFile> painted = pd::FindPaintedFile(name);
        if (!painted) continue;
        std::string error;
        const auto stored = pd::Texture2D::LoadFromFile((dir / name).string(), &error);
        if (!stored) continue;
        const pd::Texture2D painting = pd::OpponentPainter::Paint(*painted->sketch, painted->style());
        if (stored->width() == painting.width() && stored->height() == painting.height() &&
            std::memcmp(stored->data(), painting.data(), painting.byteSize()) == 0)
            std::printf("%s\n", name.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && IsValue(argv[1])) return WritePaintings(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "--painted") == 0 && IsValue(argv[2])) return ListPaintedFiles(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--sounds") == 0 && IsValue(argv[2])) {
        std::string contentDir = PD_SOURCE_CONTENT_DIR;
        if (argc == 5 && std::strcmp(argv[3], "--content") == 0 && IsValue(argv[4]))
            contentDir = argv[4];
        else if (argc != 3)
            return Usage();
        return pd::DumpSounds(contentDir, argv[2]);
    }
    return Usage();
}
