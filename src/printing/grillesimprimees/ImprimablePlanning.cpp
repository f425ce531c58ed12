#include "printing/grillesimprimees/ImprimablePlanning.h"

#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TImprimablePlanning::TImprimablePlanning(TRapport& ARapport, Possede<TJoursGrilles> ASources,
                                         TContexteGrillesImp& AContexte)
    : TImprimableGrilleOV(ARapport, std::move(ASources), AContexte)
{
    const TypeGenreListeAvecImpressionPlanning genre = JoursGrilles().GenreImp();
    SetOptions(FairePossede<TOptionsImprimablePlanning>(TParametresBaseGrilleImp::DeLaBase(AContexte.Base()), genre));
}

TOptionsImprimablePlanning& TImprimablePlanning::OptionsPlanning() const
{
    return static_cast<TOptionsImprimablePlanning&>(OptionsGrilleOV());
}

TJoursGrilles& TImprimablePlanning::JoursGrilles() const
{
    return static_cast<TJoursGrilles&>(SourcesGrilles());
}

void TImprimablePlanning::ImprimerTitreGrille(TBlocImpression& ABloc)
{
    ImprimerTitreEtReglettes(ABloc, false);
}

} // namespace orv
