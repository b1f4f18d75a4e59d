package com.kestrel.fish;

import com.kestrel.fish.server.LocalServer;
import java.nio.file.Path;
import java.time.Instant;
import java.time.LocalDate;
import java.time.ZoneId;
import java.util.ArrayList;
import java.util.List;

/** What lies outside the library, for one run of the game. {@link fish} holds the one instance. */
final class Host {
    private static final int PAYMENT_FAILED = -1;
    /** Frames until a test payment's result comes back, as a real one never comes at once. */
    private static final int PAYMENT_FRAMES = 30;
    /** The game adds this to the ids of some orders; the result names the item without it. */
    private static final int ORDER_MARK = 1000;

    final CallLog calls;
    final Connection connection;
    boolean shakeSensorOn;

    /** An action to run once the frame of that number has begun. */
    private record Task(long frame, Runnable action) {}

    private final List<Task> tasks = new ArrayList<>();
    private final boolean scripted;
    private long frame;
    private volatile long nowMillis;

    Host(Path home, boolean offline, boolean scripted, long seed, long nowMillis) {
        this.scripted = scripted;
        this.nowMillis = nowMillis;
        calls = new CallLog(scripted);
        connection = new Connection(new LocalServer(home, seed), offline ? Connection.Mode.OFF : Connection.Mode.ON, scripted);
    }

    /** The game's wall clock, as of the present frame. */
    Instant now() {
        return Instant.ofEpochMilli(nowMillis);
    }

    LocalDate today() {
        return LocalDate.ofInstant(now(), ZoneId.systemDefault());
    }

    /** Runs an action on the game thread, between two frames. Game thread only. */
    void afterFrames(int frames, Runnable action) {
        tasks.add(new Task(frame + frames, action));
    }

    void beginFrame(long nowMillis) {
        // A script must see every answer in the frame after its request, however fast the server's thread is.
        if (scripted) connection.awaitAnswers();
        this.nowMillis = nowMillis;
        frame++;
        if (tasks.isEmpty()) return;
        List<Task> due = tasks.stream().filter(task -> task.frame <= frame).toList();
        tasks.removeAll(due);
        due.forEach(task -> task.action.run());
    }

    /** A test payment: no money moves, and it succeeds unless the game is offline. */
    void pay(int billingId) {
        int result = connection.isOffline() ? PAYMENT_FAILED : billingId % ORDER_MARK;
        afterFrames(PAYMENT_FRAMES, () -> fish.nativeAddCoin(result));
    }

    void onEvent(int event) {
        afterFrames(1, () -> UiEvents.apply(event));
    }
}
