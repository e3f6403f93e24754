/*
 * Starts a real JVM inside the test process, with JNI checking on, and drives the game's native
 * side against a Java helper class. A test first calls start, which creates the VM and hands the
 * helper the library's path; ask depends on the env pointer this sets. The native calls then go
 * through game, and ask fetches what the Java side recorded. What the VM prints is gathered in
 * jvmOutput under a mutex, and TearDown searches it for JNI warnings after the test body.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <jni.h>

#include <mutex>

#include "engine/core/Text.h"
#include "platform/AndroidInterface.h"
#include "tests/support/Loopback.h"
#include "tests/support/Paths.h"

/// The JVM uses segmentation faults in its normal work, and never frees its memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// The VM may print from threads of its own, so both the hook and TearDown take this lock before
// they touch jvmOutput.
std::mutex outputMutex;
std::string jvmOutput;

// Stands in for vfprintf inside the VM. The stream is ignored, so output meant for stdout and
// stderr ends up in one string.
jint JNICALL captureOutput(FILE*, const char* format, va_list arguments) {
    const std::scoped_lock lock(outputMutex);
    jvmOutput += engine::formatList(format, arguments);
    return 0;
}

/// The library in a real JVM, of which a process can have only one.
class Jvm : public testing::Test {
protected:
    void start(const std::string& helper) {
        // JavaVMOption takes a pointer to non-const char, so the options live in named strings,
        // which must last until JNI_CreateJavaVM returns.
        std::string check = "-Xcheck:jni";
        std::string hook = "vfprintf";
        std::string classPath = "-Djava.class.path=" +
                                (tests::buildDirectory() / "tests/jni" / (helper + "-helper.jar")).string();
        JavaVMOption options[] = {
            {check.data()}, {hook.data(), reinterpret_cast<void*>(captureOutput)}, {classPath.data()}};
        // The last field, ignoreUnrecognized, is left at zero, so an option that the VM does not
        // know makes the creation fail instead of being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        ask("start", library);
    }

    /// Runs one of the methods that the helper has for the tests.
    std::string ask(const char* method, const std::string& argument) {
        jclass helper = env->FindClass("com/pelmar/zorvanta/AndroidHelper");
        jmethodID id = env->GetStaticMethodID(helper, method, "(Ljava/lang/String;)Ljava/lang/String;");
        const auto answer = static_cast<jstring>(
            env->CallStaticObjectMethod(helper, id, env->NewStringUTF(argument.c_str())));
        // With an exception pending, most JNI calls are not allowed, so this check comes before
        // the answer is read. ExceptionDescribe also clears the exception, and the C++ one takes
        // over the job of failing the test.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            throw std::runtime_error(std::string(method) + " threw");
        }
        // Two different lengths are needed: the buffer is sized in bytes of modified UTF-8, while
        // the region is counted in UTF-16 units. "β" is one unit but two bytes.
        std::string text(env->GetStringUTFLength(answer), '\0');
        env->GetStringUTFRegion(answer, 0, env->GetStringLength(answer), text.data());
        return text;
    }

    void callEveryPlainMethod() {
        // Covers two-byte letters, a character beyond 16 bits, which JNI's modified UTF-8 writes
        // differently from standard UTF-8, and a byte that is never valid in UTF-8. The last is
        // expected to arrive as U+FFFD.
        game.showToast("Grüße 🚀 \xff");
        game.setNotificationState(true);
        game.setNotificationState(false);
        game.callPhone("555-0100");
        game.showAnnouncement("");
        game.exitGame();
        game.pauseGame();
        game.moreGame();
        game.vibrator(100);
        game.giveMeEvaluation();
        game.showTapjoyOffers(nullptr);
    }

    void TearDown() override {
        // env is still null in a test that never calls start, such as the one for the exported
        // hook.
        EXPECT_FALSE(env && env->ExceptionCheck());
        const std::scoped_lock lock(outputMutex);
        EXPECT_THAT(jvmOutput, testing::Not(testing::HasSubstr("WARNING")));
    }

    const std::string library = tests::buildDirectory() / "libzorvanta.so";
    zorvanta::AndroidInterface& game = *zorvanta::AndroidInterface::getInstance();
    JNIEnv* env = nullptr;
};

TEST_F(Jvm, EveryCallReachesItsJavaMethodAndLetsGoOfItsStrings) {
    start("complete");
    callEveryPlainMethod();
    // With the broken helper the same call gives false, so true here must have come from Java.
    EXPECT_TRUE(game.musicEnabled());
    EXPECT_EQ(ask("calls", "|"),
              "showToast Gr<FC><DF>e <1F680> <FFFD>|setNotificationState 1|setNotificationState 0|"
              "callPhone 555-0100|showAnnouncement |exitGame|pauseGame|moreGame|Vibrator 100|"
              "giveMeEvaluation|showTapjoyOffers");

    // The order of these three calls matters: the second answer differs from the first, and the
    // third repeats the second.
    EXPECT_EQ(game.getImei(), "111111111111111");
    EXPECT_EQ(game.getImei(), "id-2");
    EXPECT_EQ(game.getImei(), "id-2");
    EXPECT_EQ(ask("leaks", "|"), "");
}

TEST_F(Jvm, JavaReachesTheGameThroughTheThreeEntryPoints) {
    tests::ScriptedServer server;
    start("complete");
    EXPECT_EQ(game.getVersionName(), "v2.1β");

    int credits = 0;
    game.showTapjoyOffers([&] { ++credits; });
    game.getCurrTapjoyMoney();
    // Checked without a wait, so the callback given to showTapjoyOffers must have run, exactly
    // once, by the time getCurrTapjoyMoney returns.
    EXPECT_EQ(credits, 1);

    std::string name;
    // Must come before changeName, whose request would otherwise not go to the scripted server.
    game.setServerHost(tests::ownLoopbackAddress());
    game.changeName([&](const std::string& entered) { name = entered; });
    EXPECT_EQ(name, "Zoë 飞🚀");
    while (server.targets().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The name travels as percent-encoded UTF-8: ë becomes %C3%AB and the space %20. The request
    // arrives some time after changeName returns, hence the polling loop before this check.
    EXPECT_THAT(server.targets()[0], testing::EndsWith("&username=Zo%C3%AB%20%E9%A3%9E%F0%9F%9A%80"));
}

TEST_F(Jvm, MethodsThatAreMissingOrThrowLeaveNoExceptionBehind) {
    start("broken");
    callEveryPlainMethod();
    game.changeName(nullptr);
    game.getCurrTapjoyMoney();
    // When Java cannot answer, the native side falls back to false and to an empty string.
    // TearDown then checks that no exception is left pending.
    EXPECT_FALSE(game.musicEnabled());
    EXPECT_EQ(game.getImei(), "");
}

TEST_F(Jvm, TheLibraryExportsTheStartHook) {
    // RTLD_NOW resolves the library's functions at once, so a missing one fails here and not at
    // its first call.
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    ASSERT_NE(handle, nullptr) << dlerror();
    // dlsym knows nothing of C++ names, so engine::startHook() is looked up in its mangled form. A
    // change of its namespace or parameters changes this string.
    EXPECT_NE(dlsym(handle, "_ZN6engine9startHookEv"), nullptr);
}

}  // namespace
