#pragma once
// TSXGroupeOnglets: the grid control that shows a group of tabs of overlapping blocks: a strip of
// tab buttons along the group's oriented left side (with an up and a down arrow when the tabs
// outnumber the buttons), the blocks of the current tab beside it. The layout object keeps which
// tabs the group has and which one is current; the group only reads and changes that. The block
// controls of the current tab belong to the grid like every control; the group keeps their
// addresses to free and make them again when the current tab changes.

#include "controls/grillevue/ControleGrille.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/PositionGrille.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoBloc;
class TRangeurBlocs;
class TSXBloc;

// What a point of a tab group designates (BoutonEnPosition); a button of a tab is its rank on the
// strip, from 0.
inline constexpr int32_t BoutonFlecheHaut = -1;
inline constexpr int32_t BoutonFlecheBas = -2;
inline constexpr int32_t BoutonApresDernier = -3;
inline constexpr int32_t BoutonHorsBande = -4;

class TSXGroupeOnglets : public TSXControleGrille
{
public:
    TSXGroupeOnglets(TSXGrille* AGrille, int32_t ANumeroGroupe);

    int32_t NumeroGroupe() const { return FNumeroGroupe; }
    // The smallest position holding every block of every tab of the group.
    const TypePosition& PositionEnveloppe() const { return FPositionEnveloppe; }
    // The pixel width of the strip of tab buttons; 0 before the group was laid out.
    int32_t LargeurBoutons() const { return FLargeurBoutons; }
    // The width the strip takes from the options and the group's length along the hours.
    int32_t CalculerLargeurBoutons() const;
    int32_t HauteurBouton() const { return FHauteurBouton; }
    bool AvecFleches() const { return FAvecFleches; }
    // Buttons on the strip, arrows included; set by the paint.
    int32_t NbBoutons() const { return FNbBoutons; }
    int32_t OffsetCourant() const { return FOffsetCourant; }

    // The envelope of a group of the grid's layout.
    static TypePosition Enveloppe(const TSXGrille* AGrille, int32_t ANumeroGroupe);

    TRangeurBlocs& RangementRef() const;
    int32_t NbOnglets() const;
    int32_t OngletCourant() const;
    // The block controls of the current tab.
    const std::vector<TSXBloc*>& Blocs() const { return FListeBlocs; }
    // Makes a block control for every block of the current tab, in this group.
    void CreerBlocs();
    void RecreerBlocs();
    // The tab that holds a block, -1.
    int32_t Chercher(const TInfoBloc* AInfo) const;
    // What a point of the control (oriented) designates: a button's rank, or one of the Bouton...
    // values above.
    int32_t BoutonEnPosition(int32_t AX, int32_t AY) const;
    // The tab shown on that button (arrows counted out) becomes current; its blocks are made.
    void SelectionnerOnglet(int32_t ABouton);
    virtual void GetCouleursOnglet(int32_t AOnglet, bool& AEnfonce, TypeCouleurGrille& ACouleurTexte,
                                   TypeCouleurGrille& ACouleurFond) const;

    void Retailler() override;
    TSXPopupMenu* GetPopupMenu() override;
    bool SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint) override;
    // Repaints when the sender is a block (its mark may change a tab's colour).
    void ActualiserSiPartage(const TSXControleGrille* ASender) override;

protected:
    void PeindreControle(QPainter& APainter) override;

    int32_t FLargeurBoutons = 0;

private:
    // The tab shown on a button, counted from the offset and wrapped round.
    int32_t OngletDuBouton(int32_t ABouton) const;

    int32_t FNumeroGroupe;
    TypePosition FPositionEnveloppe;
    std::vector<TSXBloc*> FListeBlocs;
    int32_t FOffsetCourant = 0;
    int32_t FHauteurBouton = 0;
    bool FAvecFleches = false;
    int32_t FNbBoutons = 0;
};

} // namespace orv
