#pragma once
// The choices a widget offers its renderer: how an image is drawn and how a label is placed.
namespace engine {

enum class ImageType {
    Simple,  // the picture stretched over the rectangle
    Sliced,  // nine-slice: corners kept at sliceBorder size, edges and middle stretched
    Filled,  // only the part given by fillMethod, fillOrigin and fillAmount
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// fillOrigin values by method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

}  // namespace engine
