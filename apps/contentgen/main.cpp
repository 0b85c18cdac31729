// paintduel-contentgen <outdir>: writes the opponent paintings,
// <outdir>/<itemId>_<n>.png for n = 1, 2, 3, for every item sketch.
// Exit codes: 0 done, 2 usage error, 1 a file could not be written.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "apps/contentgen/ItemSketches.h"
#include "apps/contentgen/OpponentPainter.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: paintduel-contentgen <outdir>\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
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
