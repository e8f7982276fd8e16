#pragma once

#include <memory>
#include <string>

#include "host/core/Routines.h"

namespace host {

// A scene on its way in. It is built over a few frames beside the running one, and replaces it at the end of one.
class SceneLoad : public Object {
public:
    // The progress of a load that is ready and only waits to be allowed in.
    static constexpr float kReadyProgress = 0.9f;

    explicit SceneLoad(std::string path) : _path(std::move(path)) {}

    std::string Label() const override { return _path; }

    float Progress() const { return _progress; }
    // True once the scene is in, or the load has failed.
    bool IsDone() const { return !_run.IsRunning(); }
    // Awaiting this gives the load's error, if any.
    RoutineHandle Completion() const { return _run; }

    bool allowActivation = true;

private:
    friend class Scene;

    Routine Run(std::shared_ptr<SceneLoad> keepAlive);

    std::string _path;
    float _progress = 0;
    RoutineHandle _run;
};

}  // namespace host
