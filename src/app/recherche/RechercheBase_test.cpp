// The search for base files over a temporary tree: the patterns read from the combo, the walk
// level by level with its counters, the size texts, a selection that stops a running search,
// the open command enabled by ".orv" or ".smp" anywhere in the path, and a deletion that takes
// the row out of later sorts (or tells why it failed).

#include "app/recherche/FicheRechercherBase.h"
#include "app/recherche/MotifsRecherche.h"
#include "app/recherche/XiLigneRecherche.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinListView.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Patterns are separated by ";" or by blanks, and quotes keep a blank inside one pattern. A word
// with neither a dot nor a star gets "*.*" added: "ecole lycee" gives "ecole*.*" and "lycee*.*",
// while "lyc*" and "lycee.orv" stay as typed. Separators alone give an empty list.
TEST(MotifsRecherche, DecoupageDuTexteDuCombo)
{
    struct Cas
    {
        const char* Texte;
        QStringList Motifs;
    };
    const Cas cas[] = {
        {"*.orv;*.smp", {"*.orv", "*.smp"}},
        {"ecole", {"ecole*.*"}},
        {"ecole lycee", {"ecole*.*", "lycee*.*"}},
        {"lycee.orv", {"lycee.orv"}},
        {"lyc*", {"lyc*"}},
        {" \"mon ecole\" ; x.smp ", {"mon ecole*.*", "x.smp"}},
        {";;", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DecouperMotifs(QString::fromUtf8(c.Texte)), c.Motifs) << c.Texte;
    // The explanation in brackets goes, and the blank before it too, so that it is not split into
    // patterns of its own.
    EXPECT_EQ(PartieMotifs(QStringLiteral("*.orv;*.smp (toutes les bases)")), QStringLiteral("*.orv;*.smp"));
    EXPECT_EQ(PartieMotifs(QString()), QString());
}

// A pattern must cover the whole name, whatever the letter case: "x.orv.bak" is refused by "*.orv"
// although it contains ".orv". "*.*" also takes names without a dot, "?" stands for exactly one
// character, and "+" is an ordinary character, so it must not act as a regular expression sign.
TEST(MotifsRecherche, NomsQueLesMotifsTrouvent)
{
    struct Cas
    {
        const char* Motif;
        const char* Nom;
        bool Trouve;
    };
    const Cas cas[] = {
        {"*.*", "sansextension", true},  {"*.*", "a.b.c", true},       {"ecole*.*", "ecole", true},
        {"ecole*.*", "ECOLE.orv", true}, {"ecole*.*", "lecole", false}, {"*.orv", "x.ORV", true},
        {"*.orv", "x.orv.bak", false},  {"b?.smp", "b1.smp", true},    {"b?.smp", "b12.smp", false},
        {"a+b.orv", "a+b.orv", true},   {"a+b.orv", "aab.orv", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ExpressionMotif(QString::fromUtf8(c.Motif)).match(QString::fromUtf8(c.Nom)).hasMatch(), c.Trouve)
            << c.Motif << " " << c.Nom;
}

TEST(MotifsRecherche, TextesDeTailleEtDeDossier)
{
    const QString ko = QStringLiteral("Ko");
    // Below 1024 the bytes are shown without a unit. From there the expected number is one above
    // the quotient by 1024: 1024 gives 1 + 1 = 2, and 2048 gives 2 + 1 = 3. The flag only puts a
    // blank before the unit, so it changes nothing for 1023.
    EXPECT_EQ(TexteTaille(0, false, ko), QStringLiteral("0"));
    EXPECT_EQ(TexteTaille(1023, false, ko), QStringLiteral("1023"));
    EXPECT_EQ(TexteTaille(1024, false, ko), QStringLiteral("2Ko"));
    EXPECT_EQ(TexteTaille(2048, false, ko), QStringLiteral("3Ko"));
    EXPECT_EQ(TexteTaille(2048, true, ko), QStringLiteral("3 Ko"));
    EXPECT_EQ(TexteTaille(1023, true, ko), QStringLiteral("1023"));
    EXPECT_EQ(TexteDossier(QStringLiteral("/a//b/")), QStringLiteral("/a/b"));
    // The root becomes "", which is also how the walk names it as a start folder.
    EXPECT_EQ(TexteDossier(QStringLiteral("/")), QString());
    EXPECT_EQ(TexteDossier(QString()), QString());
}

// Each test gets its own small tree on disk and a context whose callbacks record calls instead of
// opening bases or dialogs. Those callbacks capture the fixture, so a screen must not outlive it;
// the screens are locals of the test bodies and go first.
class RechercheBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure during SetUp keeps the test body from running on an incomplete tree.
        ASSERT_TRUE(FRacine.isValid());
        // The sizes 1023 and 1024 lie on either side of the limit where the unit appears.
        Fichier(QStringLiteral("a.orv"), 1023);
        Fichier(QStringLiteral("b/c.orv"), 1024);
        Fichier(QStringLiteral("b/d.txt"), 2048);
        Fichier(QStringLiteral("b/e/f.orv"), 10);
        Fichier(QStringLiteral("ecole.smp"), 5);
        // A folder whose own name matches "*.orv", holding a file whose name does not: it shows
        // that folders are found too, and that the open command looks at the path.
        Fichier(QStringLiteral("sous.orv/x.txt"), 1);
        FContexte.OuvrirBase = [this](const QString& AChemin) {
            FOuvertes << AChemin;
            return true;
        };
        // The flag is read at each call, so a test can change it between two clicks on the same
        // screen.
        FContexte.BaseChargee = [this] { return FChargee; };
        FContexte.ChoisirRepertoire = [](QString&, const QString&, const QString&) { return false; };
        FContexte.SupprimerFichier = [this](const QString& AChemin, QString& ARaison) {
            // The reason given here must turn up in the message shown to the user; the file itself
            // is left in place.
            if (FSuppressionRefusee) {
                ARaison = QStringLiteral("Permission refusée");
                return false;
            }
            return QFile::remove(AChemin);
        };
    }

    void Fichier(const QString& ANom, int ATaille)
    {
        const QString chemin = FRacine.path() + QLatin1Char('/') + ANom;
        // Opening a file for writing does not create its folder, so the parents come first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(ATaille, 'x')), ATaille);
    }

    Possede<TFicheRechercherBase> Fiche()
    {
        auto fiche = FairePossede<TFicheRechercherBase>(nullptr, FContexte);
        // Without this start folder the search would not be confined to the temporary tree.
        fiche->SetRepertoireRecherche(FRacine.path());
        return fiche;
    }

    // The screen on show, the patterns typed in their box and the search button clicked; AAvant
    // runs just before the click.
    static void Chercher(TFicheRechercherBase& AFiche, const QString& AMotifs, const std::function<void()>& AAvant = {})
    {
        AFiche.show();
        // The later clicks aim at visible rectangles, so the window must be on show first. An
        // ASSERT in a helper leaves that helper only; the calling test goes on with its failure
        // recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&AFiche));
        TaperLesMotifs(AFiche, AMotifs);
        ASSERT_TRUE(AFiche.Rechercher()->isEnabled());
        if (AAvant)
            AAvant();
        // The whole search runs inside this click: the tests read the counters and the rows
        // straight after it, without waiting.
        test::CliquerBouton(*AFiche.Rechercher());
    }
    // The patterns typed over the box's text; the box completes them from its history, as a user
    // sees it, and Delete takes the completion off.
    static void TaperLesMotifs(TFicheRechercherBase& AFiche, const QString& AMotifs)
    {
        QLineEdit* zone = AFiche.ComboRech()->lineEdit();
        ASSERT_NE(zone, nullptr);
        if (!test::CliquerPourRetaper(*zone, *zone))
            return;
        test::TaperLesTouches(*zone, AMotifs);
        // An inline completion is the selected end of the text: if "*.orv" became "*.orv;*.smp",
        // Delete would remove the selected ";*.smp". The selection is checked because Delete
        // without one would take the character after the cursor.
        if (zone->text() != AMotifs && zone->hasSelectedText())
            QTest::keyClick(zone, Qt::Key_Delete);
        ASSERT_EQ(zone->text(), AMotifs);
    }
    // The title of that column clicked, as a user sorts the results.
    static void CliquerTitre(TFicheRechercherBase& AFiche, int AColonne)
    {
        QHeaderView* titres = AFiche.ListeRecherche()->header();
        ASSERT_TRUE(titres->isVisible()) << test::NomEtCache(*titres);
        // The header receives its mouse events through its viewport, and the section's position
        // there allows for horizontal scrolling. The point lies 5 pixels inside the section.
        QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, QPoint(titres->sectionViewportPosition(AColonne) + 5, 5));
    }
    // The row clicked in the list of results.
    static void CliquerLigne(TFicheRechercherBase& AFiche, QTreeWidgetItem* ALigne)
    {
        // ALigne must not be null. The row is scrolled into view, then its rectangle is cut to the
        // viewport, so that the centre clicked is a visible point even for a row wider or lower
        // than the list.
        QTreeWidget* liste = AFiche.ListeRecherche();
        liste->scrollToItem(ALigne);
        const QRect rect = liste->visualItemRect(ALigne) & liste->viewport()->rect();
        ASSERT_FALSE(rect.isEmpty()) << ALigne->text(0).toStdString() << ": the row is not on show";
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The rows as "folder-relative path|size text", in the list's order.
    QStringList Lignes(const TFicheRechercherBase& AFiche) const
    {
        QStringList lignes;
        QTreeWidget* liste = AFiche.ListeRecherche();
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem& ligne = *liste->topLevelItem(i);
            // The relative path drops the temporary folder's changing name, so c.orv reads
            // "b/c.orv|2Ko" on every run.
            lignes << QDir(FRacine.path()).relativeFilePath(TFicheRechercherBase::CheminDeLigne(ligne)) +
                          QLatin1Char('|') + ligne.text(2);
        }
        return lignes;
    }

    // Compares the name column only and gives the first match, or null when there is none; of two
    // rows for the same file the second is not reached.
    static QTreeWidgetItem* LigneNommee(const TFicheRechercherBase& AFiche, const QString& ANom)
    {
        const QList<QTreeWidgetItem*> trouvees = AFiche.ListeRecherche()->findItems(ANom, Qt::MatchExactly, 0);
        return trouvees.isEmpty() ? nullptr : trouvees.constFirst();
    }

    // Its destructor removes the whole tree, including what a test left in it.
    QTemporaryDir FRacine;
    TContexteRechercheBase FContexte;
    QStringList FOuvertes;
    // What BaseChargee answers. It is separate from the result of OuvrirBase, which is true at
    // each call.
    bool FChargee = false;
    bool FSuppressionRefusee = false;
};

