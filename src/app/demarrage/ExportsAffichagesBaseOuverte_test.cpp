// The exports of what a display shows, in the program on a copy of the reference base: on the
// teachers' services display the export dialog chooses "DHEnseignant" and writes into the test's
// folder one line per line the display shows, in its order, with the teachers its teacher column
// names; its copy to the clipboard carries the fields of the display's columns, one line per line
// shown. On a teacher's display of courses the dialog chooses "RCEnseignant" and writes its lines
// in the display's order, each lesson's place as the display reads it. On the students' absences
// of the year it chooses "ABSEtudiant" and writes one line per absence listed, its student named;
// on the missed courses of an absence's week it chooses "CoursManques" and writes one line per row
// the display shows. The text export with tabs is clicked on the dialog's radios, the missed
// courses' period picked from its combos' lists.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/demarrage/testing/AbsenceCoursManquesEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/mondes/echanges/AffichagesExportesProgramme.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/requetes/RequetesCours.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "exchange/genres/affichages/ExportAbsencesEtudiant.h"
#include "exchange/genres/affichages/ExportDecompteHoraire.h"
#include "exchange/genres/affichages/ExportRecapitulatifCours.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TableServices.h"
#include "screens/services/calcul/TextesServices.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class ExportsAffichagesBaseOuverte : public ::testing::Test
{
protected:
    // The roots are moved before the test body runs. Each test has its own fixture object, hence
    // its own folder, so a format remembered by one test does not reach the next.
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    // Runs before the fixture is destroyed, so the roots have left the temporary folder by the
    // time it is deleted.
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The lines of a file the export wrote (UTF-16 or UTF-8 with its byte-order mark), ended by CR LF.
    static QStringList LignesFichier(const QString& AChemin)
    {
        QFile fichier(AChemin);
        // A file that was never written gives an empty list, which the callers turn into a failure
        // before they read the header.
        if (!fichier.open(QIODevice::ReadOnly))
            return {};
        const QByteArray octets = fichier.readAll();
        // FF FE is the mark of little-endian UTF-16. Content that does not begin with it is
        // decoded as UTF-8.
        const bool utf16 = octets.startsWith("\xFF\xFE");
        QString texte = QStringDecoder(utf16 ? QStringConverter::Utf16LE : QStringConverter::Utf8).decode(octets);
        // A mark left in the text would stick to the first column's name, and a search for that
        // name in the header would miss it.
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        // Skipping empty parts drops the piece after the last CR LF, so the size is the header
        // plus the rows: "A\r\nB\r\n" gives 2 lines, not 3. A blank line in the middle would be
        // dropped as well and would show up as a wrong count.
        return texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The text export with tabs, clicked on the export dialog's radios as a user does.
    static void ChoisirTexteTabule(TFicheNewExport& AExport)
    {
        // The text format is clicked before its separator, and each radio is checked right after
        // its click, so a failure names the radio that did not take.
        for (TSXSkinRadioButton* radio : {AExport.RBExportTexteAvecSeparateur, AExport.RBSeparateurTabulation}) {
            test::CliquerCase(*radio);
            ASSERT_TRUE(radio->Checked()) << radio->objectName().toStdString();
        }
    }

    // The main window at the tests' screen size, showing the display at that address.
    static void Afficher(TApplicationRiredivod& AApplication, const QString& AAdresse)
    {
        TEcranPrincipalRiredivod* principal = AApplication.EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        // A failed ASSERT in this helper leaves the helper alone. The caller continues, with the
        // test already marked as failed, so the callers check for themselves that the display they
        // need is there.
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(AAdresse, true);
        // The caller reads the display straight after this helper, with no turn of an event loop
        // in between, so the pending events are run here. The second pass gives a turn to what the
        // first may leave queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    // A member rather than a local of SetUp, because the folder is deleted with its QTemporaryDir
    // and must outlast the whole test.
    QTemporaryDir FReglages;
};

} // namespace

// The expected teachers are read from the live display, then the dialog is driven from the menu
// command, and the file is compared once the program has ended. The file is matched by position,
// so a right set of teachers in a wrong order fails.
TEST_F(ExportsAffichagesBaseOuverte, LesServicesDesEnseignantsSExportentLigneALigne)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("services.txt"));
    // These are filled inside the callback and checked after it, so they are declared outside. If
    // the callback stops early they keep their empty values, and the checks below fail on them.
    QString kind;
    QStringList offerts;
    QStringList enseignants;  // the display's teacher column, line by line
    // The ASSERTs in this callback leave the callback, not the test: the checks after Executer
    // still run and report the program's messages.
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        Afficher(*app, QStringLiteral("ETATS.PROFESSEURS.SERVICE"));
        TFicheAffichageServices* services = AffichageServicesCourant();
        ASSERT_TRUE(services && services->AffichageMontre()) << "the services display is shown";
        TModeleServices& modele = services->Monde().Modele;
        ASSERT_NE(modele.TableServices(), nullptr);
        ASSERT_EQ(modele.GenreServiceCourant, TypeGenreService::ServiceProf);
        // The table also holds lines that are not extracted. They are skipped, and the others are
        // taken in display order, since line i of the file is compared with entry i - 1 of this
        // list.
        for (const uint32_t n : modele.TableServices()->OrdreAffichage())
            if (modele.TableServices()->Get(n).EstExtrait) {
                // The text call below takes no line number: the table must be placed on the line
                // first, or the text of another line would be read.
                modele.TableServices()->Acceder(n);
                enseignants << services->Textes().TexteColonneRessource(1, u',', false);
            }
        // An empty list would leave the comparison loop below with nothing to compare.
        ASSERT_FALSE(enseignants.isEmpty()) << "the reference base's courses give service lines";

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The step is registered before the command is sent, because it has to act on the dialog
        // while the command is still running.
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            // Another box is left untouched. The kind then stays empty, and its check below fails
            // with the messages shown.
            if (!fiche)
                return;
            // Read before the step changes anything, so it is the kind the dialog chose by itself
            // from the display.
            kind = fiche->ViewBase().GetNomRefTableCourante();
            const TViewImportExportTable& table = *fiche->ViewBase().ViewTable();
            // The fields are gathered by position. The check after the run looks for six of them
            // by name and accepts others beside them.
            for (int32_t i = 0; i < table.GetNombreChamps(); ++i)
                offerts << table.GetNomChampParPosition(i);
            ChoisirTexteTabule(*fiche);
            // The order matters: the format and the destination are set before the file is
            // written, and the dialog is closed last so that the command can return.
            fiche->SetNomDestination(chemin);
            fiche->EcrireFichier();
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(kind, QStringLiteral("DHEnseignant")) << messages;
    for (const char* champ : {"Numero", "Prof", "Total", "Apport", "Ecart", "EcartPeriode"})
        EXPECT_TRUE(offerts.contains(QString::fromLatin1(champ))) << champ << " in " << offerts.join(u',').toStdString();

    const QStringList lignes = LignesFichier(chemin);
    ASSERT_FALSE(lignes.isEmpty()) << messages;
    const QStringList entete = lignes.first().split(u'\t');
    // With 3 lines shown the file must have 4. This is an EXPECT, so the lines are still compared
    // when the count is wrong, which helps to find the one that is missing or extra.
    EXPECT_EQ(qsizetype(lignes.size()), enseignants.size() + 1) << "the header and one line per line shown";
    const qsizetype colonne = entete.indexOf(QStringLiteral("ENSEIGNANT"));
    // A name missing from the header gives -1, which must not be used as an index below.
    ASSERT_GE(colonne, 0) << lignes.first().toStdString();
    // The number column is optional here: when it is absent the index is -1 and the numbering
    // check is skipped.
    const qsizetype numero = entete.indexOf(QStringLiteral("NUMERO"));
    // Both bounds are needed because the count above may have failed. With 6 lines in the file and
    // 4 teachers expected, the loop stops at i = 4, as i = 5 would read past the end of the list.
    for (qsizetype i = 1; i < lignes.size() && i <= enseignants.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList valeurs = lignes[i].split(u'\t');
        // The split keeps empty fields, so the columns stay in step with the header. A line cut
        // short is caught here before it is indexed.
        ASSERT_GT(valeurs.size(), colonne);
        EXPECT_EQ(valeurs[colonne], enseignants[i - 1]);
        if (numero >= 0) {
            EXPECT_EQ(valeurs[numero], QString::number(i));
        }
    }
}

