package org.orchard.test;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.BooleanSupplier;
import org.orchard.NativeCallBacks;
import org.orchard.QuincellaMMActivity;

/**
 * Drives the native library from a real Java virtual machine. One scenario per run, named by
 * the first argument; the run fails with an exception when a check fails.
 */
public final class BridgeTest {
    private static final int GOLD = 80;

    private final TestPaymentService service = new TestPaymentService();

    public static void main(String[] args) throws Exception {
        System.loadLibrary("orchard_jni_test");
        Path dir = Files.createTempDirectory("orchard-jni-");
        BridgeTest test = new BridgeTest();
        QuincellaMMActivity.setService(test.service);
        TestDriver.setUp(dir.toString());
        try {
            switch (args[0]) {
                case "init" -> test.initReachesTheDataSource();
                case "purchases" -> test.purchasesGrantOnlyWhatWasPaid();
                case "threads" -> test.callsFromManyThreadsArriveInOrderBetweenFrames();
                case "duringFrame" -> test.anAnswerDuringAFrameWaitsForTheNextOne();
                case "badCalls" -> test.badCallsAndStrangeStringsDoNotHurt();
                default -> throw new IllegalArgumentException("no scenario " + args[0]);
            }
            test.service.joinAnswers();
        } finally {
            TestDriver.tearDown();
            deleteTree(dir);
        }
        System.out.println("PASS " + args[0]);
    }

    private void initReachesTheDataSource() {
        TestDriver.markBoughtInSettings(3012);
        TestDriver.initPayment();
        check(TestDriver.initFinishCount() == 0, "the service answers later, not inside init");
        runFramesUntil(() -> TestDriver.initFinishCount() == 1);
        TestDriver.runFrames(20);
        check(TestDriver.initFinishCount() == 1, "told once");
        check(service.requests().equals(List.of("init")), "init asked once: " + service.requests());
        check(TestDriver.isAlreadyBought(3012), "the one-time pack is restored from the settings");
    }

    private void purchasesGrantOnlyWhatWasPaid() throws InterruptedException {
        initialise();
        check(!TestDriver.pay(9999), "an unknown key starts no purchase");
        check(TestDriver.loadingShown() == 0, "and shows no loading panel");

        check(TestDriver.pay(1012), "1012 is sold");
        runFramesUntil(() -> TestDriver.loadingExited() == 1);
        check(TestDriver.gold() == GOLD + 330, "paid once: " + TestDriver.gold());
        TestDriver.runFrames(30);
        check(TestDriver.gold() == GOLD + 330, "granted exactly once: " + TestDriver.gold());

        check(TestDriver.pay(1011), "1011 is sold");
        runFramesUntil(() -> TestDriver.loadingExited() == 2);
        check(TestDriver.gold() == GOLD + 330, "a refused payment grants nothing");

        check(TestDriver.pay(3012), "3012 is sold");
        runFramesUntil(() -> TestDriver.loadingExited() == 3);
        check(TestDriver.gold() == GOLD + 330, "an unknown billing code grants nothing");
        check(!TestDriver.isAlreadyBought(3012), "nor marks the pack bought");

        check(TestDriver.pay(4013), "4013 is sold");
        runFramesUntil(() -> TestDriver.loadingExited() == 4);
        check(TestDriver.energy() == 20, "the refill's drop: " + TestDriver.energy());
        check(TestDriver.loadingShown() == 4, "one loading panel per purchase");
        service.joinAnswers();
        check(service.requests().equals(List.of("init", "pay G30", "pay G6", "pay P2", "pay O3")),
              "the service saw the billing codes: " + service.requests());
    }

