#include "users/ecrans/CrochetsConnexionModeAcces.h"

#include "users/parametres/EtatSession.h"

#include <memory>

namespace orv {

TCrochetsConnexion CrochetsConnexionModeAcces(std::function<void()> ASurChangement)
{
    // The previous mode belongs to these hooks, not to the process: a new pair starts afresh.
    auto precedent = std::make_shared<uint8_t>(ModeAcces());
    TCrochetsConnexion crochets;
    crochets.AvantConnexion = [precedent] { DefinirModeAcces(*precedent); };
    crochets.ApresConnexion = [precedent, ASurChangement](bool AModificationAutorisee) {
        *precedent = ModeAcces();
        DefinirModeAcces(AModificationAutorisee ? ModeAccesModification : ModeAccesConsultation);
        if (ASurChangement)
            ASurChangement();
    };
    return crochets;
}

} // namespace orv
