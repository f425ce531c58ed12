/*
 * Checks that changing the weeks of a course, or of one resource on it, leaves exactly the
 * expected weeks. Four tests pass their weeks to ModifierDomaines, which locks weeks if asked,
 * calls the service and compares the stored course with a result worked out from its old weeks.
 * The resource test calls the service itself, since the weeks it checks sit on the relation
 * between course and teacher.
 */
#include "selftest/cours/TestServiceOV_CoursModificationDomaines.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/cours/MessagesTestsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace M = MessagesTestsCours;

void TTestServiceCoursModificationDomaines::SetUp()
{
    TTestServiceOVGarde::SetUp();
    // Course 1 covers weeks 1 to 52 so that weeks can be taken from it; course 2 stops at 26,
    // which leaves room to add weeks after it.
    FNumeroCours1 = CreerCours(Semaines(1, 52));
    FNumeroCours2 = CreerCours(Semaines(1, 26));
}

void TTestServiceCoursModificationDomaines::ModifierDomaines(uint32_t ACours, const TypeDomaine& AVerrou,
                                                             const TypeDomaine& AAjouter, const TypeDomaine& AEnlever)
{
    Garde(M::GardeModification, [&] {
        if (!AVerrou.EstVide())
            BaseXiOV()->ParametresTemps()->SetDomaineVerrouillage(AVerrou);
        // Read before the service runs, because the expected weeks are worked out from the state
        // it is about to change.
        const TypeDomaine anciennes = BaseXiOV()->XiCours()->Get(ACours).DomaineCours;
        TypeParamModifExistenceCours parametres;
        parametres.Initialiser();
        parametres.DCAAjouter = AAjouter;
        parametres.DCAEnlever = AEnlever;
        TTableauNumeros sortie;
        DonnerServiceCours(BaseXiOV()->ListeProxies())
            ->ModifierDomainesTableau({ACours}, parametres, sortie, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        Check(sortie == TTableauNumeros{ACours}, QString::fromUtf8(M::ProblemeModifierDomaines));
        // Weeks to add are joined first and weeks to take are removed last, so a week in both sets
        // ends up removed. Course 2 on 1 to 26 with 30 to 40 added gives 1 to 26 plus 30 to 40.
        const TypeDomaine attendues(((anciennes.Masquee() | AAjouter.Masquee()) & ~AEnlever.Masquee()));
        const TypeCours cours = BaseXiOV()->XiCours()->Get(ACours);
        Check(cours.DomaineCours == attendues && cours.DomainePotentiel == attendues,
              QString::fromUtf8(M::ProblemeModifierDomaines));
    });
}

void TTestServiceCoursModificationDomaines::TesterDCAEnlever()
{
    ModifierDomaines(FNumeroCours1, {}, {}, Semaines(1, 12));
}

void TTestServiceCoursModificationDomaines::TesterDCAEnleverAvecCloture()
{
    ModifierDomaines(FNumeroCours1, Semaines(30, 52), {}, Semaines(1, 12));
}

void TTestServiceCoursModificationDomaines::TesterDCAAjouter()
{
    ModifierDomaines(FNumeroCours2, {}, Semaines(30, 40), {});
}

void TTestServiceCoursModificationDomaines::TesterDCAAjouterAvecCloture()
{
    ModifierDomaines(FNumeroCours2, BaseXiOV()->XiCours()->Get(FNumeroCours2).DomaineCours, Semaines(30, 40), {});
}

void TTestServiceCoursModificationDomaines::TesterDRCAEnlever()
{
    Garde(M::GardeModification, [&] {
        const uint32_t professeur = CreerProfesseur();
        IPtr<IServiceCours> service = DonnerServiceCours(BaseXiOV()->ListeProxies());
        TTableauNumeros sortie;
        // With 0 as the resource to replace, the teacher is added without another one leaving,
        // here on all 52 weeks.
        service->RemplacerRessourcesPourTableau({FNumeroCours1}, sortie, 0, {professeur}, Semaines(1, 52), false,
                                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        TypeParamModifDomaineRessource parametres;
        parametres.Initialiser();
        parametres.DRCAEnlever = Semaines(1, 12);
        uint32_t modifies = 0;
        service->ModifierDomaineRessourceTableau({FNumeroCours1}, professeur, parametres, modifies,
                                                 TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        Check(modifies == 1, QString::fromUtf8(M::ProblemeModifierDomaines));
        const std::vector<uint32_t> relations =
            BaseXiOV()->XiRelationCours()->NumerosArticlesDeCoursEtRessource(FNumeroCours1, professeur);
        // There must still be one relation, trimmed to 13 to 52. The size is tested first because
        // front() needs a non-empty list.
        Check(relations.size() == 1 && BaseXiOV()->XiRelationCours()->Existe(relations.front()),
              QString::fromUtf8(M::ProblemeModifierDomaineRessource));
        Check(BaseXiOV()->XiRelationCours()->Get(relations.front()).DomaineRelation == Semaines(13, 52),
              QString::fromUtf8(M::ProblemeModifierDomaineRessource));
    });
}

} // namespace orv
