/*
 * Turns the site, the owner's group and the subject of one course into display text, read from the
 * open base. Two functions take a course number; the subject one reads the course the shared
 * cursor stands on, so the caller must place that cursor first. Only the site text calls Acceder,
 * under a guard that restores the position; the other two copy records out by number, and a
 * missing record ends in an empty text.
 */
#include "operations/cours/ValeursListeCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/sites/Sites.h"
#include "business/textes/TextesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/ParametresAffichage.h"

namespace orv {

QString TexteSiteCours(const TContexteOperationsCours& AContexte, uint32_t ACours)
{
    TBaseXiOV& base = AContexte.Base();
    TGardeCurseur garde{base.XiCours()->_Courant()};
    // GetNumeroSiteDeCourant below receives no course number: it works on the current course, so
    // the cursor has to stand on ACours first.
    if (!base.XiCours()->_Courant()->Acceder(ACours))
        return {};
    TSites sites(base);
    const TypeDomaine semaines = AContexte.Parametres.DomaineAffichage();
    uint32_t site = 0;
    bool desSalles = false;
    if (!sites.GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours, site,
                                      &desSalles, semaines))
        return Txt_(u"EcrCoursAffSiteAucunAvecIncohérence");
    if (desSalles) {
        QString salles;
        TCours::TexteSallesCours(base, ACours, semaines, TypeParametresAffichage{TypeParametreAffichage::PAI_Site},
                                 salles,
                                 TypeParamsChampTri{});
        return QStringLiteral("<<") + salles + QStringLiteral(">>");
    }
    return sites.GetNomSite(site);
}

QString NomGroupeProprietaireCours(TBaseXiOV& ABase, uint32_t ACours)
{
    TBaseXiOV& base = ABase;
    TypeCours cours;
    TypeCopieUtilisateur proprietaire;
    TypeCopieGroupeUtilisateur groupe;
    // The tests stop at the first gap, so each TryGet after the first runs only with a non-zero
    // number taken from the record before it: course, then owner, then group.
    if (!base.XiCours()->TryGet(ACours, cours) || cours.Proprietaire == 0 ||
        !base.XiCopieUtilisateur()->TryGet(cours.Proprietaire, proprietaire) || proprietaire.NoCopieGroupe == 0 ||
        !base.XiCopieGroupeUtilisateur()->TryGet(proprietaire.NoCopieGroupe, groupe))
        return {};
    return groupe.Nom;
}

QString TexteMatiereCoursCourant(const TContexteOperationsCours& AContexte)
{
    TBaseXiOV& base = AContexte.Base();
    TypeCours cours;
    if (!base.XiCours()->TryGet(base.XiCours()->_Courant()->Numero(), cours) || cours.NumeroMatiere <= 1)
        return {};
    return AContexte.Parametres.NomMatiereSelonParametres(cours.NumeroMatiere);
}

} // namespace orv
