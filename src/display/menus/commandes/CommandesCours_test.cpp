// The course commands over a spy: the display that allows deleting on the active period, the room
// search, the number of sessions, the site, the placement properties and cancelled dialogs.

#include "display/menus/commandes/CommandesCours.h"
#include "display/menus/commandes/CommandesMenusEssai.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Fixture of the course tests. E is wired to the spy, whose Appels logs the calls as text in the
// order they come, so comparing the whole list also checks the order and that nothing extra was
// called. GoogleTest builds a new fixture for each test, so an answer set in one does not reach
// the next.
class CommandesCoursTest : public ::testing::Test
{
protected:
    TEspionCommandesMenus Espion;
    // Built from Espion, so it has to stay declared after it: members are initialised in
    // declaration order.
    TEnvironnementCommandesMenus E = Espion.Environnement();

    void SetUp() override
    {
        Espion.Genre = TypeGenreListe::GL_Cours;
        Espion.Cours = {10, 20};
        // The two lists differ so that an expected line tells which one a command worked on: 10
        // gives way to 11 and 12, while 20 is in both. "10,20" is the plain selection, "11,12,20"
        // the one with the children.
        Espion.CoursAvecFils = {11, 12, 20};
    }
    // Rebuilds the line the spy logs for a course operation, from the enum's integer value, so the
    // expectations follow the enum if it is renumbered.
    QString Op(TypeOperationCours A) const { return QStringLiteral("Cours %1").arg(static_cast<int>(A)); }
    // Rebuilds the line logged for a property change. ACours is the course list as printed,
    // without brackets: Modif(Site, "11,12,20", 0) ends in "[11,12,20] 0".
    QString Modif(TypeProprieteCours A, const char* ACours, int32_t AValeur) const
    {
        // Chained arg calls each fill the lowest marker left, which works here because the
        // inserted course list holds no % sign.
        return QStringLiteral("Modifier %1 [%2] %3").arg(static_cast<int>(A)).arg(QLatin1String(ACours)).arg(AValeur);
    }
};

TEST_F(CommandesCoursTest, SupprimerSurLaPeriodeActiveSeulementSurLePlanningHebdo)
{
    // The general planning must leave the log empty; the same click on the weekly planning then
    // gives the operation followed by the row refresh.
    Espion.Affichage = QStringLiteral("PLANNINGGENERAL");
    CmdSupprimerSeancesClick(E);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    Espion.Affichage = QStringLiteral("PLANNINGHEBDONG");
    CmdSupprimerSeancesClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{Op(TypeOperationCours::SupprimerSeancesPeriodeActive), QStringLiteral("Lignes 8")}));
}

TEST_F(CommandesCoursTest, TrouverUneSalle)
{
    const TRessourceMenus salle{TypeGenreRessource::Salle, 7};
    const TRessourceMenus prof{TypeGenreRessource::Professeur, 2};
    // The teacher in the dialog's answer must be dropped and the room listed twice kept twice:
    // [5:7,5:7], each resource printed as kind:number. With two courses selected the flag is 0,
    // although the dialog did not ask to add.
    Espion.Salles = TChoixSalles{{salle, prof, salle}, false};
    CmdCoursTrouverSalleClick(E);
    EXPECT_EQ(Espion.Appels.last(), QStringLiteral("Remplacer [5:7,5:7] 0"));

    // One course of kind 0, 3 or 4: replace; another kind: the opposite of the dialog's "add".
    Espion.Cours = {10};
    // Kinds 0, 3 and 4 must give 1 whatever the dialog says: {0, true} still replaces. Kinds 1 and
    // 2 follow the dialog: {1, true} gives 0 and {1, false} gives 1.
    const struct
    {
        int32_t Genre;
        bool Ajout;
        bool Remplacer;
    } cas[] = {{0, true, true}, {3, true, true}, {4, false, true}, {1, true, false}, {1, false, true}, {2, true, false}};
    for (const auto& c : cas) {
        Espion.GenreDuCours = c.Genre;
        // Changes the mode alone; the rooms are still those set above, which is why the expected
        // list stays the same in each round.
        Espion.Salles->ModeAjout = c.Ajout;
        CmdCoursTrouverSalleClick(E);
        EXPECT_EQ(Espion.Appels.last(), QStringLiteral("Remplacer [5:7,5:7] %1").arg(c.Remplacer)) << c.Genre;
    }

    // In consultation, cancelled, or with no row: nothing.
    for (int i = 0; i < 3; ++i) {
        Espion.Appels.clear();
        // Each round sets one obstacle and lifts the others: 0 is consultation, 1 a cancelled
        // dialog (empty optional), 2 an accepted dialog without a room. The dialog opens in all
        // three, so its line is the single one expected.
        Espion.Consultation = i == 0;
        Espion.Salles = i == 1 ? std::optional<TChoixSalles>() : TChoixSalles{i == 2 ? TListeRessourcesMenus{} : TListeRessourcesMenus{salle}, false};
        CmdCoursTrouverSalleClick(E);
        EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("ChoisirSalles")}) << i;
    }
}

