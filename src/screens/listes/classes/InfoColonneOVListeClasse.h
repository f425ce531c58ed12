#pragma once
// TInfoColonneOVListeClasse: one column of the promotion list. It reads the rows of the
// screen's promotion table by rank and paints them: a family heading as one bold band across
// the row, a part row as a band with the part's name and its unfold button under the name
// column (nothing but the band once the name column is scrolled out of view), and the
// promotion, TD and option rows by column. It edits its cells through the common resource-list
// editors: a vanished part or promotion is told and the display refreshed; on a part row only
// the name can be edited (options parts keep theirs); a click on the unfold zone of the name
// cell folds instead of editing; the cursus cell opens the dialog of the cursus of the
// promotion; the creation row makes a promotion through the class service and keeps what was
// typed when it is refused.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeClasse>(TParametresColonneListeClasse{
//       table, liste, monde, TypeColonneClasse::ColClasseNom, 92, QString(), true}));
//
// Threads: the user-interface thread only.
//
// The cursus of promotions and the promotion list's columns:
// The dialog that gives promotions sharing a calendar their cursus for the year and each period,
// and the columns of the promotion list. Decisions:
//
// - **The lines know no dialog.** `TAffichageChoixCursusDePromo` keeps one line for the whole year
//   and one per period of the calendar that holds weeks, each with the cursus the promotions follow
//   there and the promotions of each; choosing a cursus moves it off the lines it can no longer
//   stand on (the year clears the periods, a period clears the year, a cursus stands on one period
//   only), and cursus 0 is sent as "none" for that period. It reads the base through the cursus
//   routines' `TContexteCursus` and never writes it.
//
// - **The dialog asks one world.** `TFicheChoixCursusDePromo` reaches the access mode, the width
//   remembered in the user's settings, the resource-cursus service, the pick list of one cursus
//   (`SelectionnerUnCursus`, the visible cursus by the user's sort field, then name ignoring case,
//   then number) and the message box through `IMondeChoixCursusDePromo`;
//   `TMondeChoixCursusDePromoProgramme` (`app/mondes/classes`) answers it over the open base and
//   `ChoisirCursusDePromosProgramme` runs it for the main menu's "Affecter un cursus" (the program's
//   operations on lists now read a class's calendar from the base, so the command opens the dialog
//   for classes that share one).
//
// - **Refusals are told.** Validation sends each promotion's six cursus (the year, then the
//   calendar's five periods) in one call; a promotion the service refuses is named with the reason
//   in one alert after the others are sent, which keep what was sent.
//
// - **The promotion columns** (`TInfoColonneOVListeClasse`) paint and edit over the promotion row
//   table and the common columns, and ask `IMondeColonnesClasse` for the rest (whether the mouse
//   lies on the unfold zone, the refresh of the display, the cursus dialog, the part rename, the
//   class service's creation); `DefinitionsColonnesListeClasse` says which columns the list makes
//   from the base's configuration. A refused part rename beeps and says why; the part keeps its
//   name. The promotion list screen (`TFicheListeClasse`, `screens/listes/classes/ecran`) makes
//   these columns from `DefinitionsColonnesListeClasse` and hands them its world.
//
// - The Release figures are still to be taken.

#include "presentation/cellules/DescripteurColonne.h"
#include "screens/listes/colonnes/ColonneListeGenre.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListePromotion;
class TSXSkinListe;
struct IMondeColonnesClasse;
struct TypeAffichageListePromotion;

// The widths the name cell keeps for the unfold buttons and the part name.
struct TGeometrieColonnesClasse
{
    int32_t ZoneDeploiementPromotion = 15;
    int32_t ZoneDeploiementPartie = 30;
    int32_t DebutBoutonPartie = 15;
    int32_t LargeurBoutonPartie = 15;
    int32_t DebutNomPartie = 33;
    int32_t CouleurUtilisateurDisparu = 0x00808080;
};

using TParametresColonneListeClasse = TParametresColonneListe<TAffichageListePromotion, IMondeColonnesClasse, TypeColonneClasse>;

class TInfoColonneOVListeClasse;
// A promotion column's cells: a row of the promotion table, read by the column that paints it.
using TTableDescripteursClasse =
    TTableDescripteurs<TypeAffichageListePromotion, TInfoColonneOVListeClasse, TypeColonneClasse>;

class TInfoColonneOVListeClasse
    : public TColonneListeGenre<TypeAffichageListePromotion, TAffichageListePromotion, IMondeColonnesClasse,
                                TypeColonneClasse, TInfoColonneOVListeClasse>
{
public:
    explicit TInfoColonneOVListeClasse(const TParametresColonneListeClasse& AParametres);

    // The columns whose title is not the catalogue's text.
    static constexpr TTitreParticulier TitresParticuliers[] = {
        {TypeColonneClasse::ColClasseFamille, TypeTitreColonne::Famille},
        {TypeColonneClasse::ColClasseOccAnnuel, TypeTitreColonne::OccupationAnnuelle},
        {TypeColonneClasse::ColClasseOccPeriode, TypeTitreColonne::OccupationPeriode},
        {TypeColonneClasse::ColClassePresents, TypeTitreColonne::Presence},
        {TypeColonneClasse::ColClasseVisible, TypeTitreColonne::Oeil},
    };

    // A family header as a band across the row, a part's row by its part, the others as their
    // descriptor says.
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The input over a part's name cell; a refused rename beeps and says so, the part keeps its name.
    void EditerNomPartition(uint32_t APartition, TypeInfosEdition& AEdition);
    // After the creation row's last input: the promotion typed made, or the refusal told.
    void CreerPromotionSaisie(TypeInfosEdition& AEdition);

    TGeometrieColonnesClasse Geometrie;

private:
    // The cells of every promotion column, by column (TypeColonneClasse).
    static const TTableDescripteursClasse& Descripteurs();
    void DessinerLignePartition(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                const TypeAffichageListePromotion& L);
    void DessinerLiensEleves(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                             const TypeAffichageListePromotion& L) const;
    void DessinerPresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListePromotion& L) const;
    // The band across every column of the row, with the cell's own top and bottom.
    QRect Bande(int32_t ARow, const QRect& ARect) const;
    void EditerColonne(const TypeAffichageListePromotion& L, TypeInfosEdition& AEdition, uint32_t& ARessource);
};

} // namespace orv
