// The reference data's kinds in the program, on a copy of the reference base: the export dialog
// offers "Salles" with its fields, a rooms file imported through "Import ASCII" creates its room
// in its group and tells the report, and the rooms and the subjects written by the export dialog
// and read back by the import dialog report nothing created nor changed.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/testing/BaseEcoleEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesSalles.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class EchangeReferentielBaseOuverte : public ::testing::Test
{
protected:
    // The roots belong to the whole process, not to the fixture, so they are set before any test
    // body builds its program and pointed away again in TearDown, while the folder still exists:
    // FReglages is destroyed only after TearDown.
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // Gives the position of a field in the import dialog's current table, so the kind of data must
    // be chosen first. A name matches whole or as the last part after a '~': "NOM" matches "NOM"
    // or a path ending in "~NOM", but not "PRENOM". The first match wins, and -1 means that no
    // field has the name.
    static int32_t Champ(const TFicheNewImport& AFiche, const QString& ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // Walks the numbers the index gives for the kind Salle and compares the names exactly, case
    // included; the first match wins. A group of rooms is looked up the same way as a room. The
    // result 0 stands for "not found", which the test relies on when it compares with 0.
    static uint32_t Salle(TBaseXiOV& ABase, const QString& ANom)
    {
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Salle;
        for (const uint32_t n : ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1))
            if (ABase.XiRessource()->Get(n).Nom == ANom)
                return n;
        return 0;
    }

    // The lines of a UTF-16 file with its byte-order mark, ended by CR LF.
    static QStringList LignesFichier(const QString& AChemin)
    {
        // A file that can't be opened gives an empty list, the same as an empty file; the caller
        // tells both from a real export by the number of lines.
        QFile fichier(AChemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return {};
        QString texte = QStringDecoder(QStringConverter::Utf16LE).decode(fichier.readAll());
        // A mark left in the text would stick to the first header, which would then equal none of
        // the expected names.
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        // The CR LF that ends the last line would otherwise add an empty entry: "A\r\nB\r\n" gives
        // two lines, not three. The size is thus the header plus the data lines.
        return texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private:
    // GoogleTest builds a new fixture for each test, so no test sees the settings another one
    // wrote.
    QTemporaryDir FReglages;
};

TEST_F(EchangeReferentielBaseOuverte, LeDialogueDExportOffreLesSalles)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // Filled inside the session and checked after it, so these are declared outside the lambda
    // that captures them by reference.
    QStringList genres;
    QStringList champs;
    bool sitesActifs = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A base without site parameters counts as having its sites off, which decides the number
        // of fields expected below.
        sitesActifs = ABase.ParametresSite() && ABase.ParametresSite()->SitesActifs();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        // A fatal assertion leaves only the function it stands in, here the lambda: the checks
        // after Executer still run. It also requires that the lambda return nothing.
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The step is registered before the menu command that opens the dialog. Should another box
        // come up, the cast gives null, nothing is collected and the checks on the lists fail.
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            for (const auto& table : fiche->ViewBase().ListeDescTable())
                genres << table.NomRef;
            // The entry is found by the table's reference name, so the test depends neither on the
            // order of the list nor on the text it shows.
            test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Salles")));
            EXPECT_EQ(fiche->ViewBase().GetNomRefTableCourante(), QStringLiteral("Salles"));
            const TViewImportExportTable& table = *fiche->ViewBase().ViewTable();
            for (int32_t i = 0; i < table.GetNombreChamps(); ++i)
                champs << table.GetNomChampParPosition(i);
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // Only the presence of these four is required; further kinds may be offered without failing
    // the test.
    for (const char* genre : {"Salles", "Matieres", "Groupes", "Calendrier"})
        EXPECT_TRUE(genres.contains(QString::fromLatin1(genre))) << genre << ": " << genres.join(u',').toStdString();
    // Every export field but "SITE", offered only with the base's sites on.
    EXPECT_EQ(champs.size(), sitesActifs ? 18 : 17) << champs.join(u',').toStdString();
    EXPECT_EQ(champs.contains(QStringLiteral("SITE")), sitesActifs) << champs.join(u',').toStdString();
    EXPECT_TRUE(champs.contains(QStringLiteral("NOM"))) << champs.join(u',').toStdString();
}

TEST_F(EchangeReferentielBaseOuverte, UnFichierDeSallesCreeSaSalleDansSonGroupe)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("salles.txt"));
    {
        // The inner block matters: the QFile's destructor flushes and closes the file before the
        // import reads it.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One header line and one room: the name column holds "<Zlabos>Zlabo 1", that is the group
        // "Zlabos" between angle brackets followed by the room "Zlabo 1"; the capacity is 24.
        f.write("Nom;Capacite\r\n<Zlabos>Zlabo 1;24\r\n");
    }
    QString genre;
    uint32_t groupeDeLaSalle = 0, groupe = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // Steps are queued in the order the boxes appear: the file chooser first, then the import
        // dialog.
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            // The order counts: the separator and the kind are set before the preview is
            // refreshed, and the columns are associated last, since Champ looks in the table of
            // the chosen kind.
            test::CocherCase(*fiche->SelPointVirgule, true);
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Salles")));
            fiche->RafraichirApercu(true);
            genre = fiche->ViewBase().GetNomRefTableCourante();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            // Columns are counted from 0 in the order of the file: 0 is "Nom", 1 is "Capacite".
            frame.Associer(0, Champ(*fiche, QStringLiteral("NOM")));
            frame.Associer(1, Champ(*fiche, QStringLiteral("CAPACITE")));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        // Looked up once the menu command has returned, and still inside the session, where ABase
        // can be used.
        groupe = Salle(ABase, QStringLiteral("Zlabos"));
        groupeDeLaSalle = ABase.RequetesSalles()->NumeroGroupeDeSalles(Salle(ABase, QStringLiteral("Zlabo 1")));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(genre, QStringLiteral("Salles"));
    // Without this check, the equality below could also hold with both numbers at 0, when nothing
    // was created.
    EXPECT_NE(groupe, 0u) << messages;
    EXPECT_EQ(groupeDeLaSalle, groupe) << messages;
}