// The copy goes through the same command as the export to a file, with another menu item and no
// dialog step. Its header is compared with the display's columns, and its rows are only counted.
TEST_F(ExportsAffichagesBaseOuverte, LaCopieDesServicesDesEnseignantsPrendLesChampsDeSesColonnes)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString copie;
    QStringList attendus;  // the column names of the fields of the display's columns
    qsizetype montrees = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        Afficher(*app, QStringLiteral("ETATS.PROFESSEURS.SERVICE"));
        TFicheAffichageServices* services = AffichageServicesCourant();
        ASSERT_TRUE(services && services->AffichageMontre()) << "the services display is shown";
        TModeleServices& modele = services->Monde().Modele;
        ASSERT_NE(modele.TableServices(), nullptr);
        // Counts the extracted lines alone, the same test of EstExtrait as for the file export.
        for (const uint32_t n : modele.TableServices()->OrdreAffichage())
            montrees += modele.TableServices()->Get(n).EstExtrait ? 1 : 0;
        // The fields of the display's columns, as the kind names them in files.
        TAffichagesExportesProgramme affichages(DonnerParametresUtilisateur());
        ASSERT_NE(affichages.Services(), nullptr);
        Possede<TExportDecompteHoraire> kind = Creer<TExportDecompteHoraireEnseignant>();
        // The display gives field paths while the copied header carries column names, so each path
        // is looked up in the kind. A path the kind does not know adds no name to the expected
        // header.
        for (const QString& champ : TExportDecompteHoraire::GetNomRefChampsParService(TypeGenreService::ServiceProf, affichages.Services()))
            if (TChampExport* c = kind->GetChampParPath(champ))
                attendus << c->GetNomColonne();
        // Emptied first, so that text left by an earlier copy cannot pass for the result of this
        // one.
        QApplication::clipboard()->clear();
        // The command type is the one that opens the dialog elsewhere: the menu item passed with
        // it is what asks for the clipboard.
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExporterVersPressePapier"));
        copie = QApplication::clipboard()->text();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    const QStringList lignes = copie.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty()) << "nothing copied: " << messages;
    EXPECT_EQ(lignes.size(), montrees + 1) << "the header and one line per line shown";
    ASSERT_FALSE(attendus.isEmpty());
    // The whole lists are compared, so a missing, extra or misplaced column fails.
    EXPECT_EQ(lignes.first().split(u'\t'), attendus) << lignes.first().toStdString();
}

