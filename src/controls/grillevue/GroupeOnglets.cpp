/*
 * Shows one group of colliding blocks as tabs and turns clicks on its strip into a change of tab,
 * of offset or of selection. The tabs and the current one live in the grid's layout object; the
 * control keeps the offset, the strip's measures and the addresses of the current tab's block
 * controls. Retailler sets the rectangle and strip width, PeindreControle derives the button
 * height, count and arrows from them, and the mouse code reads those results, so hit testing
 * follows the last paint.
 */
#include "controls/grillevue/GroupeOnglets.h"

#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// In C++ the remainder takes the sign of the dividend, so a negative one is brought back into
// range: -1 with 5 tabs gives 4. A divisor of 0, as for a group without tabs, gives 0 instead of a
// division by zero.
int32_t Modulo(int32_t AValeur, int32_t ADiviseur)
{
    if (ADiviseur <= 0)
        return 0;
    const int32_t r = AValeur % ADiviseur;
    return r < 0 ? r + ADiviseur : r;
}

} // namespace

// Walks every tab, not just the current one, so the envelope does not depend on which tab is on
// show. It is static because the constructor needs its slice for the base class, before any member
// exists.
TypePosition TSXGroupeOnglets::Enveloppe(const TSXGrille* AGrille, int32_t ANumeroGroupe)
{
    TypePosition p;
    InitialiserPosition(p);
    const TRangeurBlocs& r = AGrille->Rangeur();
    for (int32_t o = 0; o < r.NbOngletsDansGroupe(ANumeroGroupe); ++o)
        for (const TInfoBloc* b : r.GetBlocsOnglet(ANumeroGroupe, o))
            EtendrePosition(p, b->InfoCours->Position, b->Tranche);
    return p;
}

TSXGroupeOnglets::TSXGroupeOnglets(TSXGrille* AGrille, int32_t ANumeroGroupe)
    : TSXControleGrille(AGrille, PremiereTranche(Enveloppe(AGrille, ANumeroGroupe))), FNumeroGroupe(ANumeroGroupe),
      FPositionEnveloppe(Enveloppe(AGrille, ANumeroGroupe))
{
}

TRangeurBlocs& TSXGroupeOnglets::RangementRef() const
{
    return GrilleParente()->Rangeur();
}

int32_t TSXGroupeOnglets::NbOnglets() const
{
    return RangementRef().NbOngletsDansGroupe(FNumeroGroupe);
}

int32_t TSXGroupeOnglets::OngletCourant() const
{
    return RangementRef().GetOngletCourant(FNumeroGroupe);
}

// Forgets the addresses it held without removing those controls from the grid, so a group that
// already has blocks must go through RecreerBlocs.
void TSXGroupeOnglets::CreerBlocs()
{
    FListeBlocs.clear();
    TSXGrille* g = GrilleParente();
    for (TInfoBloc* b : RangementRef().GetBlocsOngletCourant(FNumeroGroupe))
        FListeBlocs.push_back(static_cast<TSXBloc*>(g->AjouterControle(g->CreerBloc(b, this))));
}

void TSXGroupeOnglets::RecreerBlocs()
{
    TSXGrille* g = GrilleParente();
    // The controls leave the grid while their addresses are still listed; clearing first would
    // strand them there.
    for (TSXBloc* b : FListeBlocs)
        g->RetirerControle(b);
    FListeBlocs.clear();
    CreerBlocs();
}

// Compares addresses, so a copy of a block carrying the same course is not found.
int32_t TSXGroupeOnglets::Chercher(const TInfoBloc* AInfo) const
{
    const TRangeurBlocs& r = RangementRef();
    for (int32_t o = 0; o < r.NbOngletsDansGroupe(FNumeroGroupe); ++o) {
        const TypeInfosBlocs blocs = r.GetBlocsOnglet(FNumeroGroupe, o);
        if (std::find(blocs.begin(), blocs.end(), AInfo) != blocs.end())
            return o;
    }
    return -1;
}

