/*
 * Fills a sprite registry with generated shapes and emoji pictures in the constructor, then
 * records one fixed interface picture into a draw list each time Build is called. Build finds
 * sprites by the names given in the constructor, and the sprite tags inside its rich text use some
 * of the same names, so a rename has to be made in all these places. Text is laid out first and
 * then recorded with its own rectangle, which means that box sizes passed to Style and rectangles
 * passed to DrawText must be kept in step by hand. Later commands are meant to lie over earlier
 * ones, so the order of the calls is part of the picture.
 */
#include "SampleScene.hpp"

#include "engine/render/EmojiArt.hpp"
#include "engine/render/GeneratedArt.hpp"

namespace Engine::Testing {
namespace {

// Text is centred vertically in whatever box it gets. Titles leave width and height at 0, while
// labels that must be centred in a shape pass the size of that shape.
TextSettings Style(float size, Color color, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                   float width = 0.0f, float height = 0.0f) {
    TextSettings settings;
    settings.fontSize = size;
    settings.color = color;
    settings.horizontal = horizontal;
    settings.vertical = VerticalAlignment::Middle;
    settings.boxWidth = width;
    settings.boxHeight = height;
    return settings;
}

} // namespace

// The registry is declared before the text engine in the class, so it is already constructed,
// though still empty, when it is handed over here.
SampleScene::SampleScene() : text(FontLibrary::Shared(), sprites) {
    FontLibrary& fonts = FontLibrary::Shared();
    sprites.Add(GeneratedArt::Panel("Panel"));
    sprites.Add(GeneratedArt::Button("Button"));
    sprites.Add(GeneratedArt::Bar("Bar", 20));
    sprites.Add(GeneratedArt::Badge("Badge", 40));
    sprites.Add(GeneratedArt::Ring("Ring", 64, 8));
    sprites.Add(GeneratedArt::Circle("Circle", 64));
    sprites.Add(GeneratedArt::PointingHand("Hand"));
    sprites.Add(GeneratedArt::CardFace("CardFace"));
    sprites.Add(GeneratedArt::CardBack("CardBack"));
    sprites.Add(
        GeneratedArt::Gradient("Background", 8, 64, Color::FromBytes(126, 200, 250), Color::FromBytes(236, 246, 255)));
    // Escaped bytes keep the emoji independent of the encoding the compiler assumes for the
    // source.
    sprites.Add(EmojiArt::Make(fonts, "Money", "\xF0\x9F\x92\xB0"));
    sprites.Add(EmojiArt::Make(fonts, "Energy", "\xE2\x9A\xA1"));
    sprites.Add(EmojiArt::Make(fonts, "Hunger", "\xF0\x9F\x8D\x94"));
    sprites.Add(EmojiArt::Make(fonts, "Education", "\xF0\x9F\x8E\x93"));
}

void SampleScene::Build(DrawList& list) {
    const Color ink = Color::FromBytes(52, 58, 82);
    const Color green = Color::FromBytes(76, 187, 98);
    const Color orange = Color::FromBytes(255, 153, 51);

    // Recorded first because it covers the whole canvas.
    list.DrawSprite(sprites.Find("Background"), {0, 0, Width, Height});
    list.DrawSliced(sprites.Find("Panel"), {16, 16, 328, 232});
    list.DrawText(text.Layout("<b>Daily Tasks</b>", Style(22, ink)), {36, 28, 200, 32});

    // Icon rows.
    const char* rows[] = {"Work 3 shifts <color=#2E9E4F>+1,250</color> <sprite name=\"Money\">",
                          "Eat a meal \xF0\x9F\x8D\x94 <color=#E2574C>-20</color> <sprite name=Energy>",
                          "Study once for <nobr>the exam</nobr> <sprite name=Education>"};
    const char* icons[] = {"Money", "Hunger", "Education"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 68, 108 and 148. Each is 34 high, which leaves gaps of 6, and the last
        // ends at 182, above the bar at 196.
        const float y = 68.0f + 40.0f * static_cast<float>(i);
        list.FillRoundedRect({32, y, 296, 34}, 10, Color::FromBytes(240, 244, 252));
        list.DrawSprite(sprites.Find(icons[i]), {38, y + 3, 28, 28});
        list.DrawText(text.Layout(rows[i], Style(14, ink, HorizontalAlignment::Left, 250, 34)), {72, y, 250, 34});
    }

    // Progress bar with a horizontal fill.
    list.DrawSliced(sprites.Find("Bar"), {36, 196, 200, 20}, Color::FromBytes(220, 226, 238));
    // The same rectangle again, over the pale track. The fill is set on the recorded command
    // through the returned reference: 0.65 of 200 shows 130 units, in line with the 65% label.
    DrawCommand& fill = list.DrawSliced(sprites.Find("Bar"), {36, 196, 200, 20}, green);
    fill.fill.method = FillMethod::Horizontal;
    fill.fill.amount = 0.65f;
    list.DrawText(text.Layout("65%", Style(13, Color::White(), HorizontalAlignment::Center, 200, 20)),
                  {36, 196, 200, 20});

    // A button with a badge.
    list.DrawSliced(sprites.Find("Button"), {248, 186, 84, 40}, orange);
    // The text box is 4 units lower in height than the button, so the middle of the label lies at
    // 204, not 206.
    list.DrawText(text.Layout("<b>Claim</b>", Style(16, Color::White(), HorizontalAlignment::Center, 84, 36)),
                  {248, 186, 84, 36});
    list.DrawSprite(sprites.Find("Badge"), {318, 174, 26, 26}, Color::FromBytes(235, 64, 72));
    list.DrawText(text.Layout("<b>3</b>", Style(12, Color::White(), HorizontalAlignment::Center, 26, 24)),
                  {318, 174, 26, 24});

    // A radial timer and a chart panel.
    list.DrawSprite(sprites.Find("Ring"), {24, 266, 64, 64}, Color::FromBytes(255, 255, 255, 200));
    // A full translucent ring lies below as the track; this one shows 0.7 of the circle, or 252
    // degrees.
    DrawCommand& timer = list.DrawSprite(sprites.Find("Ring"), {24, 266, 64, 64}, Color::FromBytes(90, 120, 240));
    timer.fill.method = FillMethod::Radial360;
    timer.fill.amount = 0.7f;
    list.DrawText(text.Layout("70%", Style(14, ink, HorizontalAlignment::Center, 64, 64)), {24, 266, 64, 64});

    list.FillRoundedRect({100, 262, 150, 120}, 14, Color::FromBytes(255, 255, 255, 235));
    // The clip is the chart panel inset by 8 on each side, x from 108 to 242. The line runs from
    // 104 to 248, so both its ends are cut.
    list.PushClip({108, 270, 134, 104});
    const Vector2 chart[] = {{104, 360}, {124, 340}, {144, 348}, {164, 312},
                             {184, 322}, {204, 290}, {224, 300}, {248, 276}};
    list.DrawPolyline(chart, 3.0f, Color::FromBytes(76, 187, 98));
    list.PopClip();
    // Sits on the sixth chart point, drawn after the clip is lifted.
    list.FillCircle({204, 290}, 5, Color::FromBytes(46, 158, 79));
    list.DrawText(text.Layout("\xF0\x9F\x93\x88 Stocks", Style(12, ink)), {108, 268, 120, 20});

    // Cards and the pointing hand.
    list.DrawSliced(sprites.Find("CardFace"), {262, 262, 52, 73});
    list.DrawText(text.Layout("<color=#D83A3A>A\xE2\x99\xA5</color>", Style(16, ink)), {268, 264, 40, 24});
    // Starts at x 292 while the face reaches to 314, so the back overlaps it and has to come
    // later.
    DrawCommand& back = list.DrawSprite(sprites.Find("CardBack"), {292, 300, 52, 73});
    back.rotation = 8.0f;
    DrawCommand& hand = list.DrawSprite(sprites.Find("Hand"), {200, 330, 48, 56});
    hand.rotation = -20.0f;
}

} // namespace Engine::Testing
