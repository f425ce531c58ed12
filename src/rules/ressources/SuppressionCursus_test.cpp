/*
 * Tests the deletion of cursus and the removal from cursus against a service double that notes its
 * calls and can refuse them in two ways. With Echecs filled, it answers a result that lists
 * failures; with Echouer set on its journal, the call itself raises. The base holds a cursus
 * nobody follows and one linked to a class, which is enough to tell what can be deleted from what
 * cannot. The double never changes the base, so the same cursus can be sent several times in one
 * test.
 */
#include "rules/ressources/SuppressionCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

class TServiceCursusEssai : public TObjetInterfacable, public virtual IServiceCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceCursus)
    void AjouterModule(uint32_t, uint32_t, uint32_t&) override {}
    // Notes the call, then answers null when no failure was prepared, the plain success case.
    // Otherwise it lists every number in Echecs as failed, without comparing them with the list
    // received.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& t, TOption) override
    {
        J.Noter(QStringLiteral("SupprimerTableau ") + test::TJournalAppelsEssai::Liste(t));
        if (Echecs.empty())
            return {};
        IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
        for (uint32_t e : Echecs)
            r->AjouterEchec(e);
        return r;
    }
    IPtr<IResultat> Enlever(const TTableauNumeros& c, const TTableauNumeros& m, const TTableauNumeros& s,
                            const TTableauNumeros& l, TOption) override
    {
        // The four lists keep fixed places separated by one space, so an empty list shows as a gap
        // and not as a missing argument.
        J.Noter(QStringLiteral("Enlever %1 %2 %3 %4")
                    .arg(test::TJournalAppelsEssai::Liste(c), test::TJournalAppelsEssai::Liste(m),
                         test::TJournalAppelsEssai::Liste(s), test::TJournalAppelsEssai::Liste(l)));
        return {};
    }
    test::TJournalAppelsEssai J;
    // Filled by a test to make the next deletions answer failures; it stays in force until
    // changed.
    std::vector<uint32_t> Echecs;
};

class SuppressionCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services.Enregistrer<IServiceCursus>(Service.get());
        // "Certains cursus sont occupés. " ends with a space on purpose, since the question is
        // glued straight after it. The two %d receive the failures and then the total.
        ASSERT_TRUE(Traductions.Charger({
            {"SupConstArticleNExistePlus", "L'article n'existe plus."},
            {"SupConstArticlesNExistentPlus", "Les articles n'existent plus."},
            {"SupAffCursusSuppressionImpossible", "Cursus utilisés."},
            {"SupAffCursusCertainsCursusOccupes", "Certains cursus sont occupés. "},
            {"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"},
            {"SupAffCursusVoulezVousSupprimerLeCursusSelec", "le cursus ?"},
            {"SupAffCursusVoulezVousSupprimerLesCursussSelec", "les cursus ?"},
            {"SupAffCursusSuppressionImpossibleCursusAssocies", "%d cursus sur %d non supprimés."},
            {"SupConstSuppression_impossible_:4", "Suppression impossible :"},
            {"SupConstVoulezVousEnlever", "Voulez-vous enlever"},
            {"SupAffModuleVoulezVousSupprimerLeModuleSelec", "le module ?"},
            {"SupAffModuleVoulezVousSupprimerLesModulesSelec", "les modules ?"},
            {"SupAffModuleVoulezVousSupprimerLesMatieresEtModules", "les matières et modules ?"},
            {"SupAffMatiereLaMatiereSelectionnee", "la matière ?"},
            {"SupAffMatiereLesMatieresSelectionnees", "les matières ?"},
        }));
        Libre = Cursus(QStringLiteral("Licence 1"));
        Suivi = Cursus(QStringLiteral("Licence 2"));
        // This link between Suivi and a class is what makes Suivi occupied; Libre gets none.
        TypeRessourceCursus rc;
        F.Base->XiRessourceCursus()->InitialiserArticle(rc);
        rc.NumeroCursus = Suivi;
        rc.NumeroRessource = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L2"));
        F.Base->XiRessourceCursus()->CreerCS(rc);
    }
    // Creates the cursus straight in the table, so the service's journal stays empty.
    uint32_t Cursus(const QString& ALibelle)
    {
        TypeCursus c;
        F.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return F.Base->XiCursus()->CreerCS(c);
    }

    // F comes first because Services is initialised from its base, and members are built in the
    // order declared.
    test::TBaseEssaiVide F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceCursusEssai> Service{CreerPartage<TServiceCursusEssai>()};
    test::TTraductionsEssai Traductions;
    uint32_t Libre = 0, Suivi = 0;
};

