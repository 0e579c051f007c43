/*
 * Each User method changes state as a user would and then raises the handlers, while plain fields
 * and SetItemIndex change state without raising anything.
 */
#include "vcl/std_controls.h"

#include <algorithm>

#include "vcl/form.h"

namespace vcl {

void TButton::Click() {
    // With no parent form, ModalResult goes nowhere and only OnClick runs.
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm()) form->ModalResult = ModalResult;
    if (OnClick) OnClick(this);
}

void TCheckBox::UserClick() {
    Checked = !Checked;
    if (OnClick) OnClick(this);
}

std::string TEdit::SelText() const {
    const int size = static_cast<int>(Text.size());
    // Start is clamped first so the length bound is never negative: 5 bytes with SelStart 7 and
    // SelLength 3 give start 5 and length 0.
    const int start = std::clamp(SelStart, 0, size);
    const int length = std::clamp(SelLength, 0, size - start);
    return Text.substr(start, length);
}

void TEdit::SelectAll() {
    SelStart = 0;
    SelLength = static_cast<int>(Text.size());
}

void TEdit::UserEdit(const std::string& text) {
    Text = text;
    const int size = static_cast<int>(Text.size());
    SelStart = std::clamp(SelStart, 0, size);
    // SelStart is clamped before SelLength, so both shrink with a shorter text.
    SelLength = std::clamp(SelLength, 0, size - SelStart);
    if (OnChange) OnChange(this);
}

void TEdit::UserSelect(int start, int length) {
    const int size = static_cast<int>(Text.size());
    SelStart = std::clamp(start, 0, size);
    SelLength = std::clamp(length, 0, size - SelStart);
}

int TComboBox::ItemIndex() const {
    return itemIndex_ >= 0 && itemIndex_ < static_cast<int>(Items.size()) ? itemIndex_ : -1;
}

void TComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Items.size())) {
        itemIndex_ = -1;
        Text.clear();
        return;
    }
    itemIndex_ = index;
    Text = Items[index];
}

void TComboBox::UserSelect(int index) {
    // An index out of range is ignored here: the text stays and no event runs.
    if (index < 0 || index >= static_cast<int>(Items.size())) return;
    SetItemIndex(index);
    if (OnChange) OnChange(this);
    if (OnSelect) OnSelect(this);
}

void TComboBox::UserEdit(const std::string& text) {
    Text = text;
    auto found = std::find(Items.begin(), Items.end(), text);
    // With duplicate entries, the first equal one is chosen.
    itemIndex_ = found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
    if (OnChange) OnChange(this);
}

}  // namespace vcl
