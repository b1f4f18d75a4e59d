#pragma once

#include <concepts>
#include <string_view>

/// The resource sets, each named as its directory is.
enum class Edition {
    kTeRes,
    kTeResEn,
    kTeResFan,
    kTeResRb,
    kViRes,
    kMoRes,
    kMoResFan,
    kNeRes,
    kPuRes,
    kRoRes,
    kSuRes,
    kOther,
};

/// The edition that is running, and the groups by which screens choose their pictures and places. There is one,
/// `edition`; reading the configuration selects it.
class RunningEdition {
public:
    void select(std::string_view resourceDir);

    /// Whether it is one of those given.
    bool is(std::same_as<Edition> auto... editions) const { return ((m_edition == editions) || ...); }

    /// The four with the scrolling map.
    bool isTe() const { return is(Edition::kTeRes, Edition::kTeResEn, Edition::kTeResFan, Edition::kTeResRb); }
    bool isTeVi() const { return isTe() || is(Edition::kViRes); }
    /// The mo group without suRes: those that mirror the left half of the player's panel.
    bool isMirror() const {
        return is(Edition::kMoRes, Edition::kMoResFan, Edition::kNeRes, Edition::kPuRes, Edition::kRoRes);
    }
    bool isMo() const { return isMirror() || is(Edition::kSuRes); }
    /// The two that show money at an exchange rate.
    bool isFan() const { return is(Edition::kTeResFan, Edition::kMoResFan); }
    /// The three that sell the two daily packs, with their countdowns, in the month card's place.
    bool hasDailyPacks() const { return isFan() || is(Edition::kTeResEn); }

private:
    Edition m_edition = Edition::kOther;
};

inline RunningEdition edition;