TEST_F(SuppressionCursus, LeMessageSuitCeQuiPeutEtreSupprime)
{
    // Made before the other goes, so that it does not take the gone one's number.
    const uint32_t autre = Cursus(QStringLiteral("Licence 3"));
    const uint32_t disparu = Cursus(QStringLiteral("Master"));
    // Destroyed in the table and not through the service; its number stays in the selections below
    // as that of a cursus that is gone.
    F.Base->XiCursus()->DetruireCS(disparu);
    struct TCas
    {
        std::vector<uint32_t> Selection;
        const char* Texte;
        bool Question;
        std::vector<uint32_t> ASupprimer;
        bool TousDisparus;
    };
    // In {autre, Suivi, Libre}, Suivi is followed and left out, and the other two are expected in
    // ascending order. The min and max spare the test from assuming which number is the lower.
    const TCas cas[] = {
        {{Suivi}, "Cursus utilisés.", false, {}, false},
        {{disparu}, "L'article n'existe plus.", false, {}, true},
        {{Libre}, "Voulez-vous supprimer le cursus ?", true, {Libre}, false},
        // A cursus gone meanwhile or followed is left out, and said.
        {{disparu, Libre}, "Certains cursus sont occupés. Voulez-vous supprimer les cursus ?", true, {Libre}, false},
        {{autre, Suivi, Libre}, "Certains cursus sont occupés. Voulez-vous supprimer les cursus ?", true,
         {std::min(Libre, autre), std::max(Libre, autre)}, false},
        {{}, "", false, {}, false},
    };
    for (const TCas& c : cas) {
        // Names the running case in any failure, as the loop alone would not tell which one broke.
        SCOPED_TRACE(c.Texte);
        const TypeMessageSuppressionCursus m = MessageSuppressionCursus(*F.Base, c.Selection);
        EXPECT_EQ(m.Texte, QString::fromUtf8(c.Texte));
        EXPECT_EQ(m.Question, c.Question);
        EXPECT_EQ(m.ASupprimer, c.ASupprimer);
        EXPECT_EQ(m.TousDisparus, c.TousDisparus);
    }
    // Building the message only reads the base: no case may have reached the service.
    EXPECT_TRUE(Service->J.Appels.isEmpty());
}

TEST_F(SuppressionCursus, LesEchecsDuServiceSontComptes)
{
    EXPECT_TRUE(SupprimerCursus(*F.Base, {Libre}));
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("SupprimerTableau %1").arg(Libre)});
    EXPECT_TRUE(SupprimerCursus(*F.Base, {}));
    // Still one call: the empty list succeeded without a second.
    EXPECT_EQ(Service->J.Appels.size(), 1);

    Service->Echecs = {Libre};
    // The call goes through but its result lists Libre as failed, so the count comes from the
    // result and no reason line follows it.
    const TStatut compte = SupprimerCursus(*F.Base, {Libre});
    EXPECT_FALSE(compte);
    EXPECT_EQ(compte.Message(), QStringLiteral("1 cursus sur 1 non supprimés."));
    EXPECT_EQ(TitreEchecSuppressionCursus(), QStringLiteral("Suppression impossible :"));

    // A raising service: nothing deleted, and its reason on the line after the count.
    Service->J.Echouer = true;
    // Suivi is followed and is sent all the same, as SupprimerCursus does not filter. Since the
    // whole call raised, both cursus are counted although the service listed none.
    EXPECT_EQ(SupprimerCursus(*F.Base, {Libre, Suivi}).Message(), QStringLiteral("2 cursus sur 2 non supprimés.\r\nrefusé"));
}

TEST_F(SuppressionCursus, LaQuestionDUnRetraitSuitCeQuiEstEnleve)
{
    struct TCas
    {
        std::vector<uint32_t> Modules, Matieres, Libelles;
        const char* Question;
    };
    // The numbers exist in no table: the question depends on how many there are of each kind. One
    // subject with one label is already plural, and any module beside a subject gives the mixed
    // wording.
    const TCas cas[] = {
        {{7}, {}, {}, "Voulez-vous enlever le module ?"},
        {{7, 8}, {}, {}, "Voulez-vous enlever les modules ?"},
        {{7}, {3}, {}, "Voulez-vous enlever les matières et modules ?"},
        {{}, {3}, {}, "Voulez-vous enlever la matière ?"},
        {{}, {3}, {4}, "Voulez-vous enlever les matières ?"},
        {{}, {3, 5}, {}, "Voulez-vous enlever les matières ?"},
        {{}, {}, {}, ""},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Question);
        EXPECT_EQ(QuestionRetraitDesCursus(c.Modules, c.Matieres, c.Libelles), QString::fromUtf8(c.Question));
    }
}

TEST_F(SuppressionCursus, UnRetraitRefuseAnnonceLaRaisonDuService)
{
    // The double answers null for a removal, which counts as success.
    EXPECT_TRUE(EnleverDesCursus(*F.Base, {Libre}, {}, {3}, {}));
    // Modules and labels are empty, hence the two spaces before the 3 and the one after it.
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("Enlever %1  3 ").arg(Libre)});

    Service->J.Echouer = true;
    const TStatut s = EnleverDesCursus(*F.Base, {Libre}, {}, {3}, {});
    EXPECT_FALSE(s);
    // The bare reason, with no count before it, unlike a failed deletion.
    EXPECT_EQ(s.Message(), QStringLiteral("refusé"));
}

} // namespace
} // namespace orv
