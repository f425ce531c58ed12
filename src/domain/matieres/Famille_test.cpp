#include "domain/matieres/Famille.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// FFamilles holds plain pointers to the configuration and the user copies. Members are destroyed
// in reverse order of declaration, so declaring it last makes it go before the objects it points
// to.
class Familles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FConfiguration = Creer<TParametresConfiguration>();
        FConfiguration->Initialiser();
        FCopies = FairePossede<TXiCopieUtilisateur>(FConnecte.get());
        FFamilles = FairePossede<TXiFamille>(FConfiguration.get(), FCopies.get());
        NumeroterIdents(*FCopies);
        NumeroterIdents(*FFamilles);
        // Comes after the user-copy table exists, because the owner reference declared here points
        // to that table.
        FFamilles->InitialiserReferencement();
    }

    uint32_t Famille(const char* ANom, TypeGenresFamilles AGenres, bool APubliee = true)
    {
        TypeFamille f;
        // Must precede the assignments below: it sets EstPublie to true, which would otherwise
        // overwrite APubliee.
        FFamilles->InitialiserArticle(f);
        f.Nom = QString::fromUtf8(ANom);
        f.Genres = AGenres;
        f.EstPublie = APubliee;
        return FFamilles->CreerCS(f);
    }

    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TParametresConfiguration> FConfiguration;
    Possede<TXiCopieUtilisateur> FCopies;
    Possede<TXiFamille> FFamilles;
};

} // namespace

TEST_F(Familles, NomsDesGenres)
{
    EXPECT_EQ(EnTexte(TypeGenreFamilles::GF_Salles), QStringLiteral("GF_Salles"));
    // Ordinals run from 0 to 7, so 8 is the first one without a name.
    EXPECT_EQ(EnTexte(TypeGenreFamilles(8)), QString());
    // The members are given in reverse to show that the text follows ordinal order.
    EXPECT_EQ(EnTexte(TypeGenresFamilles{TypeGenreFamilles::GF_Cours, TypeGenreFamilles::GF_Professeurs}),
              QStringLiteral("GF_Professeurs, GF_Cours"));
    EXPECT_EQ(EnTexte(TypeGenresFamilles{}), QString());
    EXPECT_EQ(GenreFamillesDeNom(QStringLiteral("GF_Modules")), TypeGenreFamilles::GF_Modules);
    EXPECT_EQ(GenreFamillesDeNom(QStringLiteral("gf_modules")), TypeGenreFamilles::GF_Matieres) << "exact name only";
    EXPECT_EQ(GenreFamillesDeNom(QStringLiteral("Inconnu")), TypeGenreFamilles::GF_Matieres);
    EXPECT_EQ(ListeNomsGenresFamilles(),
              (QStringList{QStringLiteral("GF_Matieres"), QStringLiteral("GF_Modules"), QStringLiteral("GF_Cursus"),
                           QStringLiteral("GF_Professeurs"), QStringLiteral("GF_Classes"), QStringLiteral("GF_Eleves"),
                           QStringLiteral("GF_Salles"), QStringLiteral("GF_Cours")}));
}

TEST_F(Familles, NouvelleFamilleDuConnecte)
{
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copie = FCopies->CreerCS(alice);
    // Matches the 12 in Alice's copy and must be set before InitialiserArticle, which looks up the
    // connected user's copy. The owner expected below is the number of that copy, not 12.
    FConnecte->Numero = 12;
    TypeFamille f;
    FFamilles->InitialiserArticle(f);
    EXPECT_TRUE(f.EstPublie);
    EXPECT_EQ(f.Proprietaire, copie);
    f.Nom = QStringLiteral("Sciences");
    const uint32_t sciences = FFamilles->CreerCS(f);
    EXPECT_EQ(FFamilles->NumerosArticlesDeProprietaireNumero(copie), std::vector<uint32_t>{sciences});
    // Stored as "Sciences" and searched in capitals, which shows that the name index ignores case.
    EXPECT_EQ(FFamilles->NumeroArticleDeNom(QStringLiteral("SCIENCES")), sciences);
}