// On the base of school size, the export dialog writes the kind's file with its fields chosen by
// default; the import dialog reads it back, each column bound to the field of its header, and
// reports nothing imported.
TEST_F(EchangeReferentielBaseOuverte, SallesEtMatieresExporteesPuisReimporteesRienNeChange)
{
    struct TCas
    {
        // Serves both as the table's reference name in the two dialogs and as the name of the
        // exported file.
        const char* Genre;
        // The file's headers and the import fields they are read into (the others left aside).
        std::vector<std::pair<const char*, const char*>> Colonnes;
    };
    // The export's headers and the import's fields don't always share a name: "CAPA" is read into
    // "CAPACITE", "NBOCC" into "NOMBRE".
    const std::vector<TCas> cas{
        {"Salles",
         {{"UID", "ID_EXT"}, {"CODE", "CODE"}, {"NOM", "NOM"}, {"LIBLONG", "LIBLONG"}, {"CAPA", "CAPACITE"},
          {"NBOCC", "NOMBRE"}, {"MAILRESP", "EMAIL_RESP"}, {"AVECRESA", "AVECRESA"}}},
        {"Matieres",
         {{"UID", "ID_EXT"}, {"CODE", "CODE"}, {"LIBELLE", "LIBELLE"}, {"LIBLONG", "LIBLONG"}, {"MHJ", "MHJ"},
          {"MHH", "MHH"}, {"COEFF", "COEFF"}}},
    };
    const QString source = test::CheminBaseEcole();
    ASSERT_TRUE(QFile::exists(source)) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Genre);
        // Each kind has its own program and its own prepared base, so what one case writes doesn't
        // reach the next.
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        const QString genre = QString::fromLatin1(c.Genre);
        const QString chemin = programme.Dossier.filePath(genre + QStringLiteral(".txt"));
        QStringList lignes;
        int32_t associees = 0;
        const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
            // The school base's generator gives some subjects labels longer than the 30
            // characters the subject list and the import accept: brought within them first, as
            // a base the program made holds them.
            TXiMatiere* matieres = ABase.XiMatiere();
            TypeMatiere m;
            // Runs before the export, so that the file already carries the shortened labels. A
            // label of 34 characters keeps its first 30; one of 30 or fewer is not rewritten.
            for (const uint32_t n : matieres->NumerosArticles())
                if (matieres->TryGet(n, m) && m.Libelle.size() > 30) {
                    m.Libelle.truncate(30);
                    matieres->ModifierCS(n, m);
                }
            auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            ASSERT_NE(app, nullptr);
            {
                // The enclosing block ends this pilot before the import's pilot is created, so the
                // two never wait for boxes at the same time.
                test::TPiloteBoites pilote;
                pilote.DefinirDelaiEchap(20000);
                pilote.Puis([&](QWidget& ABoite) {
                    auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
                    if (!fiche)
                        return;
                    test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(genre));
                    // The tabulation must agree with the split of the headers and with the
                    // import's separator further down.
                    test::CocherCase(*fiche->RBSeparateurTabulation, true);
                    // The destination is given directly to the dialog, so no file chooser step is
                    // queued here, unlike for the import.
                    fiche->SetNomDestination(chemin);
                    fiche->EcrireFichier();
                    fiche->Fermer();
                });
                app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
            }
            lignes = LignesFichier(chemin);
            // With no data line there is nothing to import; the assertion on the size after the
            // session reports it.
            if (lignes.size() < 2)
                return;
            const QStringList entetes = lignes.first().split(u'\t');
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.PuisChoisirFichier(chemin);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
                if (!fiche)
                    return;
                test::CocherCase(*fiche->SelTab, true);
                test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(genre));
                fiche->RafraichirApercu(true);
                TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
                // The header's index is also the column's: were "CAPA" the fifth header, column 4
                // would be bound to "CAPACITE". A header absent from the case's list gets no call
                // to Associer.
                for (int32_t i = 0; i < entetes.size(); ++i)
                    for (const auto& [entete, champ] : c.Colonnes)
                        if (entetes[i] == QLatin1StringView(entete)) {
                            frame.Associer(i, Champ(*fiche, QString::fromLatin1(champ)));
                            ++associees;
                        }
                test::CliquerBouton(*fiche->BtnImporter);
            });
            app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        });
        const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(code, 0) << messages;
        ASSERT_GE(lignes.size(), 2) << "the header and at least one line: " << lignes.join(u'/').toStdString();
        // Guards the final check: if the headers were no longer recognised, a report of nothing
        // imported would prove little.
        EXPECT_GE(associees, 3) << lignes.first().toStdString();
        // The report, the last message: nothing new, no line in error.
        ASSERT_FALSE(programme.Messages.isEmpty());
        EXPECT_EQ(programme.Messages.last(), QStringLiteral("Aucune nouvelle donnée n'a été importée")) << messages;
    }
}

