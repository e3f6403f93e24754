#include "host/desktop/Desktop.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/desktop/DataFolder.h"
#include "host/device/Device.h"
#include "host/server/LocalServer.h"
#include "platform/AndroidInterface.h"

namespace host {
using namespace engine;

namespace {

constexpr const char* kTitle = "Zorvanta";
constexpr const char* kAlreadyRunningTitle = "Zorvanta is already running";
constexpr float kStageWidth = 480;
constexpr float kShortestStage = 720;
constexpr float kTallestStage = 1067;

/// Left to itself, malloc learns from the first large picture to keep such blocks when they are freed, and
/// the program would stay as large as its busiest screens together.
void returnLargeBlocksToSystem() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
}

void useResources(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder / "Data", ignored)) {
        throw std::runtime_error("the game's resources are not in " + folder.string() + " (try --resources)");
    }
    setResourceRoot(folder);
}

/// A copy that is turned away says so in a window too, for a player who started it from a menu sees no
/// stderr.
std::unique_ptr<DataFolder> holdDataFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    const bool isTheDefault = std::filesystem::equivalent(folder, defaultDataDirectory(), ignored);
    try {
        return std::make_unique<DataFolder>(folder, isTheDefault);
    } catch (const FolderInUse&) {
        const std::string message = "Zorvanta is already running with this data folder:\n" + folder.string() +
                                    "\n\nClose that copy first, or start this one\nwith another --data-dir.";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kAlreadyRunningTitle, message.c_str(), nullptr);
        throw;
    }
}

/// Points the game at the given host or, without one, at a server that it starts and returns.
std::unique_ptr<LocalServer> connectToServer(const std::string& remoteHost) {
    const bool isLocal = remoteHost.empty();
    zorvanta::AndroidInterface::getInstance()->setServerHost(isLocal ? LocalServer::kDefaultAddress
                                                                     : remoteHost);
    return isLocal ? std::make_unique<LocalServer>(LocalServer::kDefaultAddress, dataDirectory()) : nullptr;
}

/// Ends what still runs or sounds, while the window that it draws in is there.
void shutDown() {
    Director::instance().clear();
    stopBackgroundWork();
    Audio::instance().close();
}

}  // namespace

Size stageFor(Size window) {
    const float height = std::round(kStageWidth * window.height / window.width);
    return {kStageWidth, std::clamp(height, kShortestStage, kTallestStage)};
}

void play(const Options& options) {
    returnLargeBlocksToSystem();
    setLogVerbose(options.verbose);
    useResources(options.resources);
    const auto folder = holdDataFolder(options.dataDirectory);

    startHook();
    Application& application = *Application::current();
    Window window({.title = kTitle, .size = options.windowSize, .surface = application.surfaceAttributes()});
    setScreenSize(stageFor(options.windowSize));
    setDataDirectory(options.dataDirectory);
    reportVersion();
    const auto localServer = connectToServer(options.server);

    if (!application.didFinishLaunching()) throw std::runtime_error("the game could not be launched");
    FrameLoop(application, window).run();
    shutDown();
}

}  // namespace host
