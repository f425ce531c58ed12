// The letter-template rows over a small fake of the base's templates: which templates become
// rows with or without students managed one by one, the title rows that follow the kinds, the
// update rule, the selection and the frozen order while a cell is edited.

#include "screens/messagerie/modeles/AffichageListeLettreType.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/modeles/LettresTypesAffichees.h"
#include "screens/messagerie/modeles/testing/MondeModelesMessagesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;
using Col = TypeColonneCourrier;

class ListeLettresTypes : public ::testing::Test
{
protected:
    ListeLettresTypes()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupListeCourrierTitreLettresEnseignants"), QStringLiteral("Enseignants")},
                                         {QStringLiteral("SupListeCourrierTitreLettresEtudiants"), QStringLiteral("Etudiants")},
                                         {QStringLiteral("SupListeCourrierTitreLettresParents"), QStringLiteral("Parents")},
                                         {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")},
                                         {QStringLiteral("SupCourrierModeleMotDePasse"), QStringLiteral("Mot de passe")}}));
    }
    std::unique_ptr<TAffichageListeLettreType> Table(const TypeGenresIndividuMessage& AGenres = {})
    {
        auto t = std::make_unique<TAffichageListeLettreType>(
            Base, AGenres, TEnsembleColonnesLignes{Col::ColCourrierLibelle, Col::ColCourrierCategorie});
        t->Initialiser();
        return t;
    }
    // Each line's label text, a title between brackets.
    static std::vector<QString> Lignes(TAffichageListeLettreType& ATable)
    {
        std::vector<QString> r;
        for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeLettreType l;
            EXPECT_TRUE(ATable.GetElementDeRang(rang, true, l));
            r.push_back(l.EstTitre ? QStringLiteral("[%1]").arg(l.GenreDestinataire) : l.LettreType.Libelle);
        }
        return r;
    }

    test::TTraductionsEssai Traductions;
    // The base's templates, each with its letter's file.
    test::TMondeModelesMessagesEssai Base;
};

using Attendues = std::vector<QString>;

TEST_F(ListeLettresTypes, RangeesParGenreAvecTitresEtSansLibelleVide)
{
    Base.Lettre("relance", G::GIM_Parent, CM::CM_Absence);
    Base.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers);
    Base.Lettre("", G::GIM_Enseignant, CM::CM_Divers);
    Base.Lettre("Mot de passe", G::GIM_Enseignant, CM::CM_MotDePasse);
    Base.Lettre("Absence", G::GIM_Etudiant, CM::CM_Absence);
    Base.Lettre("Bienvenue", G::GIM_Etudiant, CM::CM_Divers);
    Base.Lettre("accueil", G::GIM_Enseignant, CM::CM_Divers);
    auto t = Table();
    // Kinds by their title, the title first, then category ("Absence" before "Divers"), then
    // label without case; the password category is never listed, the empty label never a row.
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("accueil"),
                                  QStringLiteral("Convocation"), QStringLiteral("[Etudiants]"), QStringLiteral("Absence"),
                                  QStringLiteral("Bienvenue"), QStringLiteral("[Parents]"), QStringLiteral("relance")}));
    EXPECT_EQ(t->NombreDeLettresTypesAffichees(), 5u);
    EXPECT_EQ(t->NombreExtraitEtNonExtrait(), 5u) << "the empty label is not counted";
}

TEST_F(ListeLettresTypes, FiltreParGenre)
{
    Base.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers);
    Base.Lettre("Absence", G::GIM_Etudiant, CM::CM_Absence);
    Base.Lettre("Code", G::GIM_Etudiant, CM::CM_MotDePasse);
    Base.Lettre("Code parent", G::GIM_Parent, CM::CM_MotDePasse);
    Base.Lettre("relance", G::GIM_Parent, CM::CM_Absence);
    struct Cas
    {
        G Genre;
        Attendues Attendu;
    };
    const Cas cas[] = {
        {G::GIM_Enseignant, {QStringLiteral("[Enseignants]"), QStringLiteral("Convocation")}},
        {G::GIM_Etudiant, {QStringLiteral("[Etudiants]"), QStringLiteral("Absence")}},
        // Every parents' template, whatever its category.
        {G::GIM_Parent, {QStringLiteral("[Parents]"), QStringLiteral("relance"), QStringLiteral("Code parent")}},
    };
    for (const Cas& c : cas) {
        auto t = Table({c.Genre});
        EXPECT_EQ(Lignes(*t), c.Attendu) << int(c.Genre);
    }
}

