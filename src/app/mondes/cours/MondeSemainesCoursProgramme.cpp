#include "app/mondes/cours/MondeSemainesCoursProgramme.h"

#include "domain/temps/ParametresTemps.h"
#include "app/mondes/cours/ActualisationExtractionProgramme.h"
#include "screens/cours/domaine/TestsAffichageCourant.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

// No course is dragged onto the panel until the grids drop courses on it.
uint32_t TMondeSemainesCoursProgramme::PlaceDrag() const
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    return base && base->ParametresTemps() ? base->ParametresTemps()->NONPLACE() : 0;
}

// The panel's rows are loaded by the course screens, which are not built yet.
void TMondeSemainesCoursProgramme::ForcerMiseAJourDomaines() {}

bool TMondeSemainesCoursProgramme::DroitAccesSallesDesCoursProteges() const
{
    return DroitUtilisateurAccesSallesDesCoursProteges();
}

void TMondeSemainesCoursProgramme::DefinirDomaineAffichage(const TypeDomaine& ADomaine)
{
    if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
        parametres->SetDomaineAffichage(ADomaine);
}

std::vector<uint32_t> TMondeSemainesCoursProgramme::RubriquesSelectionnees() const
{
    return FFicheCours ? FFicheCours->RubriquesSelectionnees() : std::vector<uint32_t>{};
}

bool TMondeSemainesCoursProgramme::FenetreFicheCoursVisible() const
{
    return FFicheCours && FFicheCours->FenetreVisible();
}

bool TMondeSemainesCoursProgramme::EstAffichagePlanningHebdo() const
{
    return orv::EstAffichagePlanningHebdo();
}

bool TMondeSemainesCoursProgramme::EstAffichageGrilleEmploiDuTemps() const
{
    return orv::EstAffichageGrilleEmploiDuTemps();
}

// The resources' occupation figures belong to the resource lists, not built yet.
void TMondeSemainesCoursProgramme::MarquerRessourcesAActualiser() {}

void TMondeSemainesCoursProgramme::ActualiserExtractionApresChangementDomaine(const QString& ATitrePatience)
{
    FActualisation.Actualiser(ATitrePatience);
}

} // namespace orv
