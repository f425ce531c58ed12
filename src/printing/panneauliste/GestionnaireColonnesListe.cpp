/*
 * Turns the columns a list shows on screen into the panel's own, converting each pixel width to
 * tenths of a millimetre and then to the panel's width unit. A rebuild drops the old columns, adds
 * the new ones in the list's order with their callbacks, then has the panel refit its printed
 * area. Title texts are looked up when drawn, through the column's displayed position.
 */
#include "printing/panneauliste/GestionnaireColonnesListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "presentation/cellules/ColonnesListeImprimee.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"

#include <cmath>

namespace orv {

// Rounds to the nearest tenth: 140 pixels give 370.4, so 370.
int32_t TGestionnaireColonnesListe::PixelsEnDixiemesMM(int32_t APixels)
{
    return int32_t(std::lround(double(APixels) * 254.0 / 96.0));
}

TGestionnaireColonnesListe::TGestionnaireColonnesListe(const IColonnesListeImprimee& AColonnes,
                                                       TSXSkinListeParametrable& APanneau)
    : FColonnes(AColonnes), FPanneau(APanneau)
{
}

TGestionnaireColonnesListe::~TGestionnaireColonnesListe() = default;

void TGestionnaireColonnesListe::DefinirContenuColonnes(TInfoColonneCallbacks::TOzMDrawCellProc AProcedureDrawCellTitre)
{
    TSXSkinListe* liste = FPanneau.SkinListe();
    if (!liste)
        return;
    TOzMStringList* interieure = liste->Liste();
    liste->hide();
    interieure->SupprimerColonnes();
    // The default procedure captures this, so the manager must still be alive whenever such a
    // title is drawn.
    if (!AProcedureDrawCellTitre)
        AProcedureDrawCellTitre = [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect,
                                         TListOzMDrawState) { DessinerTitre(AListe, ACol, ARow, ARect); };
    for (const QString& nom : FColonnes.ColonnesMontrees()) {
        const int32_t dixiemes = PixelsEnDixiemesMM(FColonnes.LargeurColonne(nom));
        auto c = interieure->CreerColonne(nom, FPanneau.LargeurDiziemeMMEnLargeurColonne(dixiemes) - 1, dixiemes);
        c->ProcedureDrawCell = FPanneau.ProcedureAffichageTaille();
        c->ProcedureEdition = FPanneau.ProcedureEditionTaille();
        c->ProcedureDrawCellTitre = AProcedureDrawCellTitre;
        // The move gives the column away, so its callbacks are set before it.
        liste->AjouterColonne(std::move(c));
    }
    liste->show();
    FPanneau.AjusterLargeurPanelZoneImprimee();
}

void TGestionnaireColonnesListe::ActualiserSelectionColonnes()
{
    FPanneau.AjusterLargeurPanelZoneImprimee();
}

void TGestionnaireColonnesListe::DessinerTitre(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    canevas.RemplirRectangle(ARect);
    // ACol counts from 0 but displayed columns from 1, so column 0 asks for name 1.
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER,
                          FColonnes.TitreColonne(AListe->NomColonneAffichee(ACol + 1)));
}

} // namespace orv
