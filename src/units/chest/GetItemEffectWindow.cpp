#include "units/chest/GetItemEffectWindow.h"

GetItemEffectWindow& GetItemEffectWindow::Build(Action, Action) {
    return GameObject::Create("Chest").Add<GetItemEffectWindow>();
}

void GetItemEffectWindow::OpenWindow() {}
