// The match canvas (1080x1920 portrait): coin counter top right, the concept banner at the
// top, the choice selector as a bottom sheet (time bar, three option cards with their
// garment pictures, an apply button under each), the tutorial's pointing hand above it, the
// pre-match menu with the big start button and the offer of help, and the two result views.
// Every object is named after the field that holds it, so the driver and tests find them.
#include "scenes/gameplay/MatchUi.h"

#include "art/Color.h"
#include "economy/CoinManager.h"
#include "match/UiManager.h"
#include "outfits/CombineUiController.h"
#include "outfits/ConceptController.h"
#include "outfits/ConceptUiController.h"
#include "outfits/MoveTextController.h"
#include "outfits/SetTutorial.h"
#include "outfits/TutorialController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/gameplay/MatchUiKit.h"
#include "scenes/gameplay/MatchUiSkin.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup {

namespace {

using namespace matchui;
namespace pal = art::palette;
using engine::RectTransform;
using engine::Ref;

// Horizontal places of the three cards, shared by the apply buttons so that each sits under its
// own card. Cards 300 wide at a spacing of 330 leave gaps of 30.
constexpr float kOptionX[3] = {-330.0f, 0.0f, 330.0f};

// A call on the hub, resolved when pressed (the hub registers itself at creation).
std::function<void()> OnHub(void (UiManager::*op)()) {
    // Only the member pointer is captured, so the callback keeps no hold on a particular hub.
    // Without a hub, the press does nothing.
    return [op] {
        if (UiManager::instance) (UiManager::instance.get()->*op)();
    };
}

// Builds the coin counter, pinned to the top right corner so that it keeps its margin there at
// other screen sizes.
void BuildCoinBar(engine::Scene& scene, RectTransform& canvas, UiManager& hub) {
    auto& bar = MakeRect(scene, "coinBar", &canvas, At({1, 1}, {-36, -48}, {320, 100}, {1, 1}));
    AddImage(bar, kPill, art::WithAlpha(pal::White, 0.92f), true);
    auto& icon = MakeRect(scene, "coinIcon", &bar, At({0, 0.5f}, {12, 0}, {80, 80}, {0, 0.5f}));
    AddImage(icon, kCoin, pal::White);
    auto& text = MakeRect(scene, "textCurrency", &bar, Fill());
    // The label fills the bar but starts 100 from its left edge: the icon begins at 12 and is 80
    // wide, so it ends at 92 and 8 units remain between them.
    text.setOffsetMin({100, 0});
    text.setOffsetMax({-30, 0});
    // The stored balance as the first label; the hub keeps it current from then on.
    const std::string coins = std::to_string(engine::PlayerPrefs::GetInt(CoinManager::COINS, 0));
    hub.textCurrency = AddText(text, coins, 56, pal::Ink, true, engine::TextAnchor::MiddleRight);
    PassThrough(bar);
}

// Builds the theme banner and hands it to the hub. The label for the theme's name is given to
// `ConceptUiController`, while `ConceptController` sits on the banner itself.
void BuildConceptBanner(engine::Scene& scene, RectTransform& canvas, UiManager& hub) {
    auto& banner = MakeRect(scene, "conceptLevelUi", &canvas, At({0.5f, 1}, {0, -170}, {860, 170}, {0.5f, 1}));
    AddImage(banner, kCard, pal::White, true);
    banner.gameObject().AddComponent<ConceptController>();
    // The ribbon is centred 18 above the banner's top edge and is 60 high, so it overlaps the
    // banner by 12 and stands out 48 above it.
    auto& ribbon = MakeRect(scene, "conceptRibbon", &banner, At({0.5f, 1}, {0, 18}, {360, 60}, {0.5f, 0.5f}));
    AddImage(ribbon, kPill, pal::HotPink, true);
    auto& ribbonText = MakeRect(scene, "conceptRibbonText", &ribbon, Fill());
    AddText(ribbonText, "TODAY'S THEME", 30, pal::White);
    auto& name = MakeRect(scene, "conceptName", &banner, At({0.5f, 0.5f}, {0, -12}, {800, 110}));
    auto& nameText = AddText(name, "", 72, pal::Ink);
    name.gameObject().AddComponent<ConceptUiController>().conceptName = nameText;
    PassThrough(banner);
    // Switched off only after its children and components are in place; the hub keeps the
    // reference through which it can be shown.
    banner.gameObject().SetActive(false);
    hub.conceptLevelUi = banner.gameObject();
}

// Builds the choice sheet and returns it, because `BuildHand` needs the option cards inside it.
engine::GameObject& BuildSelector(engine::Scene& scene, RectTransform& canvas, UiManager& hub) {
    // Stretches across the bottom of the canvas and is pushed down by 40, so 680 of its 720 units
    // are visible and the lower edge lies off the screen.
    auto& sheet = MakeRect(scene, "combiSelectorUi", &canvas, Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, -40}, {0, 720}});
    AddImage(sheet, kRound, art::WithAlpha(pal::White, 0.97f), true);
    auto& selector = sheet.gameObject().AddComponent<CombineUiController>();

    auto& title = MakeRect(scene, "selectorTitle", &sheet, At({0.5f, 1}, {0, -56}, {900, 64}));
    AddText(title, "TAP TO TRY ON", 42, pal::Navy);

    auto& barBack = MakeRect(scene, "timeBar", &sheet, At({0.5f, 1}, {0, -108}, {900, 36}, {0.5f, 1}));
    AddImage(barBack, kBarBack, pal::Silver, true);
    auto& fill = MakeRect(scene, "fillTimeSprite", &barBack, Fill(5));
    auto& fillImage = AddImage(fill, kBarBack, pal::Mint);
    // As a filled image the bar is cut off from the right as its amount falls, and not squeezed.
    // `ReadMatchStatus` reads the same amount as the station's `fill`.
    fillImage.setType(engine::ImageType::Filled);
    fillImage.setFillMethod(engine::FillMethod::Horizontal);
    fillImage.setFillOrigin(engine::kOriginLeft);
    selector.fillTimeSprite = fillImage;

    // The selector has three separate picture fields; this table lets the loop reach them by
    // option number, 0 to 2.
    Ref<engine::Image>* pictures[3] = {&selector.fOptionAvatar, &selector.sOptionAvatar, &selector.tOptionAvatar};
    // One number ties everything together: for option 1 the card is "option1", its button
    // "btnApplys1", its controller index 1 and its list positions 1. `MatchAutoplay` builds the
    // same names to press them, so a renamed object would no longer be found.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        auto& card = MakeRect(scene, "option" + n, &sheet, At({0.5f, 1}, {kOptionX[i], -330}, {300, 330}));
        AddImage(card, kCard, pal::White, true);
        auto& option = card.gameObject().AddComponent<OptionController>();
        option.index = i;
        Ref<OptionController> optionRef = option;
        // The listener outlives this loop, so it captures the `Ref` by value and tests it on each
        // tap.
        card.gameObject().AddComponent<engine::Button>().onClick.AddListener([optionRef] {
            if (optionRef) optionRef->optionSelected();
        });
        auto& picture = MakeRect(scene, "optionPicture" + n, &card, At({0.5f, 0.5f}, {0, 4}, {250, 250}));
        auto& image = AddImage(picture, "", pal::White);
        // Garment pictures of other proportions keep their shape inside the 250 by 250 square.
        image.setPreserveAspect(true);
        *pictures[i] = image;
        auto& mark = MakeRect(scene, "imgSuggesCollection" + n, &card, At({1, 1}, {-14, -14}, {100, 100}));
        selector.imgSuggesCollection.emplace_back(AddImage(mark, kStar, pal::White));
        mark.gameObject().SetActive(false);
        // The picture and the mark lie on top of the card, whose button is the one meant to
        // receive the tap.
        PassThrough(picture);
        PassThrough(mark);

        // Apply buttons belong to the panel, so a tap on one never reaches the card above it.
        auto& apply = MakeButton(scene, "btnApplys" + n, sheet, At({0.5f, 1}, {kOptionX[i], -570}, {270, 112}), "APPLY",
                                 pal::Grass, 48, nullptr);
        // No press action is given here; the selector gets the button through this list, where the
        // position equals the option number. It starts hidden, and `PressButton` finds active
        // objects only, so it can be pressed only once it has been shown.
        selector.btnApplys.emplace_back(apply);
        apply.gameObject().SetActive(false);
    }
    // `ReadMatchStatus` takes a visible sheet as an open station, so a sheet left on here would
    // report a station before the match starts.
    sheet.gameObject().SetActive(false);
    hub.combiSelectorUi = sheet.gameObject();
    return sheet.gameObject();
}

