/*
 * Runs the commands that answer a room request and those that name a grouping over a small test
 * base, with fakes in place of the services, dialogs and screens. Each test loads courses into the
 * sheet with Charger, prepares what the fakes will answer, calls one command and then reads the
 * journals the fakes kept. An empty journal is the proof that a command stopped before reaching a
 * service. The fixture is built anew for every test, so journals and shared state start fresh.
 */
#include "editing/commandes/CommandesFicheEssai.h"
#include "editing/commandes/DemandesSallesFiche.h"
#include "editing/commandes/RegroupementFiche.h"
#include "domain/reservations/DemandeReservation.h"
#include "operations/fiche/FicheCours.h"

#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Plays the naming dialog: it answers Nom whatever initial name it is given. Nom left unset gives
// an empty string, which the commands take as a cancelled dialog.
struct TEcransRegroupementEssai : IEcransRegroupementFiche
{
    QString SaisirNomGroupe(const QString& ANomInitial) override
    {
        Initiaux << ANomInitial;
        return Nom;
    }
    void MarquerRessourceExtraite(uint32_t ARessource) override { Extraites.push_back(ARessource); }

    QString Nom;
    QStringList Initiaux;
    std::vector<uint32_t> Extraites;
};

class DemandesRegroupementFicheTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(m.Cles); }

    // A room request on those weeks for the course.
    uint32_t Demande(uint32_t ACours, const TypeDomaine& ASemaines)
    {
        TypeDemandeReservation d;
        // The record is initialised first, so the fields set below are not overwritten.
        m.Base.Base->XiDemandeReservation()->InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        d.NumeroDemandeur = m.Base.Durand;
        d.NumeroCours = ACours;
        d.DomaineDemande = ASemaines;
        return m.Base.Base->XiDemandeReservation()->CreerCS(d);
    }

    test::TMondeCommandesFicheEssai m;
    TEcransRegroupementEssai ecrans;
};

TEST_F(DemandesRegroupementFicheTest, UneDemandeDontToutesLesSemainesSontCouvertesNePeutEtreConfirmee)
{
    m.Charger({m.Base.MathsA});
    // With no week requested, no week is left uncovered, which is enough to reach the refusal
    // before the dialog opens.
    const uint32_t d = Demande(m.Base.MathsA, DomaineVide);
    ChoisirRessourcePourCommande(m.Contexte, 3, d, 7, 4);
    EXPECT_EQ(m.Ops.Dialogues.Titres, QStringList{QStringLiteral("Confirmation Impossible")});
    EXPECT_TRUE(m.Selection.Ouvertures.empty());
    EXPECT_TRUE(m.Demandes->Journal.isEmpty());
    // The scope guard empties these weeks on the early return too.
    EXPECT_TRUE(m.Etat.SemainesDemandeEnCours.EstVide());
}

TEST_F(DemandesRegroupementFicheTest, UneDemandeNonModifiableNOuvreRien)
{
    m.Charger({m.Base.MathsA});
    const uint32_t d = Demande(m.Base.MathsA, test::TBaseEssaiVide::Semaines(1, 4));
    m.Acces.NonModifiables = {d};
    ChoisirRessourcePourCommande(m.Contexte, 3, d, 7, 4);
    EXPECT_TRUE(m.Selection.Ouvertures.empty());
    EXPECT_TRUE(m.Ops.Dialogues.Textes.isEmpty());
}

TEST_F(DemandesRegroupementFicheTest, RepondreAUneDemandeAjouteLaSalleAuCoursAssocie)
{
    m.Charger({m.Base.MathsA});
    // ChoisirRessourcePourCommande sets this genre when it handles a request; the test calls the
    // next step directly and must set it itself.
    m.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
    const uint32_t d = Demande(m.Base.MathsA, test::TBaseEssaiVide::Semaines(1, 4));
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(RepondreDemandeAvecSalleChoisie(m.Contexte, d), 2);
    ASSERT_EQ(m.Demandes->Journal.size(), 1);
    // Only the request and the room are compared; the weeks and the partial-assignment flag that
    // follow are left free.
    EXPECT_TRUE(m.Demandes->Journal.front().startsWith(
        QStringLiteral("AjouterSalleDansCoursAssocie(%1,%2,").arg(d).arg(m.Base.Salle102)));
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);

    // An exception in the service must come back as code 1, with the waiting box hidden as many
    // times as it was shown.
    m.Demandes->Levee = test::TypeLevee::Exception;
    EXPECT_EQ(RepondreDemandeAvecSalleChoisie(m.Contexte, d), 1);
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);
}

TEST_F(DemandesRegroupementFicheTest, UnNomAnnuleNeChangeRienEtReafficheLaFiche)
{
    m.Charger({m.Base.MathsA});
    NommerRegroupement(m.Contexte, ecrans);
    EXPECT_EQ(m.Services.NombreAppels(), 0);
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
    EXPECT_EQ(m.Ops.Ecrans.Appels, QStringList{QStringLiteral("AfficherFiche")});

    ModifierNomGroupe(m.Contexte, ecrans);
    EXPECT_EQ(m.Services.NombreAppels(), 0);
    // The journal accumulates: one display from each of the two commands.
    EXPECT_EQ(m.Ops.Ecrans.Appels.count(QStringLiteral("AfficherFiche")), 2);
}

TEST_F(DemandesRegroupementFicheTest, SansClasseLeGroupeVideEstMisSurLeCours)
{
    // The course has a teacher but no class, so the new group gets no component.
    const uint32_t seul = m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    m.Base.RelationCours(seul, m.Base.Durand, DomainePlein);
    m.Charger({seul});
    uint32_t groupe = 0;
    // The fake creates a real group in the base, and the captured number lets the journals be
    // checked against it.
    m.Services.Groupe->Creation = [&] {
        groupe = m.Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Nouveau"));
        return groupe;
    };
    ecrans.Nom = QStringLiteral("Nouveau");
    NommerRegroupement(m.Contexte, ecrans);
    ASSERT_NE(groupe, 0u);
    EXPECT_EQ(m.Services.Groupe->Operations(), QStringList{QStringLiteral("Creer")});
    EXPECT_EQ(ecrans.Extraites, std::vector<uint32_t>{groupe});
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().startsWith(QStringLiteral("AjouterRessource(%1,%2,").arg(seul).arg(groupe)));
    EXPECT_EQ(m.Ops.Ecrans.Appels.count(QStringLiteral("AfficherFiche")), 1);
}

TEST_F(DemandesRegroupementFicheTest, LesClassesDuCoursDeviennentLesComposantesDuGroupe)
{
    m.Charger({m.Base.MathsA});
    m.Services.Groupe->NumeroCree = 900;
    ecrans.Nom = QStringLiteral("6A seule");
    NommerRegroupement(m.Contexte, ecrans);
    // On failure the whole service journal is printed.
    EXPECT_TRUE(m.Services.Groupe->Operations().contains(QStringLiteral("AjouterComposante")))
        << m.Services.Groupe->Journal.join(QLatin1Char(' ')).toStdString();
}

TEST_F(DemandesRegroupementFicheTest, UnNomDejaPrisEstRefuse)
{
    m.Charger({m.Base.MathsA});
    m.Services.Groupe->Levee = test::TypeLevee::Refus;
    ecrans.Nom = QStringLiteral("Langues");
    NommerRegroupement(m.Contexte, ecrans);
    // The full list is compared, so a second message would fail the test.
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:SupConstCe_nom_est_déjà_dans_la_liste.10")});
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

} // namespace
} // namespace orv
