#pragma once

// The page that shows how the game is controlled, with a button that leads home.
void BuildControlsPage();
