#pragma once

// The pieces that screens are made of. File names are those within the edition's resource directory.

#include <string>
#include <string_view>

#include "engine/Placed.h"

/// The bitmap fonts.
namespace font {
inline constexpr const char* kAddMoney = "image/addmoney_font.fnt";
inline constexpr const char* kBlueTime = "image/buleTimeNum.fnt";
inline constexpr const char* kBulletPower = "image/bulletPower.fnt";
inline constexpr const char* kDiamondNum = "image/diamondFontNum.fnt";
inline constexpr const char* kDoubleNumber = "image/double_number.fnt";
inline constexpr const char* kF001 = "image/f001.fnt";
inline constexpr const char* kFortScore = "image/fortscore_font.fnt";
inline constexpr const char* kGoldNum = "image/goldfontNum.fnt";
inline constexpr const char* kGrade = "image/font_grade.fnt";
inline constexpr const char* kLoginNumber = "image/login_number.fnt";
inline constexpr const char* kMoneyNumber = "image/money_number.fnt";
inline constexpr const char* kMoneyNumberVip = "image/money_number_vip.fnt";
inline constexpr const char* kScore = "image/score_font.fnt";
inline constexpr const char* kSf001 = "image/sf001.fnt";
inline constexpr const char* kSf003 = "image/sf003.fnt";
inline constexpr const char* kShopNumber = "image/shop_number.fnt";
inline constexpr const char* kTime = "image/time_font.fnt";
inline constexpr const char* kWhiteNumber = "image/whiteNumber.fnt";
inline constexpr const char* kYellowNumber = "image/yellowNumber.fnt";
inline constexpr const char* kZengGoldNum = "image/zengGoldNum.fnt";
}  // namespace font

/// A sprite sheet that screens load when they open; some unload it when they close.
struct Sheet {
    const char* list;
    const char* texture;

    void load() const;
    void unload() const;
};

namespace sheet {
inline constexpr Sheet kActCorona{"spr/ActCorona.plist", "spr/ActCorona.spr"};
inline constexpr Sheet kCommon{"spr/Common_UI.plist", "spr/Common_UI.spr"};
inline constexpr Sheet kDialog{"spr/Dialog_UI.plist", "spr/Dialog_UI.spr"};
inline constexpr Sheet kMoneyTree{"spr/MoneyTree_UI.plist", "spr/MoneyTree_UI.spr"};
inline constexpr Sheet kSubmarine{"spr/Submarine_UI.plist", "spr/Submarine_UI.spr"};
inline constexpr Sheet kTeach{"spr/Teach.plist", "spr/Teach.spr"};
inline constexpr Sheet kTower{"spr/Tower_UI.plist", "spr/Tower_UI.spr"};
}  // namespace sheet

/// The text of a key of the edition's dictionary; empty, and recorded as missing, for an unknown key.
const std::string& localText(std::string_view key);

/// A sprite of a picture: a name with a directory ("spr/shopDialog.spr") is an image file, any other a frame.
engine::Sprite* picture(std::string_view name);
engine::Placed<engine::Sprite> addPicture(engine::Node* parent, std::string_view name);

engine::Placed<engine::BitmapLabel> addLabel(engine::Node* parent, std::string_view text, const char* font);
engine::Placed<engine::BitmapLabel> addNumber(engine::Node* parent, int number, const char* font);

/// A menu item that shows one picture, tinted with `pressedTint` while it is held.
engine::Placed<engine::MenuItem> addItem(engine::Node* menu, std::string_view name, engine::MenuItem::Handler handler,
                                         engine::Color pressedTint = engine::kWhite);

/// A panel made of one picture and its mirror image, which meet at the given point.
struct Halves {
    enum class Mirrored { kLeft, kRight };

    engine::Placed<engine::Sprite> left;
    engine::Placed<engine::Sprite> right;
    /// Of one half.
    engine::Size size;
};
Halves addHalves(engine::Node* parent, std::string_view name, engine::Vec2 at = {},
                 Halves::Mirrored mirrored = Halves::Mirrored::kRight);

/// The pointing finger, bobbing by `travel` and back without end.
engine::Placed<engine::Sprite> addFinger(engine::Node* parent, engine::Vec2 travel = {0, 50});
