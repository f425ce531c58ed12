// The lists beside the grids follow the course sheet: a teachers list whose teacher does not
// teach the sheet's course switches to the course's first visible teacher, or to none; the list
// on show is left alone; a resource the sheet still concerns is kept. Which lines concern which
// resources (classes, parts, linked parts, groups) and the three "alone" choices, in a table.

#include "screens/cours/fiche/SynchronisationRessourcesFiche.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

class SynchronisationRessourcesFiche : public ::testing::Test
{
protected:
    void Charger(std::initializer_list<uint32_t> ACours)
    {
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(std::vector<uint32_t>(ACours));
    }

    TypeInfosListe& Liste(TypeGenreListe AGenre) { return Listes[size_t(AGenre)]; }

    void Synchroniser(TypeGenreListe ACourante = TypeGenreListe::GL_Cours, TOptionsSynchronisationFiche AOptions = {})
    {
        SynchroniserRessourcesCourantesAvecFiche(Modele, AOptions, Listes, ACourante);
    }

    uint32_t Ligne(uint32_t AOrigine, uint32_t ARessource) const
    {
        return TRelationRessources::NumeroRelationEntreRessources(*F.Base, AOrigine, ARessource);
    }

    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai ContexteFiche;
    TypeFicheCours Modele{*F.Base, ContexteFiche};
    TTableInfosListes Listes;
};

TEST_F(SynchronisationRessourcesFiche, LaListeDesProfesseursPasseAuPremierProfesseurVisibleOuAAucun)
{
    Charger({F.MathsA});
    TypeInfosListe& profs = Liste(TypeGenreListe::GL_Professeur);
    profs.NoElementSelectionne = F.Martin;
    profs.Selection.Ajouter(Ligne(F.Martin, F.Martin));
    Synchroniser();
    EXPECT_EQ(profs.NoElementSelectionne, F.Durand);
    EXPECT_EQ(profs.Selection.CopierVersTableau(), std::vector<uint32_t>{Ligne(F.Durand, F.Durand)});
    // The other lists follow too: the class and the room of the course.
    EXPECT_EQ(Liste(TypeGenreListe::GL_Classe).NoElementSelectionne, F.Classe6A);
    EXPECT_EQ(Liste(TypeGenreListe::GL_Salle).NoElementSelectionne, F.Salle101);
    EXPECT_EQ(Liste(TypeGenreListe::GL_Groupe).NoElementSelectionne, 0u);

    // The course's only teacher hidden by data filtering: the list has no current teacher.
    ContexteFiche.RessourcesMasquees = {F.Durand};
    Synchroniser();
    EXPECT_EQ(profs.NoElementSelectionne, 0u);
    EXPECT_TRUE(profs.Selection.EstVide());
}

TEST_F(SynchronisationRessourcesFiche, LesSemainesHorsAffichageNeComptentPas)
{
    Charger({F.LatinCours}); // weeks 1 to 26
    ContexteFiche.Sources.Affichees = B::Semaines(27, 52);
    TypeInfosListe& profs = Liste(TypeGenreListe::GL_Professeur);
    profs.NoElementSelectionne = F.Martin;
    Synchroniser();
    EXPECT_EQ(profs.NoElementSelectionne, 0u);

    ContexteFiche.Sources.Affichees = B::Semaines(1, 10);
    Synchroniser();
    EXPECT_EQ(profs.NoElementSelectionne, F.Martin);
}

TEST_F(SynchronisationRessourcesFiche, ListeAfficheeRessourceConcerneeEtFicheVide)
{
    TypeInfosListe& profs = Liste(TypeGenreListe::GL_Professeur);
    profs.NoElementSelectionne = F.Petit;
    Synchroniser(); // an empty sheet changes nothing
    EXPECT_EQ(profs.NoElementSelectionne, F.Petit);

    Charger({F.MathsA});
    Synchroniser(TypeGenreListe::GL_Professeur); // the list on show is left alone
    EXPECT_EQ(profs.NoElementSelectionne, F.Petit);

    // A part the class line concerns is kept, with its selection, unless parts go alone.
    TypeInfosListe& classes = Liste(TypeGenreListe::GL_Classe);
    classes.NoElementSelectionne = F.TD6AG1;
    classes.Selection.Vider();
    classes.Selection.Ajouter(Ligne(F.Classe6A, F.TD6AG1));
    Synchroniser();
    EXPECT_EQ(classes.NoElementSelectionne, F.TD6AG1);
    EXPECT_EQ(classes.Selection.Count(), 1);
    Synchroniser(TypeGenreListe::GL_Cours, {true, false, false});
    EXPECT_EQ(classes.NoElementSelectionne, F.Classe6A);
    EXPECT_EQ(classes.Selection.CopierVersTableau(), std::vector<uint32_t>{Ligne(F.Classe6A, F.Classe6A)});
}

TEST_F(SynchronisationRessourcesFiche, RubriqueConcerneRessource)
{
    using R = TypeGenreRubrique;
    struct Cas
    {
        const char* Nom;
        R Genre;
        uint32_t Ligne, Ressource;
        TOptionsSynchronisationFiche Options;
        bool Attendu;
    };
    const std::vector<Cas> cas = {
        {"sa propre ressource", R::RubProfesseur, F.Durand, F.Durand, {}, true},
        {"un autre professeur", R::RubProfesseur, F.Durand, F.Martin, {}, false},
        {"la ligne de la matière", R::RubMatiere, F.Durand, F.Durand, {}, false},
        {"une salle demandée", R::RubSalleDemande, F.Salle101, F.Salle101, {}, false},
        {"une ligne sans ressource", R::RubClasse, 0, 0, {}, false},
        {"la classe d'une partie", R::RubTD, F.TD6AG1, F.Classe6A, {}, true},
        {"la classe seule", R::RubTD, F.TD6AG1, F.Classe6A, {false, true, false}, false},
        {"une autre classe", R::RubTD, F.TD6AG1, F.Classe6B, {}, false},
        {"une partie de la classe", R::RubClasse, F.Classe6A, F.TD6AG2, {}, true},
        {"la partie seule", R::RubClasse, F.Classe6A, F.TD6AG2, {true, false, false}, false},
        {"une partie liée", R::RubOption, F.Latin6A, F.Allemand6B, {}, true},
        {"une partie liée, seule", R::RubOption, F.Latin6A, F.Allemand6B, {true, false, false}, false},
        {"une partie sans lien", R::RubTD, F.TD6AG1, F.TD6BG2, {}, false},
        {"le groupe d'une partie", R::RubTD, F.TD6AG1, F.Langues, {}, true},
        {"le groupe seul", R::RubTD, F.TD6AG1, F.Langues, {false, false, true}, false},
        {"le groupe d'une partie de la classe", R::RubClasse, F.Classe6B, F.Langues, {}, true},
        {"un groupe sans la partie", R::RubTD, F.TD6AG2, F.Langues, {}, false},
        {"un groupe et un professeur", R::RubProfesseur, F.Durand, F.Langues, {}, false},
    };
    for (const Cas& c : cas) {
        const TRubrique rubrique(c.Ligne, c.Genre);
        EXPECT_EQ(RubriqueConcerneRessource(Modele, rubrique, c.Ressource, c.Options), c.Attendu) << c.Nom;
    }
}

} // namespace
} // namespace orv
