/*
 * Checks the sub-families table together with a real family table and configuration. It covers
 * names unique within a family, the protection of apprenticeship sub-families as the mode and the
 * family change, and what emptying the table does to that protection. Protection is read through
 * the two permission methods, without attempting a deletion.
 */
#include "timetable/tables/SousFamille.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The tables hold plain pointers to one another, so the fixture owns them all and gives each test
// a fresh set.
class SousFamilles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConfiguration->Initialiser();
        // The tables are prepared in the order of their dependencies: copies, then families, then
        // sub-families, as in the declarations below.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&FCopies, &FFamilles, &FSousFamilles}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }

    uint32_t Famille(const QString& ANom)
    {
        TypeFamille f;
        FFamilles.InitialiserArticle(f);
        f.Nom = ANom;
        return FFamilles.CreerCS(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return FSousFamilles.CreerCS(s);
    }
    // Sub-families T1 and T2 of an apprenticeship family, T1 registered as protected, and T3 of
    // another family registered as well.
    void PreparerCFA()
    {
        // T1 meets both conditions of the protection, T2 only belongs to the family, and T3 is
        // only registered. Each condition can thus be seen failing alone.
        FCFA = Famille(QStringLiteral("CFA"));
        FAutre = Famille(QStringLiteral("Autre"));
        FT1 = SousFamille(FCFA, QStringLiteral("T1"));
        FT2 = SousFamille(FCFA, QStringLiteral("T2"));
        FT3 = SousFamille(FAutre, QStringLiteral("T3"));
        FFamilles.FNumeroFamilleCFA = FCFA;
        FSousFamilles.AjouterSousFamilleCFA(FT1);
        // The second registration is deliberate: repeating it must be harmless.
        FSousFamilles.AjouterSousFamilleCFA(FT1);
        FSousFamilles.AjouterSousFamilleCFA(FT3);
    }

    // Members are built in this order and destroyed in reverse, so each object exists before those
    // given its address and outlives them. Moving a declaration could leave a table with a pointer
    // to an object not yet built.
    IPtr<TUtilisateurConnecteFactice> FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
    Possede<TParametresConfiguration> FConfiguration = Creer<TParametresConfiguration>();
    TXiCopieUtilisateur FCopies{FConnecte.get()};
    TXiFamille FFamilles{FConfiguration.get(), &FCopies};
    TXiSousFamille FSousFamilles{FConfiguration.get(), &FFamilles};
    uint32_t FCFA = 0, FAutre = 0, FT1 = 0, FT2 = 0, FT3 = 0;
};

} // namespace

// Two families share the name T1, differing only in case, which is allowed; the same repetition
// inside one family is not.
TEST_F(SousFamilles, NomsUniquesDansLaFamilleSansTenirCompteDeLaCasse)
{
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"));
    const uint32_t salles = Famille(QStringLiteral("Salles"));
    // Created as T2, a1, T1 so that neither the creation order nor a case-sensitive order, where
    // capitals precede a1, gives the expected list a1, T1, T2.
    const uint32_t t2 = SousFamille(niveaux, QStringLiteral("T2"));
    const uint32_t a1 = SousFamille(niveaux, QStringLiteral("a1"));
    const uint32_t t1 = SousFamille(niveaux, QStringLiteral("T1"));
    const uint32_t autreT1 = SousFamille(salles, QStringLiteral("t1"));

    EXPECT_EQ(FSousFamilles.NumeroArticleDeFamilleEtNom(niveaux, QStringLiteral("t1")), t1);
    EXPECT_EQ(FSousFamilles.NumeroArticleDeFamilleEtNom(salles, QStringLiteral("T1")), autreT1);
    // a1 exists, but in the other family, so the search within this one gives 0.
    EXPECT_EQ(FSousFamilles.NumeroArticleDeFamilleEtNom(salles, QStringLiteral("A1")), 0u);
    EXPECT_EQ(FSousFamilles.NumerosArticlesDeFamilleNumero(niveaux), (std::vector<uint32_t>{a1, t1, t2}));
    // No sub-family can have family 0, so this list is empty.
    EXPECT_TRUE(FSousFamilles.NumerosArticlesDeFamilleNumero(0).empty());

    EXPECT_THROW(SousFamille(niveaux, QStringLiteral("t2")), EExceptionCreationImpossible);
    // The copy keeps its family, so its new name collides with T1 of that same family.
    TypeSousFamille renommee = FSousFamilles.Get(a1);
    renommee.Nom = QStringLiteral("t1");
    EXPECT_THROW(FSousFamilles.ModifierCS(a1, renommee), EExceptionModificationImpossible);
    // The name is new, so the refusal comes from the absence of a family.
    EXPECT_THROW(SousFamille(0, QStringLiteral("Sans famille")), EExceptionReferencementInvalide);
    EXPECT_THROW(FFamilles.DetruireCS(salles), EExceptionReferencementArticleSurSuppression)
        << "a family keeps its sub-families";
    EXPECT_EQ(FSousFamilles.NombreArticles(), 4u);
}

