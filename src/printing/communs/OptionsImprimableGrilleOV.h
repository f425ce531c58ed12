#pragma once
// The options every printed grid of the program shares, over the engine's grid options: which
// related courses a grid takes (FiltreCours, this layer's own filter, saved as "FiltreCours"
// beside the engine's "FiltresCours", which nothing here reads), how courses are coloured,
// the weeks printed, the lines per grid of the week-per-line layout, how weeks are named and
// the page title. The hour range, days and lunch break start from the open base's time grid
// (TParametresBaseGrilleImp), then the saved settings are read over them; the weeks printed
// are never saved (the dialogs take them from the user's displayed weeks each time).
//
//   TOptionsImprimableEmploi options(TParametresBaseGrilleImp::DeLaBase(base));
//   options.LireProps(arbre);   // keys absent from an older tree keep their defaults
//
// Threads: the user-interface thread only.
//
// What a printed grid is made of:
// `printing/communs` stands above the grid model, the print helpers and the print catalogue, and
// holds what the timetable, planning and occupation prints share before any grid is drawn:
//
// - **Options.** `TOptionsImprimableGrilleOV` extends the engine's grid options with the program's
//   own course filter (`FiltreCours`, kept as "FiltreCours" beside the engine's "FiltresCours",
//   which the program never reads: the member hides the engine's one, reached as
//   `TOptionsImprimableGrille::FiltreCours`), course colours, the lines of a week-per-line grid,
//   week naming and the page title; `TOptionsImprimableEmploi` and `TOptionsImprimablePlanning` add
//   the timetable and planning layouts (each with its own nested `TypeGrilleImprimer`). The defaults
//   come from the open base through `TParametresBaseGrilleImp::DeLaBase` (time grid, lunch break,
//   apprenticeship-centre mode), handed in rather than read from the current base; the keys are in
//   docs/formats.md, "Print settings". A course planning owns two renderings more (diplomas and
//   rooms); every other planning prints with the options' own rendering at its genre's position.
//   `TMessageGrille` tells which options a choice suspends, one "  - " line each, in an information
//   box whose width follows the text (through `HookOzmMessage`, which tests answer).
//
// - **Week runs** (`IntervallesDomaines.h`): a week set cut into runs over `TArrayOfDomaine`, and an
//   array of periods completed with the runs none covers (at most one run before each element).
//
// - **Genres and tables.** `TConvertisseurGenreImp` extends `TConvertGenreImp` (`printing/aides`)
//   into the one converter between resource, list, tab, recipient, planning and print genres (a
//   course grid of a part prints as its class). `TTableRessourcesImp` keeps (number, print genre)
//   pairs; `TTableCardinalObjet` owns objects by key (a value replaced is freed at once);
//   `TMembresRessources` builds the teaching team and the students of each printed resource.
//
// - **Ranks.** A printed resource other than a student is named by the rank of its row in the
//   resource-relation table's display order (first genre, sort values, first name, second genre,
//   second name: the index `FIndexParGenre1TrisNom1Genre2EtNom2`), read by number and index so that
//   no cursor moves (`RangsRelationsImp.h`). The grid sources that consume the ranks must read them
//   in that order.
//
// - **Lists.** `TListeImp` gives the items of a list to print in their order: for the data choice
//   (selection, extraction, every row) and the sort (default, as on screen, or the print sort
//   columns `TTrisImpression` of the catalogue), it asks one throw-away row table per call, reads it
//   in display order (heading rows name no item and give nothing) and frees it. The printing floor
//   reads no screen: the tables come through `IListesImpression` (`CreerTable`, the lists'
//   selections, the booking requests the user's list shows, the user's list settings, the rows of
//   the general planning), which the program answers in `app/mondes/impression`
//   (`TListesImpressionProgramme`, made by `TImpressionsDeBase` and reached by `Listes()`) over the
//   screens' row tables (`TablesListesImpression.h`: teachers, promotions, rooms, groups, students,
//   parents, courses, modules, cursus, student absences, absence grid). Its contexts never write the
//   user's settings: a grouped table reads every rubric as folded and records nothing, then unfolds
//   them all so that each item has its row. Tests of `TListeImp` run over a fake
//   (`printing/communs/ListesImpressionEssai.h`), those of the program's answer over the relations
//   test base. `app/mondes/impression` therefore comes after the list worlds it reuses in
//   `src/CMakeLists.txt`.
//
// - **Grid sources.** `TSourcesGrillesOV` keeps a copy of the resources to print (`SetInfosSources`,
//   `GetInfosSources`), the two walk flags and the new `DomaineCourant`, and marks unavailabilities
//   and wishes in a cell (`MarquerDisponibilitesPlace`: records of each resource by kind, wishes
//   first; a complete unavailability stops the reading); a derived source empties itself in its own
//   destructor. The cells are `TDisponibilitesImp` (occupation: `TDisponibilitesOccupationImp`),
//   made by `TMatriceDisponibilitesOV` and `TMatriceDisponibilitesOccupationOV`.
//   `RessourcesAImprimer` turns a dialog's choice of data into the table its sources print.
//
// - **Course contents.** `TImpChoixRenduClient` registers a dialog's contents once (identifiers are
//   their captions' positions), fills a `TSXSkinTreeControl` from a `TRenduCoursOV` and writes it
//   back (enabled and checked, or checked alone), and serves the planning title tree, which always
//   names the resource (a diploma or a room may be named by its long label alone);
//   `StrRessourceTitre` writes a planning resource's title. Tests drive the real control offscreen.
//
// Each call makes its row table, so the cost is the table's filling.

