package com.kestrel.fish;

import com.kestrel.fish.server.LocalServer;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.List;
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
    /** Under a script, answers wait here for the next frame, however fast or slow the server's thread was. */
    private final List<LocalServer.Message> held;

    Connection(LocalServer server, Mode mode, boolean scripted) {
        this.server = server;
        this.mode = mode;
        held = scripted ? new ArrayList<>() : null;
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
            List<LocalServer.Message> answers = offline ? server.refuse(id) : server.answer(id, body, today);
            if (held != null) {
                synchronized (held) {
                    held.addAll(answers);
                }
                return;
            }
            for (LocalServer.Message message : answers) fish.nativeReceiveNetMsg(message.id(), message.json());
        }, thread);
    }

    /**
     * Returns when every request so far has been dealt with. Under a script it then hands their answers to the game,
     * on the calling thread, so that an answer never lands in the frame of its request on one run and in the next
     * on another.
     */
    void awaitAnswers() {
        lastRequest.join();
        if (held == null) return;
        List<LocalServer.Message> answers;
        synchronized (held) {
            answers = new ArrayList<>(held);
            held.clear();
        }
        for (LocalServer.Message message : answers) fish.nativeReceiveNetMsg(message.id(), message.json());
    }

    void close() {
        lastRequest.join();
        thread.shutdown();
    }
}
