#pragma once
// A header control with its sections. Code that sets a width raises nothing;
// OnSectionTrack and OnSectionResize come only from the user's drag.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"

namespace vcl {

class THeaderControl;

class THeaderSection {
  public:
    std::string Text;
    int Width = 50;
    int MinWidth = 0;
    int MaxWidth = 10000;
    bool AllowClick = true;
};

enum class TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

using TSectionNotifyEvent =
    std::function<void(THeaderControl* HeaderControl, THeaderSection* Section)>;
using TSectionTrackEvent = std::function<void(
    THeaderControl* HeaderControl, THeaderSection* Section, int Width, TSectionTrackState State)>;

class THeaderSections {
  public:
    THeaderSection* Add();
    int Count() const { return static_cast<int>(sections_.size()); }
    // Section `index`; null out of range.
    THeaderSection* Items(int index) const;
    THeaderSection& operator[](int index) const { return *sections_.at(index); }
    void Clear() { sections_.clear(); }

  private:
    std::vector<std::unique_ptr<THeaderSection>> sections_;
};

class THeaderControl : public TWinControl {
  public:
    // Aligned to the top of its parent, 17 pixels high, as the VCL makes it.
    explicit THeaderControl(TWinControl* parent = nullptr);
    ControlKind Kind() const override { return ControlKind::HEADER_CONTROL; }

    THeaderSections Sections;
    bool DragReorder = false;
    TSectionTrackEvent OnSectionTrack;
    TSectionNotifyEvent OnSectionResize;
    TSectionNotifyEvent OnSectionClick;

    // The left edge of section `index`: the sum of the widths before it.
    int SectionLeft(int index) const;

    // The user drags the right edge of section `index`: its width becomes
    // `width` (kept within MinWidth and MaxWidth) and OnSectionTrack runs
    // with `state`; at tsTrackEnd OnSectionResize follows.
    void UserTrackSection(int index, int width, TSectionTrackState state);
    // A whole drag in one call: begin, move and end at `width`.
    void UserResizeSection(int index, int width);
    void UserClickSection(int index);
};

}  // namespace vcl
