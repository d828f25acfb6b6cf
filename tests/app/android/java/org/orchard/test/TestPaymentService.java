package org.orchard.test;

import java.util.ArrayList;
import java.util.List;
import org.orchard.NativeCallBacks;
import org.orchard.QuincellaMMActivity;

/**
 * A payment service that answers like the carrier's, from threads of its own: "G30" and "O3"
 * are paid, "G6" is refused, "P2" is paid but reported with a billing code nobody sells.
 * In synchronous mode it answers on the calling thread, before pay() returns.
 */
final class TestPaymentService implements QuincellaMMActivity.Service {
    final List<String> requests = new ArrayList<>();
    volatile boolean synchronous = false;
    private final List<Thread> answers = new ArrayList<>();

    @Override
    public synchronized void init() {
        requests.add("init");
        answer(NativeCallBacks::onSDKInitFinish);
    }

    @Override
    public synchronized void pay(String code) {
        requests.add("pay " + code);
        switch (code) {
            case "G30", "O3" -> answer(() -> NativeCallBacks.onPaymentFinish(true, code, "order"));
            case "P2" -> answer(() -> NativeCallBacks.onPaymentFinish(true, "UNKNOWN", "order"));
            default -> answer(() -> NativeCallBacks.onPaymentFinish(false, code, "refused"));
        }
    }

    synchronized List<String> requests() {
        return new ArrayList<>(requests);
    }

    void joinAnswers() throws InterruptedException {
        List<Thread> pending;
        synchronized (this) {
            pending = new ArrayList<>(answers);
        }
        for (Thread thread : pending) {
            thread.join();
        }
    }

    private void answer(Runnable call) {
        if (synchronous) {
            call.run();
            return;
        }
        Thread thread = new Thread(() -> {
            try {
                Thread.sleep(2);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            call.run();
        });
        answers.add(thread);
        thread.start();
    }
}
