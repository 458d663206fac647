#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/casino/TableCard.hpp"

#include <memory>
#include <string>

namespace Quelt::Casino {

// The view of one card on the blackjack table: the suit symbol, the rank in two corners and the
// reverse that covers the face while the card lies face down.
class CasinoCard : public Engine::Component {
public:
    static constexpr float DealDuration = 0.15f;
    static constexpr float RevealHalfDuration = 0.075f;

    Engine::Ref<Engine::InterfaceImage> symbolImage;
    Engine::Ref<Engine::InterfaceImage> reverseImage;
    Engine::Ref<Engine::RichTextLabel> upperValueText;
    Engine::Ref<Engine::RichTextLabel> lowerValueText;
    Engine::SpritePtr clubSymbolSprite;
    Engine::SpritePtr diamondSymbolSprite;
    Engine::SpritePtr heartSymbolSprite;
    Engine::SpritePtr spadeSymbolSprite;
    Engine::Color redTextColor{0.8f, 0.1f, 0.15f, 1.0f};
    Engine::Color blackTextColor = Engine::Color::Black();

    // The table card shown, or none.
    const std::shared_ptr<TableCard>& Card() const { return *card; }

    // Paints the face of the card (even for one lying face down: only the reverse covers it).
    void Set(std::shared_ptr<TableCard> tableCard);
    // Collapsed to no height, waiting for its deal animation.
    void ShowHidden();
    // Grows the card upwards from its bottom edge, face up or covered by the reverse.
    void AnimateDeal(bool revealed);
    // Turns the card over: it narrows to nothing, loses its reverse and widens again.
    void AnimateReveal();

    // "2" ... "10", "J", "Q", "K", "A"; a rank outside the enumeration gives its number.
    static std::string RankText(CardRank rank);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;

private:
    Engine::InterfaceRect* Rect() const;
    void KillScaleTween();

    Engine::RuntimeField<std::shared_ptr<TableCard>> card;
    Engine::RuntimeField<Engine::Tween> scaleTween;
};

} // namespace Quelt::Casino
