/*
 * Checks that a status's yearly quota equals what its weeks and flat-rate T2 add up to.
 */
#include "screens/parametres/securite/MondeStatutsEnseignants.h"

#include "domain/referentiel/StatutProfesseur.h"

namespace orv {

bool ApportHebdomadaireIncoherent(const TypeStatutProfesseur& AStatut)
{
    // The week count is widened first, so the product is computed in 64 bits and cannot overflow
    // 32. For example, 34 weeks × 1500 + 9000 = 60000, which agrees with a quota of 60000 and
    // answers false.
    const int64_t somme = int64_t(AStatut.DomaineApplication.NombreSemaines()) * AStatut.QuotiteHebdomadaire
                          + AStatut.T2Forfait;
    return somme != AStatut.Quotite;
}

} // namespace orv
