/*
 * Holds header sections and plays the user's drag on a header. Each section is held by unique_ptr,
 * so the pointers that Add and Items hand out stay valid as the list grows. UserResizeSection is a
 * full drag: three UserTrackSection calls that clamp the width and raise OnSectionTrack, and
 * OnSectionResize at the end. Setting a width directly raises nothing.
 */
#include "vcl/header_control.h"

#include <algorithm>

namespace vcl {

THeaderSection* THeaderSections::Add() {
    sections_.push_back(std::make_unique<THeaderSection>());
    return sections_.back().get();
}

THeaderSection* THeaderSections::Items(int index) const {
    return index >= 0 && index < Count() ? sections_[index].get() : nullptr;
}

THeaderControl::THeaderControl(TWinControl* parent) : TWinControl(parent) {
    SetHeight(17);
    SetAlign(TAlign::alTop);
}

int THeaderControl::SectionLeft(int index) const {
    int left = 0;
    // An index past the end gives the total width of all sections.
    for (int i = 0; i < index && i < Sections.Count(); ++i) left += Sections[i].Width;
    return left;
}

void THeaderControl::UserTrackSection(int index, int width, TSectionTrackState state) {
    THeaderSection* section = Sections.Items(index);
    if (!section) return;
    // std::clamp needs the low bound not above the high one. Taking max(MinWidth, MaxWidth) keeps
    // that true when MaxWidth is below MinWidth; then MinWidth wins.
    section->Width =
        std::clamp(width, section->MinWidth, std::max(section->MinWidth, section->MaxWidth));
    if (OnSectionTrack) OnSectionTrack(this, section, section->Width, state);
    if (state == TSectionTrackState::tsTrackEnd && OnSectionResize) OnSectionResize(this, section);
}

void THeaderControl::UserResizeSection(int index, int width) {
    THeaderSection* section = Sections.Items(index);
    if (!section) return;
    // The begin step reports the section's current width unchanged; only move and end carry the
    // new width.
    UserTrackSection(index, section->Width, TSectionTrackState::tsTrackBegin);
    UserTrackSection(index, width, TSectionTrackState::tsTrackMove);
    UserTrackSection(index, width, TSectionTrackState::tsTrackEnd);
}

void THeaderControl::UserClickSection(int index) {
    THeaderSection* section = Sections.Items(index);
    if (section && section->AllowClick && OnSectionClick) OnSectionClick(this, section);
}

}  // namespace vcl
