#pragma once
// IMondeImpressionCours: what the course list print dialogs ask of the program beside the
// services of every list print (IMondeImpressionListe): the open base and the connected user's
// settings that the course list's display table reads (its weeks, its unfolded rubrics), the
// courses selected in the list shown, how the user shows the course list (family cumul, sort
// columns), the columns the base and the user's rights allow, and the course counts of the
// data choices. The program answers it over the course list's world (app/mondes/listecours);
// tests hand in a small base of their own.
//
//   TContexteAffichageListeCours contexte = monde.ContexteCours();
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesCours.h"
#include "screens/impression/listecours/ColonnesImpCoursListe.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteAffichageListeCours;

// How the user shows the course list.
struct TReglagesListeCoursImp
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
    TypeColonneCours ColonneTri1 = TypeColonneCours::ColCoursJourHeure;
    TypeColonneCours ColonneTri2 = TypeColonneCours::ColCoursProf;
    // The name of the user's current course family (empty: none), the family column's title.
    QString NomFamilleCourante;
};

// The courses each data choice would print.
struct TDecompteCoursImp
{
    uint32_t Selection = 0;
    uint32_t Extraction = 0;
    uint32_t Tout = 0;
    // Courses of any kind in the base.
    uint32_t Total = 0;
};

class IMondeImpressionCours : public IMondeImpressionListe
{
public:
    // As it stands now; its base and settings outlive the dialog's runs.
    virtual const TContexteAffichageListeCours& ContexteCours() = 0;
    virtual TReglagesListeCoursImp Reglages() = 0;
    // The courses selected in the course list shown, in the order of its selection.
    virtual std::vector<uint32_t> CoursSelectionnes() = 0;
    virtual TypeDroitsColonnesCoursListe DroitsColonnes() = 0;
    virtual TDecompteCoursImp DecompteCours() = 0;
};

} // namespace orv
