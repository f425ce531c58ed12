/*
 * Runs one scenario with two teachers, a class and an option: three links are created, read back
 * through each lookup, then followed by refused creations. The resources are created first,
 * because a link must name existing ones.
 */
#include "timetable/tables/RelationProfesseurDiplome.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

TEST(DiplomesProfesseurs, LiensEtGenres)
{
    TTablesRessourcesEssai R;
    // The link table keeps a pointer to the resource table of R, so R is declared first and
    // destroyed last.
    TXiRelationProfesseurDiplome Diplomes{R.Ressources.get()};
    NumeroterIdents(Diplomes);
    Diplomes.InitialiserReferencement();
    const uint32_t prof = R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"), QStringLiteral("Anne"));
    const uint32_t autreProf = R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"), QStringLiteral("Paul"));
    const uint32_t classe = R.Ressource(TypeGenreRessource::Classe, QStringLiteral("BTS1"));
    const uint32_t option = R.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
    auto lier = [&](uint32_t AProf, uint32_t ADiplome) {
        TypeRelationProfesseurDiplome l;
        l.NumeroProfesseur = AProf;
        l.NumeroDiplome = ADiplome;
        return Diplomes.CreerCS(l);
    };
    // The option is linked before the class although it was created after it, so the lists by
    // teacher below show an order by diploma number and not by creation.
    const uint32_t lienOption = lier(prof, option);
    const uint32_t lienClasse = lier(prof, classe);
    const uint32_t lienAutre = lier(autreProf, classe);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(Diplomes.NumeroArticleDeProfesseurDiplome(prof, classe), lienClasse);
    EXPECT_EQ(Diplomes.NumeroArticleDeProfesseurDiplome(autreProf, option), 0u);
    EXPECT_EQ(Diplomes.NumerosArticlesDeProfesseurNumero(prof), (V{lienClasse, lienOption}));
    EXPECT_EQ(Diplomes.NumerosDiplomesDeProfesseurNumero(prof), (V{classe, option}));
    EXPECT_EQ(Diplomes.NumerosArticlesDeDiplomeNumero(classe), (V{lienClasse, lienAutre}));
    EXPECT_EQ(Diplomes.NumerosProfesseursDeDiplomeNumero(classe), (V{prof, autreProf}));
    EXPECT_EQ(Diplomes.NumerosRessourcesDeProfesseurNumero(prof, TypeGenreRessource::Option), (V{option}));
    // The teacher has diplomas, but none of this kind, so the list is empty.
    EXPECT_TRUE(Diplomes.NumerosRessourcesDeProfesseurNumero(prof, TypeGenreRessource::Salle).empty());
    EXPECT_TRUE(Diplomes.NumerosDiplomesDeProfesseurNumero(0).empty());

    // Only the pair must be unique: two teachers share the class above, while repeating one
    // teacher's link to it fails.
    EXPECT_THROW(lier(prof, classe), EExceptionCreationImpossible);
    EXPECT_THROW(lier(prof, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(lier(0, classe), EExceptionReferencementInvalide);
    // The three refused creations added nothing.
    EXPECT_EQ(Diplomes.NombreArticles(), 3u);
}
