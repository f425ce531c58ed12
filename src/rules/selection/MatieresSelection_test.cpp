/*
 * Checks the deletion message, the deletion that follows it, the hours pickers and the ranks of
 * chosen lines. The SuppressionMatieres fixture builds a small base with one subject used by a
 * course and two free ones, and registers a fake subject service that logs deletions, so a test
 * can tell a question merely asked from a deletion sent. The last two tests need no base and work
 * on plain values and a table of their own.
 */
#include "rules/selection/MatieresSelection.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TJournalAppelsEssai;

// Fake of the subject service. Only SupprimerTableau writes to the log J; the other methods do
// nothing and return empty results, so an entry in J means a deletion was asked for.
class TServiceMatiereSuppressionEssai : public TObjetInterfacable, public virtual IServiceMatiere
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiere)
    uint32_t Creer(const QString&, const QString&) override { return 0; }
    void ModifierLibelle(uint32_t, const QString&) override {}
    void ModifierCouleur(uint32_t, int32_t) override {}
    IPtr<IResultat> ModifierMHJDuTableau(const TNumeros&, uint32_t, TOption) override { return {}; }
    IPtr<IResultat> EffacerIdentifiantTableau(const TNumeros&, TOption) override { return {}; }
    IPtr<IResultat> SupprimerTableau(const TNumeros& t, TOption) override
    {
        J.Noter(QStringLiteral("Supprimer %1").arg(TJournalAppelsEssai::Liste(t)));
        return {};
    }
    TJournalAppelsEssai J;
};

// GoogleTest makes a new fixture for each test, so a failure switched on in one does not reach the
// next.
class SuppressionMatieres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services.Enregistrer<IServiceMatiere>(Service.get());
        // The messages are assembled from these fragments, so the sentences expected below depend
        // on them word for word.
        ASSERT_TRUE(Traductions.Charger({
            {"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"},
            {"SupAffMatiereLaMatiereSelectionnee", "la matière ?"},
            {"SupAffMatiereLesMatieresSelectionnees", "les matières ?"},
            {"SupAffMatiereUneMatiereSur", "Une matière sur"},
            {"SupAffMatiereMatieresSur", "matières sur"},
            {"SupConstEst_utilisée_!4", "est utilisée !"},
            {"SupConstSont_utilisées_!4", "sont utilisées !"},
            {"SupConstVoulez-vous_supprimer_les_autres_?7", "Supprimer les autres ?"},
            {"SupConstArticleNExistePlus", "Cet élément n'existe plus."},
            {"SupAffMatiereSuppressionImpossibleMatiereDefaut", "Matière par défaut."},
            {"SupConstSuppression_impossible_:4", "Suppression impossible :"},
            {"SupAffMatiereSuppressionImpossibleMatiereUtilisee", "matière utilisée"},
            {"SupAffMatiereSuppressionImpossibleLesMatieresUtilisees", "matières utilisées"},
            {"EcrAffMatiereConfirmationTousModuleCursus", "Elles seront retirées des cursus."},
            {"EcrAffMatiereConfirmationModuleCursus", "Certaines seront retirées des cursus."},
            {"SupConstTraitement_en_cours_...7", "Traitement en cours..."},
        }));
        Maths = F.Matiere(QStringLiteral("Mathématiques"));
        Physique = F.Matiere(QStringLiteral("Physique"));
        Chimie = F.Matiere(QStringLiteral("Chimie"));
        // This course is what makes Physique referenced; Maths and Chimie stay free to delete.
        const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
        TypeCours c = F.Base->XiCours()->Get(cours);
        c.NumeroMatiere = Physique;
        F.Base->XiCours()->ModifierCS(cours, c);
    }

    test::TBaseEssaiVide F;
    // Members are built in declaration order: Services takes *F.Base, so F must stay above it.
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceMatiereSuppressionEssai> Service{CreerPartage<TServiceMatiereSuppressionEssai>()};
    test::TTraductionsEssai Traductions;
    uint32_t Maths = 0, Physique = 0, Chimie = 0;
};

