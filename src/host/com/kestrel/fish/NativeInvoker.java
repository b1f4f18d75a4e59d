package com.kestrel.fish;

import com.google.gson.Gson;
import com.google.gson.GsonBuilder;
import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonParseException;
import com.google.gson.JsonParser;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/** Calls a native method of {@link fish} by name, for a script's {@code native} command. */
final class NativeInvoker {
    private static final Gson GSON = new GsonBuilder().disableHtmlEscaping().create();

    private NativeInvoker() {}

    /**
     * Returns the result as JSON. An object or an array given for a text argument stands for its own JSON text.
     *
     * @throws IllegalArgumentException when the method or the arguments are wrong
     */
    static String invoke(String name, String arguments) {
        Method method = Arrays.stream(fish.class.getDeclaredMethods())
                .filter(each -> Modifier.isNative(each.getModifiers()) && each.getName().equals(name))
                .findFirst()
                .orElseThrow(() -> new IllegalArgumentException("no native method " + name));
        try {
            return GSON.toJson(method.invoke(null, convert(arguments, method.getParameterTypes())));
        } catch (JsonParseException | IllegalStateException | IllegalArgumentException e) {
            throw new IllegalArgumentException(name + " takes a JSON array of " + typeNames(method), e);
        } catch (ReflectiveOperationException e) {
            throw new IllegalArgumentException(name + " failed: " + e.getCause(), e);
        }
    }

    private static Object[] convert(String arguments, Class<?>[] types) {
        JsonArray given = JsonParser.parseString(arguments).getAsJsonArray();
        if (given.size() != types.length) throw new IllegalArgumentException();
        Object[] values = new Object[types.length];
        for (int i = 0; i < types.length; i++) {
            JsonElement value = given.get(i);
            boolean nested = value.isJsonObject() || value.isJsonArray();
            values[i] = nested && types[i] == String.class ? value.toString() : GSON.fromJson(value, types[i]);
        }
        return values;
    }

    private static String typeNames(Method method) {
        return Arrays.stream(method.getParameterTypes()).map(Class::getSimpleName).toList().toString();
    }
}
