/*
 * Gives a splitter handles that change colour under the pointer. The splitter holds the skin link
 * and the hover colour; each handle keeps the colour it currently shows, reading the hover colour
 * on enter and the parent's on leave. A new colour is therefore seen at the next enter or leave,
 * not at once.
 */
#include "controls/mobilier/SXSkinSplitter.h"

#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QPainter>

#include <memory>

namespace orv {

// A handle of the skinned splitter: it paints itself in its colour and changes it as the
// pointer comes and goes.
class TPoigneeSkinSplitter : public QSplitterHandle
{
public:
    TPoigneeSkinSplitter(Qt::Orientation AOrientation, TSXSkinSplitter* ASplitter)
        : QSplitterHandle(AOrientation, ASplitter), FSplitter(ASplitter), FCouleur(ASplitter->CouleurParent())
    {
        setAttribute(Qt::WA_Hover);
    }

protected:
    void enterEvent(QEnterEvent* AEvenement) override
    {
        QSplitterHandle::enterEvent(AEvenement);
        FCouleur = QColorDeCouleur(FSplitter->CouleurSurvol());
        update();
    }
    void leaveEvent(QEvent* AEvenement) override
    {
        QSplitterHandle::leaveEvent(AEvenement);
        FCouleur = FSplitter->CouleurParent();
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        // The handle's own paint also triggers the skin, so the hover colour need not wait for the
        // splitter to be painted.
        FSplitter->FSXSkinnable.InitSiNecessaire();
        QPainter p(this);
        p.fillRect(rect(), FCouleur);
    }

private:
    TSXSkinSplitter* FSplitter;
    QColor FCouleur;
};

// The grey set's light colour serves for hovering until a skin is applied.
TSXSkinSplitter::TSXSkinSplitter(Qt::Orientation AOrientation, QWidget* AParent)
    : QSplitter(AOrientation, AParent), FSXSkinnable(this), FCouleurSurvol(JeuxCouleursGris().CouleurClaire)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
    // The panes follow the handle while it is dragged.
    setOpaqueResize(true);
}

QColor TSXSkinSplitter::CouleurParent() const
{
    const QWidget* parent = parentWidget();
    // Without a parent the splitter's own background stands in.
    return parent ? parent->palette().color(parent->backgroundRole()) : palette().color(backgroundRole());
}

void TSXSkinSplitter::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    // Null data keeps the current hover colour.
    if (ASkinData)
        FCouleurSurvol = ASkinData->SkinJeuxCouleurs().CouleurClaire;
}

QSplitterHandle* TSXSkinSplitter::createHandle()
{
    // Released because the handle is a child of the splitter, and Qt deletes children with their
    // parent.
    return FairePossede<TPoigneeSkinSplitter>(orientation(), this).release();
}

bool TSXSkinSplitter::event(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Paint)
        FSXSkinnable.InitSiNecessaire();
    return QSplitter::event(AEvenement);
}

} // namespace orv
