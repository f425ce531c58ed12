#pragma once
// TGestionnaireColonnesListe: the column manager of a list printed with the screen list's own
// columns. It lays the columns panel from the list's columns (IColonnesListeImprimee) — the
// columns the list shows, in its order, under the list's titles, each as wide on paper as on a
// 96 dpi screen — and lets the user change the printed order and widths on the panel as with any
// list print;
// the print reads the panel's columns and the list's cells (TImprimableColonnesListe). Nothing is
// saved: the next print starts again from the list as it is then.
//
//   auto g = CreerPartage<TGestionnaireColonnesListe>(modele, panneau);
//   panneau.SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(g.get()));
//   panneau.FinChargement();
//   panneau.SetLargeurPageMM(190);
//   g->DefinirContenuColonnes();
//   ...
//   panneau.SetGestionnaireColonnes({});   // before the manager goes
//
// The list's sort is the print's: the panel shows no sort cursor of its own. Threads: the
// user-interface thread only.

#include "controls/listes/InfoColonne.h"
#include "core/objet/ObjetInterfacable.h"
#include "printing/panneauliste/IGestionnaireColonnes.h"

#include <cstdint>

namespace orv {

class IColonnesListeImprimee;
class TSXSkinListeParametrable;

class TGestionnaireColonnesListe : public TObjetInterfacable, public IGestionnaireColonnes
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireColonnes)

    // Tenths of a millimetre a screen pixel prints as (254 / 96: a pixel of a 96 dpi screen).
    static int32_t PixelsEnDixiemesMM(int32_t APixels);

    // Neither the list nor the panel is owned; both outlive the manager.
    TGestionnaireColonnesListe(const IColonnesListeImprimee& AColonnes, TSXSkinListeParametrable& APanneau);
    ~TGestionnaireColonnesListe() override;

    // The panel's columns made again from the list's shown columns; their titles drawn by that
    // procedure, or in bold, centred, as the list's titles read.
    void DefinirContenuColonnes(TInfoColonneCallbacks::TOzMDrawCellProc AProcedureDrawCellTitre = {});

    // IGestionnaireColonnes: the panel keeps the order and widths the print reads; nothing to
    // sort (the list's order is printed) and no transfer control.
    void ActualiserStructureInfosColonnes() override {}
    void ActualiserSelectionColonnes() override;
    void TrierColonnes(uint8_t) override {}
    void SelectionClickBoutonBas(uint32_t, uint32_t) override {}
    void SelectionClickBoutonHaut(uint32_t, uint32_t) override {}
    bool SelectionSurAutoriserBoutonBas() override { return false; }
    bool SelectionSurAutoriserBoutonHaut() override { return false; }
    void SelectionColonnesChange() override {}
    bool SelectionColonnesSurRequetePassage(uint32_t) override { return false; }

private:
    void DessinerTitre(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;

    const IColonnesListeImprimee& FColonnes;
    TSXSkinListeParametrable& FPanneau;
};

} // namespace orv
