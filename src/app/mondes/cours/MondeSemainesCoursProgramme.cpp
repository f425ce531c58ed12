#include "app/mondes/cours/MondeSemainesCoursProgramme.h"

#include "app/mondes/cours/ActualisationExtractionProgramme.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/cours/domaine/ObjetDomaineOV.h"
#include "screens/cours/domaine/TestsAffichageCourant.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TLignesObjetDomaine TMondeSemainesCoursProgramme::Lignes() const
{
    const TObjetDomainePrincipal* objet = FObjetDomainePrincipal ? FObjetDomainePrincipal() : nullptr;
    return TLignesObjetDomaine(objet ? *objet : FSansFenetre);
}

// The place a grid's dragged course is over, as the week panel was told it; otherwise none.
uint32_t TMondeSemainesCoursProgramme::PlaceDrag() const
{
    if (const TObjetDomaineOV* panneau = FObjetDomaine; panneau && panneau->PlaceDragInitialisee())
        return panneau->PlaceDrag();
    TBaseXiOV* base = Base();
    return base && base->ParametresTemps() ? base->ParametresTemps()->NONPLACE() : 0;
}

// The panel reads its rows from the course sheet again at the next menu update, leaving the
// weeks the user typed and then withdrew.
void TMondeSemainesCoursProgramme::ForcerMiseAJourDomaines()
{
    if (TObjetDomaineOV* panneau = FObjetDomaine; panneau && panneau->Contexte().DemanderRafraichissement)
        panneau->Contexte().DemanderRafraichissement();
}

bool TMondeSemainesCoursProgramme::DroitAccesSallesDesCoursProteges() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && DroitUtilisateurAccesSallesDesCoursProteges(*base);
}

void TMondeSemainesCoursProgramme::DefinirDomaineAffichage(const TypeDomaine& ADomaine)
{
    if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(Base()))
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

// Every resource and its mother: their occupation figures follow the new display weeks when a
// list next shows them.
void TMondeSemainesCoursProgramme::MarquerRessourcesAActualiser()
{
    if (TBaseXiOV* base = Base())
        MarquerRessources(*base, base->XiRessource()->NumerosArticles());
}

void TMondeSemainesCoursProgramme::ActualiserExtractionApresChangementDomaine(const QString& ATitrePatience)
{
    FActualisation.Actualiser(ATitrePatience);
}

} // namespace orv
