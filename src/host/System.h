#pragma once

#include "host/DesktopDevice.h"
#include "host/SeededRandom.h"
#include "host/audio/Mixer.h"
#include "host/graphics/PngDecoder.h"
#include "host/graphics/SdlRenderer.h"
#include "host/store/FileStores.h"
#include "host/web/Browser.h"
#include "runtime/Stage.h"

namespace vumo {

/// All the ports together, and the stage that stands on them. Input and drawing pass through here, since the web views
/// lie over the stage.
class System {
public:
    enum class Mode { Window, Headless };

    /// Without `luck` of its own the game's luck comes from the seed.
    System(const Options& options, Mode mode, Clock& clock, Random* luck = nullptr);

    /// The part of the stage's plane that the screen shows.
    const Rect visibleArea;
    EventLog events;
    SeededRandom random;
    PngDecoder images;
    Fonts fonts;
    SdlRenderer renderer;
    Mixer mixer;
    FileStores stores;
    Browser browser;
    DesktopDevice device;
    /// Last, so that it goes first.
    Stage stage;

    void pointerDown(Point at);
    void pointerMove(Point at);
    void pointerUp(Point at);
    void deactivate();
    void activate();
    void draw();
};

} // namespace vumo
