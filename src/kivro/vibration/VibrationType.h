/*
 * Names the kinds of vibration that a caller can ask for.
 */
#pragma once

namespace Kivro {

enum class VibrationType { Default, ImpactLight, ImpactMedium, ImpactHeavy, Success, Failure, Warning };

}  // namespace Kivro
