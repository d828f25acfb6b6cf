package org.orchard;

/**
 * The calls the Java side makes into the native library. Any thread may call them: the
 * library copies the arguments at once and runs the work on its game thread at the start of
 * a later frame, in the order the calls were made.
 */
public final class NativeCallBacks {
    private NativeCallBacks() {}

    /** The payment service's answer to a purchase of the billing code {@code code}. */
    public static native void onPaymentFinish(boolean success, String code, String text);

    /** Whether the one-time commodity of the billing code was bought before. */
    public static native void onBoughtResult(boolean bought, String code);

    /** The payment service is ready. */
    public static native void onSDKInitFinish();

    /** The player switched music and sound on or off outside the game. */
    public static native void onSoundAndMusicOpened(boolean open);
}
