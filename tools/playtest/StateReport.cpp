/*
 * Gathers the scene, the run's values and the objects in play into one JSON object.
 */
#include "playtest/StateReport.h"

#include "field/objects/FieldObject.h"
#include "home/sound/SoundController.h"
#include "platform/device/Device.h"
#include "platform/render/Rasteriser.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "state/GlobalParamFields.h"

using nlohmann::json;

json ReportState() {
    // Sounds and links are taken, not just read: a report holds those since the one before, so
    // asking twice loses them for the second answer.
    json state{{"scene", Scene::Name()},
               {"timeScale", Time::Scale()},
               {"objects", json::array()},
               {"sounds", SoundController::TakePlayed()},
               {"links", Device::TakeOpenedLinks()},
               {"drawCalls", Screen::DrawCalls()},
               {"picturesPending", Rasteriser::Pending()}};
    // The values sit beside the fixed keys above, so a field with the same name would replace one.
    ForEachGlobalParam([&](const char* name, const auto& field) { state[name] = field; });
    for (const FieldObject::Present& object : FieldObject::InPlay()) {
        const Vec3 p = object.position;
        state["objects"].push_back({{"id", object.id}, {"x", p.x}, {"y", p.y}, {"z", p.z}});
    }
    return state;
}
