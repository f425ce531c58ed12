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
