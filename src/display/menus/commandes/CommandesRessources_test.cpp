// The resource commands over a spy: the bulk changes' guards, TD-only hours counting, duplication
// interrupted, cursus with different calendars, and the contribution dialog's kinds.

#include "display/menus/commandes/CommandesMenusEssai.h"
#include "display/menus/commandes/CommandesRessources.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Googletest builds a new fixture for each test, so the spy's recorded calls and settings do not
// leak from one test to the next. Within a test they accumulate, hence the clears between two
// scenarios.
class CommandesRessourcesTest : public ::testing::Test
{
protected:
    TEspionCommandesMenus Espion;
    // Initialised from the spy, so it must stay declared after it: members are built in
    // declaration order.
    TEnvironnementCommandesMenus E = Espion.Environnement();
};

// Runs the four boolean commands with both tags under one blocking condition at a time, and
// expects no recorded call from any of the sixteen runs.
TEST_F(CommandesRessourcesTest, SelectionVideOuConsultationNeFontRien)
{
    void (*commandes[])(TEnvironnementCommandesMenus&, int32_t) = {&CmdModifierPublicationSurClick,
                                                                   &CmdModifierReceptionSMSClick, &CmdModifierSexeClick,
                                                                   &CmdModifierHDClick};
    Espion.Genre = TypeGenreListe::GL_Classe;
    for (int consultation = 0; consultation < 2; ++consultation) {
        Espion.Consultation = consultation == 1;
        // The first pass has write access but an empty selection, the second a selected class but
        // consultation mode. Changing both at once would not show which guard stopped the command.
        Espion.Selections[TypeGenreListe::GL_Classe] = consultation ? TListeNumeros{1} : TListeNumeros{};
        for (auto commande : commandes)
            for (int32_t tag : {0, 1})
                commande(E, tag);
    }
    EXPECT_TRUE(Espion.Appels.isEmpty()) << Espion.Appels.join(QLatin1Char(';')).toStdString();
}

// The selected numbers and the resources they designate are separate lists here: numbers 1, 2, 3
// stand for resources 5, 6, 7, of which 6 alone is a TD.
TEST_F(CommandesRessourcesTest, ComptabiliserIgnoreCeQuiNEstPasTD)
{
    Espion.Genre = TypeGenreListe::GL_Classe;
    Espion.Selections[TypeGenreListe::GL_Classe] = {1, 2, 3};
    Espion.Ressources[TypeGenreListe::GL_Classe] = {{TypeGenreRessource::Classe, 5},
                                                     {TypeGenreRessource::TD, 6},
                                                     {TypeGenreRessource::Option, 7}};
    CmdModifierHDClick(E, 1);
    // The numbers go through whole while the resources are cut down to the TD, written
    // genre:number as 3:6. Tag 1 gives the final 0. The whole list is compared, so the order
    // counts too: save the current items, work behind the waiting box, restore, then refresh the
    // lines.
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Memoriser"), QStringLiteral("Patience SupConstTraitement_en_cours_...7"),
                                          QStringLiteral("Booleen %1 4 [1,2,3] [3:6] 0").arg(static_cast<int>(TypeProprieteRessource::ComptabiliserHeures)),
                                          QStringLiteral("Restaurer"), QStringLiteral("Lignes 4")}));
}

// The text left in the spy plays the answer of the boolean change, and the command must pass it on
// in a message. No resources are set, hence the empty brackets in the expected call, and tag 0
// gives the final 1.
TEST_F(CommandesRessourcesTest, SMSNonModifiesEstSignale)
{
    Espion.Genre = TypeGenreListe::GL_Eleve;
    Espion.Selections[TypeGenreListe::GL_Eleve] = {8};
    Espion.NonModifies = QStringLiteral("Dupont : pas de téléphone");
    CmdModifierReceptionSMSClick(E, 0);
    EXPECT_TRUE(Espion.Appels.contains(QStringLiteral("Booleen %1 5 [8] [] 1").arg(static_cast<int>(TypeProprieteRessource::ReceptionSMS))));
    EXPECT_TRUE(Espion.Appels.contains(QStringLiteral("Message Dupont : pas de téléphone|SupRessourceModificationPartielle||1")));
    // The sort closes the command even after a partial change. It is asked for genre 3, whereas
    // the change itself was made on genre 5.
    EXPECT_EQ(Espion.Appels.last(), QStringLiteral("Trier 3"));
}

