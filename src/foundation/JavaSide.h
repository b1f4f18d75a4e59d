#pragma once

#include <string>

/// The static methods of the Java class, as the game sees them; texts are UTF-8. The library installs the JNI
/// implementation when it is loaded, and tests install a recorder.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// `side` is not owned. With null, every call behaves as if the Java class lacked the method.
    static void install(JavaSide* side);

    virtual void addCoinMsg(int billingId) = 0;
    virtual void cancelPay(int index) = 0;
    virtual void sendEventMsg(int event) = 0;
    virtual void sendNetMsg(int id, const std::string& body, int flag) = 0;
    virtual void modeMsg(int kind, const std::string& name, int value, double amount) = 0;
    virtual std::string getConfigParams(const std::string& key) = 0;
    virtual std::string getBaseParams() = 0;
    virtual std::string getOnlineConfig(const std::string& key) = 0;
    virtual int getSysTime() = 0;
    virtual int isMusicEnabled() = 0;
    virtual void isOpenShake(bool on) = 0;

    // What the game takes for the answer of a method that the Java class lacks.
    static constexpr const char* kNoConfigParam = "0";
    static constexpr int kNoSysTime = -1;
};
