package com.kestrel.fish.server;

import com.google.gson.Gson;
import com.google.gson.JsonObject;
import java.util.Arrays;
import java.util.stream.Collectors;

/** The JSON object of an answer or a push: a result code and whatever the message carries. */
final class Answer {
    static final int OK = 0;
    static final int INVALID = 985;
    static final int NOT_PAID = 986;
    static final int LIMIT_REACHED = 988;
    static final int ALREADY_HAD = 989;
    static final int ACTIVITY_ENDED = 992;
    static final int NO_DATA = 995;
    static final int CANNOT_AFFORD = 996;
    static final int UNREACHABLE = 999;

    private static final Gson GSON = new Gson();

    private final JsonObject json = new JsonObject();

    Answer(int code) {
        json.addProperty("res", code);
    }

    static Answer ok() {
        return new Answer(OK);
    }

    Answer with(String key, Object value) {
        json.add(key, GSON.toJsonTree(value));
        return this;
    }

    /** For the numbers and dates that the game reads as texts. */
    Answer withText(String key, Object value) {
        return with(key, value.toString());
    }

    Answer withList(String key, int... numbers) {
        return with(key, Arrays.stream(numbers).mapToObj(Integer::toString).collect(Collectors.joining(",")));
    }

    @Override
    public String toString() {
        return json.toString();
    }
}
