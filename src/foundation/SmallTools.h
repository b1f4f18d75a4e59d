#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// The game's one source of randomness, and its string helpers. Game thread only.
class SmallTools {
public:
    /// 0 to 2^31 - 1.
    static int Rand32();
    /// Both ends included; `b` when it is below `a`.
    static int RandomRange(int a, int b);
    /// In [a, b) in steps of 0.0001; 0 when the ends are equal.
    static double RandomRange_double(double a, double b);
    static bool RandomBool();
    /// Fills `out` with a permutation of 0 to n - 1, shuffled by draws from [lo, hi].
    static void RandomNotRepeatNumber(std::vector<int>& out, int lo, int hi, int n);

    /// Keeps empty pieces, so there is always at least one.
    static std::vector<std::string> split(std::string_view text, char separator);
    /// The leading decimal number of a text, saturating; 0 when there is none.
    static int toInt(std::string_view text);
    /// "1st", "12th", "23rd".
    static std::string getOrdinalFromNum(int n);
    /// A text as it must stand between the quotes of a JSON string.
    static std::string jsonEscape(std::string_view text);

    template <typename T>
    static std::string ConverNumToString(T number) {
        std::ostringstream stream;
        stream << number;
        return stream.str();
    }

    /// Whether a text of "0" and "1" flags has anything but "0" at `index`. A missing character reads "0".
    static bool isFlagSet(std::string_view flags, int index);
    /// Pads a text that is too short with "0"; ignores a negative index.
    static void setFlag(std::string& flags, int index, char value = '1');
};

/// The row of a non-empty table nearest to `index`: for indexes that come from the save file or the server.
template <typename Table>
constexpr auto& clampedAt(Table& table, int index) {
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(std::size(table)) - 1))];
}
