/*
 * Keeps the session's access mode and screen sizes in one process-wide object, built on first use.
 */
#include "users/parametres/EtatSession.h"

namespace orv {

namespace {

struct TEtatSession
{
    uint8_t ModeAcces = ModeAccesModification;
    TypeEtatTailleAffichage Taille;
};

TEtatSession& EtatDeSession()
{
    static TEtatSession etat;
    return etat;
}

} // namespace

uint8_t ModeAcces()
{
    return EtatDeSession().ModeAcces;
}

void DefinirModeAcces(uint8_t AMode)
{
    EtatDeSession().ModeAcces = AMode;
}

TypeEtatTailleAffichage& EtatTailleAffichage()
{
    return EtatDeSession().Taille;
}

void ReinitialiserEtatSession()
{
    // Assigns over the same object, so references from EtatTailleAffichage stay valid.
    EtatDeSession() = TEtatSession{};
}

} // namespace orv
