// Draws the battle's field for a person to look at, each picture on a new shelf of its own: build/bin/fieldlook.
#include <filesystem>
#include <iostream>

#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/gimmicks/BunasTagetObj.h"
#include "field/gimmicks/SpecialObjects.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/shooter/CoinShoter.h"
#include "field/slot/SlotScript.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Display.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Scene.h"
#include "playtest/Driver.h"
#include "scenes/Game.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "support/FieldAlone.h"
#include "support/Saves.h"

namespace {

// Takes the pictures one after another with a single driver. Each public method but AllWritten
// builds a new field through NewField, sets it up, runs frames until it has settled and then calls
// Shot, so none relies on what an earlier one left on the shelf.
class Pictures {
public:
    explicit Pictures(std::string folder) : folder_(std::move(folder)) {}

    // The pile as a battle begins, after thirty shots across the shelf, and with the slot turning.
    void FreshField() {
        NewField();
        game_.Wait(1);
        Shot("fresh");
        // The shots sweep the shelf along z, from -1.1 for the first to 1.075 for the thirtieth.
        // Half a second between them makes 15 seconds of play in all.
        for (int i = 0; i < 30; ++i) {
            Hub().coinShoter->ShotCoin(-2.8f, 0.3f, -1.1f + 0.075f * i);
            game_.Wait(0.5);
        }
        Shot("after30");
        // The slot is started on the same field, so this picture also holds the thirty coins.
        Hub().slotScript->SetSlotCoin();
        game_.Wait(2.1);
        Shot("slot");
    }

    // Every object, in rows of six from the front edge, on a shelf cleared of coins.
    void EveryObject() {
        NewField();
        // The bar stops before the rows are laid, so that it does not shove them during the wait
        // below.
        Hub().pusher->paused = true;
        for (const char* tag : {"Coin", "TorejyarBox"}) {
            // The result of Get is used unchecked, so whatever bears one of these tags must carry
            // a CoinEffect.
            for (GameObject* object : Scene::FindAllWithTag(tag)) object->Get<CoinEffect>()->removeCoin();
        }
        // Ids run along z first, and a new row starts after six. Id 8 has 8 / 6 = 1 and 8 % 6 = 2,
        // which puts it at x -1.45, z -0.22.
        for (int id = 0; id < ObjectId::Count; ++id) {
            Hub().coinManager->Place(id, {-1.9f + 0.45f * (id / 6), 0.2f, -1.1f + 0.44f * (id % 6)}, kNoRotation);
        }
        game_.Wait(1.5);
        Shot("objects");
    }

    // The coins from near by: their rims, their faces and their shadows.
    void CoinsCloseUp() {
        NewField();
        for (int shot = 0; shot < 12; ++shot) {
            Hub().coinShoter->ShotCoin(-3, 0.3f, 0.1f * shot - 0.6f);
            game_.Wait(0.3);
        }
        GameObject& camera = Camera::Main()->Object();
        camera.position = {-3.6f, 1.4f, 0.4f};
        camera.rotation = Euler(-22, -90, 0);
        game_.Wait(0.5);
        Shot("closeup");
    }

    // The skills' objects and the bonus target together, as they would never be.
    void Gimmicks() {
        NewField();
        SpecialObjects::Create(SpecialObjects::Tornado + 1);
        SpecialObjects::Create(SpecialObjects::Trident);
        SpecialObjects::Create(SpecialObjects::DarkZone);
        SpecialObjects::Create(SpecialObjects::WindChanger);
        BunasTagetObj::Create({-0.8f, 1.4f, 0});
        Hub().coinManager->Place(ObjectId::Bomb, {-1.6f, 0.3f, -0.9f}, kNoRotation);
        Hub().criticalZone->SetActive(true);
        game_.Wait(0.8);
        Shot("gimmicks");
    }

    // The building of each place where battles are fought.
    void Buildings() {
        // The file's number is the enumerator's value. The help text promises place0 to place3, so
        // a change to the enum's order or size must be carried over there.
        for (const auto place : {BuildingLook::Place::Tower, BuildingLook::Place::Arena, BuildingLook::Place::Trial,
                                 BuildingLook::Place::Treasury}) {
            NewField(place);
            game_.Wait(1);
            Shot("place" + std::to_string(static_cast<int>(place)));
        }
    }

    bool AllWritten() const { return allWritten_; }

private:
    // A new game, and the field of its battle on its own.
    void NewField(BuildingLook::Place place = BuildingLook::Place::Tower) {
        // The old scene and the run's values go before Start, so that the new game does not begin
        // on them. Start also runs a frame, and the battle's field is loaded after it.
        Scene::Clear();
        GlobalParam::Reset();
        game_.Start();
        place_ = place;
        FieldAlone::Register(place_);
        FieldAlone::Load(game_);
    }

    // A failed picture is logged and remembered, but the remaining ones are still taken. The flag
    // is not set back to true, so one failure decides the exit code.
    void Shot(const std::string& name) {
        const std::string file = folder_ + "/field-" + name + ".png";
        if (const auto problem = game_.Shot(file)) {
            Log::Error("{}", *problem);
            allWritten_ = false;
        } else {
            std::cout << file << '\n';
        }
    }

    std::string folder_;
    // Made once for all the pictures. Its constructor seeds the random numbers and sets the clock,
    // and NewField does not repeat that, so the order of the pictures can affect how they look.
    Driver game_{Driver::Options{}};
    BuildingLook::Place place_ = BuildingLook::Place::Tower;
    bool allWritten_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    bool help = false;
    CommandLine commandLine;
    // The test stores the folder while checking it: the assignment yields the string that
    // is_directory then looks up.
    commandLine.Option("--into", "DIR", "the folder for the pictures, which must exist",
                       [&](const std::string& v) { return std::filesystem::is_directory(folder = v); });
    commandLine.Flag("--help", "print this text", help);

    auto problem = commandLine.Parse(argc, argv);
    // Help is answered before the checks below, so it needs neither a folder nor the game's files.
    if (!problem && help) {
        std::cout << "Draws the battle's field at 540x960 into DIR/field-NAME.png: fresh, after30 and slot, objects "
                     "(every object), closeup (coins near by), gimmicks (the skills' objects) and place0 to place3 "
                     "(the buildings). Prints each file it writes.\n\nOptions:\n"
                  << commandLine.Help();
        return 0;
    }
    // Each check runs only while there is no problem yet, so the first one found is the one
    // reported.
    if (!problem && folder.empty()) problem = "name the pictures' folder with --into DIR";
    if (!problem) problem = Game::MissingFiles();
    if (problem) {
        Log::Error("{}", *problem);
        // 2 means that no picture was tried, while 1 at the end means that a picture failed or an
        // error was logged on the way.
        return 2;
    }

    // The save must be in place before the first picture starts a game, as Driver::Start uses what
    // the store holds.
    Saves::AfterTheTutorial();
    Pictures pictures(folder);
    pictures.FreshField();
    pictures.EveryObject();
    pictures.CoinsCloseUp();
    pictures.Gimmicks();
    pictures.Buildings();
    FrameLoop::Shutdown();
    // The display is opened by the first Shot, and not at all if that fails, hence the question
    // before closing.
    if (Display::IsOpen()) Display::Close();
    return pictures.AllWritten() && Log::Count(Log::Level::Error) == 0 ? 0 : 1;
}
