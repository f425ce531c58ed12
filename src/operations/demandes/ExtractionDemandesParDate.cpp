#include "operations/demandes/ExtractionDemandesParDate.h"

#include "domain/reservations/DemandeReservation.h"
#include "operations/demandes/ContexteDemandes.h"

namespace orv {

std::vector<uint32_t> ExtraireDemandesAvantDate(const TContexteDemandes& AContexte, TDateTime ADate,
                                                TypeAffichageDestinataireDemandeReservation AAffDest,
                                                const TypeEnsembleEtatDemandeReservation& AEtats)
{
    TXiDemandeReservation* table = AContexte.Demandes;
    if (!table)
        return {};
    std::vector<uint32_t> trouvees;
    const bool parDestinataire = AAffDest == TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi;
    // The requests addressed to nobody's copy would be read through a copy that does not exist.
    if (AContexte.Requetes && !AEtats.EstVide() && (!parDestinataire || AContexte.CopieUtilisateurConnecte != 0))
        trouvees = AContexte.Requetes->ListeDemandesReservationParDestinataireEtParDate(
            ADate, AAffDest, AEtats,
            TypeAdministre{TypeGenreAdministre::User, AContexte.CopieUtilisateurConnecte});
    const auto marquer = [table](uint32_t ANumero, bool AExtrait) {
        TypeDemandeReservation d;
        if (table->TryGet(ANumero, d) && d.EstExtrait != AExtrait) {
            d.EstExtrait = AExtrait;
            table->ModifierArticle(ANumero, d);
        }
    };
    for (auto it = table->Numeros(); it.Suivant();)
        marquer(it.Courant(), false);
    for (uint32_t n : trouvees)
        marquer(n, true);
    return trouvees;
}

} // namespace orv
