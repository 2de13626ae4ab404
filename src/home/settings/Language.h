#pragma once

// Sets GlobalParam::langage from the save; on the first start, from the device's language, which is then saved.
void LoadLanguage();
