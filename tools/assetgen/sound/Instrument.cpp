/*
 * Looks up an instrument by name in two tables, one of melodic programs and one of drum keys.
 * Which table matches decides how Band plays the voice: a set `drumKey` sends it to the drum
 * channel and leaves out key-ups.
 */
#include "assetgen/sound/Instrument.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace assetgen {
namespace {

// The sound font's accordions and harmonica are left out: parts of their range are up to a quarter tone flat.
const std::map<std::string_view, int> kPrograms = {
    {"electric-piano", 4}, {"celesta", 8},        {"glockenspiel", 9},  {"vibraphone", 11},   {"marimba", 12},
    {"xylophone", 13},     {"organ", 16},         {"nylon-guitar", 24}, {"steel-guitar", 25}, {"jazz-guitar", 26},
    {"upright-bass", 32},  {"electric-bass", 33}, {"pizzicato", 45},    {"harp", 46},         {"timpani", 47},
    {"strings", 48},       {"trumpet", 56},       {"brass", 61},        {"alto-sax", 65},     {"clarinet", 71},
    {"flute", 73},         {"pan-flute", 75},     {"ocarina", 79},      {"fiddle", 110},      {"steel-drums", 114}};

// Band also compares these keys with its bass limit of 47, so the drums up to the tom at 45 get
// less reverb.
const std::map<std::string_view, int> kDrumKeys = {
    {"kick", 36},   {"rim", 37},        {"snare", 38},   {"hi-hat", 42},     {"tom", 45},
    {"crash", 49},  {"tambourine", 54}, {"bongo", 60},   {"high-conga", 63}, {"low-conga", 64},
    {"cabasa", 69}, {"maracas", 70},    {"triangle", 81}};

// In hundredths of a semitone; a negative value lowers the pitch.
constexpr float kSteelDrumCents = -16;

}  // namespace

Instrument Instrument::Named(std::string_view name) {
    // Programs are tried first, so a name in both tables would never reach the drums.
    if (kPrograms.contains(name))
        return {.program = kPrograms.at(name), .cents = name == "steel-drums" ? kSteelDrumCents : 0};
    if (kDrumKeys.contains(name)) return {.drumKey = kDrumKeys.at(name)};
    throw std::runtime_error(fmt::format("there is no instrument '{}'", name));
}

}  // namespace assetgen
