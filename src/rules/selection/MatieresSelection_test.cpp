#include "rules/selection/MatieresSelection.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TJournalAppelsEssai;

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

class SuppressionMatieres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services.Enregistrer<IServiceMatiere>(Service.get());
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
        const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
        TypeCours c = F.Base->XiCours()->Get(cours);
        c.NumeroMatiere = Physique;
        F.Base->XiCours()->ModifierCS(cours, c);
    }

    test::TBaseEssaiVide F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceMatiereSuppressionEssai> Service{CreerPartage<TServiceMatiereSuppressionEssai>()};
    test::TDialoguesEssai Dialogues;
    test::TTraductionsEssai Traductions;
    uint32_t Maths = 0, Physique = 0, Chimie = 0;
};

TEST_F(SuppressionMatieres, UneUtiliseeSurTrois)
{
    EXPECT_TRUE(SupprimerMatieresAvecConfirmation({Maths, Physique, Chimie}));
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Une matière sur 3 est utilisée !\r\nSupprimer les autres ?")});
    EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTConfirmation});
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("Supprimer %1,%2").arg(Maths).arg(Chimie)});
    EXPECT_EQ(Dialogues.Patience, (QStringList{QStringLiteral("Traitement en cours..."), QStringLiteral("afficher"),
                                               QStringLiteral("masquer")}));
}

TEST_F(SuppressionMatieres, QuestionsEtRefus)
{
    const struct
    {
        const char* quoi;
        std::vector<uint32_t> matieres;
        int32_t reponse;
        QString texte;
        bool resultat;
        bool supprime;
    } cas[] = {
        {"one free", {Maths}, mrYes, QStringLiteral("Voulez-vous supprimer la matière ?"), true, true},
        {"two free, refused", {Maths, Chimie}, mrNo, QStringLiteral("Voulez-vous supprimer les matières ?"), false, false},
        {"the empty subject", {F.Base->XiMatiere()->FNumeroArticleVide}, mrYes, QStringLiteral("Matière par défaut."), false, false},
        {"a vanished one", {9999}, mrYes, QStringLiteral("Cet élément n'existe plus."), false, false},
        {"one used", {Physique}, mrYes, QStringLiteral("Suppression impossible : \r\nmatière utilisée"), false, false},
        {"none", {}, mrYes, QString(), false, false},
    };
    for (const auto& c : cas) {
        Dialogues.Textes.clear();
        Service->J.Appels.clear();
        Dialogues.Reponse = c.reponse;
        std::vector<uint32_t> rafraichies;
        EXPECT_EQ(SupprimerMatieresAvecConfirmation(c.matieres, [&](const std::vector<uint32_t>& s) { rafraichies = s; }),
                  c.resultat)
            << c.quoi;
        EXPECT_EQ(Dialogues.Textes, c.texte.isEmpty() ? QStringList{} : QStringList{c.texte}) << c.quoi;
        EXPECT_EQ(Service->J.Appels.size(), c.supprime ? 1 : 0) << c.quoi;
        EXPECT_EQ(!rafraichies.empty(), c.matieres == std::vector<uint32_t>{9999}) << c.quoi << ": list rows refreshed";
    }
}

TEST_F(SuppressionMatieres, UnRefusDuServiceEstDitAvecSaRaison)
{
    Service->J.Echouer = true;
    EXPECT_TRUE(SupprimerMatieresAvecConfirmation({Maths}));
    EXPECT_EQ(Dialogues.Textes, (QStringList{QStringLiteral("Voulez-vous supprimer la matière ?"), QStringLiteral("refusé")}));
    EXPECT_EQ(Dialogues.Types.last(), TOzMMsgDlgType::MDTAlerte);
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
