#pragma once

// What the records and tables hold by pointer.

namespace host {
class Sprite;
class Template;
class Transform;
}  // namespace host

namespace Kivro {
class AudioConfig;
}

class BoatData;

namespace Game {

class BaitData;
class FishData;
class FishingRodData;
class FishingZone;

}  // namespace Game
