package com.kestrel.fish;

/** What follows from the game's interface events. Most are only reports; these are the ones a player waits on. */
final class UiEvents {
    private static final int EXIT = 0;
    private static final int MORE_GAMES = 2;
    private static final int SERVICE = 3;
    private static final int HUD_SERVICE = 6;
    private static final int NEWS = 10;
    private static final int REISSUE_ORDERS = 24;
    private static final int LOGIN_QQ = 29;
    private static final int LOGIN_WECHAT = 30;
    private static final int PARTNER = 32;
    private static final int PASTE = 33;
    private static final int PROMOTION = 55;

    private static final int CONFIG_ABOUT = 99;
    private static final int MESSAGE_LOGIN = 2;
    private static final int LOGIN_OK = 0;

    private UiEvents() {}

    /** Runs between two frames. A log-out needs nothing: the account is local, and the game shows its title itself. */
    static void apply(int event) {
        switch (event) {
            case EXIT -> fish.nativeExit();
            case LOGIN_QQ, LOGIN_WECHAT -> fish.nativeSendMsgToC(MESSAGE_LOGIN, LOGIN_OK);
            case PASTE -> Desktop.pasteClipboard();
            case SERVICE, HUD_SERVICE, PARTNER -> Desktop.showMessage(fish.nativeGetConfigString(CONFIG_ABOUT), "About");
            // The game also sends this one unasked, after the day's greetings, so it must not get in the way.
            case NEWS -> Desktop.showToast("There is no news today.");
            case MORE_GAMES -> notice("There are no other games here yet.");
            case REISSUE_ORDERS -> notice("Every order has been delivered.");
            case PROMOTION -> notice("No promotion is running.");
            default -> {}
        }
    }

    private static void notice(String text) {
        Desktop.showMessage(text, "Notice");
    }
}
