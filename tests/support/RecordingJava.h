#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "foundation/JavaSide.h"

/// A Java side that notes what the game asks of it and does nothing by itself.
struct RecordingJava : JavaSide {
    struct Request {
        int id;
        std::string body;
        int flag;
    };
    struct Statistic {
        int kind;
        std::string name;
        int value;
        double amount;
    };

    // What the game asked.
    std::vector<Request> requests;
    std::vector<int> events;
    std::vector<int> payments;
    std::vector<int> cancelledPayments;
    std::vector<Statistic> statistics;
    bool shakeSensorOn = false;

    // What it is told.
    std::string baseParams = "cm,Kestrel Fish,1.0";
    std::string onlineConfig = "0";
    std::map<std::string, std::string> configParams = {{"WM", "1"}, {"XSLB", "1"}};
    int musicEnabled = 1;

    /// The bodies of the requests of one id, oldest first.
    std::vector<std::string> bodies(int id) const {
        std::vector<std::string> found;
        for (const Request& request : requests) {
            if (request.id == id) found.push_back(request.body);
        }
        return found;
    }
    /// Forgets what the game has asked so far.
    void clear() {
        requests.clear();
        events.clear();
        payments.clear();
        cancelledPayments.clear();
        statistics.clear();
    }

    void addCoinMsg(int billingId) override { payments.push_back(billingId); }
    void cancelPay(int index) override { cancelledPayments.push_back(index); }
    void sendEventMsg(int event) override { events.push_back(event); }
    void sendNetMsg(int id, const std::string& body, int flag) override { requests.push_back({id, body, flag}); }
    void modeMsg(int kind, const std::string& name, int value, double amount) override {
        statistics.push_back({kind, name, value, amount});
    }
    std::string getConfigParams(const std::string& key) override { return configParams[key]; }
    std::string getBaseParams() override { return baseParams; }
    std::string getOnlineConfig(const std::string& /*key*/) override { return onlineConfig; }
    int getSysTime() override { return static_cast<int>(engine::clock().now()); }
    int isMusicEnabled() override { return musicEnabled; }
    void isOpenShake(bool on) override { shakeSensorOn = on; }
};
