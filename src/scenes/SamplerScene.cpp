// A developer's scene that puts the layer under the game through its paces on one screen: coins that fall and heap
// up in the light, a window that never stops moving, a long list to drag, and text in every language the game speaks.
// Reached only with the developer's --sampler option, in the game and in playtest.
#include <deque>
#include <vector>

#include "data/text/TextSheet.h"
#include "data/text/TextTables.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/world/Atmosphere.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Light.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"
#include "state/GlobalParam.h"
#include "theme/Theme.h"

namespace {

constexpr float kCoinDiameter = 0.3f;
constexpr float kCoinThickness = 0.07f;
constexpr float kCoinMass = 0.6f;
constexpr float kSecondsBetweenCoins = 0.15f;
// The oldest coin goes when the heap would grow past this.
constexpr size_t kMostCoins = 160;
constexpr Vec3 kTraySize{3.2f, 0.1f, 1.6f};
constexpr float kDropHeight = 2.4f;

constexpr int kListRows = 300;
// The unit whose lines the window shows, in every language.
constexpr int kSampleUnit = 1;

const Paint kCoinGold{.color = Color::Hex(0xe9b949), .metal = 0.9f, .gloss = 0.7f};
const Paint kTrayWood{.color = Color::Hex(0x5a3a22), .gloss = 0.2f};

// Drops a coin at a steady beat, and takes away the oldest once the tray is full.
class CoinRain : public Behaviour {
public:
    void OnStart() override {
        coinMesh_ = MeshBuilder().With(kCoinGold).Cylinder(kCoinDiameter / 2, kCoinThickness, 20).Build();
        Drop();
    }

private:
    void Drop() {
        GameObject& coin = Object().AddChild("Coin");
        coin.position = {Random::Cosmetic(-1.2f, 1.2f), kDropHeight, Random::Cosmetic(-0.5f, 0.5f)};
        coin.rotation = Euler(Random::Cosmetic(-80, 80), Random::Cosmetic(0, 360), 0);
        coin.Add<MeshRenderer>(coinMesh_, Material{.castsShadow = true, .receivesShadow = true});
        coin.Add<RigidBody>(RigidBody::Kind::Dynamic, Collider::Cylinder(kCoinDiameter, kCoinThickness),
                            RigidBody::Properties{.mass = kCoinMass, .inertiaScale = 4});
        coins_.push_back(coin);
        if (coins_.size() > kMostCoins) {
            if (GameObject* oldest = coins_.front().Get()) oldest->Destroy();
            coins_.pop_front();
        }
        Invoke("Drop", kSecondsBetweenCoins, [this] { Drop(); });
    }

    MeshRef coinMesh_;
    std::deque<Handle<GameObject>> coins_;
};

void AddWorld() {
    GameObject& world = GameObject::Create("World");
    auto& air = world.Add<Atmosphere>();
    air.look.skyTop = Color::Hex(0x1c1940);
    air.look.skyBottom = Color::Hex(0x4a3a6a);
    air.look.ambientSky = Color::Hex(0x9a98c8);
    air.look.ambientGround = Color::Hex(0x2a2030);

    GameObject& eye = world.AddChild("Camera");
    eye.position = {0, 2.2f, 4.2f};
    eye.rotation = Euler(-24, 0, 0);
    eye.Add<Camera>().fieldOfView = 50;

    GameObject& sun = world.AddChild("Sun");
    auto& light = sun.Add<SunLight>();
    light.direction = glm::normalize(Vec3(0.4f, -1, -0.3f));
    light.color = Color::Hex(0xfff1d6);
    light.intensity = 1.2f;

    GameObject& tray = world.AddChild("Tray");
    tray.Add<MeshRenderer>(MeshBuilder().With(kTrayWood).Box(kTraySize, 0.02f).Build(),
                           Material{.receivesShadow = true});
    tray.Add<RigidBody>(RigidBody::Kind::Fixed, Collider::Box(kTraySize));

    world.AddChild("Coins").Add<CoinRain>();
}

// The lines are written to be broken by hand; here each wraps in its own band instead.
std::string OneLine(std::string_view text, int language) {
    const bool unspaced = language == LanguageIndex::Japanese || language == LanguageIndex::TraditionalChinese;
    return TextSheet::ReplaceAll(text, "\n", unspaced ? "" : " ");
}

// The window bobs and breathes for ever, with the same lines in each of the five languages.
void AddTweenedWindow(GameObject& canvas) {
    GameObject& frame = theme::AddFrame(canvas, Box::Top(0, -420, 1100, 640));
    theme::AddRibbon(frame, Box::Top(0, 10, 700, 110), PlayerData::UnitName[kSampleUnit][1]);
    for (int language = 0; language < kLanguageCount; ++language) {
        const Box line = Box::TopBand(120 + language * 96.f, 90, 50);
        ui::AddText(frame, line,
                    fmt::format("<color=#f2c14e>{}</color>  {}", kLanguageCodes[language],
                                OneLine(TextData::UnitHomeTextData[kSampleUnit][language], language)),
                    theme::kBody.Sized(36).Left());
    }
    Tween::On(frame).MoveY(frame.position.y, frame.position.y - 40, 1.6f, Ease::InOutSine).Yoyo().Id("Sampler.Bob");
    Tween::On(frame).Scale(1, 1.03f, 0.8f, Ease::InOutSine).Yoyo();
}

// Row after row of names, each in the next language, for dragging, flinging and the mouse wheel.
void AddNameList(GameObject& canvas) {
    GameObject& frame = theme::AddFrame(canvas, Box::Bottom(0, 360, 1100, 640));
    auto build = [](GameObject& cell) {
        ui::AddPanel(cell, Box::Fill(), theme::kPlate);
        ui::AddText(cell, Box::Fill(30, 0, 30, 0), {}, theme::kBody.Sized(44).Left());
    };
    std::vector<int> units;
    for (int unit = 0; unit < PlayerData::UnitName.Rows(); ++unit) {
        if (PlayerData::UnitName.Has(unit)) units.push_back(unit);
    }
    if (units.empty()) units.push_back(kSampleUnit);
    auto fill = [units](GameObject& cell, int index) {
        const int language = index % kLanguageCount;
        const int unit = units[index / kLanguageCount % units.size()];
        for (GameObject* part : cell.Children()) {
            if (auto* text = part->Get<ui::Text>())
                text->SetText(fmt::format("{:>3}  <color=#b4b2d6>{}</color>  {}", index + 1, kLanguageCodes[language],
                                          PlayerData::UnitName[unit][language]));
        }
    };
    ui::AddList(frame, Box::Fill(30), {.rowHeight = 96, .gap = 10}, build, fill).SetCount(kListRows);
}

}  // namespace

void BuildSamplerScene() {
    AddWorld();
    GameObject& canvas = ui::Canvas::Create("Sampler");
    AddTweenedWindow(canvas);
    AddNameList(canvas);
}
