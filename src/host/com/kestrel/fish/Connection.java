package com.kestrel.fish;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Carries the game's requests to the server's thread, from which the answers go back. The {@link Host} owns it. */
final class Connection {
    /** In the order of the desktop's ServerMode. */
    enum Mode { ON, OFF, MUTE }

    private static final String NO_SERVER = "{\"res\":999}";

    private final ExecutorService thread = Executors.newSingleThreadExecutor();
    private CompletableFuture<Void> lastRequest = CompletableFuture.completedFuture(null);
    private Mode mode;

    Connection(Mode mode) {
        this.mode = mode;
    }

    void setMode(Mode mode) {
        this.mode = mode;
    }

    void send(int id, String body) {
        if (mode == Mode.MUTE) return;
        lastRequest = CompletableFuture.runAsync(() -> fish.nativeReceiveNetMsg(id + 1, NO_SERVER), thread);
    }

    /** Returns when every request so far has been dealt with. */
    void awaitAnswers() {
        lastRequest.join();
    }

    void close() {
        awaitAnswers();
        thread.shutdown();
    }
}
