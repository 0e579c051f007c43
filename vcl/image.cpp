/*
 * Stores pictures by index; the two getters treat an index out of range differently.
 */
#include "vcl/image.h"

namespace vcl {

int TImageList::Add(const Bitmap& picture) {
    images_.push_back(picture);
    return Count() - 1;
}

bool TImageList::GetBitmap(int index, Bitmap& out) const {
    if (index < 0 || index >= Count()) return false;
    out = images_[index];
    return true;
}

const Bitmap& TImageList::Image(int index) const {
    // A static empty picture gives a reference that stays valid for any index out of range.
    static const Bitmap empty;
    return index >= 0 && index < Count() ? images_[index] : empty;
}

}  // namespace vcl
