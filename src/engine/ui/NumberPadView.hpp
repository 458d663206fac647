#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"

#include <memory>

namespace Engine {

class OnScreenKeyboard;
class RichTextLabel;
class Scene;

// The on-screen number pad of the desktop: a panel at the bottom of the screen, over everything, with the
// typed text (or the placeholder), the digits, a delete key and "Done". A tap beside the panel closes the
// keyboard unconfirmed. Built from the interface's own widgets on its own top canvas.
class NumberPadView : public Component {
public:
    // Shows the pad for the open keyboard (making it the first time), or hides it when none is open.
    static void Sync(Scene& scene);

    void Show(std::shared_ptr<OnScreenKeyboard> keyboard);
    void Hide();
    const std::shared_ptr<OnScreenKeyboard>& GetKeyboard() const { return *keyboard; }

    static constexpr int SortOrder = 10000;

protected:
    void OnFrame() override;

private:
    void Build();
    void Refresh();
    void Press(int key);

    Ref<SceneObject> panel;
    Ref<RichTextLabel> display;
    RuntimeField<std::shared_ptr<OnScreenKeyboard>> keyboard;
};

} // namespace Engine
