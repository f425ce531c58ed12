/*
 * Sizes a grid and sets its look and titles in one loading pass. The calls between DebutChargement
 * and FinChargement belong together: row and column counts come first, because the visible counts
 * are read back from them, and the titles come last, taken from the two title builders.
 */
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"

#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"

#include "controls/anciens/CadreLibelles.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "values/temps/Domaine.h"

namespace orv {

void PreparerGrilleJoursHoraires(TSXCustomGrille& AGrille, const TTempsJoursHoraires& ATemps,
                                 const TypeDomaine& ASemaines, uint32_t ANombreLignes, TypeEnsembleJoursOV AJours)
{
    AGrille.DebutChargement();
    AGrille.SetRowCount(int(ANombreLignes));
    AGrille.SetColCount(int(TJourOV::CompterJours(AJours)));
    AGrille.SetVisibleRow(AGrille.RowCount());
    AGrille.SetVisibleCol(AGrille.ColCount());
    AGrille.SetCellulesParLigne(int(ATemps.PlacesParHeure));
    AGrille.SetDirection(TDirectionStyle::dsVertical);
    AGrille.SetLinesColor(Qt::black);
    AGrille.SetLinesColorCadre(Qt::black);
    AGrille.SetForceLinesColor(true);
    AGrille.PanelLignes().Transparent = true;
    AGrille.PanelColonnes().Transparent = false;

    QStringList titres;
    RemplirTitresJours(ATemps, ASemaines, QStringLiteral("ddd dd mmmm"), titres, AJours);
    AGrille.SetTitreColonnes(titres);
    // The list is reused, as the builder clears it first. Eight rows give nine titles, one per
    // place boundary.
    RemplirTitresHoraires(ATemps, ANombreLignes, titres);
    AGrille.SetTitreLignes(titres);
    AGrille.FinChargement();
}

} // namespace orv
