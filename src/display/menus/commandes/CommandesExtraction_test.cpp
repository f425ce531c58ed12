// The Extract menu and the course and room items over a spy: which extraction each context
// reaches, the focus, the service lines, and the selections that leave nothing to do.

#include "display/menus/commandes/CommandesExtraction.h"
#include "display/menus/commandes/CommandesMenusEssai.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Fixture of the extraction tests: E is wired to the spy, so Espion must be declared first.
// Nothing is preset here; each test sets the context flags, the list genre and the selections it
// needs, and reads the calls back from Appels in order.
class CommandesExtractionTest : public ::testing::Test
{
protected:
    TEspionCommandesMenus Espion;
    TEnvironnementCommandesMenus E = Espion.Environnement();
};

TEST_F(CommandesExtractionTest, ExtraireLaSelectionDuPlanningHebdoGardeLeFocus)
{
    Espion.Planning = true;
    Espion.Genre = TypeGenreListe::GL_Professeur;
    CmdExtraireClick(E, 1);
    // A single line, with no "Focus" after it, although the current list is a teacher list: the
    // planning wins over the genre and the focus stays where it was.
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Extraire %1 1").arg(static_cast<int>(TypeCibleExtraction::RessourcesPlannings))});
}

TEST_F(CommandesExtractionTest, ChaqueGenreDeListeAtteintSonExtraction)
{
    // Each row gives the list genre, the two context flags and the extraction expected. The flags
    // are given apart from the genre because the handler asks for them separately, which lets the
    // last row set a course context over a subject list.
    const struct
    {
        TypeGenreListe Genre;
        bool Cours;
        bool Eleve;
        TypeCibleExtraction Cible;
    } cas[] = {
        {TypeGenreListe::GL_Matiere, false, false, TypeCibleExtraction::Matieres},
        {TypeGenreListe::GL_Module, false, false, TypeCibleExtraction::Modules},
        {TypeGenreListe::GL_Cursus, false, false, TypeCibleExtraction::Cursus},
        {TypeGenreListe::GL_Eleve, false, true, TypeCibleExtraction::Eleves},
        {TypeGenreListe::GL_DemandeReservation, false, false, TypeCibleExtraction::DemandesReservation},
        {TypeGenreListe::GL_SuiviDeDemandes, false, false, TypeCibleExtraction::SuiviDemandes},
        {TypeGenreListe::GL_Parents, false, false, TypeCibleExtraction::Parents},
        {TypeGenreListe::GL_Professeur, false, false, TypeCibleExtraction::Ressources},
        {TypeGenreListe::GL_Salle, false, false, TypeCibleExtraction::Ressources},
        {TypeGenreListe::GL_Cours, true, false, TypeCibleExtraction::Cours},
        // The course context wins over the list genre.
        {TypeGenreListe::GL_Matiere, true, false, TypeCibleExtraction::Cours},
    };
    for (const auto& c : cas) {
        Espion.Appels.clear();
        Espion.Genre = c.Genre;
        Espion.EnContexteCours = c.Cours;
        Espion.EnContexteEleve = c.Eleve;
        // The five tags must reach the module unchanged and must not influence the target.
        for (int32_t tag = 0; tag <= 4; ++tag)
            CmdExtraireClick(E, tag);
        // Outside a planning or the services screen each click gives two lines, the extraction and
        // then the focus, so five tags give ten lines in strict order.
        QStringList attendus;
        for (int32_t tag = 0; tag <= 4; ++tag)
            attendus << QStringLiteral("Extraire %1 %2").arg(static_cast<int>(c.Cible)).arg(tag)
                     << QStringLiteral("Focus");
        EXPECT_EQ(Espion.Appels, attendus) << static_cast<int>(c.Genre);
    }
}

TEST_F(CommandesExtractionTest, DialogueDExtractionSelonLeContexte)
{
    // The genre stays on the booking requests for the whole test. The second click therefore shows
    // that the services screen wins over it, and the third that an open input stops the command:
    // three clicks, two dialogs.
    Espion.Genre = TypeGenreListe::GL_DemandeReservation;
    CmdDefinirExtractionClick(E);
    Espion.Services = true;
    CmdDefinirExtractionClick(E);
    Espion.SaisieOuverte = true;
    CmdDefinirExtractionClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Dialogue %1").arg(static_cast<int>(TypeDialogueExtraction::DemandesReservation)),
                                          QStringLiteral("Dialogue %1").arg(static_cast<int>(TypeDialogueExtraction::Services))}));
}

TEST_F(CommandesExtractionTest, RessourcesDeSelectionPrennentLesLignesDeServices)
{
    // Both contexts hold at first, and the service lines must win (1). With the services off the
    // courses are read (0). With neither, the third click adds no line.
    Espion.EnContexteCours = true;
    Espion.Services = true;
    CmdExtraireRessourcesDeSelectionClick(E);
    Espion.Services = false;
    CmdExtraireRessourcesDeSelectionClick(E);
    Espion.EnContexteCours = false;
    CmdExtraireRessourcesDeSelectionClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("RessourcesDeSelection 1"), QStringLiteral("RessourcesDeSelection 0")}));
}

