package com.kestrel.fish.server;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.google.gson.JsonParser;

/** The fields A1 to A5 of a request. Senders quote numbers or not as they please; what is unreadable is 0 or empty. */
final class Request {
    private final JsonObject fields;

    Request(String body) {
        fields = parse(body);
    }

    String text(int field) {
        JsonElement value = fields.get("A" + field);
        return value != null && value.isJsonPrimitive() ? value.getAsString() : "";
    }

    int number(int field) {
        return toInt(text(field));
    }

    static int toInt(String text) {
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }

    private static JsonObject parse(String body) {
        try {
            return JsonParser.parseString(body).getAsJsonObject();
        } catch (JsonParseException | IllegalStateException notAnObject) {
            return new JsonObject();
        }
    }
}