// Goes through the conditions one at a time: registration and family with the mode on, then a
// change of apprenticeship family, then the mode off.
TEST_F(SousFamilles, ProtectionDesSousFamillesDuCFA)
{
    PreparerCFA();
    struct Cas
    {
        const char* Quoi;
        uint32_t Numero;
        bool Protegee;
    };
    FConfiguration->FActivationCFA = true;
    for (const Cas& c : {Cas{"registered, apprenticeship family", FT1, true},
                         Cas{"not registered, apprenticeship family", FT2, false},
                         Cas{"registered, another family", FT3, false}}) {
        EXPECT_EQ(FSousFamilles.EstSupprimable(c.Numero), !c.Protegee) << c.Quoi;
        EXPECT_EQ(FSousFamilles.EstModifiable(c.Numero), !c.Protegee) << c.Quoi;
    }
    // With the mode on the article has to be read, so an unknown number throws; with the mode off,
    // below, 999 gives true.
    EXPECT_THROW((void)FSousFamilles.EstSupprimable(999), EExceptionArticleInexistant);

    // No registration changes here. Naming the other family is enough to free T1 and to protect
    // T3, which was registered from the start.
    FFamilles.FNumeroFamilleCFA = FAutre;
    EXPECT_TRUE(FSousFamilles.EstSupprimable(FT1)) << "no longer in the apprenticeship family";
    EXPECT_FALSE(FSousFamilles.EstSupprimable(FT3));

    // T3 was protected just before, so its case shows that switching the mode off lifts the
    // protection without clearing the registrations.
    FConfiguration->FActivationCFA = false;
    for (uint32_t n : {FT1, FT2, FT3, 999u}) {
        EXPECT_TRUE(FSousFamilles.EstSupprimable(n)) << "mode off, " << n;
        EXPECT_TRUE(FSousFamilles.EstModifiable(n)) << "mode off, " << n;
    }
}

TEST_F(SousFamilles, ViderOublieLesSousFamillesProtegees)
{
    PreparerCFA();
    FConfiguration->FActivationCFA = true;
    // Without protection at the start, the check after emptying would prove nothing.
    ASSERT_FALSE(FSousFamilles.EstSupprimable(FT1));
    FSousFamilles.Vider();
    EXPECT_EQ(FSousFamilles.NombreArticles(), 0u);
    const uint32_t t1 = SousFamille(FCFA, QStringLiteral("T1"));
    // The new T1 must take the old number, otherwise a registration left behind by the emptying
    // would go unnoticed.
    ASSERT_EQ(t1, FT1) << "the emptied table numbers its articles afresh";
    EXPECT_TRUE(FSousFamilles.EstSupprimable(t1)) << "not protected until registered again";
    // The set still accepts registrations after being emptied.
    FSousFamilles.AjouterSousFamilleCFA(t1);
    EXPECT_FALSE(FSousFamilles.EstSupprimable(t1));
}
