// The parents list and the deletion of the selection over recording screens: the question for
// one and for two parents, the rows kept when the planner says no, the sort fields checked
// against the columns shown, and the deletion dispatched on the current tab.
#include "screens/planning/traitements/ListeParents.h"

#include "screens/planning/traitements/EcransSuppressionSelection.h"

#include "platform/rtl/StatutException.h"

#include "business/testing/DialoguesEssai.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Stands in for the screens: its public fields are the answers a test prepares, and each action
// adds a word to one shared list, so a test checks both which calls were made and their order.
class TEcransSuppressionEssai : public IEcransSuppressionSelection
{
public:
    QString IdentifiantOngletCourant() const override { return Onglet; }
    bool AvecListePrimaire() const override { return ListePrimaire; }
    bool ListeCouranteEstModules() const override { return Modules; }
    void ActualiserAffichageCourant(bool ASecondaire) override
    {
        // The plus sign marks a refresh that includes the secondary list.
        Appels << (ASecondaire ? QStringLiteral("Actualiser+") : QStringLiteral("Actualiser"));
    }
    void SupprimerMatieres() override { Appels << QStringLiteral("Matieres"); }
    void SupprimerCoursFiche() override { Appels << QStringLiteral("CoursFiche"); }
    void SupprimerEleves() override { Appels << QStringLiteral("Eleves"); }
    void SupprimerModules() override { Appels << QStringLiteral("Modules"); }
    void SupprimerCursus() override { Appels << QStringLiteral("Cursus"); }
    void SupprimerDemandes() override { Appels << QStringLiteral("Demandes"); }
    void SupprimerSelectionListePrimaire() override { Appels << QStringLiteral("ListePrimaire"); }
    void SupprimerRessourcesSelectionnees() override { Appels << QStringLiteral("Ressources"); }
    std::vector<uint32_t> ParentsSelectionnes() const override { return Parents; }
    TStatut SupprimerParents(const std::vector<uint32_t>& AParents) override
    {
        // Recorded before the refusal is raised or answered, so a failed attempt still leaves its
        // trace.
        Appels << QStringLiteral("SupprimerParents %1").arg(AParents.size());
        // The flag alone decides the raise, which lets a test raise an exception with an empty
        // text. Without the flag, an empty Refus means success.
        if (LeverALaSuppression)
            throw Exception(Refus);
        return Refus.isEmpty() ? TStatut::Succes() : TStatut::Echec(Refus);
    }
    void RetirerParentsDesLignes(const std::vector<uint32_t>& AParents) override
    {
        Appels << QStringLiteral("Retirer %1").arg(AParents.size());
    }

    QString Onglet;
    bool ListePrimaire = false, Modules = false;
    std::vector<uint32_t> Parents;
    QStringList Appels;
    // A refusal of the parents service: answered, or raised.
    QString Refus;
    bool LeverALaSuppression = false;
};

// Each test gets new dialogues and screens, so nothing recorded carries over from one test to the
// next.
class ListeParentsTest : public ::testing::Test
{
protected:
    test::TDialoguesEssai Dialogues;
    TEcransSuppressionEssai Ecrans;
};

TEST_F(ListeParentsTest, LaQuestionNommeLeOuLesParents)
{
    Ecrans.Onglet = QStringLiteral("PARENTS");
    Ecrans.Parents = {4, 5};
    // Reponse is left untouched here: this part relies on the test dialogues answering yes by
    // default.
    SupprimerSelectionAffichage(Ecrans);
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Voulez-vous supprimer les parents sélectionnés ?")});
    // The service is called before the rows are removed, and both receive the two parents.
    EXPECT_EQ(Ecrans.Appels, (QStringList{QStringLiteral("SupprimerParents 2"), QStringLiteral("Retirer 2")}));
    // The box is shown and hidden exactly once around the deletion.
    EXPECT_EQ(Dialogues.Patience, (QStringList{QStringLiteral("Traitement en cours..."), QStringLiteral("afficher"), QStringLiteral("masquer")}));

    // The recorders accumulate, so they are emptied before the second half counts again.
    Dialogues.Textes.clear();
    Ecrans.Appels.clear();
    Dialogues.Reponse = mrNo;
    EXPECT_FALSE(ConfirmerSupprimerParents(Ecrans, {4}));
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Voulez-vous supprimer le parent sélectionné ?")});
    // After a no, the service must not have been reached.
    EXPECT_TRUE(Ecrans.Appels.isEmpty());
    // An empty list is turned down before the question, which is why the count of texts below is
    // still 1.
    EXPECT_FALSE(ConfirmerSupprimerParents(Ecrans, {}));
    EXPECT_EQ(Dialogues.Textes.size(), 1);
}

