package org.orchard;

/**
 * The carrier payment service as the native library calls it: the static {@code init()} and
 * {@code pay(String)}, answered later through {@link NativeCallBacks}. The application hands
 * in the service that does the work (the carrier's SDK on a phone, a stand-in in tests).
 * Without one, every request is answered at once as the library can live with: ready, and
 * every payment failed.
 */
public final class QuincellaMMActivity {
    /** What a payment service offers. It answers through {@link NativeCallBacks}. */
    public interface Service {
        void init();

        void pay(String code);
    }

    private static volatile Service service;

    private QuincellaMMActivity() {}

    public static void setService(Service newService) {
        service = newService;
    }

    public static void init() {
        Service current = service;
        if (current == null) {
            NativeCallBacks.onSDKInitFinish();
            return;
        }
        current.init();
    }

    public static void pay(String code) {
        Service current = service;
        if (current == null) {
            NativeCallBacks.onPaymentFinish(false, code, "no payment service");
            return;
        }
        current.pay(code);
    }
}