TEST_F(CommandesCoursTest, NombreDeSeances)
{
    // Differing courses: nothing proposed; at most 999.
    Espion.Nombre = 12;
    // The "-" in the prompt's line stands for the missing common value; once SeancesCommunes is 4,
    // the same place shows 4. The change goes to the courses with their children.
    CmdModifierNbSeanceClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("SaisirNombre SupConstAffecter EcrListeCoursTitreNbSeance - 999"),
                                          Modif(TypeProprieteCours::NombreSeances, "11,12,20", 12),
                                          QStringLiteral("Lignes 8")}));
    Espion.Appels.clear();
    Espion.SeancesCommunes = 4;
    // One above KNombreSeancesMaximum: the prompt is logged, but neither a change nor a row
    // refresh may follow.
    Espion.Nombre = 1000;
    CmdModifierNbSeanceClick(E);
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("SaisirNombre SupConstAffecter EcrListeCoursTitreNbSeance 4 999")});

    // Without the right: the message and nothing else.
    Espion.Appels.clear();
    Espion.DroitCours = false;
    CmdModifierNbSeanceClick(E);
    ASSERT_EQ(Espion.Appels.size(), 1);
    // The start of the message is enough here; its remaining text is not compared.
    EXPECT_TRUE(Espion.Appels.first().startsWith(QStringLiteral("Message SupRessourceSuppressionImpossibleDroitUtilisateur|EcrFicheCoursModificationImpossible")));

    // No course: nothing at all.
    Espion.Appels.clear();
    // DroitCours is still false, so the empty log also shows that the test for an empty selection
    // comes before the refusal message.
    Espion.CoursAvecFils.clear();
    CmdModifierNbSeanceClick(E);
    EXPECT_TRUE(Espion.Appels.isEmpty());
}

TEST_F(CommandesCoursTest, LaLigneSansSiteRetireLeSite)
{
    // Zero is a real choice that is passed on as the new site; a cancelled dialog is the empty
    // optional instead. The confirmation comes before the change, and the sheet is reactivated
    // after it.
    Espion.Valeur = 0;
    CmdModifierUnSiteCoursClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("ChoisirValeur 3 "),
                                          QStringLiteral("Message EcrCoursConfirmerChangerSite|| ?|0"),
                                          Modif(TypeProprieteCours::Site, "11,12,20", 0),
                                          Op(TypeOperationCours::ReactiverFiche)}));
}

