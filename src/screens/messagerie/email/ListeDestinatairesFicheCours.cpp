/*
 * Sorts the resources of a course sheet's rubrics into three recipient lists, then answers from
 * those lists whether a mail can be offered and whether it can reach someone. The lists accumulate
 * from rubric to rubric until they are emptied.
 */
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "screens/messagerie/email/EnvoiMail.h"
#include "screens/messagerie/email/MondeEmail.h"

namespace orv {

TListeDestinatairesFicheCours::TListeDestinatairesFicheCours()
    : FListeProfesseur(TGenreDestinataire::DestProfesseur), FListeEleve(TGenreDestinataire::DestEleve),
      FListeRespSalle(TGenreDestinataire::DestResponsableSalle)
{
}

void TListeDestinatairesFicheCours::ViderDestinataires()
{
    FListeProfesseur.ReinitialiserListe();
    FListeEleve.ReinitialiserListe();
    FListeRespSalle.ReinitialiserListe();
}

void TListeDestinatairesFicheCours::AjouterDestinatairesDeRubrique(const TRubrique& ARubrique, IMondeEmail& AMonde)
{
    // Number 0 means no resource, so there is nobody to add.
    if (ARubrique.NumeroRessource() == 0 || ARubrique.RubriqueHorsAffichage) {
        return;
    }
    switch (ARubrique.GenreRubrique()) {
    case TypeGenreRubrique::RubProfesseur: FListeProfesseur.AjouterDestinataire(ARubrique.NumeroRessource()); break;
    case TypeGenreRubrique::RubClasse:
    case TypeGenreRubrique::RubTD:
    case TypeGenreRubrique::RubOption:
        // A group is replaced by its students. Groups of students 1, 2 and 2, 3 give three
        // recipients, not four.
        if (AMonde.ElevesGeres()) {
            FListeEleve.AjouterListeDestinataires(AMonde.ElevesDeRessource(ARubrique.NumeroRessource()));
        }
        break;
    // The room's own number is stored; it stands for its manager.
    case TypeGenreRubrique::RubSalle: FListeRespSalle.AjouterDestinataire(ARubrique.NumeroRessource()); break;
    default: break;
    }
}

bool TListeDestinatairesFicheCours::EstActivable(bool AGestionParEleves) const
{
    // Students alone do not count unless they are managed one by one.
    const bool autres = FListeProfesseur.NombreDestinataire() > 0 || FListeRespSalle.NombreDestinataire() > 0;
    return AGestionParEleves ? autres || FListeEleve.NombreDestinataire() > 0 : autres;
}

bool TListeDestinatairesFicheCours::DestinataireValideDisponible(IMondeEmail& AMonde) const
{
    // Stops at the first list with an address.
    return TEnvoiMail::NombreAvecAdresse(AMonde, &FListeProfesseur) > 0 ||
           TEnvoiMail::NombreAvecAdresse(AMonde, &FListeEleve) > 0 ||
           TEnvoiMail::NombreAvecAdresse(AMonde, &FListeRespSalle) > 0;
}

} // namespace orv
