/*
 * Builds a linked set of course tables for tests, then fills in the three initial articles whose
 * numbers the tables keep. Members are constructed in the header's declaration order, which puts
 * the courses table last because it receives pointers to the others; destruction runs in reverse,
 * so it goes first.
 */
#include "domain/testing/CoursEssai.h"
#include "platform/rtl/Possede.h"

namespace orv::test {

TTablesCoursEssai::TTablesCoursEssai()
    : Temps(Creer<TParametresTemps>()),
      Matieres(FairePossede<TXiMatiere>(R.Connecte.get(), R.Copies.get())),
      Types(FairePossede<TXiTypologieCours>(Temps.get())),
      Cours(FairePossede<TXiCours>(Temps.get(), R.Copies.get(), Matieres.get(), &Memos, &Ponderations,
                                   &Regroupements, R.Ressources.get(), &R.Sites, Types.get()))
{
    Temps->Initialiser();
    InfoParGenre.Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmUtilisateur), R.Copies.get());
    InfoParGenre.Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmRessource), R.Ressources.get());
    InfoParGenre.Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::Grp), &CopiesGroupes);
    InfoParGenre.Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::User), R.Copies.get());
    // Comes before any CreerCS below, so idents, kind associations and references are in place
    // when the first article is created.
    Preparer({Matieres.get(), &Memos, &Ponderations, &Regroupements, Types.get(), &CopiesGroupes, Cours.get()});

    // Each initial article takes its table's defaults first, and the number returned by CreerCS is
    // stored in that table.
    TypeMatiere vide;
    Matieres->InitialiserArticle(vide);
    Matieres->FNumeroArticleVide = Matieres->CreerCS(vide);
    TypePonderation unite;
    Ponderations.InitialiserArticle(unite);
    Ponderations.FNumeroArticleDefaut = Ponderations.CreerCS(unite);
    TypeTypologieCours aucun;
    Types->InitialiserArticle(aucun);
    aucun.Nom = QStringLiteral("Aucun");
    Types->FNumeroTypologieAucun = Types->CreerCS(aucun);
}

TTablesCoursEssai::~TTablesCoursEssai() = default;

} // namespace orv::test