    private void callsFromManyThreadsArriveInOrderBetweenFrames() throws InterruptedException {
        TestDriver.recordCalls();
        final int threads = 8;
        final int callsEach = 60;
        final Object order = new Object();
        final int[] next = {0};
        List<Thread> callers = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread caller = new Thread(() -> {
                for (int i = 0; i < callsEach; ++i) {
                    // The lock makes the order of the calls the order of their numbers.
                    synchronized (order) {
                        int n = next[0]++;
                        if (n % 3 == 0) {
                            NativeCallBacks.onPaymentFinish(n % 2 == 0, "#" + n, "x");
                        } else {
                            NativeCallBacks.onBoughtResult(n % 2 == 0, "#" + n);
                        }
                    }
                    Thread.yield();
                }
            });
            callers.add(caller);
            caller.start();
        }
        // The game thread keeps running frames while the calls come in.
        while (callers.stream().anyMatch(Thread::isAlive)) {
            TestDriver.runFrames(1);
        }
        for (Thread caller : callers) {
            caller.join();
        }
        final int total = threads * callsEach;
        runFramesUntil(() -> recorded().size() == total);
        List<String> lines = recorded();
        for (int n = 0; n < total; ++n) {
            String expected = n % 3 == 0 ? "finish " + (n % 2 == 0 ? 1 : 0) + " #" + n + " x"
                                         : "bought " + (n % 2 == 0 ? 1 : 0) + " #" + n;
            check(lines.get(n).equals(expected + "|game|start"), "call " + n + ": " + lines.get(n));
        }
    }

    private void anAnswerDuringAFrameWaitsForTheNextOne() {
        initialise();
        service.synchronous = true;
        TestDriver.payDuringNextFrame(1012);
        TestDriver.runFrames(1);
        check(TestDriver.goldWhilePaying() == GOLD, "not granted inside the paying frame");
        check(TestDriver.gold() == GOLD, "nor later in that frame");
        TestDriver.runFrames(1);
        check(TestDriver.gold() == GOLD + 330, "granted at the start of the next frame");
    }

    private void badCallsAndStrangeStringsDoNotHurt() throws InterruptedException {
        initialise();
        Thread stranger = new Thread(() -> {
            NativeCallBacks.onPaymentFinish(true, null, null);
            NativeCallBacks.onBoughtResult(true, null);
            NativeCallBacks.onSoundAndMusicOpened(true);
            NativeCallBacks.onSoundAndMusicOpened(false);
        });
        stranger.start();
        stranger.join();
        TestDriver.runFrames(2);
        check(TestDriver.gold() == GOLD, "a null billing code grants nothing");
        check(TestDriver.loadingExited() == 1, "but ends the loading panel");

        TestDriver.recordCalls();
        String[] texts = {"\uD83C\uDF4D fruit", "caf\u00e9 \u4E2D\u6587", "nul\u0000inside",
                          "lone \uD800 high", "\uD834\uDD1E"};
        for (String text : texts) {
            NativeCallBacks.onBoughtResult(true, text);
        }
        TestDriver.runFrames(1);
        List<String> lines = recorded();
        check(lines.size() == texts.length, "every call arrived: " + lines);
        for (int i = 0; i < texts.length; ++i) {
            String expected = "bought 1 " + texts[i].replace('\uD800', '\uFFFD') + "|game|start";
            check(lines.get(i).equals(expected), "text " + i + " read as " + lines.get(i));
        }

        String strangeCode = "\uD834\uDD1E-\u00e9";
        check(TestDriver.payFromNewNativeThread(strangeCode) == 0,
              "a native thread is attached for the call and detached after it");
        service.joinAnswers();
        check(service.requests().contains("pay " + strangeCode),
              "the code reached Java intact: " + service.requests());
    }

    private void initialise() {
        TestDriver.initPayment();
        runFramesUntil(() -> TestDriver.initFinishCount() == 1);
    }

    private static List<String> recorded() {
        String all = new String(TestDriver.recordedCalls(), StandardCharsets.UTF_8);
        List<String> lines = new ArrayList<>(Arrays.asList(all.split("\n", -1)));
        lines.remove(lines.size() - 1);
        return lines;
    }

    private static void runFramesUntil(BooleanSupplier done) {
        for (int i = 0; i < 5000; ++i) {
            if (done.getAsBoolean()) {
                return;
            }
            TestDriver.runFrames(1);
            try {
                Thread.sleep(1);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                break;
            }
        }
        check(done.getAsBoolean(), "waited 5000 frames in vain");
    }

    private static void deleteTree(Path dir) throws java.io.IOException {
        try (var paths = Files.walk(dir)) {
            for (Path path : paths.sorted(java.util.Comparator.reverseOrder()).toList()) {
                Files.delete(path);
            }
        }
    }

    private static void check(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }
}
