#include "rules/ressources/SuppressionCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class TServiceCursusEssai : public TObjetInterfacable, public virtual IServiceCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceCursus)
    void AjouterModule(uint32_t, uint32_t, uint32_t&) override {}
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
        J.Noter(QStringLiteral("Enlever %1 %2 %3 %4")
                    .arg(test::TJournalAppelsEssai::Liste(c), test::TJournalAppelsEssai::Liste(m),
                         test::TJournalAppelsEssai::Liste(s), test::TJournalAppelsEssai::Liste(l)));
        return {};
    }
    test::TJournalAppelsEssai J;
    std::vector<uint32_t> Echecs;
};

class SuppressionCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services.Enregistrer<IServiceCursus>(Service.get());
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
        TypeRessourceCursus rc;
        F.Base->XiRessourceCursus()->InitialiserArticle(rc);
        rc.NumeroCursus = Suivi;
        rc.NumeroRessource = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L2"));
        F.Base->XiRessourceCursus()->CreerCS(rc);
    }
    uint32_t Cursus(const QString& ALibelle)
    {
        TypeCursus c;
        F.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return F.Base->XiCursus()->CreerCS(c);
    }

    test::TBaseEssaiVide F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceCursusEssai> Service{CreerPartage<TServiceCursusEssai>()};
    test::TDialoguesEssai Dialogues;
    test::TTraductionsEssai Traductions;
    uint32_t Libre = 0, Suivi = 0;
};

TEST_F(SuppressionCursus, UnCursusSuiviNEstJamaisSupprime)
{
    EXPECT_FALSE(SupprimerCursusAvecConfirmation({Suivi}));
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Cursus utilisés.")});
    EXPECT_TRUE(Service->J.Appels.isEmpty());
    EXPECT_FALSE(SupprimerCursusAvecConfirmation({}));
}

TEST_F(SuppressionCursus, LesCursusDisparusSontDitsEtLAffichageActualise)
{
    const uint32_t disparu = Cursus(QStringLiteral("Master"));
    F.Base->XiCursus()->DetruireCS(disparu);
    bool actualise = false;
    EXPECT_FALSE(SupprimerCursusAvecConfirmation({disparu}, [&] { actualise = true; }));
    EXPECT_TRUE(actualise);
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("L'article n'existe plus.")});
    EXPECT_TRUE(Service->J.Appels.isEmpty());
}

TEST_F(SuppressionCursus, UnCursusDisparuEntreTempsNEstPasEnvoye)
{
    const uint32_t disparu = Cursus(QStringLiteral("Master"));
    F.Base->XiCursus()->DetruireCS(disparu);
    Dialogues.Reponse = mrYes;
    EXPECT_TRUE(SupprimerCursusAvecConfirmation({disparu, Libre}));
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_EQ(Dialogues.Textes[0], QStringLiteral("Certains cursus sont occupés. Voulez-vous supprimer les cursus ?"));
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("SupprimerTableau %1").arg(Libre)});

    Dialogues.Reponse = mrNo;
    EXPECT_FALSE(SupprimerCursusAvecConfirmation({Libre}));
    EXPECT_EQ(Dialogues.Textes.last(), QStringLiteral("Voulez-vous supprimer le cursus ?"));
    EXPECT_EQ(Service->J.Appels.size(), 1);
}

TEST_F(SuppressionCursus, LesEchecsDuServiceSontComptes)
{
    Dialogues.Reponse = mrYes;
    Service->Echecs = {Libre};
    EXPECT_TRUE(SupprimerCursusAvecConfirmation({Libre, Suivi}));
    EXPECT_EQ(Dialogues.Textes.last(), QStringLiteral("1 cursus sur 1 non supprimés."));
    EXPECT_EQ(Dialogues.Titres.last(), QStringLiteral("Suppression impossible :"));

    // A raising service: nothing deleted, and its reason on the line after the count.
    Service->J.Echouer = true;
    EXPECT_TRUE(SupprimerCursusAvecConfirmation({Libre}));
    EXPECT_EQ(Dialogues.Textes.last(), QStringLiteral("1 cursus sur 1 non supprimés.\r\nrefusé"));
}

TEST_F(SuppressionCursus, LaQuestionDUnRetraitSuitCeQuiEstEnleve)
{
    struct TCas
    {
        std::vector<uint32_t> Modules, Matieres, Libelles;
        const char* Question;
    };
    const TCas cas[] = {
        {{7}, {}, {}, "Voulez-vous enlever le module ?"},
        {{7, 8}, {}, {}, "Voulez-vous enlever les modules ?"},
        {{7}, {3}, {}, "Voulez-vous enlever les matières et modules ?"},
        {{}, {3}, {}, "Voulez-vous enlever la matière ?"},
        {{}, {3}, {4}, "Voulez-vous enlever les matières ?"},
        {{}, {3, 5}, {}, "Voulez-vous enlever les matières ?"},
    };
    Dialogues.Reponse = mrNo;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Question);
        EXPECT_FALSE(EnleverDesCursusAvecConfirmation({Libre}, c.Modules, c.Matieres, c.Libelles));
        EXPECT_EQ(Dialogues.Textes.last(), QString::fromUtf8(c.Question));
    }
    EXPECT_TRUE(Service->J.Appels.isEmpty());
    EXPECT_FALSE(EnleverDesCursusAvecConfirmation({Libre}, {}, {}, {}));
    EXPECT_EQ(Dialogues.Textes.size(), 6);
}

TEST_F(SuppressionCursus, UnRetraitRefuseEstDitAvecLeMessageDuService)
{
    Dialogues.Reponse = mrYes;
    EXPECT_TRUE(EnleverDesCursusAvecConfirmation({Libre}, {}, {3}, {}));
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("Enlever %1  3 ").arg(Libre)});
    EXPECT_EQ(Dialogues.Textes.size(), 1);

    Service->J.Echouer = true;
    EXPECT_TRUE(EnleverDesCursusAvecConfirmation({Libre}, {}, {3}, {}));
    EXPECT_EQ(Dialogues.Textes.last(), QStringLiteral("refusé"));
    EXPECT_EQ(Dialogues.Types.last(), TOzMMsgDlgType::MDTInformation);
}

} // namespace
} // namespace orv