// One teacher is selected alone in the teachers list, and the place of each course shown is noted.
// The file's place column must then repeat those texts in the same order.
TEST_F(ExportsAffichagesBaseOuverte, LesCoursDUnEnseignantSExportentDansLOrdreDeLAffichage)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    QString kind;
    QStringList places;  // each line's place as the display reads it, in its order
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // The first teacher with a course, his own row of the teachers list selected.
        uint32_t professeur = 0;
        // The test on zero keeps the first teacher found. A teacher whose courses are all of kind
        // CoursPere is passed over, and the search goes on to the next resource.
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
            if (professeur == 0 && ABase.XiRessource()->Get(n).Genre == TypeGenreRessource::Professeur)
                for (const uint32_t c : ABase.RequetesCours()->NumerosCoursDeRessourceNumero(n))
                    if (ABase.XiCours()->Get(c).ParenteCours != TypeParenteCours::CoursPere)
                        professeur = n;
        ASSERT_NE(professeur, 0u) << "the reference base has a teacher with a course";
        uint32_t relation = 0;
        {
            // The link is committed in a block of its own, so the transaction is finished and its
            // pointer released before the display is opened.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // The teacher is given as both ends of the link. The list's selection below takes the
            // number of this link, not the number of the teacher.
            relation = test::RelierRessourcesImpression(ABase, professeur, professeur);
            t->Commit();
        }
        ASSERT_NE(relation, 0u);
        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        // The earlier setting is kept to be put back after the export, as is the selection below.
        // The chronological order is set before the display opens, so that the display is built
        // with it.
        const TypeGenreAffichageCoursDeRessource ancienne = parametres.GenreAffichageCoursDeRessource();
        parametres.SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::OrdreChronologique);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        // A reference to the shared selections, so the changes below act on what the program
        // reads, whereas the next line makes a copy to restore from.
        TypeInfosListe& professeurs = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        const TEMPLATE_ENSEMBLE<uint32_t> avant = professeurs.Selection;
        // Cleared before the link is added, so that the display shows the courses of this one
        // teacher.
        professeurs.Selection.Vider();
        (void)professeurs.Selection.Ajouter(relation);
        Afficher(*app, QStringLiteral("ETATS.PROFESSEURS.COURSRESSOURCE"));
        (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ETATS.PROFESSEURS.COURSRESSOURCE"));
        TSXCompositionAffichage* composition = DonnerMoteurAffichage()->GetCompositionAffichage();
        // Without a composition, or with another kind of display in it, the pointer is null and
        // the next check stops the callback.
        auto* fiche = composition ? dynamic_cast<TFicheAffichageCoursDeRessource*>(composition->AffichageCourant()) : nullptr;
        ASSERT_NE(fiche, nullptr) << "the display of courses is shown";
        ICoursDeRessource& table = fiche->Monde().Table;
        for (const uint32_t n : table.LignesAffichees(true)) {
            TypeAffichageCoursDeRessource l;
            // The line is a new object at each turn, so nothing of the previous one can remain in
            // it when it is read.
            ASSERT_TRUE(table.LireLigne(n, l));
            // The expected text comes from the export class's own function. The test therefore
            // proves the order and the choice of lines, and does not judge the wording of a place.
            places << TExportRecapitulatifCours::TextePlace(ABase, l, true);
        }
        ASSERT_FALSE(places.isEmpty());

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* export_ = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!export_)
                return;
            kind = export_->ViewBase().GetNomRefTableCourante();
            ChoisirTexteTabule(*export_);
            export_->SetNomDestination(chemin);
            export_->EcrireFichier();
            export_->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        professeurs.Selection = avant;
        parametres.SetGenreAffichageCoursDeRessource(ancienne);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(kind, QStringLiteral("RCEnseignant")) << messages;
    const QStringList lignes = LignesFichier(chemin);
    ASSERT_FALSE(lignes.isEmpty()) << messages;
    // An ASSERT here, where the services test has an EXPECT: the loop below goes to the end of the
    // file and reads the expected places without a second bound.
    ASSERT_EQ(lignes.size(), places.size() + 1) << "the header and one line per line shown";
    // The header is searched for the name the kind itself gives to this field, so the test does
    // not depend on how the column is worded.
    const QString titre = Creer<TExportRecapitulatifCoursEnseignant>()->GetChampParPath(QStringLiteral("Place"))->GetNomColonne();
    const qsizetype colonne = lignes.first().split(u'\t').indexOf(titre);
    ASSERT_GE(colonne, 0) << lignes.first().toStdString();
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList valeurs = lignes[i].split(u'\t');
        ASSERT_GT(valeurs.size(), colonne);
        EXPECT_EQ(valeurs[colonne], places[i - 1]);
    }
}

