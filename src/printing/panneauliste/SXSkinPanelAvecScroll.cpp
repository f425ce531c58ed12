/*
 * Makes a page whose content scrolls vertically when it is higher than the page. The content
 * stands in a container panel inside a scroll box, and each resize first stretches the box over
 * the page, then calls Realigner. That method measures the container's children and gives their
 * height as the container's minimum. Content added or resized afterwards is counted at the next
 * such call.
 */
#include "printing/panneauliste/SXSkinPanelAvecScroll.h"

#include "controls/anciens/OzMPanel.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/SXbsSkinScrollBox.h"
#include "platform/rtl/Possede.h"

#include <QResizeEvent>

#include <algorithm>

namespace orv {

TSXSkinPanelAvecScroll::TSXSkinPanelAvecScroll(QWidget* AParent) : TSXSkinPanel(AParent)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetCaption(QString());
    DefinirAlignement(*this, TAlign::alClient);
    FScrollBoxConteneur = FairePossede<TSXbsSkinScrollBox>(this).release(); // owned by this page
    FScrollBoxConteneur->setFrameShape(QFrame::NoFrame);
    FScrollBoxConteneur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBoxConteneur->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FVScrollBar = FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, this).release(); // the scroll box takes it over
    FScrollBoxConteneur->setVerticalScrollBar(FVScrollBar);
    FConteneur = FairePossede<TOzMPanel>().release(); // the scroll box takes it over
    FConteneur->SetBevelOuter(TBevelCut::bvNone);
    FConteneur->setAutoFillBackground(false);
    FScrollBoxConteneur->setWidget(FConteneur);
    FScrollBoxConteneur->setWidgetResizable(true);
}

void TSXSkinPanelAvecScroll::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinPanel::resizeEvent(AEvenement);
    FScrollBoxConteneur->setGeometry(rect());
    Realigner();
}

void TSXSkinPanelAvecScroll::Realigner()
{
    int hauteur = 0;
    for (QObject* o : FConteneur->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isHidden is true for a child hidden explicitly. A page not shown yet therefore still
        // counts its content, which isVisible would leave out.
        if (!w || w->isHidden())
            continue;
        const TAlign a = AlignementDe(*w);
        if (a == TAlign::alTop || a == TAlign::alBottom)
            hauteur += w->height();
        else if (a == TAlign::alNone)
            hauteur = std::max(hauteur, w->y() + w->height());
    }
    // The box fits the container to its viewport but not below this minimum, so a larger minimum
    // is what brings up the bar.
    FConteneur->setMinimumHeight(hauteur);
    FConteneur->Realigner();
}

} // namespace orv
