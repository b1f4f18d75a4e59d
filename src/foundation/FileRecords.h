#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "foundation/ColShapes.h"
#include "foundation/EncryptValue.h"

// The rows of the data files. Points are window pixels.

/// An image of the resource list.
struct stImageInfo {
    std::string path;
    int id = 0;
    bool plist = false;  // comes with a sheet of frames
};

/// A frame animation of the resource list: the frames' common name, their count and the speed.
struct stActionInfo {
    std::string framename;
    int framenum = 0;
    float speed = 0;  // twelfths of a second a frame
};

/// A sound of the resource list, as the reader hands it to the sound manager.
struct stSoundInfo {
    std::string name;
    int id = 0;
    int type = 0;  // 1 an effect, 0 music
    bool bload = false;
    bool localize = false;
};

/// A particle effect of the resource list.
struct stEffectInfo {
    std::string name;  // a particle file's path
    int id = 0;
};

/// One text of the text table, in its three columns.
struct stGameText {
    int id = 0;
    std::string chinese;  // the column shown, whatever the edition's language
    std::string english;
    std::string arabic;
};

/// A gem that a boss may drop, with its value and its chance.
struct stGemInfo {
    short id = 0;
    short value = 0;
    int rate = 0;  // in ten thousand
    int type = 0;
};

/// One kind of fish: its animations, speed, score and looks.
struct stFishInfo {
    std::string moveAction;
    std::string catchAction;
    float speed = 1;
    CEncryptValue<int> type;
    CEncryptValue<int> score{1};
    int reapet = 1;
    CEncryptValue<int> curScore{1};  // the current payout
    int nReserve = 0;                // call tickets given in place of coins; no file value
    float sprScale = 1;
};

/// How a formation of one kind is made: its size and the gap between its fish.
struct stFishGroupInfo {
    int fishtype = 0;
    int groupsize = 0;
    int offset = 0;
};

/// The collision circles of one kind of fish.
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

/// One cubic Bezier leg of a route: its end and its two control points.
struct stBezierLeg {
    engine::Vec2 end{};
    engine::Vec2 control1{};
    engine::Vec2 control2{};
};

/// A route for a single fish: a straight line from start to end, or Bezier legs from the start.
struct stPathInfo {
    engine::Vec2 start{};
    engine::Vec2 end{};
    std::array<stBezierLeg, 4> legs;
    int kind = 4;
};

/// One fish of a tide: its kind and the line it swims.
struct stQueueFish {
    int type = 0;
    engine::Vec2 start{};
    engine::Vec2 end{};
};

/// One part of a tide: the legs that its fish follow, and the fish.
struct stBaseQueue {
    std::array<stBezierLeg, 3> legs;
    int legCount = 0;
    std::vector<stQueueFish> fishes;
};

/// A fish tide.
struct stQueuePathInfo {
    bool isBezier() const { return type == "Bezier"; }
    bool isPoint() const { return type == "Point"; }

    float moveSpeed = 0;
    float intervalTime = 0;
    std::string type;  // "Point" or "Bezier"; a tide of any other type puts no fish out
    std::vector<stBaseQueue> bases;
};

/// One cannon level: its looks, the value of a shot, and the speed, size and type of its bullet.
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