TEST_F(CommandesCoursTest, UnDialogueAnnuleOuUnRefusNeChangeRien)
{
    // The order matters: the second pass stops after the first five entries, so a command that
    // asks for a confirmation belongs before the last two.
    void (*commandes[])(TEnvironnementCommandesMenus&) = {&CmdModifierPonderationClick, &CmdModifierPonderationT2Click,
                                                          &CmdModifierUneTypologieClick, &CmdModifierUnSiteCoursClick,
                                                          &CmdModifierEffectifCoursClick, &CmdModifierNbSeanceClick,
                                                          &CmdModifierMatiereCoursPereClick};
    // A cancelled dialog for all of them; a refused confirmation for the five that ask one.
    for (int refus = 0; refus < 2; ++refus)
        for (size_t i = 0; i < (refus ? 5 : std::size(commandes)); ++i) {
            const auto commande = commandes[i];
            Espion.Appels.clear();
            // Both answers are set together, so each command finds its own whether it asks for a
            // listed value or a number. In pass 0 both are empty; in pass 1 both are 3 and
            // mrCancel refuses the confirmation.
            Espion.Valeur = refus ? std::optional<int32_t>(3) : std::nullopt;
            Espion.Nombre = refus ? std::optional<int32_t>(3) : std::nullopt;
            Espion.Reponse = mrCancel;
            commande(E);
            // Dialogs and messages may be logged. What may not appear is a line starting with
            // "Modifier" or "Cours", the prefixes built by Modif and Op.
            for (const QString& a : Espion.Appels)
                EXPECT_FALSE(a.startsWith(QStringLiteral("Modifier")) || a.startsWith(QStringLiteral("Cours")))
                    << a.toStdString();
        }
}

TEST_F(CommandesCoursTest, ConfirmationEtValeurDeLaPonderation)
{
    Espion.Valeur = 3;
    CmdModifierPonderationClick(E);
    // The list ends with the change: unlike the number of sessions, no row refresh is expected
    // after it.
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("ChoisirValeur 0 SupConstPondérations2"),
                                          QStringLiteral("Message EcrCoursVVChangerPonderationSelection|| ?|0"),
                                          Modif(TypeProprieteCours::Ponderation, "11,12,20", 3)}));
}

TEST_F(CommandesCoursTest, ProprietesDePlacementParTag)
{
    const struct
    {
        // The tag packs two settings: from 10 up the variable flag is on, and the units give the
        // mode. Tag 11 is thus logged as "1 1" and tag 1 as "0 1".
        int32_t Tag;
        bool Variable;
        int32_t Mode;
    } cas[] = {{0, false, 0}, {1, false, 1}, {10, true, 0}, {11, true, 1}, {12, true, 2}};
    for (const auto& c : cas) {
        Espion.Appels.clear();
        CmdModifierProprietesPlacementCoursClick(E, c.Tag);
        EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Placement [10,20] %1 %2").arg(c.Variable).arg(c.Mode)}) << c.Tag;
    }
}

TEST_F(CommandesCoursTest, MatiereDesCoursPeresRetrieSelonLeTri)
{
    // The subject goes to the selected courses themselves, [10,20], not to their children. With
    // the sort on the subject, the courses are sorted again, then reloaded, and the rows are
    // refreshed last.
    Espion.Valeur = 42;
    Espion.TriMatiere = true;
    CmdModifierMatiereCoursPereClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("ChoisirMatiere"), Modif(TypeProprieteCours::Matiere, "10,20", 42),
                                          QStringLiteral("TrierCours"), QStringLiteral("Recharger [10,20]"),
                                          QStringLiteral("Lignes 8")}));
}

TEST_F(CommandesCoursTest, RessourcesPresentesDemandentConfirmation)
{
    Espion.Reponse = mrNo;
    CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick(E);
    // The single line is the question. The second click logs its own question at index 1, so
    // mid(2) skips both and leaves the wait message, which must come before the operation.
    EXPECT_EQ(Espion.Appels.size(), 1);
    Espion.Reponse = mrYes;
    CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick(E);
    EXPECT_EQ(Espion.Appels.mid(2), (QStringList{QStringLiteral("Patience SupConstTraitement_en_cours_...7"),
                                                 Op(TypeOperationCours::RendrePresentesRessources)}));
}

