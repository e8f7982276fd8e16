#pragma once

namespace Game {

// A value is also its record's position in the bait table. Empty means no bait.
enum class Bait { Empty, Insect, Worm, Bagel, Flakes, Squid, Seaweed, TruffleWorm, Minnow, Shrimp, Coal, FishHead };

enum class FishRarity { Common, Uncommon, Rare, Epic, Legendary, Mythical, Exotic };

// On a fish, All means that it favours no weather.
enum class Weather { All, Clear, Rain, Windy, Foggy };

enum class FishTime { Day, Night, All };

enum class FishSize { Small, Big };

enum class RodRarity { Base, Common, Uncommon, Rare, Epic, Legendary };

// A Shop rod's cost is cash, and a Reward rod's is a number of rewarded ads.
enum class RodObtainedForm { Base, Shop, Reward, Mission };

// The shopkeepers: of the fish market, the tackle shop and the boatyard.
enum class NPCs { FishShop, FishingShop, BoatShop };

}  // namespace Game
