package com.pelmar.zorvanta;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A Java layer that notes what it is asked and answers as a player would. */
public final class AndroidHelper {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<String>> strings = new ArrayList<>();
    private static int imeiQuestions;

    static native void setVersionInfo(int code, String name);
    static native void changeNameCallBack(String name);
    static native void addMoneyWithTapjoyCallBack(int amount);

    static void showToast(String text) { calls.add("showToast " + escaped(watched(text))); }
    static void setNotificationState(int state) { calls.add("setNotificationState " + state); }
    static void callPhone(String number) { calls.add("callPhone " + number); }
    static void showAnnouncement(String text) { calls.add("showAnnouncement " + text); }
    static int exitGame() { calls.add("exitGame"); return 7; }
    static int musicEnabled() { return 1; }
    static void pauseGame() { calls.add("pauseGame"); }
    static void moreGame() { calls.add("moreGame"); }
    static void Vibrator(int milliseconds) { calls.add("Vibrator " + milliseconds); }
    static void giveMeEvaluation() { calls.add("giveMeEvaluation"); }
    static void showTapjoyOffers() { calls.add("showTapjoyOffers"); }
    static void changeName() { changeNameCallBack("Zoë 飞🚀"); }
    static void getCurrTapjoyMoney() { addMoneyWithTapjoyCallBack(50); }

    /** Knows the id only from the second question on. */
    static String getImei() {
        return ++imeiQuestions == 1 ? "111111111111111" : watched("id-" + imeiQuestions);
    }

    // For the tests.

    static String start(String library) {
        System.load(library);
        setVersionInfo(1, null);
        setVersionInfo(3, "2.1β");
        return "";
    }

    static String calls(String separator) { return String.join(separator, calls); }

    /** Those of the strings that crossed over which something still holds on to. */
    static String leaks(String separator) {
        System.gc();
        return String.join(separator, strings.stream().map(WeakReference::get).filter(s -> s != null).toList());
    }

    private static String watched(String text) {
        strings.add(new WeakReference<>(text));
        return text;
    }

    private static String escaped(String text) {
        StringBuilder ascii = new StringBuilder();
        text.codePoints().forEach(c -> ascii.append(c < 128 ? Character.toString(c) : String.format("<%X>", c)));
        return ascii.toString();
    }
}