TEST_F(CommandesCoursTest, RegrouperSousUnPereRendCompte)
{
    // Raisons is filled in every result, so the cases also check that the reasons are shown just
    // when the grouping is not possible.
    const auto regroupement = [](bool APossible, bool AEchec, bool APere, bool ADeja) {
        TRegroupementSousPere r;
        r.Possible = APossible;
        r.Raisons = QStringLiteral("Les cours n'ont pas la même matière.");
        r.Echec = AEchec;
        r.PereRetourne = APere;
        r.PereDejaSelectionne = ADeja;
        return r;
    };
    const struct
    {
        TRegroupementSousPere Resultat;
        // Text and title joined by "|", as the spy logs them. The cases follow the order of the
        // decision: not possible, failed, no father returned, father already selected, father
        // newly returned.
        const char* Message;
    } cas[] = {
        {regroupement(false, false, false, false), "Les cours n'ont pas la même matière.|EcrMenus_RS_FusionImpossible"},
        {regroupement(true, true, false, false), "EcrMenus_RS_ModificationEchoue|EcrMenus_RS_RegroupementEchec"},
        {regroupement(true, false, false, false), "EcrMenus_RS_CoursSimpleRegroupe|EcrMenus_RS_RegroupementTermine"},
        {regroupement(true, false, true, true), "EcrMenus_RS_CoursCoursAjoutesAuPere|EcrMenus_RS_RegroupementTermine"},
        {regroupement(true, false, true, false), "EcrMenus_RS_CoursSimpleSousPere|EcrMenus_RS_RegroupementTermine"},
    };
    for (const auto& c : cas) {
        Espion.Appels.clear();
        Espion.Regroupement = c.Resultat;
        CmdCoursRegrouperSousPereClick(E);
        ASSERT_EQ(Espion.Appels.size(), 2);
        EXPECT_EQ(Espion.Appels.first(), QStringLiteral("RegrouperSousPere [10,20]"));
        // fromUtf8 is needed for the accented reason text; read as Latin-1 it would not match.
        EXPECT_EQ(Espion.Appels.last(), QStringLiteral("Message %1||0").arg(QString::fromUtf8(c.Message)));
    }
    // No course on the sheet, or the operation did not run: no message.
    Espion.Appels.clear();
    // An empty optional means the operation did not run: the call is logged without a message. The
    // second click, with no course, adds no line.
    Espion.Regroupement.reset();
    CmdCoursRegrouperSousPereClick(E);
    Espion.Cours.clear();
    CmdCoursRegrouperSousPereClick(E);
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("RegrouperSousPere [10,20]")});
}

TEST_F(CommandesCoursTest, DetailDuServiceSeulementSansCoursNonPlace)
{
    Espion.CoursNonPlace = true;
    CmdAfficherDetailsServiceClick(E);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    Espion.CoursNonPlace = false;
    CmdAfficherDetailsServiceClick(E);
    // The log is not cleared between the clicks, so the list holds both. With several services the
    // detail is still requested, and the message comes after it.
    Espion.UnSeulService = false;
    CmdAfficherDetailsServiceClick(E);
    EXPECT_EQ(Espion.Appels,
              (QStringList{QStringLiteral("DetailService [11,12,20]"), QStringLiteral("DetailService [11,12,20]"),
                           QStringLiteral("Message EcrMenus_RS_PlusieursServicesSelectionnes|EcrMenus_RS_AffichageServiceImpossible||1")}));
}

TEST_F(CommandesCoursTest, AjouterUneSeanceAuPremierCours)
{
    // Of 10 and 20 the first gets the session, then the list is refreshed. Without a course the
    // second click adds nothing.
    CmdCoursAjouterUneSeanceClick(E);
    Espion.Cours.clear();
    CmdCoursAjouterUneSeanceClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("AjouterSeance 10"), QStringLiteral("ActualiserListe")}));
}

} // namespace
} // namespace orv::test