// Five classes are offered and the progress loop stops after two steps. The copies answered by the
// spy, 1000 and 1001, become the new selection in place of the originals.
TEST_F(CommandesRessourcesTest, DuplicationInterrompueApresDeuxGardeDeuxCopiesSelectionnees)
{
    Espion.Genre = TypeGenreListe::GL_Classe;
    for (int32_t i = 1; i <= 5; ++i)
        Espion.Ressources[TypeGenreListe::GL_Classe] << TRessourceMenus{TypeGenreRessource::Classe, i};
    Espion.NombreInterruption = 2;
    CmdDupliquerSelectionRessourceClick(E);
    EXPECT_EQ(Espion.Selections.value(TypeGenreListe::GL_Classe), (TListeNumeros{1000, 1001}));
    // The first call is skipped here because it is the question put to the user. The progress box
    // is still announced for 5 although two duplications follow, and the selection is set before
    // the refresh and the sort.
    EXPECT_EQ(Espion.Appels.mid(1), (QStringList{QStringLiteral("Progression EcrMenusDuplicationEnCours 5"),
                                                 QStringLiteral("Dupliquer 1"), QStringLiteral("Dupliquer 2"),
                                                 QStringLiteral("Selection 4 1000,1001"), QStringLiteral("Lignes 4"),
                                                 QStringLiteral("Trier 4")}));

    // Cancelled: nothing.
    Espion.Appels.clear();
    Espion.Reponse = mrCancel;
    CmdDupliquerSelectionRessourceClick(E);
    // The one call left is the question itself; neither the progress box nor a refresh follows a
    // cancel.
    EXPECT_EQ(Espion.Appels.size(), 1);
}

// Calendars are keyed by class number. With 3 for class 1 and 4 for class 2 the dialog stays
// closed, yet the class lines are still refreshed.
TEST_F(CommandesRessourcesTest, CursusDeClassesAuxCalendriersDifferents)
{
    Espion.Ressources[TypeGenreListe::GL_Classe] = {{TypeGenreRessource::Classe, 1}, {TypeGenreRessource::Classe, 2}};
    Espion.Calendriers = {{1, 3}, {2, 4}};
    CmdAffecterCursusClick(E);
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Lignes 4")});

    Espion.Appels.clear();
    // A class without a calendar does not count as a difference: class 2 alone decides, giving
    // calendar 4, and both classes are still handed to the dialog.
    Espion.Calendriers = {{2, 4}}; // the first class does not exist any more
    CmdAffecterCursusClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("CursusParPeriode 2:1,2:2 4"), QStringLiteral("Lignes 4")}));
}

TEST_F(CommandesRessourcesTest, GenreDuDialogueDesApports)
{
    // The spy's mark for a dialog opened with no kind, not to be confused with the Creation kind
    // expected in the first row.
    const QString creation = QStringLiteral("-");
    const auto genre = [](TypeSaisieApport A) { return QString::number(static_cast<int>(A)); };
    const struct
    {
        TypeGenreListe Liste;
        bool Centre;
        int32_t Tag;
        QStringList Appels;
    } cas[] = {
        {TypeGenreListe::GL_Professeur, true, 1,
         {QStringLiteral("ApportHebdo"), QStringLiteral("Apport %1").arg(genre(TypeSaisieApport::Creation))}},
        {TypeGenreListe::GL_Professeur, true, 3, {QStringLiteral("Apport %1").arg(genre(TypeSaisieApport::QuotiteT3Professeur))}},
        {TypeGenreListe::GL_Professeur, true, 7, {QStringLiteral("Apport %1").arg(genre(TypeSaisieApport::QuotiteMensuelProfesseur))}},
        {TypeGenreListe::GL_Professeur, false, 3, {QStringLiteral("Apport %1").arg(genre(TypeSaisieApport::QuotiteProfesseur))}},
        {TypeGenreListe::GL_Classe, true, 3, {QStringLiteral("Apport %1").arg(creation)}},
    };
    for (const auto& c : cas) {
        Espion.Appels.clear();
        Espion.Genre = c.Liste;
        Espion.CentreApprentissage = c.Centre;
        CmdAffecterUnApportClick(E, c.Tag);
        EXPECT_EQ(Espion.Appels, c.Appels) << c.Tag;
    }
    // On the weekly follow-up display only the weekly contribution is assigned.
    Espion.Appels.clear();
    // The class list and the centre mode of the last row are still in force. There tag 3 opened
    // the dialog; on this display the same tag must not.
    Espion.SuiviApprentissage = true;
    CmdAffecterUnApportClick(E, 3);
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("ApportHebdo")});
}

// Tag 2 hides, so the flag sent is 0. For the civility, the module list leads to the pupils and
// parents operation and the teacher list to its own.
TEST_F(CommandesRessourcesTest, VisibiliteEtCivilite)
{
    Espion.Genre = TypeGenreListe::GL_Module;
    Espion.Selections[TypeGenreListe::GL_Module] = {3};
    // A decoy: the expected call has an empty resource list, which proves that visibility works on
    // the list's own number 3 and not on resource 99.
    Espion.Ressources[TypeGenreListe::GL_Module] = {{TypeGenreRessource::Classe, 99}};
    CmdRendreVisibleOuNonClick(E, 2);
    CmdAffecterCiviliteClick(E);
    Espion.Genre = TypeGenreListe::GL_Professeur;
    CmdAffecterCiviliteClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Booleen %1 2 [3] [] 0").arg(static_cast<int>(TypeProprieteRessource::Visibilite)),
                                          QStringLiteral("ApresVisibilite"),
                                          QStringLiteral("Liste %1").arg(static_cast<int>(TypeOperationListe::CiviliteElevesEtParents)),
                                          QStringLiteral("Liste %1").arg(static_cast<int>(TypeOperationListe::CiviliteProfesseurs))}));
}

} // namespace
} // namespace orv::test