TEST_F(RechercheBase, DeuxMotifsParcourentChaqueDossierDeuxFois)
{
    auto fiche = Fiche();
    Chercher(*fiche, QStringLiteral("*.orv;c*"));
    EXPECT_EQ(fiche->RechercheTexte(), (QStringList{QStringLiteral("*.orv"), QStringLiteral("c*")}));
    // Four folders (the start, b, b/e, sous.orv), each enumerated once per pattern.
    EXPECT_EQ(fiche->CompteurDossiersScannes(), 8u);
    // Sorted here so that this check covers the content alone; the names are then read again in
    // the list's own order.
    QStringList lignes = Lignes(*fiche);
    lignes.sort();
    // c.orv matches both patterns; the folder sous.orv matches the first.
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("a.orv|1023"), QStringLiteral("b/c.orv|2Ko"),
                                   QStringLiteral("b/c.orv|2Ko"), QStringLiteral("b/e/f.orv|10"),
                                   QStringLiteral("sous.orv|0")}));
    // In caption order as they arrived.
    QStringList noms;
    for (int i = 0; i < fiche->ListeRecherche()->topLevelItemCount(); ++i)
        noms << fiche->ListeRecherche()->topLevelItem(i)->text(0);
    // The walk finds sous.orv in the start folder, before c.orv and f.orv further down. Its place
    // at the end therefore shows that rows are inserted in sorted order, not appended.
    EXPECT_EQ(noms, (QStringList{QStringLiteral("a.orv"), QStringLiteral("c.orv"), QStringLiteral("c.orv"),
                                 QStringLiteral("f.orv"), QStringLiteral("sous.orv")}));
    // Finds are counted, not distinct files: c.orv counts twice and the folder sous.orv once.
    EXPECT_EQ(fiche->CompteurFichiersTrouves(), 5u);
    EXPECT_EQ(fiche->PanelTrouve()->text(),
              QStringLiteral("5 fichier(s) trouvé(s), 8 dossier(s) parcouru(s)"));
    // The table keeps one record per row, duplicates included, so its indexes must accept equal
    // keys.
    EXPECT_EQ(fiche->Table()->NombreArticles(), 5u);
    // Idle again.
    EXPECT_TRUE(fiche->Rechercher()->isEnabled());
    EXPECT_TRUE(fiche->Annuler()->isEnabled());
    EXPECT_FALSE(fiche->Arreter()->isEnabled());
    EXPECT_TRUE(fiche->ComboRech()->isEnabled());
}

