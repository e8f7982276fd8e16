#pragma once

// The whole modelling kit, for generators.

#include "assetgen/kit/Colour.h"
#include "assetgen/kit/Curve.h"
#include "assetgen/kit/Generator.h"
#include "assetgen/kit/Glb.h"
#include "assetgen/kit/Image.h"
#include "assetgen/kit/Maths.h"
#include "assetgen/kit/Mesh.h"
#include "assetgen/kit/Model.h"
#include "assetgen/kit/Random.h"
#include "assetgen/kit/Render.h"
#include "assetgen/kit/Shapes.h"
