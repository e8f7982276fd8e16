/*
 * Lists the species, one row each, that a Creature can be built from. A row joins a shared
 * BodyPlan with a size, colours, a pattern and features of its own, so fish of one plan can still
 * look quite different. The metres set the length of the finished mesh, with its tail and
 * ornaments, because Creature divides them by the measured length; a part that sticks out in front
 * or behind therefore shrinks the trunk. The depth multiplies only the half height. The name
 * becomes part of the model path in Creature::TemplateYaml, so renaming a row changes the file
 * that the template asks for.
 */
#include "assetgen/fish/Looks.h"

namespace assetgen {

// The table is built at the first call and lives until the program ends, so the span and
// references to its rows stay good, which Body and Creature rely on as they keep a reference to
// their Look. The plans are globals of another source file, and the order of set-up between files
// is not fixed, so the first call belongs after start-up, not in another global's initializer.
// Values go by position: the features at the end may be left out, but a Plain row with features
// still needs a colour for its marks. Several features are joined with |.
std::span<const Look> Looks() {
    using enum Pattern;
    // clang-format off
    static const Look looks[] = {
    // name            plan         metres depth  back      flank     belly     fins      pattern   marks     features
    {"Sardine",        kSprat,      0.80f, 0.90f, 0x2F7FC1, 0xA9D8EE, 0xF4FAFF, 0x7FB6DD, Spots,    0x24507F},
    {"Mackerel",       kSprat,      0.90f, 1.00f, 0x128C8C, 0x6FD6C4, 0xF6FBEF, 0x2A9D9A, Tiger,    0x17405A},
    {"Bluegill",       kDisc,       0.80f, 0.90f, 0x2D8FB8, 0x5CC6C0, 0xFFB347, 0x2F76B5, Bars,     0x2A7BA6},
    {"Perch",          kPerch,      0.90f, 1.00f, 0x4E9A3A, 0xB5D24B, 0xFFF3C4, 0xFF7A3C, Bars,     0x35692F},
    {"Goby",           kCatfish,    0.80f, 0.95f, 0xC9964F, 0xF0CD8A, 0xFFF6E0, 0xF2A65A, Spots,    0x8F5E34},
    {"Carp",           kPerch,      1.00f, 1.00f, 0x9A6B2A, 0xDDA945, 0xFCE8B0, 0xC7713A, Chevrons, 0xB98232, kWhiskers},
    {"Clownfish",      kDisc,       0.80f, 0.72f, 0xF2641B, 0xFF8A2B, 0xFFA24D, 0xFF7A22, Bands,    0xFFFFFF},
    {"YellowTang",     kDisc,       0.80f, 1.08f, 0xFFC400, 0xFFDD33, 0xFFEE88, 0xFFCE1F, Plain,    0xFFFFFF},
    {"Herring",        kSprat,      0.90f, 1.15f, 0x4B5FA8, 0xC3CDEB, 0xFFFFFF, 0x8E9BD1, Stripe,   0xFFD866},
    {"FlyingFish",     kSprat,      0.90f, 0.90f, 0x1F5FCC, 0x5AA9F5, 0xF0F8FF, 0x9BE3F5, Plain,    0xFFFFFF, kWings},
    {"AshMinnow",      kSprat,      0.80f, 1.00f, 0x55566B, 0x9A9AAE, 0xE8E2E0, 0xFF8A4A, Stripe,   0xFF6B3C},
    {"CinderBass",     kPerch,      0.95f, 0.90f, 0x3C3444, 0x6B5663, 0xE8B58F, 0xF2542D, Spots,    0xFFA23C},
    {"RedSnapper",     kPerch,      1.05f, 1.00f, 0xD92F3C, 0xFF6B5E, 0xFFE0D2, 0xF2453D, Stripe,   0xFFC2A8},
    {"Catfish",        kCatfish,    1.00f, 1.00f, 0x4A6580, 0x7F9DB5, 0xF3EEDC, 0x56718F, Plain,    0xFFFFFF, kWhiskers},
    {"Pufferfish",     kPuffer,     0.70f, 1.00f, 0xD9A22E, 0xF7D05C, 0xFFF9E6, 0xFF9A4A, Spots,    0x9A6526, kPrickles},
    {"Salmon",         kSprat,      1.00f, 1.20f, 0x4F8577, 0xF2837A, 0xFFE9DC, 0x5E8F7D, Spots,    0x7A4048},
    {"BlueTang",       kDisc,       0.85f, 0.86f, 0x1B3FBF, 0x2F6FF2, 0x6FA8FF, 0xFFD52E, Stripe,   0x14235E},
    {"Butterflyfish",  kAngel,      0.80f, 0.90f, 0xFFD02E, 0xFFF3C9, 0xFFFFFF, 0xFFC01F, EyeSpot,  0x22304A},
    {"Parrotfish",     kBullhead,   1.00f, 1.15f, 0x0FA89A, 0x45DDB5, 0xC8F7DC, 0xF76FB4, Chevrons, 0xF78FC8},
    {"MahiMahi",       kBullhead,   1.90f, 1.00f, 0x12A085, 0xA8DE3A, 0xFFE94D, 0x1F86D9, Spots,    0x1F86D9},
    {"SootEel",        kEel,        1.10f, 1.00f, 0x33303F, 0x5A5468, 0xB9AEB5, 0xFF7A3C, Bars,     0xFF9A3C},
    {"Cowfish",        kPuffer,     0.70f, 0.76f, 0xE8B800, 0xFFE03D, 0xFFF3A8, 0x7FD8E8, Spots,    0x3FA9E0, kHorns},
    {"Flounder",       kFlatfish,   0.95f, 1.00f, 0xA87A48, 0xC99C62, 0xC99C62, 0xE3BC82, Spots,    0xFFF0CC},
    {"Koi",            kVeiltail,   1.10f, 0.78f, 0xFFFFFF, 0xFFF8EE, 0xFFFFFF, 0xFFD9C4, Patches,  0xF2452D, kWhiskers},
    {"Barracuda",      kPike,       1.10f, 1.00f, 0x3F6F8F, 0xB4D2DE, 0xF7FBFF, 0x5A7F99, Tiger,    0x24405A, kTeeth},
    {"Angelfish",      kAngel,      0.90f, 1.00f, 0x2B3FB8, 0x3F63E0, 0x5A86F0, 0xFFC93C, Stripes,  0xFFE14D},
    {"Lionfish",       kPerch,      0.95f, 0.95f, 0xB8322A, 0xD9503A, 0xF2A58A, 0xF26B4F, Bands,    0xFFF3E0, kQuills | kWings},
    {"MorayEel",       kEel,        1.10f, 1.15f, 0x4F9A2A, 0x8FCB3C, 0xE8F29A, 0xC4DE4A, Spots,    0x2F5E24, kTeeth},
    {"Stingray",       kRay,        2.00f, 0.95f, 0xC29A52, 0xD9B56B, 0xFFF6E0, 0xD9B56B, Spots,    0x2FA8F2},
    {"Tuna",           kTuna,       2.20f, 1.00f, 0x1B3F8F, 0x5A8FD1, 0xEEF4FA, 0xFFD02E, Stripe,   0xFFD84D},
    {"MagmaPuffer",    kPuffer,     0.80f, 1.00f, 0x2E2636, 0x4F3440, 0xFF8A2B, 0xFF5A2B, Chevrons, 0xFFB52E, kPrickles | kGlowing},
    {"Sturgeon",       kPike,       2.40f, 1.10f, 0x5E5A78, 0x948FAD, 0xF0E9DE, 0x6F6A8F, Stars,    0xFFF6E0, kWhiskers | kPrickles},
    {"Betta",          kVeiltail,   1.10f, 0.75f, 0x4A2BB8, 0x7A4AE8, 0xB88FFF, 0xFF3F8F, Chevrons, 0x4FD8F2},
    {"MantaRay",       kRay,        3.60f, 1.10f, 0x22335A, 0x31497A, 0xFFFFFF, 0x31497A, Chevrons, 0xE8F2FF, kHorns},
    {"Swordfish",      kBillfish,   3.40f, 1.00f, 0x4A3F9A, 0x8F94D1, 0xF2F2FF, 0x54489F, Plain,    0xFFFFFF, kBill},
    {"Sunfish",        kSunfish,    2.60f, 1.00f, 0x6F94B8, 0xA9C6DE, 0xEEF4F7, 0x7FA0C4, Spots,    0xF7FBFF},
    {"Anglerfish",     kAnglerfish, 1.05f, 1.00f, 0x3F2B6B, 0x6B479A, 0x9A7AC4, 0xD95FB0, Plain,    0xFFFFFF, kTeeth | kLantern},
    {"Hammerhead",     kShark,      3.60f, 0.90f, 0x6B7F8F, 0x9AAFBA, 0xFAF7EE, 0x6B7F8F, Gills,    0x4A5A6B, kHammer},
    {"GinsuShark",     kShark,      5.20f, 1.08f, 0x2F4F7A, 0x5F86B0, 0xFFFFFF, 0x35578A, Gills,    0x1F3557, kTeeth},
    {"Sailfish",       kSailfish,   3.60f, 1.00f, 0x123F9A, 0x3F9AE8, 0xF2FAFF, 0x2F5FE8, Bars,     0x9AF0FF, kBill},
    {"Oarfish",        kRibbon,     5.00f, 1.00f, 0xA9BCD9, 0xE3ECF7, 0xFFFFFF, 0xFF3F54, Tiger,    0x5A7FC4},
    {"ObsidianMarlin", kBillfish,   4.20f, 1.10f, 0x1F1B2E, 0x3D3454, 0x8F7A9A, 0xFF5A2B, Bars,     0xFF9A2B, kBill | kGlowing},
    {"KingGoldfish",   kVeiltail,   1.10f, 1.15f, 0xFF8A14, 0xFFC22E, 0xFFF0A8, 0xFF7A2B, Chevrons, 0xFFE98F, kCrown},
    {"Narwhal",        kWhale,      5.00f, 0.80f, 0x6F9ACF, 0xB4D2EE, 0xFFFFFF, 0x7FA6D6, Spots,    0x4F74AD, kTusk},
    {"Orca",           kDolphin,    6.00f, 1.00f, 0x1F2638, 0x2E3850, 0xFFFFFF, 0x262F45, Patches,  0xFFFFFF},
    {"WhaleShark",     kShark,      7.50f, 1.10f, 0x1F5F8F, 0x3584B5, 0xF2F7F2, 0x28709F, Spots,    0xFFFFFF},
    {"PhoenixFish",    kVeiltail,   1.10f, 0.85f, 0xD91F2E, 0xFF5A2B, 0xFFD84D, 0xFFA81F, Chevrons, 0xFFE96B, kWings | kQuills | kGlowing},
    {"StarWhale",      kWhale,      9.00f, 1.00f, 0x241F6B, 0x4A3FB8, 0xC4B8FF, 0x6B54DE, Stars,    0xFFE96B, kSpout | kGlowing},
    {"RainbowSerpent", kRibbon,     7.00f, 1.15f, 0xFFF0FA, 0xFFFFFF, 0xFFFFFF, 0xC48FFF, Rainbow,  0xFFFFFF, kGlowing},
    };
    // clang-format on
    return looks;
}

}  // namespace assetgen
