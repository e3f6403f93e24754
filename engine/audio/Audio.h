#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Immortal.h"

namespace engine {

class Mixer;

/// One piece of background music and any number of effects, named by the paths of their MP3 files.
/// Without a sound device it warns once and stays silent; a missing file is an error all the same.
/// Main thread only.
class Audio {
public:
    static Audio& instance() { return immortal<Audio>(); }

    /// What the music was last told to do.
    struct MusicState {
        std::string path;  ///< Empty when stopped.
        bool loops = false;
        bool paused = false;
    };

    void preloadMusic(const std::string& path);
    /// Replaces whatever plays, and starts unpaused.
    void playMusic(const std::string& path, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    void preloadEffect(const std::string& path);
    /// An effect that is asked for rapidly cuts off its own oldest copy rather than other effects.
    void playEffect(const std::string& path);
    /// Holds the effects that are sounding; later ones play.
    void pauseAllEffects();
    void resumeAllEffects();

    /// Gives the device back, for even a silent one keeps a thread busy. Effects that are sounding end.
    void sleep();
    /// Takes the device again, with the music where and as it was left.
    void wake();

    /// Closes the device for good. Files are still looked for and the calls still counted, but nothing is
    /// decoded, which is how tests of the game run.
    void close();

    const MusicState& music() const { return music_; }
    /// How often a piece of music or an effect has been started.
    int timesPlayed(const std::string& path) const;
    /// How many copies of an effect the device is playing now.
    int voicesOf(const std::string& path) const;

private:
    friend Audio& immortal<Audio>();
    Audio();
    ~Audio();

    /// Opens the device on first use; null when there is none.
    Mixer* mixer();
    /// Looks for a file the first time it is named, and says whether it is there.
    bool isPresent(const std::string& path);

    std::unique_ptr<Mixer> mixer_;
    /// The mixer while it has no device, and how many seconds into the music it was, if any played.
    std::unique_ptr<Mixer> sleeper_;
    std::optional<double> musicPosition_;
    bool mayOpen_ = true;
    MusicState music_;
    std::map<std::string, bool> presence_;
    std::map<std::string, int> timesPlayed_;
};

}  // namespace engine