// The share of the slice is capped by the length available per button, for at most three tabs,
// then by MAX_ONGLET; MIN_ONGLET is applied last and wins. With a share of 30, a length of 60, 5
// tabs and limits of 12 and 25, min(30, 60 / 3) gives 20, which both limits leave alone.
int32_t TSXGroupeOnglets::CalculerLargeurBoutons() const
{
    TSXGrille* g = GrilleParente();
    const TypeOptionsGrilleTaille& t = g->Options().Taille;
    int32_t a = int32_t(std::lround(double(g->Geometrie().PixelsParTranche()) * t.PROPORTION_ONGLET_TRANCHE / 100.0));
    // Along the hours: the height when slices are columns, the width otherwise.
    const int32_t longueur = g->TranchesVerticales() ? Rect().height() : Rect().width();
    const int32_t c = std::min(NbOnglets(), 3);
    if (c > 0)
        a = std::min(a, longueur / c);
    a = std::min(a, t.MAX_ONGLET);
    return std::max(a, t.MIN_ONGLET);
}

void TSXGroupeOnglets::Retailler()
{
    TSXGrille* g = GrilleParente();
    TypePresenceBlocGrille presence;
    SetRect(g->oEcran(g->oBlocEnPixels(FPositionEnveloppe, Tranche(), presence)));
    // Reads the rectangle set just above, so the two steps cannot be swapped.
    FLargeurBoutons = CalculerLargeurBoutons();
    // The blocks of the tab leave the strip free: they follow its width.
    for (TSXBloc* b : FListeBlocs)
        b->Retailler();
}

// Expects oriented coordinates relative to the control. Until a paint has set the button height,
// every point counts as outside the strip.
int32_t TSXGroupeOnglets::BoutonEnPosition(int32_t AX, int32_t AY) const
{
    if (FHauteurBouton <= 0 || AX > FLargeurBoutons)
        return BoutonHorsBande;
    const int32_t k = AY / FHauteurBouton;
    if (k >= FNbBoutons)
        return BoutonApresDernier;
    if (!FAvecFleches)
        return k;
    if (k == 0)
        return BoutonFlecheHaut;
    if (k == FNbBoutons - 1)
        return BoutonFlecheBas;
    // The up arrow takes the first place: of five buttons, places 1 to 3 are tab buttons 0 to 2.
    return k - 1;
}

// The offset is never bounded, so the wrap happens here: with 5 tabs and an offset of -1, button 0
// shows tab 4 and button 1 shows tab 0.
int32_t TSXGroupeOnglets::OngletDuBouton(int32_t ABouton) const
{
    return Modulo(ABouton + FOffsetCourant, NbOnglets());
}

void TSXGroupeOnglets::SelectionnerOnglet(int32_t ABouton)
{
    // The layout must change first, because CreerBlocs asks it for the blocks of the current tab.
    RangementRef().SetOngletCourant(FNumeroGroupe, OngletDuBouton(ABouton));
    RecreerBlocs();
}

void TSXGroupeOnglets::GetCouleursOnglet(int32_t AOnglet, bool& AEnfonce, TypeCouleurGrille& ACouleurTexte,
                                         TypeCouleurGrille& ACouleurFond) const
{
    TypeOptionsGrillePaint p;
    GrilleParente()->Options().Paint(p);
    AEnfonce = AOnglet == OngletCourant();
    ACouleurTexte = 0;
    bool marque = false;
    // One marked block is enough, so a selection inside a hidden tab still shows on its button.
    for (const TInfoBloc* b : RangementRef().GetBlocsOnglet(FNumeroGroupe, AOnglet))
        marque = marque || b->Marque() != TypeMarqueBloc::cBlocNormal;
    if (marque)
        ACouleurFond = AEnfonce ? p.COULEUR_ONGLET_SELECTIONNE_COURANT : p.COULEUR_ONGLET_SELECTIONNE_CACHE;
    else
        ACouleurFond = AEnfonce ? p.COULEUR_ONGLET_COURANT : p.COULEUR_ONGLET_CACHE;
}

void TSXGroupeOnglets::ActualiserSiPartage(const TSXControleGrille* ASender)
{
    if (dynamic_cast<const TSXBloc*>(ASender))
        Invalidate();
}

