/*
 * Decides whether a resource may join or leave a course by combining the course's protection, the
 * room's protection and the user's right. The two Peut functions judge the current records; the
 * Interdit forms first move the cursors, the course before the resource, then invert the answer. A
 * number that is not found yields false, which therefore does not prove that the change is
 * possible.
 */
#include "editing/semaines/PermissionsRessourceCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

bool RessourceCouranteEstSalle(TBaseXiOV& ABase)
{
    TBaseXiOV& base = ABase;
    TypeRessource r;
    return base.XiRessource()->TryGet(base.XiRessource()->_Courant()->Numero(), r)
           && r.Genre == TypeGenreRessource::Salle;
}

} // namespace

bool PeutAjouterRessourceCouranteAuCoursCourant(TBaseXiOV& ABase, bool AAccesSallesDesCoursProteges)
{
    // With the right, an unprotected room passes even into a protected course. Without it, the
    // room falls through to the course's own protection, like another kind of resource.
    if (RessourceCouranteEstSalle(ABase)) {
        if (RessourceCouranteProtegeePourUtilisateurConnecte(ABase))
            return false;
        if (AAccesSallesDesCoursProteges)
            return true;
    }
    return !CoursCourantProtegePourUtilisateurConnecte(ABase);
}

bool PeutRetirerRessourceCouranteDuCoursCourant(TBaseXiOV& ABase, bool AAccesSallesDesCoursProteges)
{
    // Unlike adding, an unprotected course settles it at once: even a protected room may be taken
    // out.
    if (!CoursCourantProtegePourUtilisateurConnecte(ABase))
        return true;
    if (!RessourceCouranteEstSalle(ABase))
        return false;
    return !RessourceCouranteProtegeePourUtilisateurConnecte(ABase) && AAccesSallesDesCoursProteges;
}

bool AjoutRessourceInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = ABase;
    // The guard has to exist before Acceder moves the cursor, since it puts back the position it
    // found.
    TGardeCurseur garde{base.XiRessource()->_Courant()};
    return base.XiRessource()->_Courant()->Acceder(ANumeroRessource)
           && !PeutAjouterRessourceCouranteAuCoursCourant(ABase, AAccesSallesDesCoursProteges);
}

bool RetraitRessourceInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = ABase;
    TGardeCurseur garde{base.XiRessource()->_Courant()};
    return base.XiRessource()->_Courant()->Acceder(ANumeroRessource)
           && !PeutRetirerRessourceCouranteDuCoursCourant(ABase, AAccesSallesDesCoursProteges);
}

bool AjoutRessourceAuCoursInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                   bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = ABase;
    // The resource test reads the current course, so this cursor must be moved first and stay
    // there until that test is done.
    TGardeCurseur garde{base.XiCours()->_Courant()};
    return base.XiCours()->_Courant()->Acceder(ANumeroCours)
           && AjoutRessourceInterdit(ABase, ANumeroRessource, AAccesSallesDesCoursProteges);
}

bool RetraitRessourceDuCoursInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                     bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = ABase;
    TGardeCurseur garde{base.XiCours()->_Courant()};
    return base.XiCours()->_Courant()->Acceder(ANumeroCours)
           && RetraitRessourceInterdit(ABase, ANumeroRessource, AAccesSallesDesCoursProteges);
}

} // namespace orv
