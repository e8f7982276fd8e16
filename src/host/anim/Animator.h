#pragma once

#include <string_view>

#include "host/anim/AnimatorController.h"
#include "host/anim/PoseMixer.h"
#include "host/scene/Component.h"

namespace host {

// Poses the objects below it with a model's clips, as a controller's states direct. Clip events call the actions of the
// components beside it. Deactivating its object puts it back to the start. An unknown name raises an Error.
class Animator : public Component {
public:
    void Describe(Fields& field) override;

    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(std::string_view trigger) { SetFloat(trigger, 1); }

    // Both start the state from its beginning, even if it is playing.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    const std::string& CurrentState() const;

    // The model's clips.
    const std::vector<ModelClip>& Clips() const { return _model->clips; }

    // For the frame loop: every animator and its events, then inverse kinematics.
    static void UpdateAll();

    float speed = 1;

private:
    // A state that shows. The last is the current one; those before it are fading out.
    struct Playing {
        int state = 0;
        float weight = 1;
        // In whole runs of its motion. It starts from just before 0, so that its first step passes an event at 0.
        double progress = -1e-9;
        double previousProgress = progress;
    };

    struct WeightedClip {
        int clip;
        float weight;
    };

    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;

    void BindClips(Fields& field);
    void Reset();
    void Update(float seconds);
    void Enter(int state, float fadeSeconds);
    void TakeTransition();
    bool TryTransition(const AnimatorTransition& transition);
    void SmoothParameters(float seconds);
    void Fade(float seconds);
    void Advance(Playing& playing, float seconds);
    void Weigh(const Motion& motion, float weight);
    void RaiseEvents();
    bool HasPassed(const Playing& playing, double share) const;
    const AnimatorState& StateOf(const Playing& playing) const { return _controller->States()[playing.state]; }

    std::shared_ptr<Model> _model;
    std::shared_ptr<AnimatorController> _controller;
    std::vector<const ModelClip*> _clips;  // By the controller's clip indices.

    std::vector<float> _values;
    std::vector<float> _smoothedValues;

    std::vector<Playing> _playing;
    float _fadeLeft = 0;
    bool _hasEnteredState = false;

    std::vector<WeightedClip> _weighted;  // Of the state that was advanced last.
    PoseMixer _mixer;
};

}  // namespace host
