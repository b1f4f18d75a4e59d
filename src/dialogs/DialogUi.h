#pragma once

#include <string>
#include <string_view>

#include "foundation/SkillType.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"

// Pieces that several dialogs share.

inline constexpr float kFountainSeconds = 2.5f;
inline constexpr float kBannerSeconds = 3.5f;
inline constexpr int kFireworkCount = 20;
inline constexpr const char* kSkillIcons[kSkillCount] = {"MenuBtn_Aim.png", "MenuBtn_Freeze.png", "MenuBtn_Speed.png"};

template <class... Ids>
constexpr bool isAnyOf(int id, Ids... ids) {
    return ((id == ids) || ...);
}

/// The plain rectangular button, with a pressed face of its own.
engine::Placed<CUIButton> addRectButton(engine::Node* menu, std::string_view name, engine::MenuItem::Handler handler);
/// The edition's confirming button.
engine::Placed<CUIButton> addOkButton(engine::Node* menu, std::string_view name, engine::MenuItem::Handler handler);

/// A board's yellow message, wrapped to the box.
engine::Placed<engine::TextLabel> addMessage(engine::Node* board, std::string_view text, std::string_view fontName,
                                             float fontSize);

/// "You get", across a board, for an amount and its picture to follow.
engine::Placed<engine::Sprite> addPrizeCaption(engine::Node* board, float y);

/// An amount of money with its sign ("Y" in the price fonts), on the side where the edition writes it.
std::string withCurrency(std::string_view amount);
