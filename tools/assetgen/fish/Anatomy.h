#pragma once

#include "assetgen/fish/Body.h"

// The parts that go on a fish's body, in the body's space.
namespace assetgen {

Mesh Fins(const Look& look, const Body& body);
Mesh Face(const Look& look, const Body& body);
Mesh Markings(const Look& look, const Body& body);
Mesh Ornaments(const Look& look, const Body& body);

}  // namespace assetgen
