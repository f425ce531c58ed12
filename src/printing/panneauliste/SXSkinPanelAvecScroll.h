#pragma once
// The scrolling page of each tab of the list print panel: a borderless panel in its parent's
// colour, filled by a scroll box whose vertical bar is the page's own; the content goes into
// the scroll box's container (GetPanelConteneur), where it stands by its alignment, and the
// box scrolls when the content is higher than the page.

#include "controls/mobilier/SXSkinPanel.h"

namespace orv {

class TOzMPanel;
class TSXbsSkinScrollBar;
class TSXbsSkinScrollBox;

class TSXSkinPanelAvecScroll : public TSXSkinPanel
{
public:
    explicit TSXSkinPanelAvecScroll(QWidget* AParent = nullptr);

    TSXbsSkinScrollBox* ScrollBoxConteneur() const { return FScrollBoxConteneur; }
    TSXbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
    // No horizontal bar is made.
    TSXbsSkinScrollBar* HScrollBar() const { return nullptr; }
    // Where the content goes.
    TOzMPanel* GetPanelConteneur() const { return FConteneur; }
    // Places the content by its alignment, the container as high as its content needs.
    void Realigner();

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    TSXbsSkinScrollBox* FScrollBoxConteneur;
    TSXbsSkinScrollBar* FVScrollBar;
    TOzMPanel* FConteneur;
};

} // namespace orv
