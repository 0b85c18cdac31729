// paintduel-contentgen <outdir>: writes the opponent paintings,
// <outdir>/<itemId>_<n>.png for n = 1, 2, 3, for every item sketch.
// paintduel-contentgen --sounds <outdir> [--content <dir>]: writes every
// clip of <dir>/audio (default: the source content folder) as a WAV file.
// Exit codes: 0 done, 2 usage error, 3 a bad clip file, 1 a file could not
// be written.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "apps/contentgen/ItemSketches.h"
#include "apps/contentgen/OpponentPainter.h"
#include "apps/contentgen/SoundDump.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: paintduel-contentgen <outdir>\n"
                 "       paintduel-contentgen --sounds <outdir> [--content <dir>]\n");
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
            const std::filesystem::path file = outDir / (sketch.itemId + "_" + std::to_string(variant) + ".png");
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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && IsValue(argv[1])) return WritePaintings(argv[1]);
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
