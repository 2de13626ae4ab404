#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// The scenes by name, and searches in the one that is loaded.
namespace Scene {

// The builder creates the scene's objects and wires them; their creation hooks run when it returns.
void Register(std::string name, std::function<void()> build);

// The load happens before the next frame, so the code after the call still runs. The last request wins.
void Load(std::string_view name);
// By the order of registration.
void Load(int index);
bool IsLoadPending();
const std::string& Name();

// Shown objects only, in the order of the tree.
std::vector<GameObject*> FindAllWithTag(std::string_view tag);
GameObject* FindWithTag(std::string_view tag);
GameObject* Find(std::string_view name);

// For the frame loop. True when a scene was loaded.
bool ApplyPendingLoad();

// Destroys every object, the kept ones too.
void Clear();

}  // namespace Scene
