package com.pelmar.zorvanta;

/** A Java layer whose methods are missing, have the wrong signature, or throw. */
public final class AndroidHelper {
    static void showToast(int wrongType) {}
    static void callPhone(String number) { throw new SecurityException(); }
    static int musicEnabled() { throw new IllegalStateException(); }

    static String start(String library) {
        System.load(library);
        return "";
    }
}
