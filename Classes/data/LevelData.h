#pragma once

#include <string>

// The records that describe a level beyond its waves.

namespace zorvanta {

/// A level's backdrop and music. Speeds are in units a second; a layer or sound may be `kNoResource`.
struct MapData {
    int id = 0;
    std::string bgImage;
    int bgSpeed = 0;
    std::string midLayer;
    int midSpeed = 0;
    std::string fgLayer;
    int fgSpeed = 0;
    std::string sound;
};

/// The moment at which a dialogue is played.
enum class StoryType { None, Start, End, Boss, ProtectStart, ProtectFail, ProtectHalfHealth };

/// One line of a dialogue.
struct StoryData {
    int level = 0;
    StoryType type = StoryType::None;
    int position = 0;  ///< The side on which the speaker appears.
    int speaker = 0;
    std::string content;
};

enum class MissionType { None, Protect };

struct LevelMissionData {
    int level = 0;
    MissionType type = MissionType::None;
    std::string extra;  ///< For an escort, the freight plane's hit points.
};

/// What a win needs for its second and third star.
struct LevelStarData {
    int id = 0;
    int time = 0;  ///< At most this many seconds.
    int score = 0;
    int hp = 0;  ///< No star depends on it.
};

}  // namespace zorvanta
