/*
 * Answers the questions that decide whether the SMS command is offered, by counting what the user
 * has selected and looking up courses and absences over the given weeks. The counting methods all
 * start from Selectionnes, which turns the raw selection of a list into existing, distinct
 * numbers. The free function tests the user's right first and only then hands such an object to
 * the general rule.
 */
#include "app/mondes/sms/DonneesEnvoiSMSProgramme.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"

#include <set>

namespace orv {

namespace {

using GL = TypeGenreListe;

// For these kinds the selection holds relation rows, which must be translated before use as
// resource numbers.
bool ListeDeRessources(GL AGenre)
{
    return AGenre == GL::GL_Professeur || AGenre == GL::GL_Classe || AGenre == GL::GL_Groupe || AGenre == GL::GL_Salle;
}

} // namespace

TDonneesEnvoiSMSProgramme::TDonneesEnvoiSMSProgramme(TBaseXiOV& ABase, const TypeDomaine& ASemaines)
    : FBase(ABase), FSemaines(ASemaines)
{
}

TypeGenreListe TDonneesEnvoiSMSProgramme::GenreListe() { return GenreListeCourante(); }

QString TDonneesEnvoiSMSProgramme::IdentifiantAffichage()
{
    // Without a display engine the identifier is empty.
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur ? moteur->DonnerIDAffichageCourant(2) : QString();
}

bool TDonneesEnvoiSMSProgramme::GestionParEleves()
{
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FGestionParEleves;
}

std::vector<uint32_t> TDonneesEnvoiSMSProgramme::Selectionnes(TypeGenreListe AGenre)
{
    // The set removes duplicates and sorts: if relation rows 12 and 15 both lead to resource 4,
    // the result holds 4 once.
    std::set<uint32_t> r;
    for (const uint32_t n : InfosListes()[size_t(AGenre)].Selection.CopierVersTableau()) {
        if (ListeDeRessources(AGenre)) {
            // A relation that leads to no resource, or to one no longer in the base, is dropped
            // from the count.
            if (const uint32_t ressource = TRelationRessources::NumeroRessourceDeRelation(FBase, n);
                ressource != 0 && FBase.XiRessource()->Existe(ressource))
                r.insert(ressource);
        } else if (AGenre == GL::GL_Eleve ? FBase.XiEleve()->Existe(n)
                   : AGenre == GL::GL_Parents ? FBase.XiResponsable()->Existe(n)
                                              : n != 0) {
            r.insert(n);
        }
    }
    return {r.begin(), r.end()};
}

int32_t TDonneesEnvoiSMSProgramme::NombreSelectionnes(TypeGenreListe AGenre) { return int32_t(Selectionnes(AGenre).size()); }

int32_t TDonneesEnvoiSMSProgramme::NombreElevesConcernes(TypeGenreListe AGenre)
{
    if (AGenre == GL::GL_Eleve)
        return NombreSelectionnes(AGenre);
    if (AGenre != GL::GL_Classe && AGenre != GL::GL_Groupe)
        return 0;
    // A student reached through several selected classes or groups counts once: {4, 5} and {5, 6}
    // give 3, not 4.
    std::set<uint32_t> eleves;
    for (const uint32_t r : Selectionnes(AGenre))
        for (const uint32_t e : FBase.XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(r))
            eleves.insert(e);
    return int32_t(eleves.size());
}

bool TDonneesEnvoiSMSProgramme::AvecIntervenantSurSemaines(TypeGenreListe AGenre)
{
    // Stops at the first selected resource with someone teaching in those weeks; an empty
    // selection answers false.
    for (const uint32_t r : Selectionnes(AGenre))
        if (!FBase.RequetesCours()->NumerosIntervenantsDePublic(r, FSemaines).empty())
            return true;
    return false;
}

bool TDonneesEnvoiSMSProgramme::AvecAbsenceSurSemaines()
{
    return FBase.RequetesAbsenceEleve() && FBase.RequetesAbsenceEleve()->AuMoinsUneAbsenceSurDomaine(FSemaines);
}

bool EnvoiSMSDisponibleProgramme(TBaseXiOV& ABase, const TypeDomaine& ASemaines, bool AVerifierDonnees, bool AAvecParents)
{
    // Tested first, so a user without the right costs no reading of selections or courses.
    if (!DroitUtilisateurActivationEmissionSMS(ABase))
        return false;
    TDonneesEnvoiSMSProgramme donnees(ABase, ASemaines);
    return EstEnvoiSMSDisponible(donnees, AVerifierDonnees, AAvecParents);
}

} // namespace orv