TEST_F(Familles, FamilleCFAVerrouilleeAvecLOption)
{
    const uint32_t cfa = Famille("CFA", {TypeGenreFamilles::GF_Classes});
    const uint32_t autre = Famille("Autre", {TypeGenreFamilles::GF_Classes});
    FFamilles->FNumeroFamilleCFA = cfa;
    // The number is already known here, so this shows that knowing the family isn't enough to lock
    // it without the option.
    EXPECT_TRUE(FFamilles->EstModifiable(cfa)) << "option off";
    FConfiguration->FActivationCFA = true;
    EXPECT_FALSE(FFamilles->EstModifiable(cfa));
    EXPECT_FALSE(FFamilles->EstSupprimable(cfa));
    EXPECT_TRUE(FFamilles->EstSupprimable(autre));
    FConfiguration->FActivationCFA = false;
    // Turning the option off again releases the family without touching its recorded number.
    EXPECT_TRUE(FFamilles->EstSupprimable(cfa));
    FFamilles->Vider();
    EXPECT_EQ(FFamilles->FNumeroFamilleCFA, 0u);
}

TEST_F(Familles, FamillesParGenre)
{
    // Unpublished and the sole family for teachers, so the published check further down fails for
    // teachers yet succeeds for rooms through the other two.
    const uint32_t equipement = Famille("Équipement", {TypeGenreFamilles::GF_Professeurs, TypeGenreFamilles::GF_Salles},
                                        false);
    const uint32_t vide = Famille("", {TypeGenreFamilles::GF_Salles});
    const uint32_t batiment = Famille("Bâtiment", {TypeGenreFamilles::GF_Salles});
    const uint32_t langues = Famille("Langues", {TypeGenreFamilles::GF_Matieres});

    // Numbers come back in creation order, which differs here from the name order used for ranks.
    EXPECT_EQ(FFamilles->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Salles),
              (std::vector<uint32_t>{equipement, vide, batiment}));
    EXPECT_EQ(FFamilles->NombreArticlesDuGenre(TypeGenreFamilles::GF_Professeurs), 1u);
    EXPECT_TRUE(FFamilles->EstUneFamilleDuGenre(equipement, TypeGenreFamilles::GF_Professeurs));
    EXPECT_FALSE(FFamilles->EstUneFamilleDuGenre(langues, TypeGenreFamilles::GF_Salles));
    EXPECT_FALSE(FFamilles->EstUneFamilleDuGenre(99, TypeGenreFamilles::GF_Salles));
    EXPECT_FALSE(FFamilles->ExisteFamillePublieeDuGenre(TypeGenreFamilles::GF_Professeurs));
    EXPECT_TRUE(FFamilles->ExisteFamillePublieeDuGenre(TypeGenreFamilles::GF_Salles));

    // By name among the rooms: "" (empty name), "Bâtiment", "Équipement".
    struct Cas { uint32_t Rang; uint32_t Attendu; };
    // Rank 0 is refused, rank 1 falls on the unnamed family, and rank 4 lies past the three room
    // families, so all three give 0.
    for (const Cas& c : {Cas{0, 0}, Cas{1, 0}, Cas{2, batiment}, Cas{3, equipement}, Cas{4, 0}})
        EXPECT_EQ(FFamilles->NumeroFamilleDuRangDansLeGenre(c.Rang, TypeGenreFamilles::GF_Salles), c.Attendu)
            << "rank " << c.Rang;
    // Ranks are counted within the kind: "Langues" is first among subjects although "Bâtiment"
    // precedes it by name.
    EXPECT_EQ(FFamilles->NumeroFamilleDuRangDansLeGenre(1, TypeGenreFamilles::GF_Matieres), langues);
}
