#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

using FormatArgument = std::variant<long long, double, std::string_view>;

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

/// printf into a string, safe with a pattern from a data file: an argument of another type than its placeholder asks
/// for is converted, a placeholder without an argument gives nothing, and an unknown one stays as it stands.
inline constexpr auto format = [](std::string_view pattern, const auto&... arguments) {
    [[maybe_unused]] constexpr auto wrap = []<class T>(const T& value) -> FormatArgument {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<long long>(value);
        } else {
            return std::string_view(value);
        }
    };
    return formatArguments(pattern, std::array<FormatArgument, sizeof...(arguments)>{wrap(arguments)...});
};

}  // namespace engine
