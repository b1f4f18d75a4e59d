package com.kestrel.fish;

import java.nio.file.Path;
import java.time.Instant;
import java.util.ArrayList;
import java.util.List;

/** What lies outside the library, for one run of the game. {@link fish} holds the one instance. */
final class Host {
    private static final int EVENT_EXIT = 0;
    private static final int PAYMENT_FAILED = -1;

    final CallLog calls;
    final Connection connection;
    boolean shakeSensorOn;

    private record Task(long frame, Runnable action) {}

    private final List<Task> tasks = new ArrayList<>();
    private final boolean scripted;
    private long frame;
    private volatile long nowMillis;

    Host(Path home, boolean offline, boolean scripted, long seed, long nowMillis) {
        this.scripted = scripted;
        this.nowMillis = nowMillis;
        calls = new CallLog(scripted);
        connection = new Connection(offline ? Connection.Mode.OFF : Connection.Mode.ON);
    }

    /** The game's wall clock, as of the present frame. */
    Instant now() {
        return Instant.ofEpochMilli(nowMillis);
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

    void pay(int billingId) {
        afterFrames(1, () -> fish.nativeAddCoin(PAYMENT_FAILED));
    }

    void onEvent(int event) {
        if (event == EVENT_EXIT) afterFrames(1, fish::nativeExit);
    }
}
