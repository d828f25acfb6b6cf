package org.orchard.test;

/** The native test driver inside the library under test. */
final class TestDriver {
    private TestDriver() {}

    static native void setUp(String writableDir);

    static native void tearDown();

    static native void markBoughtInSettings(int key);

    static native void initPayment();

    static native int initFinishCount();

    static native void runFrames(int count);

    static native boolean pay(int key);

    static native void payDuringNextFrame(int key);

    static native int goldWhilePaying();

    static native int gold();

    static native int energy();

    static native boolean isAlreadyBought(int key);

    static native int loadingShown();

    static native int loadingExited();

    static native void recordCalls();

    static native byte[] recordedCalls();

    static native int payFromNewNativeThread(String code);
}
