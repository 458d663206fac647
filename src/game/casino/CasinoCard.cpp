/*
 * Draws one playing card and animates it by scaling alone. Set paints the face, ShowHidden
 * flattens the card, AnimateDeal grows it to full height and AnimateReveal turns it over. The
 * animations share the scaleTween handle, and each stops the previous one before starting, so that
 * two never drive the scale together. Painting and scaling are independent: a card can be
 * repainted while collapsed or moving.
 */
#include "game/casino/CasinoCard.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Quelt::Casino {

std::string CasinoCard::RankText(CardRank rank) {
    switch (rank) {
    case CardRank::Jack:
        return "J";
    case CardRank::Queen:
        return "Q";
    case CardRank::King:
        return "K";
    case CardRank::Ace:
        return "A";
    // Relies on the number cards having their pip count as the value of the enumerator.
    default:
        return std::to_string(static_cast<std::int32_t>(rank));
    }
}

// Lets a cloned card paint its own images and labels. A further Ref to a part of the card has to
// be added here too; sprites and colours can be shared between copies.
void CasinoCard::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(symbolImage);
    map.Remap(reverseImage);
    map.Remap(upperValueText);
    map.Remap(lowerValueText);
}

void CasinoCard::OnBeforeFirstFrame() {
    // The bottom centre, so the deal grows the card upwards.
    if (Engine::InterfaceRect* rect = Rect()) {
        rect->SetPivot({0.5f, 0.0f});
    }
}

Engine::InterfaceRect* CasinoCard::Rect() const {
    return GetSceneObject().GetComponent<Engine::InterfaceRect>();
}

void CasinoCard::KillScaleTween() {
    scaleTween->Kill();
    *scaleTween = Engine::Tween();
}

void CasinoCard::Set(std::shared_ptr<TableCard> tableCard) {
    *card = std::move(tableCard);
    // With no card the last painted face stays as it was; only the stored pointer is cleared.
    if (!*card) {
        return;
    }
    const Casino::Card& shown = (*card)->Card();
    if (symbolImage) {
        switch (shown.Suit) {
        case CardSuit::Clubs:
            symbolImage->SetSprite(clubSymbolSprite);
            break;
        case CardSuit::Diamonds:
            symbolImage->SetSprite(diamondSymbolSprite);
            break;
        case CardSuit::Hearts:
            symbolImage->SetSprite(heartSymbolSprite);
            break;
        case CardSuit::Spades:
            symbolImage->SetSprite(spadeSymbolSprite);
            break;
        }
    }
    const bool red = shown.Suit == CardSuit::Diamonds || shown.Suit == CardSuit::Hearts;
    const std::string rank = RankText(shown.Rank);
    for (const auto* label : {&upperValueText, &lowerValueText}) {
        if (*label) {
            (*label)->SetText(rank);
            (*label)->SetColor(red ? redTextColor : blackTextColor);
        }
    }
}

void CasinoCard::ShowHidden() {
    KillScaleTween();
    GetSceneObject().SetLocalScale({1.0f, 0.0f, 1.0f});
}

void CasinoCard::AnimateDeal(bool revealed) {
    // The reverse is switched while the card is on its way from zero height, so a face-down card
    // does not show its face first.
    if (reverseImage) {
        reverseImage->GetSceneObject().SetActive(!revealed);
    }
    GetSceneObject().SetLocalScale({1.0f, 0.0f, 1.0f});
    KillScaleTween();
    Engine::InterfaceRect* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    *scaleTween =
        Engine::UiTweens::Scale(*rect, Engine::Vector3{1.0f, 1.0f, 1.0f}, DealDuration).SetEase(Engine::Ease::OutCubic);
}

// Narrows the width to 0 in 0.075 seconds, hides the reverse while nothing can be seen, then
// widens again, 0.15 seconds in all.
void CasinoCard::AnimateReveal() {
    KillScaleTween();
    Engine::InterfaceRect* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    Engine::Ref<CasinoCard> self(this);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::UiTweens::ScaleAxis(*rect, 0, 0.0f, RevealHalfDuration));
    sequence.AppendCallback([self] {
        if (self && self->reverseImage) {
            self->reverseImage->GetSceneObject().SetActive(false);
        }
    });
    // Scales all the axes and not just the width, so a card whose deal was cut short still ends at
    // full height.
    sequence.Append(Engine::UiTweens::Scale(*rect, Engine::Vector3{1.0f, 1.0f, 1.0f}, RevealHalfDuration)
                        .SetEase(Engine::Ease::OutCubic));
    sequence.SetTarget(GetSceneObject());
    *scaleTween = sequence;
}

} // namespace Quelt::Casino
