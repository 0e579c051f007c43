#pragma once
// The simple controls of the forms: label, bevel, panel, buttons, check box,
// edit, memo and the editable combo box. Texts are Shift-JIS bytes; text
// positions (SelStart, SelLength) count bytes of that text.

#include <string>
#include <vector>

#include "vcl/bitmap.h"
#include "vcl/control.h"

namespace vcl {

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TLabel : public TControl {
  public:
    using TControl::TControl;
    ControlKind Kind() const override { return ControlKind::LABEL; }
    std::string Caption;
    bool AutoSize = true;
    TAlignment Alignment = TAlignment::taLeftJustify;
};

enum class TBevelShape {
    bsBox,
    bsFrame,
    bsTopLine,
    bsBottomLine,
    bsLeftLine,
    bsRightLine,
    bsSpacer
};
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
  public:
    using TControl::TControl;
    ControlKind Kind() const override { return ControlKind::BEVEL; }
    TBevelShape Shape = TBevelShape::bsBox;
    TBevelStyle Style = TBevelStyle::bsLowered;
};

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
  public:
    using TWinControl::TWinControl;
    ControlKind Kind() const override { return ControlKind::PANEL; }
    std::string Caption;
    TPanelBevel BevelOuter = TPanelBevel::bvRaised;
    TPanelBevel BevelInner = TPanelBevel::bvNone;
};

class TButton : public TWinControl {
  public:
    using TWinControl::TWinControl;
    ControlKind Kind() const override { return ControlKind::BUTTON; }
    std::string Caption;
    int ModalResult = mrNone;  // non-zero: a click sets it on the form, which ends a modal showing
    bool Default = false;      // Enter presses it
    bool Cancel = false;       // Esc presses it

    // A press of the button: a non-zero ModalResult goes to the form first,
    // then OnClick runs (the dialog closes once the handler has returned).
    void Click();
    void UserClick() override { Click(); }
};

class TBitBtn : public TButton {
  public:
    using TButton::TButton;
    ControlKind Kind() const override { return ControlKind::BIT_BUTTON; }
    Bitmap Glyph;
};

class TCheckBox : public TWinControl {
  public:
    using TWinControl::TWinControl;
    ControlKind Kind() const override { return ControlKind::CHECK_BOX; }
    std::string Caption;
    bool Checked = false;  // setting it from code raises nothing
    // The user toggled the box: Checked flips, then OnClick.
    void UserClick() override;
};

class TEdit : public TWinControl {
  public:
    using TWinControl::TWinControl;
    ControlKind Kind() const override { return ControlKind::EDIT; }
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
    int MaxLength = 0;  // 0: no limit
    bool ReadOnly = false;
    TNotifyEvent OnChange;

    std::string SelText() const;
    void SelectAll();
    // The user changed the text (typing, pasting): Text, then OnChange.
    void UserEdit(const std::string& text);
    // The user moved the selection.
    void UserSelect(int start, int length);
};

class TMemo : public TEdit {
  public:
    using TEdit::TEdit;
    ControlKind Kind() const override { return ControlKind::MEMO; }
    // Text holds the lines joined by "\r\n".
    bool WantReturns = true;  // Enter makes a new line instead of pressing the default button
    bool WordWrap = true;
    TScrollStyle ScrollBars = TScrollStyle::ssNone;
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
  public:
    using TWinControl::TWinControl;
    ControlKind Kind() const override { return ControlKind::COMBO_BOX; }
    std::vector<std::string> Items;
    std::string Text;  // the edit part
    int DropDownCount = 8;
    TComboBoxStyle Style = TComboBoxStyle::csDropDown;
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

    // The selected entry, -1 when none (or when the index no longer names one).
    int ItemIndex() const;
    // Selects an entry and shows its text; -1 or an index out of range
    // selects none and leaves the text empty. Raises nothing.
    void SetItemIndex(int index);

    // The user picked entry `index` from the list: ItemIndex and Text, then
    // OnChange and OnSelect.
    void UserSelect(int index);
    // The user typed into the edit part: Text, ItemIndex the entry equal to
    // it or -1, then OnChange.
    void UserEdit(const std::string& text);

  private:
    int itemIndex_ = -1;
};

}  // namespace vcl
