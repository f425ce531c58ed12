/*
 * Looks the named colour set up into a local value, then hands that to the work group.
 */
#include "display/principal/groupes/JeuxCouleursGroupe.h"

#include "display/arbre/SXArbreAffichage.h"

namespace orv {

void AppliquerJeuCouleursDefaut(TSXGroupeDeTravail& AGroupe, const char* ANomJeu)
{
    TJeuxCouleurs jeu;
    ChercherJeuxCouleurs(QString::fromLatin1(ANomJeu), jeu);
    AGroupe.SetJeuxCouleursDefaut(jeu);
}

} // namespace orv
