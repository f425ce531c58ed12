// The printable timetable and planning on the fixture base, through the recording target: one
// document per main resource named by its key, titles naming each resource, the reminder of a
// grouping's components, and the planning's options of its genre.
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"

#include "printing/aides/CleUnique.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;
using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

class ImprimableEmploiEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    TImprimableEmploi& Emploi(TypeGenreRessourceGrilleImp AGenre, std::initializer_list<uint32_t> ARessources)
    {
        auto sources = FairePossede<TRessourcesGrilles>(Contexte, AGenre);
        TTableauIndices table(16);
        for (const uint32_t r : ARessources)
            table.AjouterUnIndiceNonTrie(F.Rang(r));
        sources->SetInfosSources(table);
        auto& emploi = E.Rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), Contexte);
        emploi.OptionsEmploi().RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        emploi.OptionsEmploi().SetDomaineActif(T::Semaines(1, 2));
        return emploi;
    }

    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    test::TRapportEssai E;
};

TEST_F(ImprimableEmploiEssai, UnDocumentParRessourceNommeParSaCle)
{
    TImprimableEmploi& emploi = Emploi(TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Durand, F.Martin});
    emploi.OptionsEmploi().GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
    ASSERT_TRUE(E.Cible.Lancer());
    // Two weeks of two teachers, a grid a page.
    ASSERT_EQ(E.Cible.Pages.size(), 4u);
    const QString durand = TCleUnique::StrRessource(F.Durand, QStringLiteral(" "));
    const QString martin = TCleUnique::StrRessource(F.Martin, QStringLiteral(" "));
    EXPECT_FALSE(durand.isEmpty());
    EXPECT_NE(durand, martin);
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, durand.trimmed());
    EXPECT_EQ(E.Cible.Documents[0].Pages, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(E.Cible.Documents[1].Nom, martin.trimmed());
    EXPECT_EQ(E.Cible.Documents[1].Pages, (std::vector<int32_t>{3, 4}));
    // Every page holds its grid.
    for (const TPageEnregistree& page : E.Cible.Pages)
        EXPECT_FALSE(test::TextesPage(page).isEmpty());
}

TEST_F(ImprimableEmploiEssai, EnteteEtReglettesSurChaquePage)
{
    TImprimableEmploi& emploi = Emploi(TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Durand});
    emploi.SetEntete(QStringLiteral("Lycée Victor Hugo - emplois"));
    emploi.OptionsEmploi().OptionsTitre.AvecReglette = true;
    emploi.OptionsEmploi().OptionsTitre.AvecSemaineSurReglette = true;
    emploi.OptionsEmploi().OptionsTitre.AvecDateSurReglette = false;
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_EQ(textes.count(QStringLiteral("Lycée Victor Hugo - emplois")), 1);
    EXPECT_EQ(textes.count(QStringLiteral("1")) + textes.count(QStringLiteral("2")) >= 2, true);
    EXPECT_FALSE(textes.contains(QStringLiteral("53")));
}

TEST_F(ImprimableEmploiEssai, PlanningAvecLesOptionsDeSonGenre)
{
    const auto genre = TypeGenreListeAvecImpressionPlanning::glipEnseignant;
    auto& planning = E.Rapport.CreerImprimable<TImprimablePlanning>(FairePossede<TJoursGrilles>(Contexte, genre), Contexte);
    EXPECT_EQ(&planning.OptionsPlanning(), &planning.OptionsGrilleOV());
    EXPECT_EQ(planning.JoursGrilles().GenreImp(), genre);
    // A planning asks no reminder under its grids.
    int32_t hauteur = -1, colonnes = -1;
    TBlocImpression bloc;
    planning.TailleInfosSousBloc(bloc, hauteur, colonnes);
    EXPECT_EQ(hauteur, 0);
}

} // namespace
} // namespace orv
