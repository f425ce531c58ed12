/*
 * Checks the sub-family service by calling it and then looking in the tables of sub-families and
 * of family relations. SetUp runs before each test and supplies a new family, which the creation
 * test uses as the parent; the other two tests make their own sub-family through the inherited
 * methods.
 */
#include "selftest/referentiel/TestServiceOV_SousFamille.h"

#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceSousFamille::SetUp()
{
    // The base class prepares the test first, since the creations that follow work on the base it
    // sets up.
    TTestServiceReferentiel::SetUp();
    FNumeroFamille1 = CreerFamille(TypeGenreFamilles::GF_Matieres);
    FNumeroFamille2 = CreerFamille(TypeGenreFamilles::GF_Matieres);
}

void TTestServiceSousFamille::TesterCreer()
{
    const QString nom = Mot(30);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceSousFamille(BaseXiOV()->ListeProxies())->Creer(nom, FNumeroFamille1, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiSousFamille()->Existe(n); });
    // Both the name and the family repeat those of the first creation, as the duplicate tested is
    // that of a name within one family.
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceSousFamille(BaseXiOV()->ListeProxies())->Creer(nom, FNumeroFamille1, n);
    });
}

void TTestServiceSousFamille::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t sousFamille = CreerSousFamille(0, TypeGenreFamilles::GF_Matieres);
        const QString nom = Mot(30);
        DonnerServiceSousFamille(BaseXiOV()->ListeProxies())->ModifierNom(sousFamille, nom);
        Verifier(Relu(BaseXiOV()->XiSousFamille(), sousFamille, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
    });
}

void TTestServiceSousFamille::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t sousFamille = CreerSousFamille(0, TypeGenreFamilles::GF_Matieres);
        const uint32_t matiere = CreerMatiere();
        uint32_t relation = 0;
        // The subject is made a member first, and the number of that membership is kept in
        // relation: once the sub-family is deleted, this number is what lets the test look for the
        // membership row itself.
        DonnerServiceFamille(BaseXiOV()->ListeProxies())
            ->AjouterSousFamilleAElement(sousFamille, TypeGenreFamilles::GF_Matieres, matiere, relation);
        DonnerServiceSousFamille(BaseXiOV()->ListeProxies())->Supprimer(sousFamille);
        Verifier(!BaseXiOV()->XiSousFamille()->Existe(sousFamille), M::SousFamilleNonSupprimee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relation), M::Relation1NonSupprimee);
    });
}

} // namespace orv
