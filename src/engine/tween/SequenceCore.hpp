#pragma once

#include "engine/tween/TweenCore.hpp"

#include <memory>
#include <vector>

namespace Engine {

// A timeline of tweens, intervals and callbacks. Appended parts follow one another; a joined
// tween starts with the part appended last. Each tween in it starts (reads its start values)
// when the timeline reaches it and runs its own completion handlers when it ends there.
class SequenceCore final : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double time, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(Callback callback);

    void Render(double time) override;

protected:
    void ReleaseFunctions() override;

private:
    struct Part {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
        bool reached = false;
        bool finished = false;
    };

    void Add(Part part);

    std::vector<Part> parts;
    double lastAppendStart = 0.0;
};

} // namespace Engine
