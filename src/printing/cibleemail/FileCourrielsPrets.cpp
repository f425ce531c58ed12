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
    FPrets.push_back(std::move(ACourriel));
}

void TFileCourrielsPrets::DeposerSansCourrier()
{
    --FEnFabrication;
}

TStatut TFileCourrielsPrets::EnvoyerPrets()
{
    // After the session's failure the mails still go in: it counts each as failed, recipients
    // named. The first failure is the one answered.
    while (!FPrets.empty()) {
        const TCourrielImp courriel = std::move(FPrets.front());
        FPrets.pop_front();
        if (TStatut s = FSession.Envoyer(courriel); !s && FEchec)
            FEchec = std::move(s);
    }
    return FEchec;
}

} // namespace orv
