// The assignment list in edit mode over a recording world: a date outside the year refused
// before any call, a date sent and the row refreshed, a vanished relation told and its row gone,
// a failed deletion told, a change of several dates that names the assignments left unchanged,
// the heading row that can be neither selected, edited nor deleted, and the read-only mode.

#include "screens/personnes/scolarite/FrameListeAffectationsPromosEtudiants.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/AffichageListeAffectations.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <QApplication>

#include <memory>

namespace orv {
namespace {

constexpr uint32_t KEleveListe = 1;

// The row of that rank clicked in the frame on show, as a user selects it.
void CliquerAffectation(TFrameListeAffectationsPromosEtudiants& ACadre, uint32_t ARang)
{
    ACadre.resize(700, 400);
    ACadre.show();
    QApplication::processEvents();
    test::CliquerLignes(*ACadre.ListeAffectations(), {ARang});
}

class ListeAffectationsEdition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Monde.AjouterPromotionsAffectations();
        Monde.AjouterRelation(1, KEleveListe, 10, 0, 45050);
        Monde.AjouterRelation(2, KEleveListe, 20);
        Monde.AjouterRelation(3, KEleveListe, 21);
    }
    TFrameListeAffectationsPromosEtudiants& Cadre(bool AEdition = true)
    {
        if (!FCadre)
            FCadre = FairePossede<TFrameListeAffectationsPromosEtudiants>(nullptr, Monde, AEdition, KEleveListe);
        return *FCadre;
    }
    TypeAffichageListeAffectations Ligne(uint32_t ARang)
    {
        TypeAffichageListeAffectations l;
        Cadre().TableAffichage().GetElementDeLigne(ARang, l);
        return l;
    }

    test::MondeScolariteEleveEssai Monde;
    Possede<TFrameListeAffectationsPromosEtudiants> FCadre;
};

TEST_F(ListeAffectationsEdition, UneDateHorsDeLAnneeEstRefuseeAvantToutAppel)
{
    // Rows: P1, TDA under it, the heading, OPTB.
    ASSERT_EQ(Cadre().TableAffichage().NombreLignes(), 4u);
    for (const double jour : {44999.0, 45301.0}) {
        Monde.DateSaisie = TDateTime(jour);
        Cadre().EditerDate(1, false);
    }
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierDate")), 0);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Bip")), 2);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:") + TexteDateHistorique(TDateTime(44999))), 1);
    EXPECT_EQ(Ligne(1).Sortie, TexteDateHistorique(TDateTime(45050)));
}

TEST_F(ListeAffectationsEdition, UneDateDeLAnneeVaAuServiceEtLaLigneSuit)
{
    Monde.DateSaisie = TDateTime(45020);
    Cadre().EditerDate(1, true);
    // An empty cell starts from today.
    EXPECT_EQ(Monde.Journal.front(), QStringLiteral("SaisirDateCellule:%1").arg(Monde.Jour.Valeur()));
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierDateEntree:1")), 1);
    EXPECT_EQ(Ligne(1).Entree, TexteDateHistorique(TDateTime(45020)));
    // The same date again calls nothing; a refusal is told and the row keeps the stored date.
    Cadre().EditerDate(1, true);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierDateEntree")), 1);
    Monde.RelationsRefusees = {1};
    Monde.DateSaisie = TDateTime(45030);
    Cadre().EditerDate(1, true);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:Certains étudiants")), 1);
    EXPECT_EQ(Ligne(1).Entree, TexteDateHistorique(TDateTime(45020)));
}

TEST_F(ListeAffectationsEdition, UneRelationDisparueEstDiteEtSaLigneSEnVa)
{
    ASSERT_EQ(Cadre().TableAffichage().NombreLignes(), 4u);
    Monde.Relations.erase(3);
    Cadre().EditerDate(4, true);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:L'article n'existe plus.")), 1);
    EXPECT_EQ(Monde.Compter(QStringLiteral("SaisirDateCellule")), 0);
    // The row and the heading it stood under go.
    EXPECT_EQ(Cadre().TableAffichage().NombreLignes(), 2u);
    EXPECT_EQ(Cadre().ListeAffectations()->RowCount(), 3);
}