// Builds the pointing hand and gives it the cards to point at, so the selector must exist first.
// Its fingertip starts at height 820, 140 above the visible top of the sheet at 680.
void BuildHand(engine::Scene& scene, RectTransform& canvas, UiManager& hub, engine::GameObject& selector) {
    // The fingertip is the hand's pivot, so a glide to an option points at its centre.
    auto& hand = MakeRect(scene, "avatarTutorial", &canvas, At({0.5f, 0}, {60, 820}, {180, 180}, {0.4f, 0.96f}));
    // The hand moves over the cards, and as a raycast target it would catch the taps meant for
    // them.
    AddImage(hand, kHand, pal::White).setRaycastTarget(false);
    auto& guide = hand.gameObject().AddComponent<SetTutorial>();
    // Looks the cards up by the names `BuildSelector` gave them and adds them in option order. A
    // name that is not found is skipped, which would shift the later entries down.
    for (int i = 0; i < 3; ++i)
        if (auto* option = selector.transform().Find("option" + std::to_string(i)))
            guide.item.emplace_back(option->gameObject());
    hand.gameObject().SetActive(false);
    // The hub gets both the object, to show or hide the hand, and its `SetTutorial` component.
    hub.avatarTutorial = hand.gameObject();
    hub.setTutorial = guide;
}

