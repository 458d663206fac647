#pragma once

#include "engine/math/Color.hpp"

namespace Quelt {

// The look of the whole interface in one place: the palette, the type scale, the spacing and the
// names of the sprites the scene uses (registered by RegisterSprites).
struct Theme {
    // --- palette: warm cream surfaces, plum ink, one colour per meaning ---
    static constexpr Engine::Color BackgroundTop{1.0f, 0.886f, 0.757f, 1.0f};
    static constexpr Engine::Color BackgroundBottom{1.0f, 0.957f, 0.910f, 1.0f};
    static constexpr Engine::Color Surface{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color SurfaceSunken{0.980f, 0.965f, 0.945f, 1.0f};
    static constexpr Engine::Color Track{0.925f, 0.894f, 0.863f, 1.0f};
    static constexpr Engine::Color Ink{0.227f, 0.196f, 0.290f, 1.0f};
    static constexpr Engine::Color InkSoft{0.518f, 0.471f, 0.573f, 1.0f};
    static constexpr Engine::Color OnAccent{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color Primary{0.337f, 0.729f, 0.431f, 1.0f};   // go, continue, money gained
    static constexpr Engine::Color Secondary{0.314f, 0.565f, 0.886f, 1.0f}; // neutral actions, links
    static constexpr Engine::Color Accent{0.969f, 0.627f, 0.243f, 1.0f};    // selection, level
    static constexpr Engine::Color Danger{0.898f, 0.325f, 0.294f, 1.0f};    // losses, warnings, dots
    static constexpr Engine::Color Money{0.180f, 0.557f, 0.329f, 1.0f};
    static constexpr Engine::Color Health{0.914f, 0.353f, 0.396f, 1.0f};
    static constexpr Engine::Color Energy{0.973f, 0.757f, 0.216f, 1.0f};
    static constexpr Engine::Color Hunger{0.945f, 0.537f, 0.251f, 1.0f};
    static constexpr Engine::Color ChangeIndicator{1.0f, 1.0f, 1.0f, 0.75f};
    static constexpr Engine::Color Scrim{0.133f, 0.110f, 0.180f, 0.55f};
    static constexpr Engine::Color Toast{0.180f, 0.153f, 0.231f, 0.92f};
    static constexpr Engine::Color AvatarBack{0.729f, 0.627f, 0.941f, 1.0f};

    // --- type scale (canvas units) ---
    static constexpr float Display = 34.0f;
    static constexpr float Title = 28.0f;
    static constexpr float Heading = 22.0f;
    static constexpr float Body = 19.0f;
    static constexpr float Caption = 15.0f;
    static constexpr float Small = 13.0f;

    // --- spacing and sizes ---
    static constexpr float Margin = 14.0f;
    static constexpr float Gap = 10.0f;
    static constexpr float MinTouch = 48.0f;
    static constexpr float ButtonHeight = 60.0f;
    static constexpr float TopBarHeight = 172.0f;
    static constexpr float BottomBarHeight = 104.0f;
    static constexpr float PanelBorderScale = 0.75f;

    // --- sprites ---
    static constexpr const char* Background = "ThemeBackground";
    static constexpr const char* Panel = "ThemePanel";
    static constexpr const char* Button = "ThemeButton";
    static constexpr const char* Bar = "ThemeBar";
    static constexpr const char* Pill = "ThemePill";
    // A switch's two faces, colours baked in.
    static constexpr const char* SwitchOn = "ThemeSwitchOn";
    static constexpr const char* SwitchOff = "ThemeSwitchOff";
    static constexpr const char* Circle = "ThemeCircle";
    static constexpr const char* Ring = "ThemeRing";
    static constexpr const char* Badge = "ThemeBadge";
    static constexpr const char* Plain = "ThemePlain";
    // A rounded outline, for the quieter of two choices.
    static constexpr const char* ButtonOutline = "ThemeButtonOutline";
    // A button without the raised lip, for one that cannot be pressed now.
    static constexpr const char* ButtonFlat = "ThemeButtonFlat";

    // --- debug panel and debug tools: a dark developer screen, unlike any screen of the game ---
    static constexpr Engine::Color DebugBackground{0.153f, 0.133f, 0.196f, 1.0f};
    static constexpr Engine::Color DebugSurface{0.220f, 0.196f, 0.282f, 1.0f};
    static constexpr Engine::Color DebugInk{0.953f, 0.937f, 0.976f, 1.0f};
    static constexpr Engine::Color DebugInkSoft{0.729f, 0.694f, 0.792f, 1.0f};
    static constexpr float DebugRowHeight = 52.0f;

    // --- education and study screens ---
    // The three faces of an education row's button, colours baked in: the row swaps sprites only.
    static constexpr const char* EducationApplyButton = "ThemeEducationApply";
    static constexpr const char* EducationContinueButton = "ThemeEducationContinue";
    static constexpr const char* EducationCompletedButton = "ThemeEducationCompleted";
    // Room for four requirement lines, as the most demanding educations have.
    static constexpr float EducationRowHeight = 150.0f;
    // --- shop screens (food, books, transport, furniture) ---
    // The face of a buy button that cannot be pressed: a quiet grey, its white price still legible.
    static constexpr Engine::Color ShopDisabledButton{0.60f, 0.57f, 0.65f, 1.0f};

    // --- tutorial: the shade around the target, its texts and the pointing hand ---
    static constexpr Engine::Color TutorialShade{0.067f, 0.047f, 0.102f, 0.8f};
    static constexpr Engine::Color TutorialText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float TutorialTextWidth = 480.0f;
    static constexpr float TutorialTextHeight = 72.0f;
    static constexpr float TutorialHandWidth = 72.0f;
    static constexpr float TutorialHandHeight = 84.0f;
    static constexpr const char* TutorialHand = "PointingHand";

    // The shapes above and the emoji icons of the interface, made once per run.
    static void RegisterSprites();
};

// The casino: its game list, the bet screen, the blackjack table with its cards and the result popup.
struct CasinoTheme {
    static constexpr Engine::Color Felt{0.106f, 0.420f, 0.306f, 1.0f};
    static constexpr Engine::Color FeltLine{0.992f, 0.855f, 0.467f, 0.55f};
    static constexpr Engine::Color FeltInk{1.0f, 0.976f, 0.910f, 1.0f};
    static constexpr Engine::Color FeltShade{0.0f, 0.0f, 0.0f, 0.22f};
    static constexpr Engine::Color Gold{0.953f, 0.714f, 0.220f, 1.0f};
    static constexpr Engine::Color CardFace{1.0f, 0.996f, 0.980f, 1.0f};
    static constexpr Engine::Color CardRed{0.820f, 0.157f, 0.208f, 1.0f};
    static constexpr Engine::Color CardBlack{0.133f, 0.122f, 0.161f, 1.0f};
    static constexpr Engine::Color CardBack{0.584f, 0.165f, 0.318f, 1.0f};
    static constexpr Engine::Color Inactive{0.745f, 0.722f, 0.765f, 1.0f};
    static constexpr float CardWidth = 96.0f;
    static constexpr float CardHeight = 134.0f;
};

struct CasinoIcons {
    static constexpr const char* Clubs = "IconCardClubs";
    static constexpr const char* Diamonds = "IconCardDiamonds";
    static constexpr const char* Hearts = "IconCardHearts";
    static constexpr const char* Spades = "IconCardSpades";
    static constexpr const char* SlotMachine = "IconSlotMachine";
    static constexpr const char* Joker = "IconJoker";
    static constexpr const char* MoneyBag = "IconMoneyBag";
};

// Emoji icons of the interface, by sprite name.
struct ThemeIcons {
    static constexpr const char* Settings = "IconSettings";
    static constexpr const char* Trophy = "IconTrophy";
    static constexpr const char* Home = "IconHome";
    static constexpr const char* Work = "IconWork";
    static constexpr const char* School = "IconSchool";
    static constexpr const char* Shop = "IconShop";
    static constexpr const char* Bank = "IconBank";
    static constexpr const char* Heart = "IconHeart";
    static constexpr const char* Bolt = "IconBolt";
    static constexpr const char* Food = "IconFood";
    static constexpr const char* Alert = "IconAlert";
    static constexpr const char* Party = "IconParty";
    static constexpr const char* Faint = "IconFaint";
    static constexpr const char* Video = "IconVideo";
    static constexpr const char* Shield = "IconShield";
    static constexpr const char* Person = "IconPerson";
    static constexpr const char* Cash = "IconCash";
    static constexpr const char* Close = "IconClose";
    static constexpr const char* Vibration = "IconVibration";
    static constexpr const char* Fridge = "IconFridge";
    static constexpr const char* Books = "IconBooks";
    static constexpr const char* Barbell = "IconBarbell";
    static constexpr const char* Dumbbell = "IconDumbbell";
    static constexpr const char* Glove = "IconGlove";
    static constexpr const char* Cottage = "IconCottage";
    static constexpr const char* Wrench = "IconWrench";
    // debug panel
    static constexpr const char* Restart = "IconRestart";
};

// --- business screens and statistics screen ---
struct ThemeBusinessStats {
    static constexpr Engine::Color Prestige{0.596f, 0.451f, 0.894f, 1.0f};
    static constexpr float BusinessRowHeight = 168.0f;
    // A flat, faded face for a purchase or start that cannot be made now.
    static constexpr const char* DisabledButton = "ThemeDisabledButton";
    static constexpr const char* Store = "IconStore";
    static constexpr const char* Pin = "IconPin";
    static constexpr const char* Rocket = "IconRocket";
    static constexpr const char* Worker = "IconWorker";
    static constexpr const char* Tap = "IconTap";
    static constexpr const char* Chart = "IconChart";
    static constexpr const char* Clock = "IconClock";
    static constexpr const char* Back = "IconBack";
    static constexpr const char* Star = "IconStar";

    static void RegisterSprites();
};

// The home screen, the fridge and bookshelf screens and the tasks board: the flat's colours and
// the emoji of its furniture and decorations (made as sprites through EmojiSprites).
struct HomeTheme {
    static constexpr Engine::Color Wall{0.992f, 0.918f, 0.835f, 1.0f};
    static constexpr Engine::Color WallStripe{0.976f, 0.867f, 0.757f, 1.0f};
    static constexpr Engine::Color Floor{0.831f, 0.620f, 0.447f, 1.0f};
    static constexpr Engine::Color FloorEdge{0.643f, 0.447f, 0.318f, 1.0f};
    static constexpr Engine::Color Rug{0.729f, 0.627f, 0.941f, 0.55f};
    static constexpr Engine::Color Plate{1.0f, 1.0f, 1.0f, 0.92f};
    static constexpr float FlatWidth = 1540.0f;
    static constexpr float PieceWidth = 196.0f;
    static constexpr float PieceHeight = 232.0f;
    static constexpr float ListRowHeight = 112.0f;
    static constexpr float TaskRowHeight = 112.0f;

    static constexpr const char* Bed = "\xF0\x9F\x9B\x8F\xEF\xB8\x8F";
    static constexpr const char* Fridge = "\xF0\x9F\xA7\x8A";
    static constexpr const char* Bookshelf = "\xF0\x9F\x93\x9A";
    static constexpr const char* Barbell = "\xF0\x9F\x8F\x8B\xEF\xB8\x8F";
    static constexpr const char* Dumbbell = "\xF0\x9F\x92\xAA";
    static constexpr const char* BoxingBag = "\xF0\x9F\xA5\x8A";
    static constexpr const char* BuyFurniture = "\xF0\x9F\x9B\x92";
    static constexpr const char* Tasks = "\xF0\x9F\x93\x8B";
    static constexpr const char* Sleep = "\xF0\x9F\x92\xA4";
    static constexpr const char* Sparkles = "\xE2\x9C\xA8";
    static constexpr const char* Window = "\xF0\x9F\xAA\x9F";
    static constexpr const char* Plant = "\xF0\x9F\xAA\xB4";
    static constexpr const char* Picture = "\xF0\x9F\x96\xBC\xEF\xB8\x8F";
    static constexpr const char* Lock = "\xF0\x9F\x94\x92";
    static constexpr const char* Goal = "\xF0\x9F\x8E\xAF";
    static constexpr const char* House = "\xF0\x9F\x8F\xA0";
    static constexpr const char* Briefcase = "\xF0\x9F\x92\xBC";
    static constexpr const char* Island = "\xF0\x9F\x8F\x9D\xEF\xB8\x8F";
    static constexpr const char* EmptyBox = "\xF0\x9F\x93\xA6";
    static constexpr const char* Back = "\xE2\x97\x80\xEF\xB8\x8F";
};

} // namespace Quelt
