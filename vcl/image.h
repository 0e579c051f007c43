#pragma once
// A picture control and a list of same-sized pictures.

#include <cstdint>
#include <vector>

#include "vcl/bitmap.h"
#include "vcl/control.h"

namespace vcl {

class TImage : public TControl {
  public:
    using TControl::TControl;
    ControlKind Kind() const override { return ControlKind::IMAGE; }
    Bitmap Picture;
    bool Stretch = false;
    bool Center = false;
    bool Transparent = false;
};

class TImageList : public TComponent {
  public:
    int Width = 16;
    int Height = 16;
    std::uint32_t BkColor = 0xFF000000u;

    int Count() const { return static_cast<int>(images_.size()); }
    // Appends a picture; returns its index.
    int Add(const Bitmap& picture);
    // Copies picture `index` into `out`; false (and `out` unchanged) out of range.
    bool GetBitmap(int index, Bitmap& out) const;
    const Bitmap& Image(int index) const;  // an empty picture out of range
    void Clear() { images_.clear(); }

  private:
    std::vector<Bitmap> images_;
};

}  // namespace vcl
