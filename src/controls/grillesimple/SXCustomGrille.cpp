/*
 * Gives the cell grid its skin colours, its two skinned scroll bars and a display context made on
 * demand. The skin reaches the grid through the callback registered in the constructor, which sets
 * the background and then recomputes the line colour. The scroll positions live in the bars alone,
 * and the top-left cell is derived from them each time it is asked for.
 */
#include "controls/grillesimple/SXCustomGrille.h"

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/grillesimple/ContexteGrille.h"
#include "controls/grillesimple/SXGrilleScrollBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QEvent>

#include <algorithm>

namespace orv {

TSXCustomGrille::TSXCustomGrille(QWidget* AParent)
    : TCustomGrille(AParent), FSXSkinnable(this),
      FScrollBox(FairePossede<TSXGrilleScrollBox>(*this, [this] { viewport()->update(); }).release())
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
    QFont police = font();
    police.setPointSize(8);
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    setFont(police);
    SetGrilleBevelWidth(0);
    SetCell3D(false);
    SetLinesColor(Color());
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    // Laid out last, once the bars, the hidden flags and the bevels have their values.
    RecalculerPositions();
}

// Defined here, where the context class is complete and the owned context can be destroyed.
TSXCustomGrille::~TSXCustomGrille() = default;

void TSXCustomGrille::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    // Without skin data the background keeps its colour, but the lines still have to turn black.
    if (ASkinData)
        SetColor(QColorDeCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight));
    AppliquerCouleurLignes();
}

int32_t TSXCustomGrille::CouleurLignes() const
{
    const TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData();
    if (FForceLinesColor || !skin)
        return CouleurNoire;
    return skin->SkinJeuxCouleurs().CouleurLight;
}

void TSXCustomGrille::AppliquerCouleurLignes()
{
    const QColor couleur = QColorDeCouleur(CouleurLignes());
    SetLinesColor(couleur);
    SetLinesColorCadre(couleur);
}

void TSXCustomGrille::SetForceLinesColor(bool AValeur)
{
    if (AValeur == FForceLinesColor)
        return;
    FForceLinesColor = AValeur;
    AppliquerCouleurLignes();
}

QColor TSXCustomGrille::GetCouleurSeparateur() const
{
    // Forcing the lines black does not affect the separator, which depends on the skin alone.
    const TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData();
    return skin ? QColorDeCouleur(skin->SkinJeuxCouleurs().CouleurClaire) : QColor(Qt::black);
}

void TSXCustomGrille::SetVisibiliteScrollBar(bool AHorz, bool AVisible)
{
    // The flag stores the opposite of AVisible; asking for the present state costs no new layout.
    bool& masquee = AHorz ? FBarreHMasquee : FBarreVMasquee;
    if (masquee == !AVisible)
        return;
    masquee = !AVisible;
    RecalculerPositions();
}

void TSXCustomGrille::SetIncrementScrollBar(bool AHorz, int AValeur)
{
    QScrollBar& barre = FScrollBox->Barre(AHorz);
    barre.setSingleStep(AValeur);
    // Computed from the cell sizes at the time of the call.
    barre.setPageStep(AHorz ? (VisibleCol() - 1) * ColWidth() : (VisibleRow() - 1) * RowHeight());
}

TGrilleCoord TSXCustomGrille::TopLeftCoord() const
{
    // Avoids a division by zero while the cells have no size. Otherwise the division rounds down:
    // position 90 with 40-pixel columns gives column 2, although it is partly scrolled out.
    if (ColWidth() <= 0 || RowHeight() <= 0)
        return {};
    return {GetPositionScrollBar(true) / ColWidth(), GetPositionScrollBar(false) / RowHeight()};
}

TContexteGrille* TSXCustomGrille::GetContexteGrille()
{
    // Waiting for the first call lets a derived class's override choose the maker. An empty maker
    // leaves the context null, and it is asked for again next time.
    if (!FContexteGrille)
        if (const TClasseContexteGrille classe = GetClasseContexteGrille())
            FContexteGrille = classe(*this);
    return FContexteGrille.get();
}

int TSXCustomGrille::GetContexteDAffichage()
{
    const TContexteGrille* contexte = GetContexteGrille();
    return contexte ? contexte->GetContexte() : -1;
}

bool TSXCustomGrille::event(QEvent* AEvenement)
{
    // The skin is brought up to date before the base class handles the event, so painting uses the
    // right colours.
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TCustomGrille::event(AEvenement);
}

} // namespace orv
