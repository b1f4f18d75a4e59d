package com.kestrel.fish;

import com.kestrel.fish.server.LocalServer;
import java.time.LocalDate;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Carries the game's requests to the server's thread, from which the answers go back. The {@link Host} owns it. */
final class Connection {
    /** In the order of the desktop's ServerMode. */
    enum Mode { ON, OFF, MUTE }

    private final LocalServer server;
    private final ExecutorService thread = Executors.newSingleThreadExecutor();
    private CompletableFuture<Void> lastRequest = CompletableFuture.completedFuture(null);
    private Mode mode;

    Connection(LocalServer server, Mode mode) {
        this.server = server;
        this.mode = mode;
    }

    void setMode(Mode mode) {
        this.mode = mode;
    }

    boolean isOffline() {
        return mode == Mode.OFF;
    }

    void send(int id, String body, LocalDate today) {
        if (mode == Mode.MUTE) return;
        boolean offline = isOffline();
        lastRequest = CompletableFuture.runAsync(() -> {
            for (LocalServer.Message message : offline ? server.refuse(id) : server.answer(id, body, today)) {
                fish.nativeReceiveNetMsg(message.id(), message.json());
            }
        }, thread);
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
