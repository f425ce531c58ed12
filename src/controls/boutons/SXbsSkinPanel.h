#pragma once
// The skinned panel, and the panel that shows a value and opens an editor over its client
// rectangle when clicked.

#include "controls/boutons/ControleSkinPack.h"

#include <QFrame>
#include <QRect>

#include <cstdint>

namespace orv {

class TSXbsSkinPanel : public TControleSkinPack<QFrame>
{
public:
    explicit TSXbsSkinPanel(QWidget* AParent = nullptr);

protected:
    void ChangeSkinData() override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
};

enum class EnumTypeEdition : uint8_t
{
    TE_CHAINE,
    TE_DUREE,
    TE_NOMBRE,
};

class TSXbsSkinPanelEdit : public TSXbsSkinPanel
{
public:
    explicit TSXbsSkinPanelEdit(QWidget* AParent = nullptr);
    // The client rectangle where the editor of that kind goes: 2 in from the left; 2 down for
    // a text; 1 down and 1 in from the right for a duration or a number.
    QRect ClientRectEdit(EnumTypeEdition AEnumTypeEdition) const;
};

} // namespace orv