TEST_F(RechercheBase, MotSimpleEtTaillesTrieesParColonne)
{
    auto fiche = Fiche();
    Chercher(*fiche, QStringLiteral("d"));
    EXPECT_EQ(fiche->RechercheTexte(), QStringList{QStringLiteral("d*.*")});
    EXPECT_EQ(Lignes(*fiche), QStringList{QStringLiteral("b/d.txt|3Ko")});
    Chercher(*fiche, QStringLiteral("*.*"));
    // Sorted by size (a click on the title): the rows read the table's index, the unit after one
    // blank.
    CliquerTitre(*fiche, 2);
    const QStringList parTaille = Lignes(*fiche);
    ASSERT_GE(parTaille.size(), 4);
    // Only a numeric order gives this end. Sorted as text, the "5" of ecole.smp would come after
    // "3 Ko" and take the last place.
    EXPECT_EQ(parTaille.mid(parTaille.size() - 3),
              (QStringList{QStringLiteral("a.orv|1023"), QStringLiteral("b/c.orv|2 Ko"),
                           QStringLiteral("b/d.txt|3 Ko")}));
    CliquerTitre(*fiche, 0);
    const QStringList parNom = Lignes(*fiche);
    EXPECT_TRUE(parNom.constFirst().startsWith(QStringLiteral("a.orv|"))) << parNom.join(QLatin1Char(' ')).toStdString();
}

