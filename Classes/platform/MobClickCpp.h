#pragma once

namespace umeng {

/// The operations that the game needs of an analytics service. The game leaves them undefined;
/// host/analytics defines them.
class MobClickCpp {
public:
    MobClickCpp() = delete;

    /// Starts the service.
    static void doNotCallItFromYourCode(const char* appKey, const char* channel);
    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();
    static void end();

    /// The label may be null.
    static void event(const char* eventId, const char* label);
    static void startLevel(const char* level);
    static void finishLevel(const char* level);
    static void failLevel(const char* level);

    static void mainloop(float dt);
};

}  // namespace umeng
