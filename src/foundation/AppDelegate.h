#pragma once

#include <ctime>

#include "engine/Director.h"

/// The game as the platform sees it: it sets everything up at launch, saves when the app leaves the screen, tidies up
/// when it returns, and releases the managers when it is destroyed.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    /// When a data file or the save file cannot be used, says so in one line on stderr and returns false.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::time_t m_tEnterBackground = 0;
};
