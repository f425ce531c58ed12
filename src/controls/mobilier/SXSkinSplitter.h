#pragma once
// The splitter between two panes: its handles show the skin's light colour while the pointer is
// over them, so that the user sees what can be dragged, and the parent's colour otherwise. The
// panes follow the handle while it is dragged.

#include "controls/skin/Skinnable.h"

#include <QSplitter>

#include <cstdint>

namespace orv {

class TSXbsSkinData;

class TSXSkinSplitter : public QSplitter, public TSkinnableParLien
{
public:
    explicit TSXSkinSplitter(Qt::Orientation AOrientation = Qt::Horizontal, QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    int32_t CouleurSurvol() const { return FCouleurSurvol; }
    // The colour of the parent, which the handles show when the pointer is away.
    QColor CouleurParent() const;

protected:
    QSplitterHandle* createHandle() override;
    bool event(QEvent* AEvenement) override;

private:
    friend class TPoigneeSkinSplitter;
    void InitialiserSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
    int32_t FCouleurSurvol;
};

} // namespace orv
