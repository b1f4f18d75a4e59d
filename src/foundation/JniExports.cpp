// The native methods of com.kestrel.fish.fish.

#include <jni.h>

#include "foundation/JniStrings.h"
#include "foundation/NativeCalls.h"

extern "C" {

// The Java runtime finds these functions by symbol name, built from package, class and method, so
// renaming or moving either side breaks the link when the method is called. The jclass parameter
// means that the methods are static in Java. Each call runs on whichever thread Java made it from.
JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeAddCoin(JNIEnv*, jclass, jint index) {
    native::addCoin(index);
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeAddCoinByFavorable(JNIEnv*, jclass, jint index,
                                                                           jdouble multiplier) {
    native::addCoinByFavorable(index, multiplier);
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeAddCoinForNum(JNIEnv*, jclass, jint gold, jint diamonds) {
    native::addCoinForNum(gold, diamonds);
}

// A jboolean is a byte, so comparing it with JNI_FALSE turns every nonzero value into true.
JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeAddGift(JNIEnv*, jclass, jint gold, jboolean granted) {
    native::addGift(gold, granted != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeBackPay(JNIEnv*, jclass) {
    native::backPay();
}

// The text is converted here because the jstring is a local reference that ends with this call,
// and env is valid only on the calling thread.
JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeReceiveNetMsg(JNIEnv* env, jclass, jint id, jstring text) {
    native::receiveNetMsg(id, fromJavaString(env, text));
}

// The result is a local reference made with the caller's env; the runtime releases it after
// handing the string to Java, so nothing is freed here.
JNIEXPORT jstring JNICALL Java_com_kestrel_fish_fish_nativeGetConfigString(JNIEnv* env, jclass, jint which) {
    return toJavaString(env, native::getConfigString(which));
}

JNIEXPORT jstring JNICALL Java_com_kestrel_fish_fish_nativeGetString(JNIEnv* env, jclass, jint key) {
    return toJavaString(env, native::getString(key));
}

JNIEXPORT jint JNICALL Java_com_kestrel_fish_fish_nativeGetPlayerInfo(JNIEnv*, jclass, jint which) {
    return native::getPlayerInfo(which);
}

JNIEXPORT jstring JNICALL Java_com_kestrel_fish_fish_nativeMatchData(JNIEnv* env, jclass) {
    return toJavaString(env, native::matchData());
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeInitConfig(JNIEnv*, jclass) {
    native::initConfig();
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeEnterGame(JNIEnv*, jclass) {
    native::enterGame();
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeExit(JNIEnv*, jclass) {
    native::exit();
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeSendMsgToC(JNIEnv*, jclass, jint what, jint value) {
    native::sendMsgToC(what, value);
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_nativeCallShake(JNIEnv*, jclass) {
    native::callShake();
}

// This name and the next lack the native prefix that the others carry. The symbol has to match the
// Java declaration exactly, so aligning the names here alone would break the link.
JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_activityOnPause(JNIEnv*, jclass) {
    native::activityOnPause();
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_fish_activityOnResume(JNIEnv*, jclass) {
    native::activityOnResume();
}

}  // extern "C"