TEST_F(ListeLettresTypes, SansGestionParElevesLesEnseignantsSeuls)
{
    Base.ParEleves = false;
    const uint32_t prof = Base.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers);
    const uint32_t etudiant = Base.Lettre("Absence", G::GIM_Etudiant, CM::CM_Absence);
    auto t = Table();
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("Convocation")}));
    // The update rule keeps students' templates out too.
    t->MettreAJourLignes({etudiant, prof});
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("Convocation")}));
    // And removes the rows of a base that stops managing students one by one.
    Base.ParEleves = true;
    t->Initialiser();
    EXPECT_EQ(t->NombreDeLettresTypesAffichees(), 2u);
    Base.ParEleves = false;
    t->MettreAJourLignes({etudiant});
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("Convocation")}));
}

TEST_F(ListeLettresTypes, LesTitresSuiventLesGenres)
{
    Base.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers);
    auto t = Table();
    // The first template of a kind brings its title; removing the last takes it away.
    const uint32_t relance = Base.Lettre("relance", G::GIM_Parent, CM::CM_Absence);
    t->MettreAJourLignes({relance});
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("Convocation"),
                                  QStringLiteral("[Parents]"), QStringLiteral("relance")}));
    Base.Lettres.erase(relance);
    t->MettreAJourLignes({relance});
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("Convocation")}));
    // A rename is refreshed in place and the row moves to its new rank.
    const uint32_t avis = Base.Lettre("Avis", G::GIM_Enseignant, CM::CM_Divers);
    t->MettreAJourLignes({avis});
    Base.Lettres[avis].Libelle = QStringLiteral("Zéro");
    t->MettreAJourLignes({avis});
    EXPECT_EQ(Lignes(*t), (Attendues{QStringLiteral("[Enseignants]"), QStringLiteral("Convocation"), QStringLiteral("Zéro")}));
}

TEST_F(ListeLettresTypes, SelectionEtLettreSaisie)
{
    const uint32_t a = Base.Lettre("Avis", G::GIM_Enseignant, CM::CM_Divers);
    const uint32_t b = Base.Lettre("Bilan", G::GIM_Enseignant, CM::CM_Divers);
    auto t = Table();
    // The row table's own selection: no list is on show in this test.
    t->SetSelection({2});
    EXPECT_EQ(t->GetLettresTypesSelectionnees(), (std::vector<uint32_t>{a}));
    EXPECT_EQ(t->LettreTypeSaisie().Libelle, QStringLiteral("Avis"));
    TypeAffichageListeLettreType l;
    ASSERT_TRUE(t->GetLettreTypeSelectionnee(l));
    EXPECT_TRUE(l.LettreTypeExiste);
    // Two templates, or a title row, give an empty template being entered.
    t->SetSelection({2, 3});
    EXPECT_EQ(t->GetLettresTypesSelectionnees(), (std::vector<uint32_t>{a, b}));
    EXPECT_TRUE(t->LettreTypeSaisie().Libelle.isEmpty());
    t->SetSelection({1});
    EXPECT_TRUE(t->GetLettresTypesSelectionnees().empty());
    EXPECT_TRUE(t->LettreTypeSaisie().Libelle.isEmpty());
    // The selection by numbers; a selected template that goes leaves the selection.
    t->SetSelectionSelonLettresTypes({b});
    EXPECT_EQ(t->LettreTypeSaisie().Libelle, QStringLiteral("Bilan"));
    Base.Lettres.erase(b);
    t->MettreAJourLignes({b});
    EXPECT_TRUE(t->GetLettresTypesSelectionnees().empty());
    EXPECT_TRUE(t->LettreTypeSaisie().Libelle.isEmpty());
}

TEST_F(ListeLettresTypes, EnEditionLesLignesRestentEnPlace)
{
    const uint32_t a = Base.Lettre("Avis", G::GIM_Enseignant, CM::CM_Divers);
    Base.Lettre("Bilan", G::GIM_Enseignant, CM::CM_Divers);
    auto t = Table();
    t->SetModeEdition(true);
    Base.Lettres[a].Libelle = QStringLiteral("Zéro");
    t->MettreAJourLignes({a});
    EXPECT_EQ(t->NumeroDuRang(2), a) << "the renamed row keeps its line while the cell is edited";
    t->SetModeEdition(false);
    EXPECT_EQ(t->NumeroDuRang(3), a);
}

TEST_F(ListeLettresTypes, InitialiserAvecDesNumerosSansTitre)
{
    const uint32_t a = Base.Lettre("Avis", G::GIM_Enseignant, CM::CM_Divers);
    Base.Lettre("Bilan", G::GIM_Enseignant, CM::CM_Divers);
    TAffichageListeLettreType t(Base, {}, TEnsembleColonnesLignes{Col::ColCourrierLibelle});
    t.Initialiser({a, 99});
    EXPECT_EQ(Lignes(t), (Attendues{QStringLiteral("Avis")}));
}

} // namespace
} // namespace orv
