#include "app/mondes/cours/MondeSemainesCoursProgramme.h"

#include "domain/temps/ParametresTemps.h"
#include "app/mondes/cours/ActualisationExtractionProgramme.h"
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

// The course sheet window, which selects rubrics, is not built yet: none is selected and the
// window is not shown.
std::vector<uint32_t> TMondeSemainesCoursProgramme::RubriquesSelectionnees() const
{
    return {};
}

bool TMondeSemainesCoursProgramme::FenetreFicheCoursVisible() const
{
    return false;
}

// Neither the weekly planning nor the timetable grid display is built yet.
bool TMondeSemainesCoursProgramme::EstAffichagePlanningHebdo() const
{
    return false;
}

bool TMondeSemainesCoursProgramme::EstAffichageGrilleEmploiDuTemps() const
{
    return false;
}

// The resources' occupation figures belong to the resource lists, not built yet.
void TMondeSemainesCoursProgramme::MarquerRessourcesAActualiser() {}

void TMondeSemainesCoursProgramme::ActualiserExtractionApresChangementDomaine(const QString& ATitrePatience)
{
    FActualisation.Actualiser(ATitrePatience);
}

} // namespace orv
