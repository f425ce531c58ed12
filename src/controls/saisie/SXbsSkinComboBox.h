#pragma once
// The skinned combo box: its drop-down list widens to its longest item (up to three times the
// box's width), and it can be filled, emptied or set without firing its events.
//
// The list is made at its first need (a drop-down, a click, a key, an ask for ListBox()), not with
// the box: most boxes of a screen are never opened, and a list with its popup frame costs more
// than the box itself. A font given to a box not yet shown, before its list is made, does not
// make the list either: the list takes the box's font when it is made.
//
// OnChange fires whenever the selected item changes (by the user or by code), OnClick when the
// user picks an item in the list.

#include "controls/boutons/ControleSkinPack.h"

#include <QComboBox>
#include <QRegion>

#include <functional>

class QPainter;
class QRect;

namespace orv {

class TSXbsPopupListBox;

class TSXbsSkinComboBox : public TControleSkinPack<QComboBox>
{
public:
    explicit TSXbsSkinComboBox(QWidget* AParent = nullptr);

    std::function<void()> OnChange;
    std::function<void()> OnClick;
    // Draws the chosen item inside the closed box (ARect: the text area, AIndex: the chosen item),
    // as an owner-drawn list draws its items; empty: the item's text as the style draws it.
    std::function<void(QPainter& APeintre, const QRect& ARect, int AIndex)> OnComboBoxDrawItem;

    // The list widens to its longest item when it drops down; true at creation.
    bool AutoListSize() const { return FAutoListSize; }
    void SetAutoListSize(bool AValeur) { FAutoListSize = AValeur; }

    // The drop-down list, made at the first ask.
    TSXbsPopupListBox& ListBox() const;
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int AIndex) { setCurrentIndex(AIndex); }
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int ANombre) { setMaxVisibleItems(ANombre); }

    // The position of the text among the items, letter case ignored; -1 when absent.
    int FindItem(const QString& AItem) const;
    // Selects the item FindItem finds and answers its position; -1 leaves the selection as it was.
    int SelectItem(const QString& AItem);
    // No selection and no item.
    void Clear();
    // The same without firing OnChange or OnClick.
    void InitClear();
    // Adds an item, or selects a position, without firing OnChange or OnClick.
    void InitAddStrComboBox(const QString& ATexte);
    void InitIndex(int AIndex);
    // Selects a position without the events, then fires OnChange and OnClick once each.
    void ChangeIndex(int AIndex);

    // The width of the longest item in the list's font, plus 20.
    int CalcListWidth() const;
    // The width the list takes when it drops down: 0 when the box is wide enough for the longest
    // item (the list then takes the box's width), else that item's width, with the scroll bar's
    // when the list scrolls, at most three times the box's width.
    int LargeurListe() const;

    // The box's outline: its rectangle with the corners cut as a staircase (two pixels then one
    // at the left corners, three, two and one at the right corners).
    static QRegion RegionContour(const QSize& ATaille);

    void showPopup() override;

protected:
    void ChangeSkinData() override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void inputMethodEvent(QInputMethodEvent* AEvent) override;

private:
    // Runs an operation with OnChange and OnClick switched off, even when it fails.
    template <class F>
    void SansEvenements(F&& AOperation);
    void AppliquerContour();
    // Makes the list and hands it to the box, once.
    TSXbsPopupListBox& Liste();

    TSXbsPopupListBox* FListe = nullptr;
    bool FContourListe = false;
    bool FAutoListSize = true;
    bool FMontree = false;
    int FEvenementsCoupes = 0;
};

} // namespace orv
