#pragma once

#include "assetgen/kit/Generator.h"
#include "assetgen/kit/Model.h"

namespace assetgen {

// Adds the jobs that draw every outfit, and every clip frame by frame, into the generator's preview folder.
void PlanContactSheets(Generator& generator, const Model& angler);

}  // namespace assetgen
