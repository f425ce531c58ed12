// User operations: nesting keeps the outer operation, the primary notifier ends it, a course
// written by the stored courses table inside an operation is stamped with it, and the old codes
// of bases before 7.0 convert by ranges.

#include "users/base/OuvertureOperation.h"

#include "data/utilisateurs/OperationUtilisateur.h"
#include "domain/cours/NotifieurDebutFinOperationCours.h"
#include "platform/rtl/DateTime.h"
#include "runtime/traduction/Dictionnaire.h"
#include "storage/cours/Module.h"
#include "storage/testing/BaseNetCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;
using O = TypeOperationUtilisateur;

// GoogleTest builds a new fixture for each test, so an operation left open or a course written in
// one test does not reach the next.
class OuvertureOperation : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite and before any FBase is constructed.
    static void SetUpTestSuite() { InitialiserModule_storage_cours(); }
    TBaseNetCoursEssai FBase{VersionOrvanel(9, 0, 0)};
    TXiCours& Cours() { return *FBase.BaseXi->Cours; }
};

TEST_F(OuvertureOperation, UneOperationImbriqueeGardeLaPremiere)
{
    IPtr<INotifieurDebutFinOperationCours> externe =
        TOuvertureOperation::SetOperation(O::TO_CoursModification, &Cours(), 7);
    // Operation and modifier both differ from the outer ones, so the checks below would show
    // either of them being replaced.
    IPtr<INotifieurDebutFinOperationCours> interne = TOuvertureOperation::SetOperation(O::TO_CoursSuppression, &Cours(), 9);
    EXPECT_EQ(Cours().OperationUtilisateur(), O::TO_CoursModification);
    EXPECT_EQ(Cours().NumeroModifiant(), 7u);
    interne = {};
    EXPECT_EQ(Cours().OperationUtilisateur(), O::TO_CoursModification) << "the inner one does not end it";
    EXPECT_EQ(Cours().NumeroModifiant(), 7u);
    externe = {};
    EXPECT_EQ(Cours().OperationUtilisateur(), O::TO_OperationNulle);
}

// The reverse release order of the previous test: the first notifier goes while the second is
// still held.
TEST_F(OuvertureOperation, LibererLaPrimaireTermineMalgreUneInterneTenue)
{
    IPtr<INotifieurDebutFinOperationCours> externe = TOuvertureOperation::SetOperation(O::TO_CoursDuree, &Cours(), 7);
    // Held until the test returns, so it is still alive when the checks run; the second operation
    // must not take over once the first has ended.
    const IPtr<INotifieurDebutFinOperationCours> interne = TOuvertureOperation::SetOperation(O::TO_CoursMemo, &Cours(), 9);
    externe = {};
    EXPECT_EQ(Cours().OperationUtilisateur(), O::TO_OperationNulle);
    EXPECT_EQ(Cours().NumeroModifiant(), 0u);
}

TEST_F(OuvertureOperation, UnCoursEcritDansLOperationEnPorteLaMarque)
{
    TypeCopieUtilisateur copie;
    FBase.BaseXi->Copies->InitialiserArticle(copie);
    // The same 12 is given to the connected user below; that is how this copy is expected to be
    // found as his.
    copie.NoOriginal = 12;
    copie.Nom = QStringLiteral("Dupont");
    const uint32_t numeroCopie = FBase.BaseXi->Copies->CreerCS(copie);
    FBase.Connecte->Numero = 12;
    // Created before the operation opens, so the mark checked at the end can come only from the
    // modification.
    const uint32_t c = FBase.UnCours([](TypeCours&) {});

    const TDateTime avant = Now();
    {
        // The block releases the notifier before the course is read back: the mark must outlast
        // the operation.
        const IPtr<INotifieurDebutFinOperationCours> n =
            TOuvertureOperation::SetOperationUtilisateurConnecte(O::TO_CoursDuree, &Cours(), FBase.BaseXi->Copies);
        TypeCours article = Cours().Get(c);
        article.Duree = 3;
        Cours().ModifierCS(c, article);
    }
    const TypeCours article = Cours().Get(c);
    EXPECT_EQ(article.DerniereModif, uint32_t(O::TO_CoursDuree));
    EXPECT_EQ(article.GenreDernierModifiant, TypeGenreModifiant::dmUtilisateur);
    EXPECT_EQ(article.DernierModifiant, numeroCopie);
    // The date may lie up to 1e-6 before the time read ahead of the write, which lets a small
    // rounding difference pass.
    EXPECT_GE(article.DateModif.Valeur(), avant.Valeur() - 1e-6);
}

// Neighbouring codes pin the edges of the ranges: 0x8019020D and 0x80190210 both give 12 while
// 0x80190211 gives 13, and 0x80270003 is known while 0x80270004 falls back to 1, unknown.
TEST(OperationUtilisateur, LesCodesAnciensSeConvertissentParPlages)
{
    const struct
    {
        uint32_t Code;
        uint32_t Operation;
        bool Connu;
    } cas[] = {
        {0x80190210, 12, true}, {0x80190211, 13, true}, {0x8019020D, 12, true}, {0x80270003, 11, true},
        {0x80270004, 1, false}, {0x801F0303, 37, true}, {0x800100FF, 2, true},  {0, 1, false},
    };
    for (const auto& c : cas) {
        // Starts as the opposite of the expected answer, so a conversion that never writes the
        // flag fails.
        bool connu = !c.Connu;
        EXPECT_EQ(TOperationUtilisateur::Convertir(c.Code, &connu), c.Operation) << std::hex << c.Code;
        EXPECT_EQ(connu, c.Connu) << std::hex << c.Code;
    }
}

TEST(OperationUtilisateur, LesIntitulesSansLeurPropreDonnentCeluiDeLInconnue)
{
    // Compared through Txt_ and not with a fixed text, so the check holds whatever the dictionary
    // returns for the key.
    const QString inconnue = Txt_(u"SupTraitementInconnu");
    EXPECT_EQ(TOuvertureOperation::IntituleOperation(O::TO_CoursPermutation), inconnue);
    // 200 lies beyond the 49 keys and exercises the bound test.
    EXPECT_EQ(TOuvertureOperation::IntituleOperation(TypeOperationUtilisateur(200)), inconnue);
    EXPECT_EQ(TOuvertureOperation::IntituleOperation(O::TO_CoursFusion),
              QStringLiteral("Fusion du cours sous un cours père"));
}

} // namespace
} // namespace orv
