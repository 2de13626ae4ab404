#pragma once

// Brings a save of an older version up to date. Each repair leaves a marker, and so runs once in a save's life.
void RepairOldSave();