// The displayed weeks are widened to 1 to 52 for the run, so that the list does not depend on the
// weeks shown at the start. The students' names are then compared line by line with those in the
// file.
TEST_F(ExportsAffichagesBaseOuverte, LesAbsencesDesEtudiantsSExportentUneLigneParAbsenceListee)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("absences.txt"));
    QString kind;
    QStringList etudiants;  // the student of each absence listed, in the list's order
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        // A copy of the displayed weeks, put back once the export is done.
        const TypeDomaine semaines = parametres.DomaineAffichage();
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        parametres.SetDomaineAffichage(annee);
        // Set, like the weeks, before the list is opened, so that the list is built with both
        // settings.
        parametres.SetAffichageParCumulFamilleCourante(TypeGenreFamilles::GF_Eleves, false);
        Afficher(*app, QStringLiteral("ABSENCES.ABSENCEELEVE.ABSENCEELEVE"));
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeAbsenceEleve>(QStringLiteral("ABSENCES.ABSENCEELEVE.ABSENCEELEVE"));
        ASSERT_NE(liste, nullptr) << "the absences list is shown";
        ASSERT_NE(liste->TableAffichage(), nullptr);
        // Goes from the absence to its student's number, then to the name. A student is repeated
        // for every absence listed: one with 2 absences and another with 1 give 3 names, hence a
        // file of 4 lines.
        for (const uint32_t a : liste->TableAffichage()->GetAbsencesAffichees())
            etudiants << ABase.XiEleve()->Get(ABase.XiAbsenceEleve()->Get(a).NumeroEleve).Nom;
        ASSERT_FALSE(etudiants.isEmpty()) << "the reference base has an absence";

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* export_ = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!export_)
                return;
            kind = export_->ViewBase().GetNomRefTableCourante();
            ChoisirTexteTabule(*export_);
            export_->SetNomDestination(chemin);
            export_->EcrireFichier();
            export_->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        parametres.SetDomaineAffichage(semaines);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(kind, QStringLiteral("ABSEtudiant")) << messages;
    const QStringList lignes = LignesFichier(chemin);
    ASSERT_FALSE(lignes.isEmpty()) << messages;
    ASSERT_EQ(lignes.size(), etudiants.size() + 1) << "the header and one line per absence listed";
    // The title is asked of the kind by the field's path. The values below are compared with the
    // name alone, as the list above holds nothing else.
    const QString titre = Creer<TExportAbsencesEtudiant>()->GetChampParPath(QStringLiteral("ETU_NOM"))->GetNomColonne();
    const qsizetype colonne = lignes.first().split(u'\t').indexOf(titre);
    ASSERT_GE(colonne, 0) << lignes.first().toStdString();
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList valeurs = lignes[i].split(u'\t');
        ASSERT_GT(valeurs.size(), colonne);
        EXPECT_EQ(valeurs[colonne], etudiants[i - 1]);
    }
}

