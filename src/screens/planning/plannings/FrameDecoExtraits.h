#pragma once
// TFrameDecoExtraits: the strip above the general planning's selection box with its one check
// box, "Uniquement les extraites": ticking it offers only the extracted resources (and the parts
// and rooms of extracted classes and room groups) and rebuilds the list.
//
// Threads: the user-interface thread only.

#include "controls/selection/SXDecoSelec.h"

namespace orv {

class TSXSkinCheckBox;

class TFrameDecoExtraits : public TSXDecoSelec
{
public:
    TFrameDecoExtraits(QWidget* AParent, bool AQueLesExtraits);
    ~TFrameDecoExtraits() override;

    TSXSkinCheckBox* CheckBoxUniquementExtraites() const { return FCheckBox; }
    // The box's content (a general planning content) takes the state, then the list is rebuilt.
    void CheckBoxUniquementExtraitesClick();

private:
    TSXSkinCheckBox* FCheckBox = nullptr;
};

} // namespace orv
