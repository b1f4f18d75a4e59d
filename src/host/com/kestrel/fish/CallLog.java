package com.kestrel.fish;

import com.google.gson.GsonBuilder;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Deque;
import java.util.List;

/** The library's calls into Java, kept for a script's {@code calls} command. Game thread only. */
final class CallLog {
    /** A script that never asks must not fill the memory: the oldest calls are dropped. */
    private static final int CAPACITY = 20_000;

    private final Deque<List<Object>> calls = new ArrayDeque<>();
    private final boolean enabled;

    CallLog(boolean enabled) {
        this.enabled = enabled;
    }

    void record(String method, Object... arguments) {
        if (!enabled) return;
        List<Object> call = new ArrayList<>(Arrays.asList(arguments));
        call.add(0, method);
        if (calls.size() == CAPACITY) calls.removeFirst();
        calls.add(call);
    }

    /** The calls since the last time, as a JSON array of {@code [method, arguments...]}. */
    String take() {
        String json = new GsonBuilder().disableHtmlEscaping().create().toJson(calls);
        calls.clear();
        return json;
    }
}
