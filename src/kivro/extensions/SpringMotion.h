#pragma once

namespace Kivro {

// Exact steps of a damped spring, for a number or a vector. They are stable at any time step.
class SpringMotion {
public:
    // How one step mixes the old offset and velocity into the new ones. By default nothing moves.
    struct DampedSpringMotionParams {
        float posPosCoef = 1;
        float posVelCoef = 0;
        float velPosCoef = 0;
        float velVelCoef = 1;
    };

    // A damping ratio below 1 swings past the equilibrium; one above 1 creeps up to it.
    static DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency,
                                                                 float dampingRatio);

    template <class T>
    static void UpdateDampedSpringMotion(T& position, T& velocity, const T& equilibrium,
                                         const DampedSpringMotionParams& step) {
        const T offset = position - equilibrium;
        position = offset * step.posPosCoef + velocity * step.posVelCoef + equilibrium;
        velocity = offset * step.velPosCoef + velocity * step.velVelCoef;
    }

    template <class T>
    static void CalcDampedSimpleHarmonicMotion(T& position, T& velocity, const T& equilibrium, float deltaTime,
                                               float angularFrequency, float dampingRatio) {
        UpdateDampedSpringMotion(position, velocity, equilibrium,
                                 CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
    }
};

}  // namespace Kivro
