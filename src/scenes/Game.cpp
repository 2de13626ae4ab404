/*
 * Starts the game: MissingFiles checks for what it needs, Start registers the scene builders by
 * name and asks for Home, and OpenSampler asks for the sampler scene, whose name Start must have
 * registered before.
 */
#include "scenes/Game.h"

#include <fmt/format.h>

#include "home/settings/ControlsPage.h"
#include "platform/core/Resources.h"
#include "platform/render/Shader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Font.h"
#include "scenes/Scenes.h"
#include "state/GlobalParam.h"
#include "state/SceneNames.h"

namespace Game {
namespace {

constexpr char kSamplerScene[] = "Sampler";

ui::Script ScriptOfLanguage() {
    switch (GlobalParam::langage) {
        case LanguageIndex::Korean: return ui::Script::Korean;
        case LanguageIndex::TraditionalChinese: return ui::Script::TraditionalChinese;
        // Every other language, Japanese among them, takes the Japanese script.
        default: return ui::Script::Japanese;
    }
}

}  // namespace

std::optional<std::string> MissingFiles() {
    // Only the first problem is reported: shaders, then files, then fonts.
    if (auto problem = Shader::MissingFiles()) return problem;
    for (const char* path : {"texts/ui.tsv", "pictures/Ui/AppIcon.svg"}) {
        if (!Resources::Exists(path))
            return fmt::format("{} is missing: build the game again with ./play", Resources::Locate(path));
    }
    return ui::Font::Problem();
}

void Start() {
    // Passes the function, not its result, so that the language can be read afresh at each call.
    ui::Font::SetScriptSource(ScriptOfLanguage);
    Scene::Register(SceneName::Home, BuildHomeScene);
    Scene::Register(SceneName::Battle, BuildBattleScene);
    Scene::Register(SceneName::Event, BuildEventScene);
    Scene::Register(SceneName::ButtonSetting, BuildControlsPage);
    Scene::Register(kSamplerScene, BuildSamplerScene);
    Scene::Load(SceneName::Home);
}

void OpenSampler() {
    Scene::Load(kSamplerScene);
}

}  // namespace Game