TEST_F(SuppressionMatieres, QuestionSelonCeQuiPeutEtreSupprime)
{
    // disparue is true in one case only, the unknown number 9999; the default subject is refused
    // too, but it still exists.
    const struct
    {
        const char* quoi;
        std::vector<uint32_t> matieres;
        QString texte;
        bool question;
        std::vector<uint32_t> aSupprimer;
        bool disparue;
    } cas[] = {
        {"one free", {Maths}, QStringLiteral("Voulez-vous supprimer la matière ?"), true, {Maths}, false},
        {"two free", {Maths, Chimie}, QStringLiteral("Voulez-vous supprimer les matières ?"), true, {Maths, Chimie}, false},
        {"one used of three", {Maths, Physique, Chimie},
         QStringLiteral("Une matière sur 3 est utilisée !\r\nSupprimer les autres ?"), true, {Maths, Chimie}, false},
        {"the empty subject", {F.Base->XiMatiere()->FNumeroArticleVide}, QStringLiteral("Matière par défaut."), false, {}, false},
        {"a vanished one", {9999}, QStringLiteral("Cet élément n'existe plus."), false, {}, true},
        {"one used", {Physique}, QStringLiteral("Suppression impossible : \r\nmatière utilisée"), false, {}, false},
    };
    for (const auto& c : cas) {
        const TypeMessageSuppressionMatieres m = MessageSuppressionMatieres(*F.Base, c.matieres);
        EXPECT_EQ(m.Texte, c.texte) << c.quoi;
        EXPECT_EQ(m.Question, c.question) << c.quoi;
        EXPECT_EQ(m.ASupprimer, c.aSupprimer) << c.quoi;
        EXPECT_EQ(m.MatiereDisparue, c.disparue) << c.quoi << ": list rows refreshed";
    }
    // Six messages were built and none of them may have reached the service.
    EXPECT_TRUE(Service->J.Appels.isEmpty());
}

TEST_F(SuppressionMatieres, LaSuppressionEnvoieLesLibresEtRendLeRefus)
{
    // Physique is filtered out by the message, so the service gets Maths and Chimie in one call,
    // in the order given.
    EXPECT_TRUE(SupprimerMatieres(*F.Base, MessageSuppressionMatieres(*F.Base, {Maths, Physique, Chimie}).ASupprimer));
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("Supprimer %1,%2").arg(Maths).arg(Chimie)});
    // With the log set to fail, the refusal must come back to the caller as a message.
    Service->J.Echouer = true;
    EXPECT_EQ(SupprimerMatieres(*F.Base, {Maths}).Message(), QStringLiteral("refusé"));
}

TEST(PiqueursMaxHeures, LignesEtValeurs)
{
    const TypeParametresMaxHeures p{10, 70, 2};
    EXPECT_EQ(NombreLignesMaxHeures(false, p), 36) << "0 to 35 hours";
    EXPECT_EQ(ValeurMaxHeuresDeLigne(false, 11, p), 20) << "the line of 10 hours stores 20 places";
    EXPECT_EQ(DureeAfficheeMaxHeures(false, 10, p), 40);
    EXPECT_EQ(NombreLignesMaxHeures(true, p), 11);
    EXPECT_EQ(ValeurMaxHeuresDeLigne(true, 1, p), 0) << "daily line 0 stores 0";
    EXPECT_EQ(NombreLignesMaxHeures(false, TypeParametresMaxHeures{10, 70, 0}), 1) << "no division by zero";
}

TEST(ChoixMatieres, RangsCroissants)
{
    TXiSelection table;
    TypeSelection titre;
    titre.EstInfo = titre.EstExtrait = true;
    titre.ValeurTriSelection = 1100000;
    table.Ajouter(titre);
    for (uint32_t m : {30u, 10u, 20u}) {
        TypeSelection l;
        l.EstExtrait = l.EstLibre = true;
        l.NumeroPointeur = m;
        l.ValeurTriSelection = 1100000 + int32_t(m);
        table.Ajouter(l);
    }
    // Lines 4, 2 and the title, chosen in that order.
    const std::vector<uint32_t> rangs =
        RangsMatieresChoisies(table, {4, 2, 1, 2}, [](uint32_t m) { return m / 10 + 100; });
    EXPECT_EQ(rangs, (std::vector<uint32_t>{101, 103}));
}

} // namespace
} // namespace orv
