#include "editing/semaines/PermissionsRessourceCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

bool RessourceCouranteEstSalle()
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRessource r;
    return base.XiRessource()->TryGet(base.XiRessource()->_Courant()->Numero(), r)
           && r.Genre == TypeGenreRessource::Salle;
}

} // namespace

bool PeutAjouterRessourceCouranteAuCoursCourant(bool AAccesSallesDesCoursProteges)
{
    if (RessourceCouranteEstSalle()) {
        if (RessourceCouranteProtegeePourUtilisateurConnecte(BaseOVCourante()))
            return false;
        if (AAccesSallesDesCoursProteges)
            return true;
    }
    return !CoursCourantProtegePourUtilisateurConnecte(BaseOVCourante());
}

bool PeutRetirerRessourceCouranteDuCoursCourant(bool AAccesSallesDesCoursProteges)
{
    if (!CoursCourantProtegePourUtilisateurConnecte(BaseOVCourante()))
        return true;
    if (!RessourceCouranteEstSalle())
        return false;
    return !RessourceCouranteProtegeePourUtilisateurConnecte(BaseOVCourante()) && AAccesSallesDesCoursProteges;
}

bool AjoutRessourceInterdit(uint32_t ANumeroRessource, bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = BaseOVCourante();
    TGardeCurseur garde{base.XiRessource()->_Courant()};
    return base.XiRessource()->_Courant()->Acceder(ANumeroRessource)
           && !PeutAjouterRessourceCouranteAuCoursCourant(AAccesSallesDesCoursProteges);
}

bool RetraitRessourceInterdit(uint32_t ANumeroRessource, bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = BaseOVCourante();
    TGardeCurseur garde{base.XiRessource()->_Courant()};
    return base.XiRessource()->_Courant()->Acceder(ANumeroRessource)
           && !PeutRetirerRessourceCouranteDuCoursCourant(AAccesSallesDesCoursProteges);
}

bool AjoutRessourceAuCoursInterdit(uint32_t ANumeroRessource, uint32_t ANumeroCours, bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = BaseOVCourante();
    TGardeCurseur garde{base.XiCours()->_Courant()};
    return base.XiCours()->_Courant()->Acceder(ANumeroCours)
           && AjoutRessourceInterdit(ANumeroRessource, AAccesSallesDesCoursProteges);
}

bool RetraitRessourceDuCoursInterdit(uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                     bool AAccesSallesDesCoursProteges)
{
    TBaseXiOV& base = BaseOVCourante();
    TGardeCurseur garde{base.XiCours()->_Courant()};
    return base.XiCours()->_Courant()->Acceder(ANumeroCours)
           && RetraitRessourceInterdit(ANumeroRessource, AAccesSallesDesCoursProteges);
}

} // namespace orv