TEST_F(CommandesExtractionTest, CoursDeLaSelectionSelonLaListe)
{
    // The click below is made with tag 1 in every row, so Mode shows whether the tag was passed
    // on. The last row differs from the one before by the services screen alone, and there the
    // mode must be 0.
    const struct
    {
        TypeGenreListe Genre;
        bool Services;
        TypeSourceCoursExtraits Source;
        int32_t Mode;
    } cas[] = {
        {TypeGenreListe::GL_Matiere, false, TypeSourceCoursExtraits::Matieres, 1},
        {TypeGenreListe::GL_DemandeReservation, false, TypeSourceCoursExtraits::Demandes, 1},
        {TypeGenreListe::GL_SuiviDeDemandes, false, TypeSourceCoursExtraits::Demandes, 1},
        {TypeGenreListe::GL_Classe, false, TypeSourceCoursExtraits::Ressources, 1},
        {TypeGenreListe::GL_Classe, true, TypeSourceCoursExtraits::LignesServices, 0},
    };
    for (const auto& c : cas) {
        Espion.Appels.clear();
        Espion.Genre = c.Genre;
        Espion.Services = c.Services;
        CmdExtraireCoursDeSelectionClick(E, 1);
        EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("ExtraireCours %1 %2").arg(static_cast<int>(c.Source)).arg(c.Mode)});
    }
}

TEST_F(CommandesExtractionTest, CreationParRessourceSansLesRessourcesProtegees)
{
    Espion.Genre = TypeGenreListe::GL_Professeur;
    Espion.Ressources[TypeGenreListe::GL_Professeur] = {{TypeGenreRessource::Professeur, 4},
                                                         {TypeGenreRessource::Professeur, 9}};
    // With both teachers protected the list for the creation is empty, and the operation must not
    // be called at all, not even with an empty list.
    Espion.Protegees = {4, 9};
    CmdCreerCoursRessourceSelectionneesClick(E);
    EXPECT_TRUE(Espion.Appels.isEmpty());

    Espion.Protegees = {4};
    CmdCreerCoursRessourceSelectionneesClick(E);
    // Teacher 4 is left out and 9 remains, printed as kind:number.
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("CreerParRessource [0:9]")});

    // Other lists give no resources for a course.
    Espion.Appels.clear();
    Espion.Genre = TypeGenreListe::GL_Matiere;
    CmdCreerCoursRessourceSelectionneesClick(E);
    EXPECT_TRUE(Espion.Appels.isEmpty());
}

TEST_F(CommandesExtractionTest, SallesAccessiblesSansSelectionOuRefusees)
{
    Espion.Genre = TypeGenreListe::GL_Salle;
    // No room is selected yet, so neither the change nor a refresh may be logged.
    CmdModifierAccessibleOuiClick(E, 0);
    EXPECT_TRUE(Espion.Appels.isEmpty());

    Espion.Ressources[TypeGenreListe::GL_Salle] = {{TypeGenreRessource::Salle, 3}, {TypeGenreRessource::Salle, 8}};
    // Makes the spy raise in the accessibility call. The call is still logged, and the list
    // refresh after it shows that the handler caught the exception and went on. Tag 1 is expected
    // as 0, not accessible.
    Espion.AccessibleLeve = true;
    CmdModifierAccessibleOuiClick(E, 1);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Accessible [3,8] 0"), QStringLiteral("ActualiserListe")}));

    // Only on the room list.
    Espion.Appels.clear();
    // The rooms 3 and 8 are still selected in the spy, so the list genre alone stops this click.
    Espion.Genre = TypeGenreListe::GL_Classe;
    CmdModifierAccessibleOuiClick(E, 0);
    EXPECT_TRUE(Espion.Appels.isEmpty());
}

TEST_F(CommandesExtractionTest, DemandesSelectionneesSelonLHistorique)
{
    // Both lists hold a selection throughout, so the result shows which one was read: {1, 2} by
    // default and {7} once the display is the history.
    Espion.Selections[TypeGenreListe::GL_DemandeReservation] = {1, 2};
    Espion.Selections[TypeGenreListe::GL_SuiviDeDemandes] = {7};
    EXPECT_EQ(DemandesSelectionnees(E), (TListeNumeros{1, 2}));
    Espion.Affichage = QStringLiteral("HISTORIQUE");
    EXPECT_EQ(DemandesSelectionnees(E), TListeNumeros{7});
}

TEST_F(CommandesExtractionTest, PausesEtAppelSurLesCoursDeLaFiche)
{
    Espion.Cours = {5, 6};
    // Course 5 gives way to 51 and 52, and 6 is in both lists. The lunch-break item must use the
    // plain list, the call item the one with the children.
    Espion.CoursAvecFils = {51, 52, 6};
    Espion.Genre = TypeGenreListe::GL_Cours;
    CmdRespecterLesPausesClick(E, false);
    CmdModifierAppelObligatoireClick(E, true);
    // One row refresh for two clicks: it belongs to the call item, as the lunch-break item makes
    // its change and nothing more.
    EXPECT_EQ(Espion.Appels,
              (QStringList{QStringLiteral("Modifier %1 [5,6] 0").arg(static_cast<int>(TypeProprieteCours::RespectPauses)),
                           QStringLiteral("Modifier %1 [51,52,6] 1").arg(static_cast<int>(TypeProprieteCours::AppelObligatoire)),
                           QStringLiteral("Lignes %1").arg(static_cast<int>(TypeGenreListe::GL_Cours))}));
}

} // namespace
} // namespace orv::test
