/*
 * Creates two sub-families, three requests and three links, then checks the lookups in both
 * directions, their order, and the refusals. The links are created in an order that differs from
 * the order of their keys, so a list sorted the wrong way fails.
 */
#include "timetable/tables/RelationDemandeReservationSousFamille.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/testing/DemandesReservationEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosCriteres = std::vector<uint32_t>;
using EtatDemandeCritere = TypeEtatDemandeReservation;

// The tables and the helpers that fill them are inherited, so tests use them without a prefix.
// GoogleTest builds a new fixture for each test, so no article passes from one test to another.
class CriteresDemandes : public ::testing::Test, public TTablesDemandesReservationEssai
{
};

} // namespace

TEST_F(CriteresDemandes, SousFamillesCriteresDesDemandes)
{
    TypeFamille f;
    Familles.InitialiserArticle(f);
    f.Nom = QStringLiteral("Équipement");
    const uint32_t famille = Familles.CreerCS(f);
    auto sousFamille = [&](const QString& ANom) {
        TypeSousFamille s{0, famille, ANom};
        return SousFamilles.CreerCS(s);
    };
    const uint32_t projecteur = sousFamille(QStringLiteral("Projecteur"));
    const uint32_t tableau = sousFamille(QStringLiteral("Tableau"));
    const uint32_t d1 = Demande(1, 2, EtatDemandeCritere::tdrDemandeAttente);
    const uint32_t d2 = Demande(1, 2, EtatDemandeCritere::tdrDemandeAttente);
    const uint32_t sansCritere = Demande(1, 2, EtatDemandeCritere::tdrDemandeAttente);
    // The second request is linked first, and Tableau before Projecteur although Projecteur was
    // created earlier.
    const uint32_t d2Tableau = Critere(d2, tableau);
    const uint32_t d1Tableau = Critere(d1, tableau);
    const uint32_t d1Projecteur = Critere(d1, projecteur);

    EXPECT_EQ(Criteres.NumeroArticleDeNumeroDemandeEtSousFamille(d1, tableau), d1Tableau);
    EXPECT_EQ(Criteres.NumeroArticleDeNumeroDemandeEtSousFamille(d2, projecteur), 0u);
    EXPECT_EQ(Criteres.NumerosArticlesDeDemandeReservationNumero(d1), (NumerosCriteres{d1Projecteur, d1Tableau}))
        << "by sub-family";
    EXPECT_EQ(Criteres.NumerosSousFamillesDeDemandeReservationNumero(d1), (NumerosCriteres{projecteur, tableau}));
    // Both articles have the same key in this index, so their own numbers decide: the link of d2
    // was created first and comes first.
    EXPECT_EQ(Criteres.NumerosArticlesDeSousFamilleNumero(tableau), (NumerosCriteres{d2Tableau, d1Tableau}));
    EXPECT_EQ(Criteres.NumerosDemandesReservationDeSousFamilleNumero(tableau), (NumerosCriteres{d2, d1}))
        << "in the order of the articles";
    // A request without criteria and the number 0 both give an empty list, not an exception.
    EXPECT_TRUE(Criteres.NumerosSousFamillesDeDemandeReservationNumero(sansCritere).empty());
    EXPECT_TRUE(Criteres.NumerosDemandesReservationDeSousFamilleNumero(0).empty());

    // The pair already exists, so the unique index refuses it; the two lines below fail on the
    // mandatory references instead.
    EXPECT_THROW(Critere(d1, tableau), EExceptionCreationImpossible);
    EXPECT_THROW(Critere(d1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Critere(0, tableau), EExceptionReferencementInvalide);
    EXPECT_THROW(SousFamilles.DetruireCS(projecteur), EExceptionReferencementArticleSurSuppression);
    // The refused creations left no article behind and the refused deletion took no link away.
    EXPECT_EQ(Criteres.NombreArticles(), 3u);
}
