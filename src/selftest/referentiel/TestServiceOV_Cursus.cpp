#include "selftest/referentiel/TestServiceOV_Cursus.h"

#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/enums/Enumerations.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceCursus::TesterCreer()
{
    const QString libelle = Mot(50);
    const QString code = Mot(20);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceCursus(BaseXiOV()->ListeProxies())->Creer(libelle, code, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiCursus()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->Creer(libelle, code, n);
    });
}

void TTestServiceCursus::TesterAjouterModule()
{
    GardeSansMessage(M::CreationSimpleImpossible, [&] {
        const uint32_t cursus = CreerCursus();
        const uint32_t module = CreerModule();
        uint32_t relation = 0;
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->AjouterModule(cursus, module, relation);
        Verifier(BaseXiOV()->XiRelationCursusModule()->Existe(relation), M::ProblemeReferencementRelation);
    });
}

void TTestServiceCursus::TesterDupliquer()
{
    Garde(M::GardeDuplication, [&] {
        const uint32_t cursus = CreerCursus();
        uint32_t copie = 0;
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->Dupliquer(cursus, copie);
        Verifier(BaseXiOV()->XiCursus()->Existe(copie), M::ProblemeDuplication);
    });
}

void TTestServiceCursus::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        const uint32_t cursus = CreerCursus();
        const QString libelle = Mot(50);
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->ModifierLibelle(cursus, libelle);
        Verifier(Relu(BaseXiOV()->XiCursus(), cursus, M::ModificationImpossible).Libelle == libelle, M::ModificationImpossible);
    });
}

void TTestServiceCursus::TesterModifierCode()
{
    Garde(M::GardeModification, [&] {
        const uint32_t cursus = CreerCursus();
        const QString code = Mot(20);
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->ModifierCode(cursus, code);
        Verifier(Relu(BaseXiOV()->XiCursus(), cursus, M::ModificationImpossible).Code == code, M::ModificationImpossible);
    });
}

void TTestServiceCursus::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t cursus = CreerCursus();
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, cursus, CreerMatiere());
        const uint32_t relationModule = CreerRelationCursusModule(cursus, CreerModule());
        const uint32_t relationFamille = CreerRelationFamille(cursus, TypeGenreFamilles::GF_Cursus);
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->Supprimer(cursus);
        Verifier(!BaseXiOV()->XiCursus()->Existe(cursus), M::CursusNonSupprime);
        Verifier(!BaseXiOV()->XiMatiereCursus()->Existe(matiereCursus), M::Matiere1NonSupprimee);
        Verifier(!BaseXiOV()->XiRelationCursusModule()->Existe(relationModule), M::Relation2NonSupprimee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relationFamille), M::Relation3NonSupprimee);
    });
}

void TTestServiceCursus::TesterEnleverModule()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t cursus = CreerCursus();
        const uint32_t module = CreerModule();
        const uint32_t relation = CreerRelationCursusModule(cursus, module);
        DonnerServiceCursus(BaseXiOV()->ListeProxies())->EnleverModule(cursus, module);
        Verifier(!BaseXiOV()->XiRelationCursusModule()->Existe(relation), M::Relation2NonSupprimee);
    });
}

} // namespace orv
