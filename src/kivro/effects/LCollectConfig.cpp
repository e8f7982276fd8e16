/*
 * Reads the authored look of an effect and turns an amount into a number of copies by linear
 * interpolation in a table. The lookup relies on what Describe checks: ascending inputs for the
 * binary search, and one output for each input.
 */
#include "kivro/effects/LCollectConfig.h"

#include "kivro/extensions/ExtensionsArray.h"
#include "kivro/view/SequencePlacement.h"

namespace Kivro {

void LCollectConfig::Describe(host::Fields& field) {
    field("spawnPrefab", _spawnPrefab);
    field("spawnDuration", _spawnDuration);
    field("spawnSamplePositions", _spawnSamplePositions);
    field("spawnCountInput", _spawnCountInput);
    field("spawnCountOutput", _spawnCountOutput);
    DescribeSteps(field, "steps", _steps);
    field.Check(_spawnPrefab != nullptr, "spawnPrefab", "must name a template");
    field.Check(!_spawnSamplePositions.empty(), "spawnSamplePositions", "must have an entry");
    field.Check(std::ranges::is_sorted(_spawnCountInput), "spawnCountInput", "must ascend");
    field.Check(_spawnCountOutput.size() == _spawnCountInput.size(), "spawnCountOutput",
                "must be as long as spawnCountInput");
}

int LCollectConfig::GetSpawnCount(int inputCount) const {
    using ExtensionsArray::GetClamp;
    if (inputCount < 1 || _spawnCountInput.empty()) return 0;

    const auto next =
        static_cast<int>(std::ranges::lower_bound(_spawnCountInput, inputCount) - _spawnCountInput.begin());
    const double fromInput = GetClamp(_spawnCountInput, next - 1);
    const double toInput = GetClamp(_spawnCountInput, next);
    // With inputs 10 and 20 and outputs 2 and 6, an amount of 15 has a share of 0.5 and gives 4
    // copies. Beyond the table both neighbours are the same entry, and a share of 1 avoids
    // dividing by zero.
    const double share = fromInput < toInput ? (inputCount - fromInput) / (toInput - fromInput) : 1;
    return host::RoundToInt(std::lerp(GetClamp(_spawnCountOutput, next - 1), GetClamp(_spawnCountOutput, next), share));
}

}  // namespace Kivro
