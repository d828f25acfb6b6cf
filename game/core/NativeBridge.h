#pragma once

#include <string>

class PaymentCallBackHandler;
class SoundAndMusicSwitch;

// The calls the Java side makes into the library. They may come on any thread: each takes its
// arguments as native copies made on the calling thread and queues the work to the main
// thread, where it runs at the start of a later frame, in the order posted. The JNI entry
// points convert their Java strings and call these.
class NativeBridge {
public:
    static void onPaymentFinish(bool success, std::string first, std::string second);
    static void onBoughtResult(bool success, std::string result);
    static void onSDKInitFinish();
    // Set: music then sound are opened; clear: music then sound are closed.
    static void onSoundAndMusicOpened(bool open);

    // Who handles the queued work (main thread only; not owned; null removes). Payment work
    // that finds no handler is dropped with a log line; a sound switch without the sound
    // manager is stored in the settings for the manager to read when it starts.
    static void setPaymentHandler(PaymentCallBackHandler* handler);
    static void setSoundAndMusicSwitch(SoundAndMusicSwitch* soundAndMusic);
};
