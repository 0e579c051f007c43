/*
 * A child holds a parent pointer and the parent keeps a raw list of children; SetParent and both
 * destructors keep the two sides consistent. Size changes go through SetBounds, which calls
 * Resized, and a windowed control then lays out its aligned children. The aligning_ flag stops the
 * SetBounds calls made inside Realign from starting the parent's layout again.
 */
#include "vcl/control.h"

#include <algorithm>

#include "vcl/application.h"
#include "vcl/form.h"
#include "vcl/peer.h"

namespace vcl {

TControl::TControl(TWinControl* parent) { SetParent(parent); }

TControl::~TControl() {
    if (Peer* peer = Application.GetPeer()) peer->controlDestroyed(*this);
    if (parent_) parent_->removeChild(this);
}

void TControl::SetParent(TWinControl* parent) {
    // Reattaching to the same parent is a no-op, so the child keeps its place in the order; a
    // control cannot be its own parent.
    if (parent == parent_ || parent == this) return;
    if (parent_) parent_->removeChild(this);
    parent_ = parent;
    if (parent_) parent_->addChild(this);
}

TForm* TControl::ParentForm() {
    for (TControl* c = this; c; c = c->parent_)
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Sizes are compared after clamping, so a width of -3 on a control already 0 wide counts as
    // unchanged.
    const bool sized = width != width_ || height != height_;
    if (!sized && left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // A pure move returns here: there is no layout and, on a form, no OnResize.
    if (!sized) return;
    Resized();
    // A size set by code on an aligned control makes its parent lay out again.
    if (align_ != TAlign::alNone && parent_ && !parent_->aligning_) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::UserClick() {
    if (OnClick) OnClick(this);
}

void TControl::UserDblClick() {
    if (OnDblClick) OnDblClick(this);
}

TWinControl::TWinControl(TWinControl* parent) : TControl(parent) {}

TWinControl::~TWinControl() {
    // Children are only detached, not destroyed; their own destructors then skip removeChild on
    // this dying parent.
    for (TControl* child : children_) child->parent_ = nullptr;
    if (TForm* form = ParentForm(); form && form != this && form->ActiveControl == this)
        form->ActiveControl = nullptr;
}

void TWinControl::addChild(TControl* child) {
    children_.push_back(child);
    // Only an aligned child triggers a layout as soon as it is added.
    if (child->align_ != TAlign::alNone) Realign();
}

void TWinControl::removeChild(TControl* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void TWinControl::SetFocus() {
    if (TForm* form = ParentForm(); form && form != this) form->ActiveControl = this;
}

bool TWinControl::Focused() {
    TForm* form = ParentForm();
    return form && form->ActiveControl == this;
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Enabled || (!c->ShownInParent() && !dynamic_cast<const TForm*>(c))) return false;
    return true;
}

// Each group shrinks the free rectangle. Example: with an 800 x 600 form (client 792 x 573), a
// 30-high top panel moves top to 30, an 18-high bottom label sits at 555, and the client memo gets
// 0, 30, 792 x 525. Hidden children are skipped and keep their bounds.
void TWinControl::Realign() {
    if (aligning_) return;
    aligning_ = true;
    int left = 0;
    int top = 0;
    int right = ClientWidth();
    int bottom = ClientHeight();
    auto each = [&](TAlign align, auto place) {
        for (TControl* c : children_)
            if (c->align_ == align && c->Visible) place(c);
    };
    each(TAlign::alTop, [&](TControl* c) {
        // Top and bottom children keep their own height and take the whole width still free; left
        // and right ones keep their width and take the height between top and bottom.
        c->SetBounds(left, top, right - left, c->height_);
        top += c->height_;
    });
    each(TAlign::alBottom, [&](TControl* c) {
        c->SetBounds(left, bottom - c->height_, right - left, c->height_);
        bottom -= c->height_;
    });
    each(TAlign::alLeft, [&](TControl* c) {
        c->SetBounds(left, top, c->width_, bottom - top);
        left += c->width_;
    });
    each(TAlign::alRight, [&](TControl* c) {
        c->SetBounds(right - c->width_, top, c->width_, bottom - top);
        right -= c->width_;
    });
    each(TAlign::alClient,
         [&](TControl* c) { c->SetBounds(left, top, right - left, bottom - top); });
    aligning_ = false;
}

}  // namespace vcl
