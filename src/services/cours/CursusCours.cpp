// The cursus a course serves: one link per (course, cursus). Each call changes the links in a
// transaction of its own, so that a failure half way leaves the course's links as they were, and
// needs the right to modify courses, as every change of a course does.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// A course whose potential weeks are all locked takes no change.
void VerifierSemainesLibres(TBaseXiOV& ABase, uint32_t ACours)
{
    const TypeCours c = ABase.XiCours()->Get(ACours);
    if (Moins(c.DomainePotentiel, ABase.ParametresTemps()->DomaineVerrouillage()).EstVide())
        Refuser<TResultatBaseModificationHorsDomaine>();
}

} // namespace

void TServiceCours::AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_OperationNulle, ANumeroCours, nullptr, [&] {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        VerifierSemainesLibres(base, ANumeroCours);
        TypeRelationCoursCursus lien;
        base.XiRelationCoursCursus()->InitialiserArticle(lien);
        lien.NumeroCours = ANumeroCours;
        lien.NumeroCursus = ANumeroCursus;
        (void)base.XiRelationCoursCursus()->CreerCS(lien);
    });
}

void TServiceCours::ModifierCursus(uint32_t ANumeroCours, const TTableauNumeros& ACursusAjoutes,
                                   const TTableauNumeros& ACursusEnleves)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiRelationCoursCursus* liens = base.XiRelationCoursCursus();
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
    VerifierSemainesLibres(base, ANumeroCours);
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursCursusAssocies, ANumeroCours, Suivi(), [&] {
        // The course is written again unchanged, so that it carries the operation's stamp.
        base.XiCours()->NotifierChangementCoursIndirect(ANumeroCours);
        for (uint32_t cursus : ACursusEnleves)
            if (const uint32_t lien = liens->NumeroArticleDeCoursEtCursus(ANumeroCours, cursus); lien != 0)
                liens->DetruireCS(lien);
        for (uint32_t cursus : ACursusAjoutes)
            if (liens->NumeroArticleDeCoursEtCursus(ANumeroCours, cursus) == 0)
                AffecterCursus(ANumeroCours, cursus);
    });
}

IPtr<IResultat> TServiceCours::ModifierCursusTableau(const TTableauNumeros& ATableauCours,
                                                     const TTableauNumeros& ACursusAjoutes,
                                                     const TTableauNumeros& ACursusEnleves,
                                                     TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    // Each element names its own operation.
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, cours, cours, ATableauCours, nullptr,
                                TypeGenreOperationTableau::Modification, AOption, [&](uint32_t n) {
                                    ModifierCursus(n, ACursusAjoutes, ACursusEnleves);
                                    return n;
                                });
}

} // namespace orv
