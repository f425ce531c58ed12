#include "controls/listeskinnee/InfosLibelle.h"

#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <QLabel>

namespace orv {

int TInfosLibelle::LargeurTexte() const
{
    return FLabel->fontMetrics().horizontalAdvance(FLabel->text());
}

QString TInfosLibelle::Caption() const
{
    return FLabel->text();
}

void TInfosLibelle::SetCaption(const QString& ATexte)
{
    const bool change = ATexte != FLabel->text();
    if (change)
        FLabel->setText(ATexte);
    // Without Autosize, a text the label's width would cut still widens it (it never narrows):
    // a count is read whole, also after its font grew.
    if ((FAutosize && change) || LargeurTexte() > FLabel->width()) {
        FLabel->resize(LargeurTexte() + 10, FLabel->height());
        FListeMere->PanelBas()->DisposerBoutons();
    }
}

void TInfosLibelle::SetAutosize(bool AValeur)
{
    FAutosize = AValeur;
    if (AValeur) {
        FLabel->resize(LargeurTexte(), FLabel->height());
        FListeMere->PanelBas()->DisposerBoutons();
    }
}

int TInfosLibelle::Width() const
{
    return FLabel->width();
}

void TInfosLibelle::SetWidth(int AValeur)
{
    if (FAutosize)
        return;
    FLabel->resize(AValeur, FLabel->height());
    FListeMere->PanelBas()->DisposerBoutons();
}

bool TInfosLibelle::Visible() const
{
    return !FLabel->isHidden();
}

void TInfosLibelle::SetVisible(bool AValeur)
{
    FLabel->setVisible(AValeur);
    FListeMere->EvaluerPanneaux();
}

} // namespace orv