TSXPopupMenu* TSXGroupeOnglets::GetPopupMenu()
{
    // The inherited menu serves both when there is no supplier and when the supplier returns null.
    if (IFournisseurPopupGrille* f = GrilleParente()->FournisseurPopup())
        if (TSXPopupMenu* m = f->GetPopupOnglets(this))
            return m;
    return TSXControleGrille::GetPopupMenu();
}

void TSXGroupeOnglets::PeindreControle(QPainter& APainter)
{
    TSXGrille* g = GrilleParente();
    const TGeometrieGrille& geo = g->Geometrie();
    TypeOptionsGrillePaint p;
    g->Options().Paint(p);
    APainter.save();
    const TypeRectPixels O = geo.oToggle(TypeRectPixels::DeQRect(QRect(QPoint(0, 0), Rect().size())));
    g->oFillRect(APainter, O, p.COULEUR_FOND_ONGLET);
    if (p.COULEUR_HACHURE_ONGLET != p.COULEUR_FOND_ONGLET)
        g->oRectangleAplat(APainter, {O.Left, O.Top, O.Right - 1, O.Bottom - 1}, p.COULEUR_HACHURE_ONGLET, Qt::BDiagPattern);

    const int32_t nb = NbOnglets();
    // Guards the divisions below; the button measures of the previous paint are left as they were.
    if (FLargeurBoutons <= 0 || nb <= 0 || O.EstVide()) {
        APainter.restore();
        return;
    }
    // How many buttons the strip takes: square ones while at least min(tabs, 3) fit, otherwise
    // that many shorter ones; arrows when the buttons are fewer than the tabs.
    const int32_t H = O.Hauteur();
    // With a height of 100, a width of 20 and 8 tabs, 5 square buttons fit: two arrows and three
    // tabs. With a height of 50 only 2 fit, so 3 buttons of 16 are used: two arrows and one tab.
    const int32_t n = H / FLargeurBoutons;
    int32_t c = std::min(nb, 3);
    if (n < c) {
        FHauteurBouton = H / c;
    } else {
        FHauteurBouton = FLargeurBoutons;
        c = n;
    }
    FAvecFleches = c < nb;

    TypeRectPixels bande{O.Left, O.Top, O.Left + FLargeurBoutons, O.Bottom};
    g->oFrame3D(APainter, bande, 0xFFFFFF, 1, 0x808080);
    if (p.COULEUR_SOUS_ONGLET != p.COULEUR_FOND_ONGLET)
        g->oFillRect(APainter, bande, p.COULEUR_SOUS_ONGLET);

    int32_t nbBoutonsOnglets = nb;
    if (FAvecFleches) {
        APainter.setPen(Qt::NoPen);
        APainter.setBrush(Qt::black);
        for (const bool haut : {true, false}) {
            const int32_t y = haut ? bande.Top : bande.Top + (c - 1) * FHauteurBouton;
            TypeRectPixels f{bande.Left, y, bande.Right, y + FHauteurBouton};
            g->oFillRect(APainter, f, p.COULEUR_ONGLET_CACHE);
            f = {f.Left + 2, f.Top + 2, f.Right - 2, f.Bottom - 2};
            if (f.EstVide())
                continue;
            // drawPolygon takes unoriented points, so each corner computed in the oriented frame
            // goes through oToggle.
            const int32_t milieu = (f.Left + f.Right) / 2;
            QPolygon triangle;
            if (haut)
                triangle << geo.oToggle(QPoint(milieu, f.Top)) << geo.oToggle(QPoint(f.Left, f.Bottom))
                         << geo.oToggle(QPoint(f.Right, f.Bottom));
            else
                triangle << geo.oToggle(QPoint(f.Left, f.Top)) << geo.oToggle(QPoint(f.Right, f.Top))
                         << geo.oToggle(QPoint(milieu, f.Bottom));
            APainter.drawPolygon(triangle);
        }
        bande.Top += FHauteurBouton;
        FNbBoutons = c;
        // Arrows appear only with more than three tabs and c is then at least 3, so one tab button
        // or more remains between them.
        nbBoutonsOnglets = c - 2;
    } else {
        FNbBoutons = nb;
    }

    // A strip 20 pixels wide gives 20 * 4 / 5 = 16, then 16 * 3 / 4 = 12 points. The floor of 1 is
    // there because Qt refuses a point size of zero or less.
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    // The size follows the strip's width (a height in pixels, as points at 96 dots an inch).
    police.setPointSize(std::max(1, FLargeurBoutons * 4 / 5 * 3 / 4));
    APainter.setFont(police);
    const int32_t courant = OngletCourant();
    const TInfoGrille& modele = g->InfoGrille();
    for (int32_t i = 0; i < nbBoutonsOnglets; ++i) {
        const int32_t t = OngletDuBouton(i);
        TypeRectPixels b{bande.Left, bande.Top + i * FHauteurBouton, bande.Right, bande.Top + (i + 1) * FHauteurBouton};
        bool enfonce = false;
        TypeCouleurGrille texte = 0, fond = 0;
        GetCouleursOnglet(t, enfonce, texte, fond);
        if (t == courant)
            g->oFrame3D(APainter, b, 0x808080, 1, 0xFFFFFF);
        else
            g->oFrame3D(APainter, b, 0xFFFFFF, 1, 0x808080);
        g->oFillRect(APainter, b, fond);
        APainter.setPen(g->Couleur(texte));
        g->oTextRect(APainter, b, modele.GetTexteOnglet(t, RangementRef().GetBlocsOnglet(FNumeroGroupe, t)), true, 0,
                     Qt::AlignVCenter, Qt::AlignHCenter);
        // Set again so that the next title starts from the same font, whatever the text drawing
        // did to the painter's.
        APainter.setFont(police);
    }
    APainter.restore();
}

