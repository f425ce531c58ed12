/*
 * Tests the module service, each test on modules of its own. Creations are checked by looking the
 * returned number up in XiModule, and label and code changes by reading the module again. The
 * deletion test also follows two kinds of records that depend on a module, its subjects and its
 * family relations.
 */
#include "selftest/referentiel/TestServiceOV_Module.h"

#include "data/acces/ServicesCursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/enums/Enumerations.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceModule::TesterCreer()
{
    // One label for both creations: the first must pass and be found, and only then is the second
    // a duplicate.
    const QString libelle = Mot(50);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceModule(BaseXiOV()->ListeProxies())->Creer(libelle, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiModule()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceModule(BaseXiOV()->ListeProxies())->Creer(libelle, n);
    });
}

void TTestServiceModule::TesterCreerAvecCode()
{
    const QString libelle = Mot(50);
    // The code is shared as well as the label, so the refused call repeats the whole pair; the
    // test does not try a repeated code with another label.
    const QString code = Mot(20);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceModule(BaseXiOV()->ListeProxies())->CreerAvecCode(libelle, code, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiModule()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceModule(BaseXiOV()->ListeProxies())->CreerAvecCode(libelle, code, n);
    });
}

void TTestServiceModule::TesterDupliquer()
{
    Garde(M::GardeDuplication, [&] {
        const uint32_t module = CreerModule();
        uint32_t copie = 0;
        DonnerServiceModule(BaseXiOV()->ListeProxies())->Dupliquer(module, copie);
        // The check is that the number handed back in copie designates an existing module; the
        // content of the copy is not compared with the source.
        Verifier(BaseXiOV()->XiModule()->Existe(copie), M::ProblemeDuplication);
    });
}

void TTestServiceModule::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        const uint32_t module = CreerModule();
        const QString libelle = Mot(50);
        DonnerServiceModule(BaseXiOV()->ListeProxies())->ModifierLibelle(module, libelle);
        Verifier(Relu(BaseXiOV()->XiModule(), module, M::ModificationImpossible).Libelle == libelle, M::ModificationImpossible);
    });
}

void TTestServiceModule::TesterModifierCode()
{
    Garde(M::GardeModification, [&] {
        const uint32_t module = CreerModule();
        const QString code = Mot(20);
        DonnerServiceModule(BaseXiOV()->ListeProxies())->ModifierCode(module, code);
        Verifier(Relu(BaseXiOV()->XiModule(), module, M::ModificationImpossible).Code == code, M::ModificationImpossible);
    });
}

void TTestServiceModule::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t module = CreerModule();
        // Both dependents are created before the deletion and their numbers kept, since they are
        // looked up one by one once the module is gone.
        const uint32_t matiere = CreerMatiereCursus(TypeGenreApport::ApportModule, module, 0);
        // The relation designates its element by number and by genre, so GF_Modules is what ties
        // it to this module and not to another kind of element with the same number.
        const uint32_t relation = CreerRelationFamille(module, TypeGenreFamilles::GF_Modules);
        DonnerServiceModule(BaseXiOV()->ListeProxies())->Supprimer(module);
        // A message for each record tells which one outlived the deletion: the module itself, its
        // subject link or its family relation.
        Verifier(!BaseXiOV()->XiModule()->Existe(module), M::ModuleNonSupprime);
        Verifier(!BaseXiOV()->XiMatiereCursus()->Existe(matiere), M::NoMatiereCursusNonSupprimee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relation), M::Relation3NonSupprimee);
    });
}

} // namespace orv