#include "printing/aides/OptionsTitre.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TProprietes;

// How a printed course is coloured: none, by its subject (background or text), one plain
// background, by its course type or by its site.
enum class TypeCouleurCoursImp : uint8_t
{
    impCouleurSans,
    impCouleurFondMatiere,
    impCouleurTexteMatiere,
    impCouleurFondUni,
    impCouleurFondTypologie,
    impCouleurTexteTypologie,
    impCouleurFondSite,
    impCouleurTexteSite,
};

// What the grid options take of the open base.
struct TParametresBaseGrilleImp
{
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParHeure = 0;
    uint32_t PlaceDemiPensionDebut = 0;
    uint32_t PlaceDemiPensionFin = 0;
    // The base runs as an apprenticeship centre.
    bool ActivationCFA = false;

    static TParametresBaseGrilleImp DeLaBase(const TBaseXiOV& ABase);
};

class TOptionsImprimableGrilleOV : public TOptionsImprimableGrille
{
public:
    explicit TOptionsImprimableGrilleOV(const TParametresBaseGrilleImp& ABase);
    ~TOptionsImprimableGrilleOV() override;

    // Which related courses the grids take; the engine's field of the same name is not read.
    TypeOptionsFiltreCours FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));
    TypeCouleurCoursImp CouleurCours = TypeCouleurCoursImp::impCouleurFondMatiere;
    // Slices (lines) per grid in the week-per-line layout.
    int32_t NbTranchesParGrille = 10;
    bool OptimiserNbTranchesParPage = false;
    // Weeks are named by their number.
    bool AvecLibelleSemaineEnNumero = false;
    // Calendar week numbers rather than the school year's; not saved.
    bool AvecSemainesCalendaires = false;
    bool AvecDureeCoursPlaces = false;
    TOptionsTitre OptionsTitre;

    // The weeks printed; not saved.
    TypeDomaine GetDomaineActif() const { return FDomaineActif; }
    void SetDomaineActif(const TypeDomaine& ADomaine) { FDomaineActif = ADomaine; }

    TRenduCoursOV& RenduCoursOV() const { return static_cast<TRenduCoursOV&>(RenduCours()); }
    // Whether the base runs as an apprenticeship centre, as the options were made.
    bool ActivationCFA() const { return FActivationCFA; }

    // The engine's keys, the course rendering's, this layer's, then the title's.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    // Slot labels unless the dates are written day by day with nothing else in the slots.
    bool AvecLesLibellesTranches() const override;

private:
    TypeDomaine FDomaineActif;
    bool FActivationCFA = false;
};

} // namespace orv
