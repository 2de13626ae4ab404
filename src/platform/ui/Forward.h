#pragma once

// For headers that only hold on to parts of the interface.
namespace ui {
class Button;
class Control;
class Image;
class Panel;
class RecyclingList;
class ScrollView;
class Slider;
class Text;
}  // namespace ui
