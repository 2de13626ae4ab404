/*
 * Constant names of scenes, each spelled like the identifier that holds it.
 */
#pragma once

namespace SceneName {

inline constexpr char Home[] = "Home";
inline constexpr char Battle[] = "Battle";
inline constexpr char Event[] = "Event";
inline constexpr char ButtonSetting[] = "ButtonSetting";

}  // namespace SceneName