// Builds the menu with the title, the start button and the offer of help. The menu itself stays
// on, while the button and the offer start hidden, so which of the two appears is decided at run
// time.
void BuildMainMenu(engine::Scene& scene, RectTransform& canvas, UiManager& hub) {
    auto& menu = MakeRect(scene, "mainMenuUi", &canvas, Fill());
    hub.mainMenuUi = menu.gameObject();

    auto& glow = MakeRect(scene, "titleGlow", &menu, At({0.5f, 1}, {0, -420}, {900, 520}));
    AddImage(glow, kGlow, art::WithAlpha(pal::Pink, 0.55f));
    auto& title = MakeRect(scene, "gameTitle", &menu, At({0.5f, 1}, {0, -360}, {1000, 150}));
    AddText(title, "DRESS TO WIN", 118, pal::HotPink);
    auto& subtitleBack = MakeRect(scene, "gameSubtitleBack", &menu, At({0.5f, 1}, {0, -470}, {860, 84}));
    AddImage(subtitleBack, kPill, art::WithAlpha(pal::White, 0.85f), true);
    auto& subtitle = MakeRect(scene, "gameSubtitle", &subtitleBack, Fill());
    AddText(subtitle, "Outshine your rival on the runway!", 44, pal::Ink, false);
    PassThrough(subtitleBack);
    PassThrough(glow);

    // The start panel: the big start button (the start countdown goes on this object).
    auto& start = MakeButton(scene, "tapToPlay", menu, At({0.5f, 0}, {0, 430}, {760, 200}), "TAP TO PLAY", pal::HotPink,
                             88, OnHub(&UiManager::startToPlay));
    // Makes the button breathe without end: 0.6 s up to 1.06 times its size and 0.6 s back, so one
    // full cycle takes 1.2 s.
    engine::Tween::Scale(start.transform(), 1.06f, 0.6f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    start.gameObject().SetActive(false);
    hub.tapToPlay = start.gameObject();

    // The offer of help after losses in a row.
    auto& offer = MakeRect(scene, "tutorial", &menu, Fill());
    // This dark layer covers the whole menu behind the offer's card. Unlike the guide picture, it
    // is not taken out of raycasts, so taps beside the card do not fall through to the menu.
    AddImage(offer, "", art::WithAlpha(pal::Ink, 0.6f));
    auto& card = MakeRect(scene, "tutorialCard", &offer, At({0.5f, 0.5f}, {0, 0}, {920, 900}));
    AddImage(card, kCard, pal::White, true);
    auto& face = MakeRect(scene, "guideAvatar", &card, At({0.5f, 1}, {0, -40}, {280, 280}, {0.5f, 1}));
    AddImage(face, kGuide, pal::White).setRaycastTarget(false);
    auto& line = MakeRect(scene, "guideText", &card, At({0.5f, 0.5f}, {0, 20}, {800, 220}));
    auto& lineText = AddText(line, "", 50, pal::Ink, false);
    // The guide's line is written through this controller, which gets the label it works on.
    auto& typer = line.gameObject().AddComponent<MoveTextController>();
    typer._text = lineText;
    auto& tutorialCtl = offer.gameObject().AddComponent<TutorialController>();
    // Both answer buttons are made without an action; their listeners are added further down,
    // after the controller has its references.
    tutorialCtl.btnUseCollection = MakeButton(scene, "btnUseCollection", card, At({0.5f, 0}, {0, 240}, {660, 136}),
                                              "YES, SHOW ME!", pal::Grass, 56, nullptr);
    tutorialCtl.btnNoThank =
        MakeButton(scene, "btnNoThank", card, At({0.5f, 0}, {0, 90}, {660, 112}), "NO THANKS", pal::Lilac, 46, nullptr);
    // Declining only closes the offer; the start panel then offers the plain start.
    Ref<engine::GameObject> startRef = start.gameObject();
    // The `Ref` is captured by value because the listener runs long after the local `start` is
    // gone.
    tutorialCtl.btnNoThank->onClick.AddListener([startRef] {
        ClickFeedback();
        if (startRef) startRef->SetActive(true);
    });
    // Accepting adds only the click feedback here and, unlike declining, does not bring up the
    // start panel.
    tutorialCtl.btnUseCollection->onClick.AddListener([] { ClickFeedback(); });
    offer.gameObject().SetActive(false);
    hub.tutorial = offer.gameObject();
}

// Shared by the win and the lose view, which differ only in texts, accent colour and button. The
// view's name is put in front of its child names to keep the two sets apart; the button's name is
// passed separately, since it is looked up by that name.
engine::GameObject& BuildResultView(engine::Scene& scene, RectTransform& canvas, const std::string& name,
                                    const std::string& headline, const std::string& line, const engine::Color& accent,
                                    const std::string& buttonName, const std::string& buttonLabel,
                                    std::function<void()> onPress) {
    auto& view = MakeRect(scene, name, &canvas, Fill());
    AddImage(view, "", art::WithAlpha(pal::Ink, 0.5f));
    auto& glow = MakeRect(scene, name + "Glow", &view, At({0.5f, 0.5f}, {0, 330}, {1000, 640}));
    // The glow is decoration, so it is kept out of raycasts.
    AddImage(glow, kGlow, art::WithAlpha(accent, 0.7f)).setRaycastTarget(false);
    auto& card = MakeRect(scene, name + "Card", &view, At({0.5f, 0.5f}, {0, 80}, {880, 700}));
    AddImage(card, kCard, pal::White, true);
    auto& title = MakeRect(scene, name + "Title", &card, At({0.5f, 1}, {0, -130}, {820, 150}));
    AddText(title, headline, 112, accent);
    auto& sub = MakeRect(scene, name + "Line", &card, At({0.5f, 1}, {0, -260}, {800, 80}));
    AddText(sub, line, 48, pal::Ink, false);
    MakeButton(scene, buttonName, card, At({0.5f, 0}, {0, 130}, {620, 150}), buttonLabel, accent, 60,
               std::move(onPress));
    // Both views have to start hidden: `ReadMatchStatus` reports a result as soon as either is
    // visible, and `MatchAutoplay` would then end the match on its first frame.
    view.gameObject().SetActive(false);
    return view.gameObject();
}

}  // namespace