bool TSXGroupeOnglets::SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint)
{
    if (ABouton != Qt::LeftButton)
        return true;
    TSXGrille* g = GrilleParente();
    TActionneurGrilleSelec* selec = g->ActionneurSelec();
    const QPoint o = g->Geometrie().oToggle(APoint);
    const int32_t b = BoutonEnPosition(o.x(), o.y());
    // A copy, so that the arrows can drop Ctrl: scrolling the strip must not toggle the selection
    // of the current tab further down.
    TypeEtatShift shift = AShift;
    switch (b) {
    case BoutonHorsBande:
        // The body beside the strip: a zone starts there unless a selection controller takes the
        // clicks (Shift and Alt still start a zone).
        if (!selec || ((AShift & ssShift) && (AShift & ssAlt)))
            g->CommencerSelectionZone(APoint + Rect().topLeft(), AShift, nullptr);
        return true;
    case BoutonApresDernier:
        if (AShift & ssCtrl)
            return true;
        // SelectionnerOnglet adds the offset, so it is taken off here to aim at a tab number: with
        // an offset of 2, tab 1 is passed as -1 and comes back as 1.
        SelectionnerOnglet((OngletCourant() + 1 < FNbBoutons ? OngletCourant() + 1 : 0) - FOffsetCourant);
        break;
    case BoutonFlecheBas:
        // Moves the strip by one tab; the current tab and its blocks stay as they are.
        ++FOffsetCourant;
        shift = TypeEtatShift(shift & ~ssCtrl);
        break;
    case BoutonFlecheHaut:
        --FOffsetCourant;
        shift = TypeEtatShift(shift & ~ssCtrl);
        break;
    default: SelectionnerOnglet(b); break;
    }
    Invalidate();
    if ((shift & (ssGauche | ssCtrl | ssShift | ssAlt | ssDroit | ssMilieu)) == (ssGauche | ssCtrl) && selec) {
        // Read after the switch above, so a Ctrl click on a tab button toggles the blocks of the
        // tab just chosen, not of the one shown before.
        TypeInfosBlocs blocs = RangementRef().GetBlocsOngletCourant(FNumeroGroupe);
        PostActualiser(selec->ToggleSelection(blocs, false));
    } else {
        g->ActualiserGabarits();
    }
    return true;
}

} // namespace orv
