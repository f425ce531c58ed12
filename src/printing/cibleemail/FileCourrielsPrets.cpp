#include "printing/cibleemail/FileCourrielsPrets.h"

#include <algorithm>

namespace orv {

TFileCourrielsPrets::TFileCourrielsPrets(ISessionCourrielsImp& ASession, int32_t ACapacite)
    : FSession(ASession), FCapacite(std::max(ACapacite, 1))
{
}

void TFileCourrielsPrets::GroupeDonne()
{
    ++FEnFabrication;
    FPlusGrandeAttente = std::max(FPlusGrandeAttente, EnAttente());
}

void TFileCourrielsPrets::Deposer(TCourrielImp ACourriel)
{
    --FEnFabrication;
    if (FEchec)
        FPrets.push_back(std::move(ACourriel));
}

void TFileCourrielsPrets::DeposerSansCourrier()
{
    --FEnFabrication;
}

TStatut TFileCourrielsPrets::EnvoyerPrets()
{
    while (FEchec && !FPrets.empty()) {
        const TCourrielImp courriel = std::move(FPrets.front());
        FPrets.pop_front();
        FEchec = FSession.Envoyer(courriel);
    }
    if (!FEchec)
        FPrets.clear();
    return FEchec;
}

} // namespace orv