// Choosing a row must end the walk, and the screen must return to its idle state with the rows
// found so far.
TEST_F(RechercheBase, SelectionPendantLaRechercheLArrete)
{
    auto fiche = Fiche();
    // At the first folder below the start, pending events run: a row is clicked there.
    Chercher(*fiche, QStringLiteral("*.orv"), [&] {
        // The timer is queued before the click and can fire only once events are processed, which
        // the walk allows just before it enters a sub-folder. By then the start folder has already
        // given its rows.
        QTimer::singleShot(0, fiche.get(), [&] {
            ASSERT_GT(fiche->ListeRecherche()->topLevelItemCount(), 0);
            CliquerLigne(*fiche, fiche->ListeRecherche()->topLevelItem(0));
        });
    });
    EXPECT_TRUE(fiche->Arret());
    // Only the start folder was searched.
    EXPECT_EQ(fiche->CompteurDossiersScannes(), 1u);
    // The two finds are a.orv and the folder sous.orv, both in the start folder; one folder for
    // one pattern makes a count of 1.
    EXPECT_EQ(fiche->PanelTrouve()->text(),
              QStringLiteral("2 fichier(s) trouvé(s), 1 dossier(s) parcouru(s) : recherche arrêtée"));
    EXPECT_TRUE(fiche->Rechercher()->isEnabled());
    EXPECT_FALSE(fiche->Arreter()->isEnabled());
}

TEST_F(RechercheBase, OuvrirSelonLeCheminEntier)
{
    auto fiche = Fiche();
    Chercher(*fiche, QStringLiteral("*.*"));
    struct Cas
    {
        const char* Nom;
        bool Actif;
    };
    // x.txt is enabled by its folder sous.orv, not by its own name. a.orv comes last on purpose:
    // it stays the current row, and the open button clicked below acts on it.
    for (const Cas& c : {Cas{"x.txt", true}, Cas{"d.txt", false}, Cas{"ecole.smp", true}, Cas{"a.orv", true}}) {
        QTreeWidgetItem* ligne = LigneNommee(*fiche, QString::fromUtf8(c.Nom));
        ASSERT_NE(ligne, nullptr) << c.Nom;
        CliquerLigne(*fiche, ligne);
        EXPECT_EQ(fiche->ListeRecherche()->currentItem(), ligne) << c.Nom;
        EXPECT_EQ(fiche->OuvrirFichier()->isEnabled(), c.Actif) << c.Nom;
    }
    // Not loaded afterwards: the screen stays.
    test::CliquerBouton(*fiche->OuvrirFichier());
    EXPECT_EQ(FOuvertes, QStringList{FRacine.path() + QStringLiteral("/a.orv")});
    // OuvrirBase returned true, yet the screen closes only when BaseChargee answers true as well,
    // as the second click shows.
    EXPECT_TRUE(fiche->isVisible());
    FChargee = true;
    test::CliquerBouton(*fiche->OuvrirFichier());
    EXPECT_FALSE(fiche->isVisible());
    // Editing the patterns disables the command again.
    fiche->show();
    TaperLesMotifs(*fiche, QStringLiteral("*.smp"));
    EXPECT_FALSE(fiche->OuvrirFichier()->isEnabled());
}

