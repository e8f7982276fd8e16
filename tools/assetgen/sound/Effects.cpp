/*
 * Builds each sound effect by stacking noise, pings and tones on a Foley, and lists the effects in
 * a table with their loudness and loop length. Gains inside a builder balance its layers against
 * each other, while the table gives the level of the whole. Looped effects share their length
 * constant with the table, and their layers may run past it, so events must be spaced to fit
 * across the seam. Gusts stands outside the table and supplies the wind that Band mixes under a
 * score.
 */
#include "assetgen/sound/Effects.h"

#include <cmath>

#include "assetgen/sound/Chord.h"
#include "assetgen/sound/Foley.h"

namespace assetgen {
namespace {

constexpr double kReelSeconds = 1;
constexpr double kRowSeconds = 3;
constexpr double kSailSeconds = 6;
constexpr double kEngineSeconds = 3;

double Hertz(std::string_view note) {
    // Equal temperament from a4 at 440: a5 lies 12 keys higher and gives 880.
    return 440 * std::exp2((KeyOf(note) - KeyOf("a4")) / 12.0);
}

void Chime(Foley& foley, double at, double gap, double ring, std::initializer_list<std::string_view> notes) {
    for (std::string_view note : notes) {
        // The gap is shorter than the ring in each chime here, so the notes sound over one
        // another.
        foley.Bell(at, Hertz(note), ring, 1);
        at += gap;
    }
}

void Splash(Foley& foley, double at, double seconds, double gain) {
    // Points must rise in time, so `seconds * 0.3` has to stay above 0.02. The shortest splash
    // here lasts 0.3, which gives 0.09.
    foley.Rush(at, {{0, 2600}, {seconds, 1300}}, 1, {{0, 0}, {0.02, gain}, {seconds * 0.3, gain * 0.3}, {seconds, 0}});
    // A splash of 0.4 seconds gets 16 bubbles.
    const int bubbles = static_cast<int>(seconds * 40);
    foley.Bubbles(at + 0.03, seconds, bubbles, 1100, gain * 2.2);
}

// Steady water along a hull: swells that overlap, also across the end of the loop.
void Wake(Foley& foley, double seconds, double pitch, double gain) {
    double at = 0;
    // A swell of 1.5 seconds starts every half second, so three sound at once. In a loop of 3
    // seconds the last starts at 2.5 and ends at 4, a second past the seam.
    while (at < seconds) {
        const double swell = gain * foley.Between(0.8, 1);
        foley.Rush(at, {{0, pitch * 0.85}, {1.5, pitch * 1.15}}, 1, {{0, 0}, {0.75, swell}, {1.5, 0}});
        foley.Bubbles(at, 0.7, 5, 700, gain * 1.8);
        at += 0.5;
    }
}

void Engine(Foley& foley, int firingsPerSecond, double pitch, double puffSeconds) {
    // The number of firings is even, 42 or 252, so the change of strong and weak carries on across
    // the seam.
    for (int i = 0; i < firingsPerSecond * kEngineSeconds; ++i) {
        const double at = static_cast<double>(i) / firingsPerSecond;
        // Every second firing is weaker, which gives the engine its uneven beat.
        const double force = foley.Between(0.85, 1) * (i % 2 == 0 ? 1 : 0.75);
        foley.Ping(at, pitch, puffSeconds, force, 0.8);
        foley.Ping(at, pitch * 2.7, puffSeconds * 0.6, force * 0.5);
        foley.Rush(at, {{0, pitch * 5}}, 1.5, {{0, 0}, {0.003, force * 0.12}, {puffSeconds * 0.4, 0}});
    }
}

// The rod cuts the air, then the line runs off the spool.
void Cast(Foley& foley, double pitch, double seconds) {
    // Pitch and loudness peak together here, at 40% of the swing.
    const double fastest = seconds * 0.4;
    const Envelope swing = {{0, 0}, {fastest, 1}, {seconds * 0.65, 0.3}, {seconds, 0}};
    foley.Rush(0, {{0, pitch * 0.4}, {fastest, pitch}, {seconds, pitch * 0.45}}, 3, swing);
    // A narrower, quieter whistle an octave above the swing.
    foley.Rush(0, {{0, pitch}, {fastest, pitch * 2}, {seconds, pitch}}, 6, {{0, 0}, {fastest, 0.35}, {seconds, 0}});
    constexpr int kTicks = 18;
    for (int i = 0; i < kTicks; ++i) {
        const double done = static_cast<double>(i) / kTicks;
        // The squared term widens the gaps as the line slows down. With 0.4 seconds the ticks run
        // from 0.24 to about 0.72, the first gap 0.016 and the last 0.04, while their gain falls
        // towards 0.
        foley.Ping(seconds * (0.6 + 0.7 * done + 0.6 * done * done), 1400 + pitch, 0.02, 0.45 * (1 - done));
    }
}

void PullFish(Foley& foley) {
    // The glide of 3.5 sweeps the pitch up from 170 towards 595 hertz, just ahead of the splash.
    foley.Ping(0, 170, 0.3, 1.6, 3.5);
    Splash(foley, 0.02, 0.55, 0.8);
    foley.Rush(0.05, {{0, 500}, {0.35, 1900}}, 3, {{0, 0}, {0.15, 0.4}, {0.4, 0}});
    foley.Bubbles(0.4, 0.55, 9, 1700, 0.5);
}

// Climbs with the force bar, which takes a second to fill.
void CastMove(Foley& foley) {
    double at = 0;
    for (std::string_view note : {"c4", "d4", "e4", "g4", "a4", "c5", "d5", "e5", "g5", "a5"}) {
        // Ten notes 0.1 apart fill the second, and the gain grows from 0.6 to 0.96.
        foley.Bell(at, Hertz(note), 0.2, 0.6 + 0.4 * at);
        at += 0.1;
    }
}

void CastPerfect(Foley& foley) {
    Chime(foley, 0, 0.05, 0.8, {"g5", "c6", "e6", "g6", "c7"});
}

void FishingNotice(Foley& foley) {
    foley.Ping(0, 330, 0.12, 1.2, 2.5);
    Chime(foley, 0.02, 0.09, 0.45, {"a5", "a5", "e6"});
}

void FishingFail(Foley& foley) {
    foley.Ping(0, 900, 0.15, 0.8, 0.3);
    // A tone that slides from one note to another. The calls below leave 0.02 seconds between
    // sighs, so each is heard apart, and the last is the longest and falls furthest.
    const auto sigh = [&foley](double at, std::string_view from, std::string_view to, double seconds) {
        foley.Tone(at, {{0, Hertz(from)}, {seconds, Hertz(to)}},
                   {{0, 0}, {0.03, 0.5}, {seconds * 0.6, 0.4}, {seconds, 0}}, {1, 0.25, 0.3, 0.06, 0.08});
    };
    sigh(0.1, "a4", "g4", 0.2);
    sigh(0.32, "f4", "eb4", 0.2);
    sigh(0.54, "d4", "a3", 0.55);
    foley.Bubbles(0.8, 0.45, 6, 450, 0.4);
}

void WaterDetect(Foley& foley) {
    foley.Ping(0, 240, 0.08, 0.7, 0.6);
    // The first ping drops in pitch and this one rises from 400 towards 1280 hertz, like a drop
    // closing over.
    foley.Ping(0.03, 400, 0.22, 1, 3.2);
    Splash(foley, 0, 0.4, 0.13);
}

void Reeling(Foley& foley) {
    constexpr int kTeeth = 24;
    constexpr int kTeethPerTurn = 8;
    for (int i = 0; i < kTeeth; ++i) {
        // The half step centres the teeth in the loop: the first falls at 0.021 and the last at
        // 0.979, so the gap across the seam equals the others.
        const double at = (i + 0.5) * kReelSeconds / kTeeth;
        // Falls from 1 to 0.65 over the eight teeth of a turn, then starts afresh. The loop holds
        // three whole turns, so the pattern also fits at the seam.
        const double push = 1 - 0.05 * (i % kTeethPerTurn);
        foley.Ping(at, foley.Between(1750, 1900), 0.02, push);
        foley.Ping(at, 620, 0.04, push * 0.6);
        foley.Rush(at, {{0, 3200}}, 2, {{0, 0}, {0.001, push * 0.2}, {0.01, 0}});
        foley.Rush(at, {{0, 900}}, 4, {{0, 0}, {0.04, push * 0.05}, {0.12, 0}});
    }
}

void Click(Foley& foley) {
    foley.Knock(0, 720, 0.6);
    foley.Ping(0, 520, 0.09, 1, 2.2);
}

void ClickBuy(Foley& foley) {
    foley.Knock(0, 260, 1.3);
    foley.Knock(0.06, 390, 1);
    foley.Coin(0.07, 0.4);
    // Only 0.012 apart, so the two notes are heard as one chord.
    Chime(foley, 0.13, 0.012, 0.8, {"c6", "g6"});
}

void ClickSell(Foley& foley) {
    // The random delay is at most half the spacing, so the coins stay in order. Their gain falls
    // from 0.9 to 0.36.
    for (int i = 0; i < 10; ++i) foley.Coin(i * 0.05 + foley.Between(0, 0.025), 0.9 - i * 0.06);
    Chime(foley, 0.02, 0.11, 0.6, {"e6", "g6", "a6"});
}

// Heel, then toe, on something as soft as sand.
void Step(Foley& foley) {
    foley.Ping(0, 150, 0.1, 1, 0.6);
    foley.Rush(0, {{0, 650}, {0.07, 380}}, 1, {{0, 0}, {0.008, 0.25}, {0.07, 0}});
    // The toe comes 0.025 later, higher and much softer than the heel.
    foley.Rush(0.025, {{0, 1300}}, 1, {{0, 0}, {0.02, 0.06}, {0.1, 0}});
}

void Swim(Foley& foley) {
    foley.Rush(0, {{0, 380}, {0.2, 900}, {0.6, 520}}, 1.3, {{0, 0}, {0.16, 0.4}, {0.35, 0.15}, {0.65, 0}});
    foley.Bubbles(0.08, 0.5, 14, 620, 1.3);
}

void Jump(Foley& foley) {
    // The pitch stops rising at 0.18, just before the gain reaches 0 at 0.2.
    foley.Tone(0, {{0, 230}, {0.18, 560}}, {{0, 0}, {0.015, 1}, {0.2, 0}}, {1, 0.25, 0.08});
    foley.Rush(0, {{0, 600}, {0.2, 1400}}, 1.5, {{0, 0}, {0.03, 0.15}, {0.2, 0}});
}

void BoatRow(Foley& foley) {
    Wake(foley, kRowSeconds, 450, 0.06);
    // Two strokes half a loop apart, at 0.05 and 1.55. The next pass starts its first at 3.05, so
    // the rhythm stays even.
    for (double at : {0.05, 0.05 + kRowSeconds / 2}) {
        foley.Knock(at, foley.Between(180, 215), 0.7);
        Splash(foley, at + 0.1, 0.3, 0.13);
        foley.Rush(at + 0.1, {{0, 320}, {0.4, 750}, {0.9, 420}}, 1.5, {{0, 0}, {0.35, 0.35}, {0.9, 0}});
        foley.Bubbles(at + 0.25, 0.6, 14, 480, 0.9);
        foley.Bubbles(at + 0.95, 0.4, 4, 1600, 0.2);
    }
}

void BoatSail(Foley& foley) {
    Wake(foley, kSailSeconds, 900, 0.2);
    // Each gust lasts 4.5 seconds and they start 3 apart, so they overlap by 1.5. The second ends
    // at 7.5, overlapping the next pass in the same way.
    for (double at : {0.0, kSailSeconds / 2}) {
        foley.Rush(at, {{0, 330}, {2, foley.Between(480, 620)}, {4.5, 350}}, 6, {{0, 0}, {2, 0.16}, {4.5, 0}});
    }
    for (double flap : {1.1, 1.26, 1.45, 4.3, 4.48}) foley.Rush(flap, {{0, 210}}, 1, {{0, 0}, {0.02, 0.45}, {0.13, 0}});
    // Knocks 0.024 apart, climbing from 290 to 368 hertz, run together into one creak.
    for (int i = 0; i < 14; ++i) foley.Knock(2.7 + i * 0.024, 290 + i * 6, 0.18);  // The mast creaks.
}

void BoatMotor(Foley& foley) {
    // Puffs of 0.14 seconds come every 0.071, so single firings can still be made out.
    Engine(foley, 14, 115, 0.14);
    Wake(foley, kEngineSeconds, 800, 0.05);
}

void BoatSpeed(Foley& foley) {
    // Puffs of 0.045 seconds come every 0.012, so almost four overlap and blur into a hum.
    Engine(foley, 84, 180, 0.045);
    Wake(foley, kEngineSeconds, 1700, 0.09);
}

// What is heard all the time stays well below the music; news stands above it.
constexpr Effect kEffects[] = {
    {"pullFish", PullFish, -18},
    {"castMove", CastMove, -25},
    {"castPerfect", CastPerfect, -17},
    {"castLight", [](Foley& foley) { Cast(foley, 1700, 0.28); }, -20},
    {"castMedium", [](Foley& foley) { Cast(foley, 1050, 0.4); }, -20},
    {"castHeavy", [](Foley& foley) { Cast(foley, 600, 0.55); }, -20},
    {"fishingNotice", FishingNotice, -15},
    {"fishingFail", FishingFail, -18},
    {"waterDetect", WaterDetect, -19},
    {"reeling", Reeling, -26, kReelSeconds},
    {"click", Click, -24},
    {"clickBuy", ClickBuy, -18},
    {"clickSell", ClickSell, -18},
    {"step", Step, -31},
    {"swim", Swim, -28},
    {"jump", Jump, -24},
    {"boatRow", BoatRow, -26, kRowSeconds},
    {"boatSail", BoatSail, -27, kSailSeconds},
    {"boatMotor", BoatMotor, -26, kEngineSeconds},
    {"boatSpeed", BoatSpeed, -25, kEngineSeconds},
};

}  // namespace

std::span<const Effect> Effects() {
    return kEffects;
}

Signal Gusts(double seconds, int side) {
    // A seed for each side gives the two channels different wind, yet the same wind on every run.
    Foley foley(side + 1);
    double at = 0;
    while (at < seconds) {
        const double pitch = foley.Between(500, 1000);
        const double strength = foley.Between(0.5, 1);
        foley.Rush(at, {{0, pitch * 0.5}, {3, pitch}, {7, pitch * 0.55}}, 4, {{0, 0}, {3, strength}, {7, 0}});
        // Gusts last 7 seconds and start 3 to 5 apart, so the next always sets in before the last
        // has died.
        at += foley.Between(3, 5);
    }
    return foley.Sound();
}

}  // namespace assetgen