TEST_F(ListeAffectationsEdition, UneSuppressionEnEchecEstDite)
{
    CliquerAffectation(Cadre(), 1);
    Monde.SuppressionEnEchec = true;
    Cadre().ListeAffectationsSurSuppression();
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:Impossible de supprimer ces affectations")), 1);
    EXPECT_EQ(Cadre().TableAffichage().NombreLignes(), 4u);
    // Refused at the question: nothing is deleted, nothing told.
    Monde.SuppressionEnEchec = false;
    Monde.ReponseConfirmation = false;
    Cadre().ListeAffectationsSurSuppression();
    EXPECT_EQ(Monde.Compter(QStringLiteral("SupprimerRelations")), 1);
    // Accepted: P1 goes, its TD comes under the heading.
    Monde.ReponseConfirmation = true;
    Cadre().ListeAffectationsSurSuppression();
    EXPECT_EQ(Monde.Compter(QStringLiteral("SupprimerRelations")), 2);
    EXPECT_EQ(Cadre().TableAffichage().NombreLignes(), 3u);
    EXPECT_TRUE(Ligne(1).EstLigneTitreHorsPromotion);
}

TEST_F(ListeAffectationsEdition, PlusieursDatesNommentLesAffectationsInchangees)
{
    Cadre().ToutSelectionner();
    EXPECT_EQ(Cadre().TableAffichage().GetRelationsRessourceEleveSelectionnes(), (std::vector<uint32_t>{1, 2, 3}));
    Monde.RelationsRefusees = {2};
    Monde.DateSaisie = TDateTime(45040);
    Cadre().ModifierDatesSelection(false);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierDateSortie")), 3);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:")), 1);
    EXPECT_TRUE(Monde.Journal.back().contains(QStringLiteral("<P1> TDA")));
    EXPECT_FALSE(Monde.Journal.back().contains(QStringLiteral("OPTB")));
    // The rows show what the base holds.
    EXPECT_EQ(Ligne(1).Sortie, TexteDateHistorique(TDateTime(45040)));
    EXPECT_TRUE(Ligne(2).Sortie.isEmpty());
    // All accepted: nothing told; cancelled: nothing sent.
    Monde.RelationsRefusees.clear();
    Cadre().ModifierDatesSelection(true);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:")), 1);
    Monde.SaisieValidee = false;
    Cadre().ModifierDatesSelection(true);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierDateEntree")), 3);
}

TEST(ListeAffectationsRefus, ChaqueRefusDuServiceEstDitUneFoisAvecSaRaisonSousLeTexteDeLEcran)
{
    struct Cas
    {
        const char* Nom;
        // The refusal is set up on the world, then the action runs on the list.
        std::function<void(test::MondeScolariteEleveEssai&, TFrameListeAffectationsPromosEtudiants&)> Agir;
        QString Texte;
    };
    const Cas cas[] = {
        {"une date",
         [](test::MondeScolariteEleveEssai& M, TFrameListeAffectationsPromosEtudiants& L) {
             M.RelationsRefusees = {1};
             M.DateSaisie = TDateTime(45030);
             L.EditerDate(1, true);
         },
         QStringLiteral("Certains étudiants n'ont pas pu être affectés ou retirés.")},
        {"plusieurs dates",
         [](test::MondeScolariteEleveEssai& M, TFrameListeAffectationsPromosEtudiants& L) {
             M.RelationsRefusees = {1};
             M.DateSaisie = TDateTime(45040);
             L.ToutSelectionner();
             L.ModifierDatesSelection(false);
         },
         QStringLiteral("Ces affectations n'ont pas été modifiées :\nP1")},
        {"une suppression",
         [](test::MondeScolariteEleveEssai& M, TFrameListeAffectationsPromosEtudiants& L) {
             M.SuppressionEnEchec = true;
             CliquerAffectation(L, 1);
             L.ListeAffectationsSurSuppression();
         },
         QStringLiteral("Impossible de supprimer ces affectations")},
    };
    for (const Cas& c : cas) {
        // A reason of the service comes on its own line; a failure without one adds nothing.
        for (const QString& raison : {QStringLiteral("Sortie antérieure à l'entrée."), MsgEchecSansRaison()}) {
            test::MondeScolariteEleveEssai monde;
            monde.AjouterRessource(10, TypeGenreRessource::Classe, QStringLiteral("P1"));
            monde.AjouterRelation(1, KEleveListe, 10, 0, 45050);
            monde.RaisonRefus = raison;
            TFrameListeAffectationsPromosEtudiants liste(nullptr, monde, true, KEleveListe);
            c.Agir(monde, liste);
            const QString attendu = raison == MsgEchecSansRaison() ? c.Texte : c.Texte + QStringLiteral("\r\n") + raison;
            EXPECT_EQ(monde.Compter(QStringLiteral("Alerter:")), 1) << c.Nom;
            EXPECT_EQ(monde.Compter(QStringLiteral("Alerter:") + attendu), 1) << c.Nom << " " << monde.Journal.back().toStdString();
        }
    }
}

