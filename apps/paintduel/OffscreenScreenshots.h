#pragma once
// Screenshots of a headless run: the active scene rendered offscreen (EGL on
// Mesa's surfaceless platform) at the screen size and written as PNG.
//
// Nothing is created until the first Save(): a run that never asks for a
// screenshot never loads a GL driver. Where no EGL driver exists, the first
// Save() logs one warning and every Save() returns false; the run goes on.

#include <memory>
#include <string>

#include "engine/gl/OffscreenRenderer.h"
#include "packages/text/TextLayout.h"

namespace pd {

class OffscreenScreenshots {
public:
    /// `contentDir`: where the font table lives.
    explicit OffscreenScreenshots(std::string contentDir) : _contentDir(std::move(contentDir)) {}
    ~OffscreenScreenshots();

    /// Renders the active scene and writes `path`; false (logged) when it
    /// could not.
    bool Save(const std::string& path);

private:
    std::string _contentDir;
    bool _unavailable = false;
    std::unique_ptr<text::TextLayout> _text;
    std::unique_ptr<OffscreenRenderer> _offscreen;
};

}  // namespace pd