TEST_F(RechercheBase, LigneSupprimeeAbsenteDesTrisSuivants)
{
    // Declared before the screens, so it is destroyed after them and answers all their messages.
    test::TEnregistreurMessages messages;
    messages.Reponse = [](const test::TMessageEnregistre& AMessage) {
        return AMessage.Type == TOzMMsgDlgType::MDTConfirmation ? mrYes : mrOk;
    };
    auto fiche = Fiche();
    Chercher(*fiche, QStringLiteral("*.orv"));
    CliquerLigne(*fiche, LigneNommee(*fiche, QStringLiteral("c.orv")));
    QTest::keyClick(fiche->ListeRecherche(), Qt::Key_Delete);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].Message.endsWith(FRacine.path() + QStringLiteral("/b/c.orv")));
    EXPECT_FALSE(QFile::exists(FRacine.path() + QStringLiteral("/b/c.orv")));
    EXPECT_EQ(LigneNommee(*fiche, QStringLiteral("c.orv")), nullptr);
    // A sort fills the list again from the table's index, so a record left in the table would
    // reappear here. Of the four finds, a.orv, sous.orv and f.orv remain.
    for (int colonne = 0; colonne < 4; ++colonne) {
        CliquerTitre(*fiche, colonne);
        EXPECT_EQ(LigneNommee(*fiche, QStringLiteral("c.orv")), nullptr) << colonne;
        EXPECT_EQ(fiche->ListeRecherche()->topLevelItemCount(), 3) << colonne;
    }

    // A deletion that fails is told, and the row stays.
    FSuppressionRefusee = true;
    auto autre = Fiche();
    Chercher(*autre, QStringLiteral("*.orv"));
    CliquerLigne(*autre, LigneNommee(*autre, QStringLiteral("a.orv")));
    QTest::keyClick(autre->ListeRecherche(), Qt::Key_Delete);
    // One confirmation from the first deletion, then a confirmation and an alert from the refused
    // one: the alert is at index 2.
    ASSERT_EQ(messages.Messages.size(), 3);
    EXPECT_EQ(messages.Messages[2].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(messages.Messages[2].Message.contains(QStringLiteral("Permission refusée")));
    EXPECT_NE(LigneNommee(*autre, QStringLiteral("a.orv")), nullptr);
    // A refused deletion must keep the record as well as the row, or the next sort would lose it.
    EXPECT_EQ(autre->Table()->NombreArticles(), 3u);

    // No: nothing deleted.
    messages.Reponse = {};
    // Deletion works again, so the file's survival below can only come from the answer No.
    FSuppressionRefusee = false;
    CliquerLigne(*autre, LigneNommee(*autre, QStringLiteral("f.orv")));
    messages.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
    QTest::keyClick(autre->ListeRecherche(), Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(FRacine.path() + QStringLiteral("/b/e/f.orv")));
}

TEST_F(RechercheBase, EtatsAvantTouteRecherche)
{
    auto fiche = Fiche();
    fiche->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche.get()));
    EXPECT_FALSE(fiche->Arreter()->isEnabled());
    EXPECT_FALSE(fiche->OuvrirFichier()->isEnabled());
    // The first entry, its pattern alone.
    EXPECT_EQ(fiche->ComboRech()->currentText(), QStringLiteral("*.orv;*.smp"));
    EXPECT_TRUE(fiche->Rechercher()->isEnabled());
    // Blanks are text but give no pattern, so the button must go by the patterns and not by an
    // empty box.
    TaperLesMotifs(*fiche, QStringLiteral("  "));
    EXPECT_FALSE(fiche->Rechercher()->isEnabled());
    // A column click before any search does nothing more than disable the open command.
    CliquerTitre(*fiche, 1);
    // The table does not exist until a search has run, so code that sorts by column must cope with
    // null.
    EXPECT_EQ(fiche->Table(), nullptr);
    EXPECT_EQ(fiche->ListeRecherche()->topLevelItemCount(), 0);
}

} // namespace
} // namespace orv
