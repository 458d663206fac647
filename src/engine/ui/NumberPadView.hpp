#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"

#include <memory>
#include <vector>

namespace Engine {

class OnScreenKeyboard;
class RichTextLabel;
class Scene;

// The on-screen number pad of the desktop: a panel at the bottom of the screen, over everything, with the
// typed text (or the placeholder), the digits, a delete key and "Done". A tap beside the panel closes the
// keyboard unconfirmed. Built from the interface's own widgets on its own top canvas.
class NumberPadView : public Component {
public:
    NumberPadView();
    NumberPadView(const NumberPadView& other);
    ~NumberPadView() override;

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
    // Every pad that exists, so the frame's sync finds its scene's without walking the scene.
    static std::vector<NumberPadView*>& LiveViews();
    // The scene's pad, as a search of the scene (inactive objects too) would find it.
    static NumberPadView* Find(Scene& scene);

    Ref<SceneObject> panel;
    Ref<RichTextLabel> display;
    RuntimeField<std::shared_ptr<OnScreenKeyboard>> keyboard;
};

} // namespace Engine
