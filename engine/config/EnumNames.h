#pragma once
// Member names of small enumerations, for traces, config files and the
// config inspector. Declare them next to the enum:
//
//   enum class RewardedVideoType { None = 0 };
//   PD_ENUM_NAMES(RewardedVideoType, {RewardedVideoType::None, "None"})
//
// This defines EnumName(value) and EnumFromName(text, out) (letter case
// ignored), found by argument-dependent lookup.

#include <string_view>
#include <utility>

namespace pd {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e, std::string_view s) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
    { EnumFromName(s, e) } -> std::same_as<bool>;
};

}  // namespace pd

#define PD_ENUM_NAMES(Enum, ...)                                                            \
    inline constexpr std::pair<Enum, std::string_view> kEnumNames_##Enum[] = {__VA_ARGS__}; \
    inline std::string_view EnumName(Enum e) {                                              \
        for (const auto& [v, n] : kEnumNames_##Enum)                                        \
            if (v == e) return n;                                                           \
        return "?";                                                                         \
    }                                                                                       \
    inline bool EnumFromName(std::string_view s, Enum& out) {                               \
        for (const auto& [v, n] : kEnumNames_##Enum)                                        \
            if (::pd::EqualsIgnoreCase(n, s)) {                                             \
                out = v;                                                                    \
                return true;                                                                \
            }                                                                               \
        return false;                                                                       \
    }
