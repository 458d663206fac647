#pragma once

#include "engine/render/DrawCommand.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutContributor.hpp"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

// A sprite (or, without one, a plain colour) stretched over its rectangle; sliced for panels and buttons,
// filled by an amount for bars and radial timers. An override sprite, while set, is drawn instead.
// Without a sprite a corner radius above 0 draws a rounded rectangle, a radius of half the shorter side a
// circle.
class InterfaceImage : public Graphic, public LayoutContributor {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    const SpritePtr& GetOverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(SpritePtr value) { overrideSprite = std::move(value); }
    // The sprite drawn now: the override one while it is set.
    const SpritePtr& GetActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }

    ImageType GetType() const { return type; }
    void SetType(ImageType value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    float GetFillAmount() const { return fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float value);
    bool GetFillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    bool GetFillFromEnd() const { return fillFromEnd; }
    void SetFillFromEnd(bool value) { fillFromEnd = value; }
    bool GetPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    // Multiplies the slice borders of a sliced sprite.
    float GetBorderScale() const { return borderScale; }
    void SetBorderScale(float value) { borderScale = value; }
    float GetCornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = value; }

    void Draw(GraphicDrawContext& context) const override;
    // The sprite's own size is what an image asks of its layout.
    LayoutProposal GetLayoutProposal(LayoutAxis axis) const override;

private:
    SpritePtr sprite;
    SpritePtr overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillFromEnd = false;
    bool preserveAspect = false;
    float borderScale = 1.0f;
    float cornerRadius = 0.0f;
};

} // namespace Engine