TEST_F(ListeAffectationsEdition, LeTitreNePeutEtreNiSelectionneNiEditeNiSupprime)
{
    TSXSkinListe& liste = *Cadre().ListeAffectations();
    const int32_t fixes = liste.FixedRows();
    const TListCoord titre{1, 3 + fixes - 1};
    const TListCoord promo{1, 1 + fixes - 1};
    for (const auto& requete : {liste.SurRequeteSelection, liste.SurRequeteModification, liste.SurRequeteSuppression}) {
        ASSERT_TRUE(requete);
        EXPECT_FALSE(requete(&liste, titre));
        EXPECT_TRUE(requete(&liste, promo));
    }
    Cadre().EditerDate(3, true);
    EXPECT_TRUE(Monde.Journal.empty());
    Cadre().ToutSelectionner();
    EXPECT_EQ(Cadre().TableAffichage().GetSelection(), (std::vector<uint32_t>{1, 2, 4}));
}

TEST_F(ListeAffectationsEdition, EnLectureSeuleOuEnConsultationRienNeChange)
{
    for (const bool edition : {false, true}) {
        FCadre.reset();
        Monde.AccesSession = edition ? TypeAcces::Consultation : TypeAcces::Modification;
        // The list takes no click here: the row is selected in code, so the commands have one to refuse.
        Cadre(edition).TableAffichage().SetSelection({1});
        Monde.DateSaisie = TDateTime(45020);
        Cadre().EditerDate(1, true);
        Cadre().ListeAffectationsSurSuppression();
        Cadre().ModifierDatesSelection(true);
        EXPECT_EQ(Monde.Compter(QStringLiteral("Modifier")), 0) << edition;
        EXPECT_EQ(Monde.Compter(QStringLiteral("Supprimer")), 0) << edition;
        EXPECT_EQ(Cadre().ActionSupprimer() != nullptr, edition);
    }
    // The menu's items are greyed in consultation, hidden after ending an input.
    Cadre().PreparerMenu();
    EXPECT_FALSE(Cadre().ActionSupprimer()->isEnabled());
    Monde.SaisieEnCours = true;
    Cadre().PreparerMenu();
    EXPECT_FALSE(Cadre().ActionToutSelectionner()->isVisible());
}

TEST_F(ListeAffectationsEdition, RetaillerBorneLaHauteur)
{
    const int32_t totale = Cadre().ListeAffectations()->HauteurTotale();
    Cadre().Retailler(1000);
    EXPECT_EQ(Cadre().height(), totale + 1);
    Cadre().Retailler(totale + 6);
    EXPECT_EQ(Cadre().height(), totale + 6);
}

} // namespace
} // namespace orv