TEST_F(ListeParentsTest, UnRefusDuServiceEstDitAvecSaRaisonEtGardeLesLignes)
{
    // Refus and Leve set up the fake; Dit is the text the alert must show. The last case has to
    // raise, because an answered empty refusal would be a success for the fake.
    struct Cas
    {
        const char* Nom;
        QString Refus;
        bool Leve;
        QString Dit;
    };
    const std::vector<Cas> cas{
        {"refus répondu", QStringLiteral("Le parent a des enfants inscrits."), false,
         QStringLiteral("Le parent a des enfants inscrits.")},
        {"refus levé", QStringLiteral("Connexion perdue."), true, QStringLiteral("Connexion perdue.")},
        {"levé sans raison", QString(), true, MsgEchecSansRaison()},
    };
    Ecrans.Onglet = QStringLiteral("PARENTS");
    Ecrans.Parents = {4};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Dialogues.Textes.clear();
        Dialogues.Types.clear();
        Ecrans.Appels.clear();
        Ecrans.Refus = c.Refus;
        Ecrans.LeverALaSuppression = c.Leve;
        // Goes through the whole dispatch rather than the confirmation alone, since the row
        // removal to be ruled out happens in the caller.
        SupprimerSelectionAffichage(Ecrans);
        // The question, then the refusal once; the rows stay.
        ASSERT_EQ(Dialogues.Textes.size(), 2);
        // Index 0 is the question and index 1 the alert; the size assertion before it stops the
        // test if the second is absent.
        EXPECT_EQ(Dialogues.Textes[1], c.Dit);
        EXPECT_EQ(Dialogues.Types[1], TOzMMsgDlgType::MDTAlerte);
        // A single entry proves that no row removal followed the failed deletion.
        EXPECT_EQ(Ecrans.Appels, QStringList{QStringLiteral("SupprimerParents 1")});
    }
}

// Needs no fixture, as the choice depends on its two arguments alone.
TEST(ListeParentsTri, LesChampsDeTriSuiventLesColonnesAffichees)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Colonnes;
        TTriListeParents Avant;
        uint32_t Champ1, Champ2;
    };
    // In the first case field 1 is not among {2, 3, 4}, so the first name, 3, replaces it. In the
    // fifth neither 3 nor the first name is shown, so the scan of {1, 2, 4} stops at 1, the first
    // that differs from 2. In the last, 0x82 masks to 2, which is shown, and the field comes back
    // with its high bit.
    const std::vector<Cas> cas{
        {"second sur une colonne cachée: le prénom", {2, 3, 4}, {2, 1}, 2, 3},
        {"les deux affichés restent", {1, 2, 4}, {4, 1}, 4, 1},
        {"premier caché: le nom", {2, 3}, {4, 3}, 2, 3},
        {"une seule colonne: la colonne factice", {2}, {2, 4}, 2, 0},
        {"sans prénom: la première autre colonne", {1, 2, 4}, {2, 3}, 2, 1},
        {"le bit haut est gardé", {2, 3}, {0x80 | 2, 3}, 0x80 | 2, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TTriListeParents t = ChoisirTriParents(c.Colonnes, c.Avant);
        EXPECT_EQ(t.Champ1, c.Champ1);
        EXPECT_EQ(t.Champ2, c.Champ2);
    }
}

TEST_F(ListeParentsTest, LaSuppressionSuitLOngletCourant)
{
    struct Cas
    {
        QString Onglet;
        bool ListePrimaire, Modules;
        QStringList Appels;
    };
    // SALLES has no branch of its own and shows the default path, with a primary list present to
    // prove that this flag counts for CLASSES only. CLASSES and MODULESCURSUS appear twice, once
    // for each value of the flag that splits them.
    const std::vector<Cas> cas{
        {QStringLiteral("SALLES"), true, false, {QStringLiteral("Ressources"), QStringLiteral("Actualiser+")}},
        {QStringLiteral("COURS"), false, false, {QStringLiteral("CoursFiche"), QStringLiteral("Actualiser+")}},
        {QStringLiteral("MODULESCURSUS"), false, true, {QStringLiteral("Modules"), QStringLiteral("Actualiser")}},
        {QStringLiteral("MODULESCURSUS"), false, false, {QStringLiteral("Cursus"), QStringLiteral("Actualiser")}},
        {QStringLiteral("CLASSES"), true, false, {QStringLiteral("ListePrimaire")}},
        {QStringLiteral("CLASSES"), false, false, {QStringLiteral("Ressources"), QStringLiteral("Actualiser+")}},
        {QStringLiteral("DEMANDE"), false, false, {QStringLiteral("Demandes")}},
        {QStringLiteral("MATIERES"), false, false, {QStringLiteral("Matieres")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Onglet.toStdString());
        // The same fake serves all cases, so the calls of the previous one are dropped first.
        Ecrans.Appels.clear();
        Ecrans.Onglet = c.Onglet;
        Ecrans.ListePrimaire = c.ListePrimaire;
        Ecrans.Modules = c.Modules;
        SupprimerSelectionAffichage(Ecrans);
        EXPECT_EQ(Ecrans.Appels, c.Appels);
    }
}

} // namespace
} // namespace orv
