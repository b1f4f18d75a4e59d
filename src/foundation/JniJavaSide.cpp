/*
 * Carries the game's requests to static methods of one Java class over JNI. When the library
 * loads, the VM and a global reference to the class are stored first, and only then is the object
 * installed through which the game reaches Java. Each request builds a short-lived helper that
 * gets the current thread's environment, looks the method up by name and signature, converts the
 * arguments and checks for an exception. Where no result comes back, the getters supply a
 * fallback.
 */
#include <jni.h>

#include <optional>

#include "foundation/JavaSide.h"
#include "foundation/JniStrings.h"

namespace {

constexpr const char* kClassPath = "com/kestrel/fish/fish";
constexpr jint kJniVersion = JNI_VERSION_1_4;

JavaVM* javaVm = nullptr;
jclass activityClass = nullptr;  // a global reference, kept for the life of the process

/// One call of a static method. The local references made for it end with it. When the method is missing or throws,
/// there is no result.
class StaticCall {
public:
    StaticCall(const char* name, const char* signature) {
        constexpr jint kLocalReferences = 4;
        JNIEnv* env = nullptr;
        // Fails on a thread that is not attached to the VM; both members then stay null and the
        // call does nothing.
        if (javaVm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return;
        // m_env is set only once the frame is pushed, because the destructor pops a frame whenever
        // m_env is set.
        if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
            m_env = env;
            m_method = env->GetStaticMethodID(activityClass, name, signature);
        }
        // A failed lookup leaves an exception pending, and no Java method may be called until it
        // is cleared.
        env->ExceptionClear();
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        if (m_env) m_env->PopLocalFrame(nullptr);
    }

    void run(const auto&... arguments) const {
        if (!m_method) return;
        m_env->CallStaticVoidMethod(activityClass, m_method, toJava(arguments)...);
        threw();
    }

    std::optional<int> integer() const {
        if (!m_method) return std::nullopt;
        const jint result = m_env->CallStaticIntMethod(activityClass, m_method);
        if (threw()) return std::nullopt;
        return result;
    }

    std::optional<std::string> text(const auto&... arguments) const {
        if (!m_method) return std::nullopt;
        jobject result = m_env->CallStaticObjectMethod(activityClass, m_method, toJava(arguments)...);
        // Checked before the result is used, as it means nothing after an exception. The text is
        // then copied out while the frame still holds the local reference.
        if (threw()) return std::nullopt;
        return fromJavaString(m_env, static_cast<jstring>(result));
    }

private:
    // The overload chosen must agree with the letter in the signature: I, D, Z or the String
    // class. A bare string literal would pick the bool overload, so texts must arrive as
    // std::string.
    static jint toJava(int value) { return value; }
    static jdouble toJava(double value) { return value; }
    static jboolean toJava(bool value) { return value ? JNI_TRUE : JNI_FALSE; }
    jstring toJava(const std::string& value) const { return toJavaString(m_env, value); }

    /// Prints and clears a Java exception: the game cannot pass one on.
    bool threw() const {
        if (!m_env->ExceptionCheck()) return false;
        m_env->ExceptionDescribe();
        return true;
    }

    JNIEnv* m_env = nullptr;
    jmethodID m_method = nullptr;
};

class JniJavaSide final : public JavaSide {
public:
    void addCoinMsg(int billingId) override { StaticCall("addCoinMsg", "(I)V").run(billingId); }
    void cancelPay(int index) override { StaticCall("cancelPay", "(I)V").run(index); }
    void sendEventMsg(int event) override { StaticCall("sendEventMsg", "(I)V").run(event); }
    void sendNetMsg(int id, const std::string& body, int flag) override {
        StaticCall("sendNetMsg", "(ILjava/lang/String;I)V").run(id, body, flag);
    }
    void modeMsg(int kind, const std::string& name, int value, double amount) override {
        StaticCall("modeMsg", "(ILjava/lang/String;ID)V").run(kind, name, value, amount);
    }
    // The fallback covers a missing or throwing method only; a null from Java counts as a result
    // and gives the empty text.
    std::string getConfigParams(const std::string& key) override {
        return StaticCall("getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;")
            .text(key)
            .value_or(kNoConfigParam);
    }
    std::string getBaseParams() override {
        return StaticCall("getBaseParams", "()Ljava/lang/String;").text().value_or("");
    }
    std::string getOnlineConfig(const std::string& key) override {
        return StaticCall("getOnlineConfig", "(Ljava/lang/String;)Ljava/lang/String;").text(key).value_or("");
    }
    int getSysTime() override { return StaticCall("getSysTime", "()I").integer().value_or(kNoSysTime); }
    int isMusicEnabled() override { return StaticCall("isMusicEnabled", "()I").integer().value_or(0); }
    void isOpenShake(bool on) override { StaticCall("isOpenShake", "(Z)V").run(on); }
};

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return JNI_ERR;
    // Only here is the class sure to be found, whichever loader has it.
    jclass found = env->FindClass(kClassPath);
    if (!found) return JNI_ERR;
    javaVm = vm;
    // The reference from FindClass ends when JNI_OnLoad returns, but later calls still need the
    // class.
    activityClass = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);

    // Static, because install keeps only the pointer.
    static JniJavaSide side;
    JavaSide::install(&side);
    return kJniVersion;
}