// A subject the import dialog creates joins the user's extracted subjects, so that his subject
// list shows it.
TEST_F(EchangeReferentielBaseOuverte, UneMatiereImporteeRejointLesMatieresExtraites)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("matieres.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The semicolon separates the columns, which leaves the comma free as the decimal sign in
        // "2,5".
        f.write("Libelle;Code;Coeff\r\nZoologie;ZOO;2,5\r\n");
    }
    uint32_t matiere = 0;
    uint32_t coefficient = 0;
    bool extraite = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            test::CocherCase(*fiche->SelPointVirgule, true);
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Matieres")));
            fiche->RafraichirApercu(true);
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            frame.Associer(0, Champ(*fiche, QStringLiteral("LIBELLE")));
            frame.Associer(1, Champ(*fiche, QStringLiteral("CODE")));
            frame.Associer(2, Champ(*fiche, QStringLiteral("COEFF")));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        // Both the label and the code must match the line of the file; 0 means that no such
        // subject exists.
        matiere = ABase.XiMatiere()->NumeroArticleDeLibelleEtCodeMatiere(QStringLiteral("Zoologie"), QStringLiteral("ZOO"));
        TypeMatiere m;
        // The coefficient stays 0 if the subject is missing or can't be read.
        if (matiere != 0 && ABase.XiMatiere()->TryGet(matiere, m))
            coefficient = m.CoeffCCCA;
        const TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        // Read before the session ends; missing user parameters count as "not extracted".
        extraite = parametres != nullptr && parametres->MatieresExtraites.Contient(matiere);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_NE(matiere, 0u) << messages;
    // The coefficient is held in hundredths: "2,5" in the file becomes 250.
    EXPECT_EQ(coefficient, 250u);
    EXPECT_TRUE(extraite);
}

} // namespace
