#include "app/mondes/cours/EcransActualisationExtractionProgramme.h"

#include "operations/cours/SelectionFicheCours.h"
#include "screens/cours/domaine/TestsAffichageCourant.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "operations/fiche/FicheCours.h"

namespace orv {

bool TEcransActualisationExtractionProgramme::BaseChargee()
{
    return FBase && FBase() != nullptr && FContexte().Fiche != nullptr;
}

bool TEcransActualisationExtractionProgramme::AffichageCourantGrille()
{
    return FContexte().Ecrans.EstAffichageCourantGrille();
}

bool TEcransActualisationExtractionProgramme::AffichagePlanningOuGrille()
{
    return EstAffichagePlanningHebdo() || EstAffichageGrilleEmploiDuTemps();
}

void TEcransActualisationExtractionProgramme::SoustraireCoursNonExtraitsDeLaFiche()
{
    if (TypeFicheCours* fiche = FContexte().Fiche)
        fiche->SoustraireCoursNonExtraits(true);
}

void TEcransActualisationExtractionProgramme::ActualiserApresOperationCours(const std::vector<uint32_t>& ACours)
{
    TContexteOperationsCours contexte = FContexte();
    orv::ActualiserApresOperationCours(contexte, ACours, true);
}

// The teachers', classes' and courses' lists may be sorted on what the courses give them: made
// again, they sort anew; the other lists keep their order.
void TEcransActualisationExtractionProgramme::RetrierListeCourante()
{
    const TypeGenreListe genre = GenreListeCourant();
    if (genre != TypeGenreListe::GL_Professeur && genre != TypeGenreListe::GL_Classe && genre != TypeGenreListe::GL_Cours)
        return;
    if (IAffichageListeOV* liste = InfosListes()[size_t(genre)].FInfosListe.get(); liste && liste->Liste())
        liste->ActualiserListe();
}

// The students' presence weeks follow the courses left in the extraction.
void TEcransActualisationExtractionProgramme::ActualiserPresence()
{
    const TContexteOperationsCours contexte = FContexte();
    if (contexte.Ecrans.IdentifiantNiveau2() == QLatin1String("PRESENCE"))
        contexte.Ecrans.ActualiserAffichageCourant(false, false);
}

} // namespace orv
