/*
 * Formats messages with rich-text colour tags and writes them to the host's log at three levels.
 * The overloads that take a header first build the whole line with GetLog, then pass it untinted
 * to the plain overload of the same level. A header given no tint gets a colour that is remembered
 * for as long as the program runs.
 */
#include "kivro/core/LDebug.h"

#include <map>

#include "host/core/Immortal.h"

namespace Kivro {

namespace {

constexpr float s_headerColorStepStart = 0.5f;
constexpr float s_headerColorStep = 0.075f;

// New headers walk up and down the hues.
host::Color ColorOf(const std::string& header) {
    static host::Immortal<std::map<std::string, host::Color>> s_headerColorDict;
    const float walked = s_headerColorStepStart + s_headerColorStep * static_cast<float>(s_headerColorDict->size());
    // The hue rises to 1 and then falls back: with no headers yet it is 0.5, and with ten of them
    // 1.25 folds to 0.75.
    const float hue = 1 - std::abs(host::Repeat(walked, 2) - 1);
    // A known header keeps its first colour, and the hue just worked out is dropped.
    return s_headerColorDict->try_emplace(header, host::Color::FromHsv(hue, 1, 1)).first->second;
}

}  // namespace

std::string LDebug::GetLog(const Text& message, Tint color) {
    return color ? fmt::format("<color=#{0}>{1}</color>", color->Hex(), message.text) : message.text;
}

std::string LDebug::GetLog(const Text& header, const Text& message, Tint headerColor) {
    return fmt::format("[{}] {}", GetLog(header, headerColor ? *headerColor : ColorOf(header.text)), message.text);
}

void LDebug::Log(const Text& message, Tint color) {
    host::Log::Write(host::LogLevel::Info, GetLog(message, color));
}

void LDebug::LogWarning(const Text& message, Tint color) {
    host::Log::Write(host::LogLevel::Warning, GetLog(message, color));
}

void LDebug::LogError(const Text& message, Tint color) {
    host::Log::Write(host::LogLevel::Error, GetLog(message, color));
}

void LDebug::Log(const Text& header, const Text& message, Tint headerColor) {
    Log(GetLog(header, message, headerColor));
}

void LDebug::LogWarning(const Text& header, const Text& message, Tint headerColor) {
    LogWarning(GetLog(header, message, headerColor));
}

void LDebug::LogError(const Text& header, const Text& message, Tint headerColor) {
    LogError(GetLog(header, message, headerColor));
}

}  // namespace Kivro
