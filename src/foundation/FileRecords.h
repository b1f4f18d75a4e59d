#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "foundation/ColShapes.h"
#include "foundation/EncryptValue.h"

// The rows of the data files. Points are window pixels.

struct stImageInfo {
    std::string path;
    int id = 0;
    bool plist = false;  // comes with a sheet of frames
};

struct stActionInfo {
    std::string framename;
    int framenum = 0;
    float speed = 0;  // twelfths of a second a frame
};

struct stSoundInfo {
    std::string name;
    int id = 0;
    int type = 0;  // 1 an effect, 0 music
    bool bload = false;
    bool localize = false;
};

struct stEffectInfo {
    std::string name;  // a particle file's path
    int id = 0;
};

struct stGameText {
    int id = 0;
    std::string chinese;  // the column shown, whatever the edition's language
    std::string english;
    std::string arabic;
};

struct stGemInfo {
    short id = 0;
    short value = 0;
    int rate = 0;  // in ten thousand
    int type = 0;
};

struct stFishInfo {
    std::string moveAction;
    std::string catchAction;
    float speed = 1;
    CEncryptValue<int> type;
    CEncryptValue<int> score{1};
    int reapet = 1;
    CEncryptValue<int> curScore{1};  // the current payout
    float sprScale = 1;
};

struct stFishGroupInfo {
    int fishtype = 0;
    int groupsize = 0;
    int offset = 0;
};

struct stFishColInfo {
    int fishtype = 0;
    int r = 0;
    std::vector<ColCircle> circles;
};

/// The coins that fly for a score.
struct stMoneyCombo {
    stMoneyCombo() { index.fill(-1); }

    int total = 0;
    int score = 0;
    std::array<int, 20> index;
};

struct stBezierLeg {
    engine::Vec2 end{};
    engine::Vec2 control1{};
    engine::Vec2 control2{};
};

struct stPathInfo {
    engine::Vec2 start{};
    engine::Vec2 end{};
    std::array<stBezierLeg, 4> legs;
    int kind = 4;
};

struct stQueueFish {
    int type = 0;
    engine::Vec2 start{};
    engine::Vec2 end{};
};

struct stBaseQueue {
    std::array<stBezierLeg, 3> legs;
    int legCount = 0;
    std::vector<stQueueFish> fishes;
};

/// A fish tide.
struct stQueuePathInfo {
    bool isBezier() const { return type == "Bezier"; }

    float moveSpeed = 0;
    float intervalTime = 0;
    std::string type;  // "Point" or "Bezier"
    std::vector<stBaseQueue> bases;
};

struct stFortInfo {
    int type = 0;
    int score = 0;
    std::string aniname;
    std::string framename;
    int speed = 0;
    float bulletsize = 1;
    int bullettype = 0;
    engine::Vec2 anchorpoint{0.5f, 0.5f};
    float taxrate = 0.1f;
};
