#pragma once
// The base of every control: a component with a name, a control with bounds
// relative to its parent, and a windowed control that holds children and lays
// out the aligned ones. Geometry goes through setters because rules fire on it
// (alignment, a form's OnResize); everything else is a plain member, which the
// peer re-reads after every call it makes into the model.

#include <functional>
#include <string>
#include <vector>

#include "vcl/keys.h"

namespace vcl {

class TForm;
class TWinControl;

class TObject {
  public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
  public:
    std::string Name;  // the form's name for the component, for the peer and messages
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TBorderStyle { bsNone, bsSingle };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The kinds of control a peer shows each its own way. Every control class
// names its kind, so a class derived from another shows as the kind it
// names itself (a memo as a memo, not as the edit it derives from).
enum class ControlKind {
    PLAIN,
    LABEL,
    BEVEL,
    PANEL,
    BUTTON,
    BIT_BUTTON,
    CHECK_BOX,
    EDIT,
    MEMO,
    COMBO_BOX,
    IMAGE,
    STATUS_BAR,
    HEADER_CONTROL,
    STRING_GRID,
    PAGE_CONTROL,
    TAB_SHEET
};

// A font as the forms give it: a face name (Shift-JIS) and a height in pixels
// (negative: the character height, as the VCL writes it).
struct TFont {
    std::string Name;
    int Height = -12;
    bool operator==(const TFont&) const = default;
};

class TControl : public TComponent {
  public:
    explicit TControl(TWinControl* parent = nullptr);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    virtual ControlKind Kind() const { return ControlKind::PLAIN; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form that holds this control (itself for a form), or null.
    TForm* ParentForm();

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    // Moves and sizes the control (a form: its outer frame on the screen).
    // Negative sizes count as 0. A size change lays out the aligned children
    // and, on a form, raises OnResize before this returns; an unchanged size
    // raises nothing.
    void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible = true;
    bool Enabled = true;
    // Whether the control shows inside its parent: Visible, and for a tab
    // sheet also the page its page control shows.
    virtual bool ShownInParent() const { return Visible; }
    int HelpContext = 0;  // the topic F1 opens for this control; 0: the parent's
    TFont Font;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // The user clicked or double-clicked the control (peer and tests).
    virtual void UserClick();
    void UserDblClick();

  protected:
    // Called after the size changed (not for a move alone).
    virtual void Resized() {}

  private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = TAlign::alNone;
};

class TWinControl : public TControl {
  public:
    explicit TWinControl(TWinControl* parent = nullptr);
    ~TWinControl() override;

    // The children in the order they were added.
    const std::vector<TControl*>& Controls() const { return children_; }

    // The area the children are laid out in; the whole control unless a
    // subclass has a frame.
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }

    // Makes this control the focused one of its form.
    void SetFocus();
    bool Focused();
    // Whether the focus may rest here: it and every parent up to the form
    // shown and enabled (the form itself may still be hidden).
    bool CanFocus() const;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // Lays out the aligned children: top ones first, then bottom, left,
    // right, and the client one in the rest, each group in child order.
    virtual void Realign();

  protected:
    void Resized() override { Realign(); }

  private:
    friend class TControl;
    void addChild(TControl* child);
    void removeChild(TControl* child);
    std::vector<TControl*> children_;
    bool aligning_ = false;
};

}  // namespace vcl
