#pragma once

#include "host/scene/Template.h"
#include "kivro/effects/LCollectStep.h"

namespace Kivro {

// The look of one collect effect: how many copies stand for an amount, where they appear and what each one does.
class LCollectConfig : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    // It carries an LCollectItem.
    const host::Template& spawnPrefab() const { return *_spawnPrefab; }
    float spawnDuration() const { return _spawnDuration; }
    // Offsets from the spawn point, used in turn.
    const std::vector<host::Vec3>& spawnPositions() const { return _spawnSamplePositions; }
    const std::vector<int>& spawnCountInput() const { return _spawnCountInput; }
    const std::vector<int>& spawnCountOutput() const { return _spawnCountOutput; }
    const std::vector<std::unique_ptr<LCollectStep>>& steps() const { return _steps; }

    // The number of copies for an amount: straight between the entries of the table, and constant beyond them.
    int GetSpawnCount(int inputCount) const;

private:
    std::shared_ptr<host::Template> _spawnPrefab;
    float _spawnDuration = 0.5f;
    std::vector<host::Vec3> _spawnSamplePositions{host::Vec3()};
    std::vector<int> _spawnCountInput;
    std::vector<int> _spawnCountOutput;
    std::vector<std::unique_ptr<LCollectStep>> _steps;
};

}  // namespace Kivro
