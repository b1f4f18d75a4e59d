package com.kestrel.fish;

/**
 * The class that the game's library is bound to: the library calls its static methods, and implements its native
 * ones. On a phone it is the activity; here it starts the desktop's loop and hands every call to the {@link Host}.
 */
public final class fish {
    /** Set before the game is launched. */
    static Host host;

    private fish() {}

    public static void main(String[] arguments) {
        System.loadLibrary("fish");
        System.exit(Desktop.run(arguments));
    }

    // Called by the library, on the game thread.

    public static void addCoinMsg(int billingId) {
        host.calls.record("addCoinMsg", billingId);
        host.pay(billingId);
    }

    public static void cancelPay(int index) {
        host.calls.record("cancelPay", index);
    }

    public static void sendEventMsg(int event) {
        host.calls.record("sendEventMsg", event);
        host.onEvent(event);
    }

    public static void sendNetMsg(int id, String body, int flag) {
        host.calls.record("sendNetMsg", id, body, flag);
        host.connection.send(id, body, host.today());
    }

    /** Analytics events go nowhere. */
    public static void modeMsg(int kind, String name, int value, double amount) {
        host.calls.record("modeMsg", kind, name, value, amount);
    }

    /** The online switches are all on. */
    public static String getConfigParams(String key) {
        host.calls.record("getConfigParams", key);
        return "1";
    }

    /** The operator's code, the game's name and its version. */
    public static String getBaseParams() {
        host.calls.record("getBaseParams");
        return "cm,Kestrel Fish,1.0";
    }

    /** The pay-prompt mode: offers come with a plain way to decline them. */
    public static String getOnlineConfig(String key) {
        host.calls.record("getOnlineConfig", key);
        return "0";
    }

    public static int getSysTime() {
        host.calls.record("getSysTime");
        return (int) host.now().getEpochSecond();
    }

    public static int isMusicEnabled() {
        host.calls.record("isMusicEnabled");
        return 1;
    }

    public static void isOpenShake(boolean on) {
        host.calls.record("isOpenShake", on);
        host.shakeSensorOn = on;
    }

    // Implemented by the library. Only nativeReceiveNetMsg may be called off the game thread.

    public static native void nativeAddCoin(int index);

    public static native void nativeAddCoinByFavorable(int index, double multiplier);

    public static native void nativeAddCoinForNum(int gold, int diamonds);

    public static native void nativeAddGift(int gold, boolean granted);

    public static native void nativeBackPay();

    public static native void nativeReceiveNetMsg(int id, String json);

    public static native String nativeGetConfigString(int which);

    public static native String nativeGetString(int key);

    public static native int nativeGetPlayerInfo(int which);

    public static native String nativeMatchData();

    public static native void nativeInitConfig();

    public static native void nativeEnterGame();

    public static native void nativeExit();

    public static native void nativeSendMsgToC(int what, int value);

    public static native void nativeCallShake();

    public static native void activityOnPause();

    public static native void activityOnResume();
}
