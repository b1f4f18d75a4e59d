// The desktop's side of the class com.kestrel.fish.Desktop. Texts cross as UTF-8 bytes.

#include <jni.h>

#include <limits>
#include <map>

#include "desktop/MainLoop.h"
#include "desktop/Program.h"
#include "desktop/Toast.h"
#include "engine/MessageBox.h"

namespace desktop {
namespace {

// Copies the bytes, so the text outlives the Java reference. The argument must be a byte array and
// not null.
std::string textOf(JNIEnv* env, jobject bytes) {
    auto* array = static_cast<jbyteArray>(bytes);
    std::string text(static_cast<std::size_t>(env->GetArrayLength(array)), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

/// Drives the Java part through the static methods of its `Desktop` class, on the game thread.
class JavaHost : public Host {
public:
    // Both are borrowed: the environment belongs to the calling thread and the class reference to
    // the native call, so the host must not outlive either.
    JavaHost(JNIEnv* env, jclass desktop) : m_env(env), m_class(desktop) {}

    void start(const Options& options, long seed, std::int64_t nowMillis) override {
        const LocalFrame frame(m_env);
        // The arguments pass through C varargs, which convert nothing to the signature's types, so
        // each is given its exact JNI type here.
        invoke("start", "([BZZJJ)V", bytesOf(std::filesystem::absolute(options.home)), jboolean{options.offline},
               jboolean{options.script.has_value()}, jlong{seed}, jlong{nowMillis});
    }
    void beginFrame(std::int64_t nowMillis) override { invoke("beginFrame", "(J)V", jlong{nowMillis}); }
    void shake() override { invoke("shake", "()V"); }
    void pause() override { invoke("pause", "()V"); }
    void resume() override { invoke("resume", "()V"); }
    void close() override { invoke("close", "()V"); }
    void setServerMode(ServerMode mode) override { invoke("setServerMode", "(I)V", static_cast<jint>(mode)); }

    std::string callNative(const std::string& name, const std::string& arguments) override {
        const LocalFrame frame(m_env);
        // The answer is copied into a string before the frame goes and takes its reference along.
        return ask("callNative", "([B[B)[B", bytesOf(name), bytesOf(arguments));
    }
    std::string takeCalls() override {
        const LocalFrame frame(m_env);
        return ask("takeCalls", "()[B");
    }

private:
    /// The whole game runs within one native call, so local references must be let go of by hand.
    struct LocalFrame {
        static constexpr jint kCapacity = 16;

        explicit LocalFrame(JNIEnv* environment) : env(environment) { env->PushLocalFrame(kCapacity); }
        // A copy would pop the frame a second time.
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;
        // Null means that no reference is carried out of the frame, so nothing made inside may be
        // used afterwards.
        ~LocalFrame() { env->PopLocalFrame(nullptr); }

        JNIEnv* env;
    };

    jbyteArray bytesOf(const std::string& text) {
        // A text too long for a Java array or for the heap is refused as any other failure, not handed on as null.
        if (text.size() > std::size_t{std::numeric_limits<jsize>::max()}) throw UserError("too long for a Java array");
        jbyteArray array = m_env->NewByteArray(static_cast<jsize>(text.size()));
        if (!array) {
            // A failed allocation normally leaves an OutOfMemoryError pending, which this call
            // turns into a UserError; the next line covers a null without an exception.
            rethrow();
            throw UserError("no room in the Java heap");
        }
        m_env->SetByteArrayRegion(array, 0, static_cast<jsize>(text.size()),
                                  reinterpret_cast<const jbyte*>(text.data()));
        return array;
    }

    jmethodID method(const char* name, const char* signature) {
        // Keyed by name alone, so a name must keep to one signature. The key is a view of the
        // caller's characters, which must outlive the map, as the literals passed here do.
        jmethodID& id = m_methods[name];
        if (!id) id = m_env->GetStaticMethodID(m_class, name, signature);
        return id;
    }

    void invoke(const char* name, const char* signature, auto... arguments) {
        m_env->CallStaticVoidMethod(m_class, method(name, signature), arguments...);
        rethrow();
    }

    std::string ask(const char* name, const char* signature, auto... arguments) {
        jobject answer = m_env->CallStaticObjectMethod(m_class, method(name, signature), arguments...);
        // Checked before the answer is touched, since a call that threw has no usable result.
        rethrow();
        return textOf(m_env, answer);
    }

    /// Turns a pending Java exception into a `UserError`.
    void rethrow() {
        if (!m_env->ExceptionCheck()) return;
        const LocalFrame frame(m_env);
        jthrowable exception = m_env->ExceptionOccurred();
        // The exception must be cleared before describe is called, because JNI forbids ordinary
        // calls while one is pending. The local reference taken above keeps the object for
        // describe.
        m_env->ExceptionClear();
        throw UserError(ask("describe", "(Ljava/lang/Throwable;)[B", exception));
    }

    JNIEnv* m_env;
    jclass m_class;
    std::map<std::string_view, jmethodID> m_methods;
};

}  // namespace
}  // namespace desktop

extern "C" {

JNIEXPORT jint JNICALL Java_com_kestrel_fish_Desktop_run(JNIEnv* env, jclass desktopClass, jobjectArray arguments,
                                                         jbyteArray defaultAssets) {
    std::vector<std::string> texts;
    for (jsize i = 0; i < env->GetArrayLength(arguments); ++i) {
        jobject argument = env->GetObjectArrayElement(arguments, i);
        texts.push_back(desktop::textOf(env, argument));
        // Released on each pass, so a long argument list does not fill the local reference table.
        env->DeleteLocalRef(argument);
    }
    // Lives on the stack for the whole run, so env and desktopClass stay valid as long as the host
    // uses them.
    desktop::JavaHost host(env, desktopClass);
    return desktop::run(texts, desktop::textOf(env, defaultAssets), host);
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_Desktop_showMessageBox(JNIEnv* env, jclass, jbyteArray text,
                                                                    jbyteArray title) {
    // Both texts are copied out of their Java arrays first, so the message box depends on no Java
    // reference.
    engine::showMessageBox(desktop::textOf(env, text), desktop::textOf(env, title));
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_Desktop_showToast(JNIEnv* env, jclass, jbyteArray text) {
    desktop::showToast(desktop::textOf(env, text));
}

JNIEXPORT void JNICALL Java_com_kestrel_fish_Desktop_pasteClipboard(JNIEnv*, jclass) {
    desktop::pasteClipboard();
}
}