// Builds the whole canvas. The hub is added to the root before the parts, because each builder
// stores its objects in the hub's fields as it goes.
void BuildMatchUi(engine::Scene& scene) {
    // Comes first so that the pictures exist before any image below asks for one by name.
    gameplay::visuals::EnsureMatchPictures(scene.engine());

    engine::GameObject& root = scene.CreateGameObject("MatchCanvas");
    auto& canvasRect = root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto& hub = root.AddComponent<UiManager>();

    BuildCoinBar(scene, canvasRect, hub);
    BuildConceptBanner(scene, canvasRect, hub);
    engine::GameObject& selector = BuildSelector(scene, canvasRect, hub);
    BuildHand(scene, canvasRect, hub, selector);
    BuildMainMenu(scene, canvasRect, hub);
    // The win button goes on to the next level and the lose button reloads the current one; both
    // reach the hub through `OnHub`.
    hub.completedLevelUi =
        BuildResultView(scene, canvasRect, "completedLevelUi", "YOU WIN!", "The judges loved your look!", pal::Gold,
                        "btnNextLevel", "CONTINUE", OnHub(&UiManager::nextLevel));
    hub.looseLevelUi = BuildResultView(scene, canvasRect, "looseLevelUi", "SO CLOSE!", "Dress for the theme next time!",
                                       pal::Lilac, "btnReplay", "TRY AGAIN", OnHub(&UiManager::reloadLevel));
}

}  // namespace dressup