// The test prepares an absence, narrows the displayed weeks to it and opens the missed courses
// over all their days. The rows are counted just before the export, and the file must have as many
// lines after its header.
TEST_F(ExportsAffichagesBaseOuverte, LesCoursManquesSExportentUneLigneParRangeeAffichee)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("manques.txt"));
    QString kind;
    uint32_t rangees = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // A zero in Fils means no suitable absence was found, and the rest of the test has nothing
        // to show.
        const test::TypeAbsenceEssai essai = test::PreparerAbsence(ANet, ABase);
        ASSERT_NE(essai.Fils, 0u) << "the reference base holds an absence of a student of a class";
        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        const TypeDomaine avant = parametres.DomaineAffichage();
        TypeDomaine semaines;
        // The weeks run from the absence's first to its last, both included, so an absence within
        // one week gives a domain of that week alone.
        semaines.AjouterIntervalle(essai.Contenu.SemaineDebut, essai.Contenu.SemaineFin);
        parametres.SetDomaineAffichage(semaines);
        Afficher(*app, QStringLiteral("ABSENCES.ETUDIANTS.COURSMANQUES"));
        (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ABSENCES.ETUDIANTS.COURSMANQUES"));
        TSXCompositionAffichage* composition = DonnerMoteurAffichage()->GetCompositionAffichage();
        auto* fiche = composition ? dynamic_cast<TFicheListeCoursManques*>(composition->AffichageCourant()) : nullptr;
        // The form is looked for first as the composition's current display, then as its primary
        // list, since it may be held in either place.
        if (!fiche && composition)
            fiche = dynamic_cast<TFicheListeCoursManques*>(composition->ListePrimaire());
        ASSERT_NE(fiche, nullptr) << "the missed courses are shown";
        // Every day of the weeks.
        test::ChoisirTouteLaPeriode(*fiche->GetComboDateDebut(), *fiche->GetComboDateFin());
        // The refresh comes after the period is chosen and before the rows are counted, so that
        // the count is that of the whole period.
        fiche->Rafraichir();
        rangees = fiche->Table().NombreArticlesVisibles();
        // With no row shown, a file holding its header alone would satisfy the count below and
        // prove nothing.
        ASSERT_GT(rangees, 0u) << "the lesson the absence covers is listed";

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* export_ = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!export_)
                return;
            kind = export_->ViewBase().GetNomRefTableCourante();
            ChoisirTexteTabule(*export_);
            export_->SetNomDestination(chemin);
            export_->EcrireFichier();
            export_->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        parametres.SetDomaineAffichage(avant);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(kind, QStringLiteral("CoursManques")) << messages;
    const QStringList lignes = LignesFichier(chemin);
    ASSERT_FALSE(lignes.isEmpty()) << messages;
    // The line count is what is checked here, not the cells: with 2 rows shown the file has 3
    // lines.
    EXPECT_EQ(lignes.size(), qsizetype(rangees) + 1) << "the header and one line per row shown";
}
