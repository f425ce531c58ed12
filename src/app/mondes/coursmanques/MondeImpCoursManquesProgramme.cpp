/*
 * Builds the table that the missed-courses print works on, from the missed courses' world and the
 * display in view. The two day boxes supply both the texts of the period and its bounds, and the
 * display supplies the cumulation columns and level. Disponible tells whether the timetable print
 * world can be reached.
 */
#include "app/mondes/coursmanques/MondeImpCoursManquesProgramme.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/temps/SemaineEtPlace.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/coursmanques/ecran/IFicheListeCoursManques.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

namespace orv {

TMondeImpCoursManquesProgramme::TMondeImpCoursManquesProgramme(TMondeCoursManques& ACoursManques,
                                                               std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : TMondeImpressionSurEmploiProgramme(std::move(AEmploi)),
      Affichage(&AffichageEnVue<IFicheListeCoursManques>), FCoursManques(ACoursManques)
{
}

TMondeImpCoursManquesProgramme::~TMondeImpCoursManquesProgramme() = default;

bool TMondeImpCoursManquesProgramme::Disponible() const
{
    return FEmploi && FEmploi();
}

TTableImpCoursManques TMondeImpCoursManquesProgramme::CreerTable()
{
    TTableImpCoursManques r;
    IFicheListeCoursManques* fiche = Affichage ? Affichage() : nullptr;
    // Without a display or one of its boxes, the result goes back with no texts and no table set.
    if (!fiche || !fiche->GetComboDateDebut() || !fiche->GetComboDateFin())
        return r;
    r.DateDebut = fiche->GetComboDateDebut()->currentText();
    r.DateFin = fiche->GetComboDateFin()->currentText();
    const TypeDomaine semaines = FCoursManques.Parametres.DomaineAffichage();
    // The table is made before the period is tested, so an empty period still gives the caller a
    // table, though one on which Initialiser was not called.
    r.Table = FairePossede<TAffichageListeCoursManques>(
        TContexteCoursManques{FCoursManques.Base, FCoursManques.Parametres, FCoursManques.EleveVisible});
    // A box without entries has no day to read as a bound.
    if (semaines.EstVide() || fiche->GetComboDateDebut()->count() == 0 || fiche->GetComboDateFin()->count() == 0)
        return r;
    TypeSemaineEtPlace debut = FCoursManques.Base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace();
    // The end starts as a copy of the start so that both hold the base's Parametres, which each
    // call below reads from the very object it fills.
    TypeSemaineEtPlace fin = debut;
    DonnerDebutPeriodeComboDate(*fiche->GetComboDateDebut(), debut.Parametres, semaines, debut);
    DonnerFinPeriodeComboDate(*fiche->GetComboDateFin(), fin.Parametres, semaines, fin);
    r.Table->Initialiser(semaines, debut.Place, fin.Place, fiche->GetColonnesCumul(), fiche->GetNiveauCumul());
    return r;
}

} // namespace orv
