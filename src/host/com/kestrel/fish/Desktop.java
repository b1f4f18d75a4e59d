package com.kestrel.fish;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.nio.file.Path;
import java.util.Arrays;

/**
 * The link to the desktop's library, which has the window, the main loop and the script driver. The loop runs inside
 * {@link #run} and calls the private methods below; its thread is the game thread. Texts cross as UTF-8 bytes.
 */
final class Desktop {
    private Desktop() {}

    /** Plays the game to its end and returns the exit status. */
    static int run(String[] arguments) {
        System.loadLibrary("fishdesktop");
        byte[][] encoded = Arrays.stream(arguments).map(Desktop::bytes).toArray(byte[][]::new);
        int status = run(encoded, bytes(System.getProperty("kestrel.assets", "build/assets")));
        if (fish.host != null) fish.host.connection.close();
        return status;
    }

    /** Game thread only. */
    static void showMessage(String text, String title) {
        showMessageBox(bytes(text), bytes(title));
    }

    /** A line that goes by itself and takes no touches. Game thread only. */
    static void showToast(String text) {
        showToast(bytes(text));
    }

    /** Types the clipboard's text into the edit box that has the keyboard. Game thread only. */
    static native void pasteClipboard();

    private static native int run(byte[][] arguments, byte[] defaultAssets);

    private static native void showMessageBox(byte[] text, byte[] title);

    private static native void showToast(byte[] text);

    // Called by the loop.

    private static void start(byte[] home, boolean offline, boolean scripted, long seed, long nowMillis) {
        fish.host = new Host(Path.of(text(home)), offline, scripted, seed, nowMillis);
    }

    private static void beginFrame(long nowMillis) {
        fish.host.beginFrame(nowMillis);
    }

    private static void shake() {
        if (fish.host.shakeSensorOn) fish.nativeCallShake();
    }

    private static void pause() {
        fish.activityOnPause();
    }

    private static void resume() {
        fish.activityOnResume();
    }

    private static void close() {
        fish.nativeExit();
    }

    private static void setServerMode(int mode) {
        fish.host.connection.setMode(Connection.Mode.values()[mode]);
    }

    private static byte[] callNative(byte[] name, byte[] arguments) {
        return bytes(NativeInvoker.invoke(text(name), text(arguments)));
    }

    private static byte[] takeCalls() {
        return bytes(fish.host.calls.take());
    }

    private static byte[] describe(Throwable failure) {
        return bytes(failure instanceof IllegalArgumentException ? failure.getMessage() : failure.toString());
    }

    private static byte[] bytes(String text) {
        return String.valueOf(text).getBytes(UTF_8);
    }

    private static String text(byte[] bytes) {
        return new String(bytes, UTF_8);
    }
}
