// The promotions' kinds in the program, on a copy of the reference base: the promotions
// exported through the export dialog and imported back through "Import ASCII" create and change
// nothing; a links file imported in partial replacement changes the links of the promotion it
// names only; the cursus and modules, and the personalised subjects, exported through the dialog
// take the user's cursus set and module selection, and the promotions his list shows extracted,
// and imported back create and change nothing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/genres/cursus/ExportCursusEtModules.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/rapport/Messages.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace orv;

namespace {

// Gathers the steps that the round trips share. A test marks rows of the promotions list as
// extracted, exports a kind through the dialog, imports the file back, then compares the base
// before and after. ExtrairePromotions prepares the list; Exporter and Importer each run one menu
// command from opening to closing; Ecrire makes the source files, while Colonne and Liens turn a
// file or the base into lists that are easy to compare. The helpers are static and keep nothing
// between calls: the fixture's only state is its settings folder.
class EchangePromotionsBaseOuverte : public ::testing::Test
{
protected:
    // Set before each test body, so the session's settings are read and written under the
    // temporary folder.
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    // Done while the folder still exists, as it goes with the fixture just after.
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // Finds a field's position among those of the kind currently chosen in the import dialog, by
    // its reference name. The dialog must already be on the right kind; the result is -1 when no
    // field has that name.
    static int32_t Champ(const TFicheNewImport& AFiche, const QString& ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
            // Only the whole path or its last part after "~" counts. A bare test of the ending
            // would let "PRENOM" answer for "NOM".
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // Every promotion's row of the promotions list, and its parts' rows, shown and extracted (made
    // when the list has none yet), as the export dialog exports the rows the list shows; the
    // number of rows.
    static int32_t ExtrairePromotions(TNetBaseTrans& ANet, TBaseXiOV& ABase)
    {
        // The transaction covers the rows of all the promotions and is committed once at the end.
        // Callers open their own transaction only after this method has returned.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        int32_t nombre = 0;
        TXiRelationRessources* relations = ABase.XiRelationRessources();
        // Makes or updates one row of the list. The first side is the promotion; the second is the
        // promotion again for its own row, or one of its parts.
        const auto rangee = [&](const TypeRessource& APromotion, uint32_t AArticle) {
            const TypeRessource a = ABase.XiRessource()->Get(AArticle);
            TypeRelationRessources r;
            // The row is sought by genre and number on both sides; 0 means that it does not exist
            // and must be created from an initialised record.
            const uint32_t n =
                relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(APromotion.Genre, APromotion.Ident, a.Genre, AArticle);
            if (n != 0)
                r = relations->Get(n);
            else
                relations->InitialiserArticle(r);
            // Both sides are written in either case, so an existing row also takes the current
            // names, not only the flags.
            r.GenreRessource1 = APromotion.Genre;
            r.NumeroRessource1 = APromotion.Ident;
            r.NomRessource1 = APromotion.Nom;
            r.GenreRessource2 = a.Genre;
            r.NumeroRessource2 = AArticle;
            r.NomRessource2 = a.Nom;
            r.EstVisualisable = r.EstExtrait = true;
            if (n != 0)
                relations->ModifierCS(n, r);
            else
                (void)relations->CreerCS(r);
            ++nombre;
        };
        for (const uint32_t p : ABase.XiRessource()->NumerosArticles()) {
            TypeRessource promotion;
            // Unreadable articles, resources that are not promotions and promotions without a name
            // are passed over, and add nothing to the count.
            if (!ABase.XiRessource()->TryGet(p, promotion) || promotion.Genre != TypeGenreRessource::Classe ||
                promotion.Nom.isEmpty())
                continue;
            // rangee takes the promotion's number from Ident, so it is set to the article number
            // before any row is made.
            promotion.Ident = p;
            rangee(promotion, p);
            // A promotion with three parts thus gives four rows, its own and one for each part,
            // and its export should have five lines with the titles.
            for (const uint32_t partie : ABase.RequetesClasses()->ListeTdsOptionsDeClasseNumero(p))
                rangee(promotion, partie);
        }
        t->Commit();
        return nombre;
    }
    // Imports the file through the import dialog, its columns given by its titles line mapped to
    // the fields of those reference names, in the creation mode given.
    static void Importer(TApplicationRiredivod& AApp, const QString& AChemin, const QString& AGenre,
                         const std::function<QString(const QString&)>& AChampDeColonne, TypeModeCreationImport AMode)
    {
        // The titles are read before the dialog opens, as the mapping needs them. If the file
        // can't be opened the list stays empty and no column is mapped.
        QStringList titres;
        {
            QFile f(AChemin);
            if (f.open(QIODevice::ReadOnly | QIODevice::Text))
                titres = QTextStream(&f).readLine().split(QLatin1Char(';'));
        }
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The command first asks for the file, then shows the import dialog; the reactions are
        // queued in that order.
        pilote.PuisChoisirFichier(AChemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            // The kind comes first because Champ, used further down, searches the fields of the
            // current kind.
            test::ChoisirDansLaListe(*fiche->CBChoixDonnees, fiche->ViewBase().GetPositionParNomRefTable(AGenre));
            test::CocherCase(*fiche->SelPointVirgule, true);
            test::CocherCase(*fiche->CBChampsPremiereLigne, true);
            // Partial and total replacement have their own buttons; any other mode, mciAjout among
            // them, falls to plain addition. A new mode would need its own case here.
            TSXSkinRadioButton* mode = AMode == TypeModeCreationImport::mciRemplacementPartiel ? fiche->RBRemplacerPartiellementDonnees
                                       : AMode == TypeModeCreationImport::mciRemplacementTotal ? fiche->RBRemplacerTotalementDonnees
                                                                                               : fiche->RBAjouterDonnees;
            test::CocherCase(*mode, true);
            // The preview is refreshed after the kind, separator, titles line and mode are set,
            // and before the frame receives the mapping.
            fiche->RafraichirApercu(true);
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            // The i-th title belongs to the i-th column, both counted from 0. AChampDeColonne
            // turns an exported title into a reference name, and Champ turns that name into a
            // position.
            for (int32_t i = 0; i < int32_t(titres.size()); ++i)
                frame.Associer(i, Champ(*fiche, AChampDeColonne(titres[i])));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        AApp.FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, AApp.FicheMenus()->Item(u"CmdImportASCII"));
    }
    // Exports the kind through the export dialog, every field of it, as text with ";" and the
    // titles line; the file's lines.
    static QStringList Exporter(TApplicationRiredivod& AApp, const QString& AChemin, const QString& AGenre)
    {
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            // The kind is chosen before the fields are, because ViewTable gives the table of the
            // current kind.
            test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(AGenre));
            test::CocherCase(*fiche->RBExportTexteAvecSeparateur, true);
            test::CocherCase(*fiche->RBSeparateurPointVirgule, true);
            test::CocherCase(*fiche->CBChampsPremiereLigne, true);
            fiche->ViewBase().ViewTable()->SetChoixTous(true);
            // The path is given to the dialog directly and the file is written before the dialog
            // closes, so it is complete when the command returns and is read below.
            fiche->SetNomDestination(AChemin);
            fiche->EcrireFichier();
            fiche->Fermer();
        });
        AApp.FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, AApp.FicheMenus()->Item(u"CmdExportASCII"));
        QStringList lignes;
        QFile f(AChemin);
        // If the file is missing or unreadable the list comes back empty; the tests then fail on
        // the lines they expect, with the messages shown.
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream flux(&f);
            while (!flux.atEnd())
                lignes << flux.readLine();
        }
        return lignes;
    }
    // The values of the column of that title on the lines after the titles line.
    static QStringList Colonne(const QStringList& ALignes, const QString& ATitre)
    {
        QStringList valeurs;
        if (ALignes.isEmpty())
            return valeurs;
        // The title must match exactly; indexOf gives -1 when the column does not exist.
        const qsizetype i = ALignes.first().split(QLatin1Char(';')).indexOf(ATitre);
        for (qsizetype l = 1; l < ALignes.size(); ++l) {
            const QStringList champs = ALignes[l].split(QLatin1Char(';'));
            // A missing column or a line that is too short gives "?", so the values stay aligned
            // with the lines. With the lines "A;B", "1;2" and "3", column B gives "2" then "?".
            valeurs << (i >= 0 && i < champs.size() ? champs[i] : QStringLiteral("?"));
        }
        return valeurs;
    }
    static void Ecrire(const QString& AChemin, const QByteArray& AContenu)
    {
        QFile f(AChemin);
        // Opened without text mode, so the bytes land as given, "\r\n" and byte order mark
        // included. ASSERT needs a void function and leaves only this one when it fails.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    // The links of the base as "part-part" by name, sorted.
    static QStringList Liens(TBaseXiOV& ABase)
    {
        QStringList liens;
        for (const uint32_t n : ABase.XiLiensPartie()->NumerosArticles()) {
            TypeLiensPartie l;
            if (!ABase.XiLiensPartie()->TryGet(n, l))
                continue;
            // The two names are sorted inside the link as well, so its direction does not matter:
            // a link stored as ZO1 then ZG1 still reads "ZG1-ZO1".
            QStringList noms{ABase.XiRessource()->Get(l.NumeroRessource1).Nom, ABase.XiRessource()->Get(l.NumeroRessource2).Nom};
            noms.sort();
            liens << noms.join(u'-');
        }
        // The order of the articles in the table does not matter either; two states of the base
        // can be compared as lists, repeated links included.
        liens.sort();
        return liens;
    }

private:
    QTemporaryDir FReglages;
};

TEST_F(EchangePromotionsBaseOuverte, LesPromotionsExporteesPuisReimporteesNeCreentRien)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("promotions.txt"));
    QStringList lignes;
    size_t avant = 0, apres = 0;
    int32_t rangees = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // The rows are made before the export, which takes the extracted ones. Their number later
        // gives the number of lines expected.
        rangees = ExtrairePromotions(ANet, ABase);
        // The resources table holds promotions and their parts alike, so this count shows a part
        // created by the import as well as a promotion.
        avant = ABase.XiRessource()->NumerosArticles().size();
        {
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
                if (!fiche)
                    return;
                test::ChoisirDansLaListe(*fiche->CBTypeDonnees, fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Promotions")));
                test::CocherCase(*fiche->RBExportTexteAvecSeparateur, true);
                test::CocherCase(*fiche->RBSeparateurPointVirgule, true);
                test::CocherCase(*fiche->CBChampsPremiereLigne, true);
                TViewImportExportTable& table = *fiche->ViewBase().ViewTable();
                // Clears the choice before the five fields are picked; clearing afterwards would
                // leave nothing to export.
                table.SetChoixTous(false);
                for (const char* champ : {"ID_EXT", "CODE", "NOM", "EFF_SAISI", "CALENDRIER"})
                    table.SetExportChampParNom(QString::fromLatin1(champ));
                fiche->SetNomDestination(chemin);
                fiche->EcrireFichier();
                fiche->Fermer();
            });
            app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        }
        {
            // The file is read here for the checks on its lines. Importer opens it again by itself
            // to read its titles.
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
            QTextStream flux(&f);
            while (!flux.atEnd())
                lignes << flux.readLine();
        }
        Importer(*app, chemin, QStringLiteral("Promotions"),
                 [](const QString& ATitre) {
                     // Two titles differ from their reference names: "UID" stands for ID_EXT and
                     // "EFFSAISI" for EFF_SAISI. CODE, NOM and CALENDRIER pass unchanged.
                     return ATitre == u"UID" ? QStringLiteral("ID_EXT") : ATitre == u"EFFSAISI" ? QStringLiteral("EFF_SAISI") : ATitre;
                 },
                 TypeModeCreationImport::mciAjout);
        apres = ABase.XiRessource()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    // Guards the checks that follow: with no row at all, a file of titles only would satisfy them
    // and prove nothing.
    ASSERT_GT(rangees, 0);
    // One line for each row of the list, promotions and parts together, plus the titles.
    ASSERT_EQ(lignes.size(), rangees + 1) << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(apres, avant) << lignes.join(QLatin1Char('\n')).toStdString();
    // The unchanged count alone would not show a modified promotion; the report must also say that
    // no data was handled.
    EXPECT_TRUE(programme.Messages.contains(LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee))) << messages;
}

// Two promotions made with their links by a first file; a second file in partial replacement
// naming the first promotion replaces its links and leaves the second's and the base's others.
TEST_F(EchangePromotionsBaseOuverte, DesLiensEnRemplacementPartielNeChangentQueLaPromotionNommee)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString premier = programme.Dossier.filePath(QStringLiteral("liens1.txt"));
    const QString second = programme.Dossier.filePath(QStringLiteral("liens2.txt"));
    // Zeta receives two links, ZG1 with ZO1 and ZG2 with ZO2, and Omega one. The PARTITION2 column
    // is left empty on each line.
    Ecrire(premier, "PROMO_NOM;PARTITION1;PART1_NOM;PARTITION2;PART2_NOM\r\n"
                    "Zeta;Groupes;ZG1;;ZO1\r\nZeta;Groupes;ZG2;;ZO2\r\nOmega;Groupes;WG1;;WO1\r\n");
    // Names Zeta alone and pairs ZG1 with ZO2, both made by the first file, so neither of Zeta's
    // earlier links is repeated.
    Ecrire(second, "PROMO_NOM;PARTITION1;PART1_NOM;PARTITION2;PART2_NOM\r\nZeta;Groupes;ZG1;;ZO2\r\n");
    QStringList initiaux, apresPremier, finaux;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // The base's own links are recorded first; both expected lists start from them, so the
        // test does not depend on what the base contains.
        initiaux = Liens(ABase);
        // These source files already use the reference names as titles, so nothing needs
        // translating.
        const auto memeNom = [](const QString& ATitre) { return ATitre; };
        Importer(*app, premier, QStringLiteral("LiensTDOpt"), memeNom, TypeModeCreationImport::mciAjout);
        apresPremier = Liens(ABase);
        // Must come after the first import, in the same session: it replaces links that the first
        // file made.
        Importer(*app, second, QStringLiteral("LiensTDOpt"), memeNom, TypeModeCreationImport::mciRemplacementPartiel);
        finaux = Liens(ABase);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    QStringList attenduPremier = initiaux;
    // All three links of the first file are added to the initial ones. The list is then sorted as
    // Liens sorts its own.
    attenduPremier << QStringLiteral("WG1-WO1") << QStringLiteral("ZG1-ZO1") << QStringLiteral("ZG2-ZO2");
    attenduPremier.sort();
    EXPECT_EQ(apresPremier, attenduPremier) << messages;
    QStringList attenduFinal = initiaux;
    // Zeta's two old links have gone and ZG1-ZO2 takes their place; WG1-WO1 remains because the
    // second file does not name Omega.
    attenduFinal << QStringLiteral("WG1-WO1") << QStringLiteral("ZG1-ZO2");
    attenduFinal.sort();
    EXPECT_EQ(finaux, attenduFinal) << messages;
}

// The cursus set holds one cursus of two and the module selection one module of no cursus of
// two: the dialog exports that cursus with its module, label and contributions, then that module,
// and nothing of the others; read back, the file creates and changes nothing, durations included.
TEST_F(EchangePromotionsBaseOuverte, LesCursusDeLUtilisateurExportesPuisReimportesNeChangentRien)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString source = programme.Dossier.filePath(QStringLiteral("cursus-source.txt"));
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cursus.txt"));
    using TDuree = std::tuple<uint32_t, uint32_t, int32_t>;
    // What the round trip must leave alone: the number of articles in six tables, and each
    // contribution with its duration. A duration changed without any creation would escape the
    // counts, hence the list.
    struct TEtat
    {
        size_t Cursus = 0, Modules = 0, Apports = 0, Libelles = 0, Rattachements = 0, Matieres = 0;
        std::vector<TDuree> Durees;
        // The defaulted comparison covers every member, so a member added later is compared
        // without further change.
        bool operator==(const TEtat&) const = default;
    };
    const auto etat = [](TBaseXiOV& ABase) {
        // The values follow the order in which the members are declared. The six counts have the
        // same type, so a swap would compile silently; Apports, for one, receives the count of
        // XiMatiereCursus, while XiApportCursus fills Durees below.
        TEtat e{ABase.XiCursus()->NumerosArticles().size(),
                ABase.XiModule()->NumerosArticles().size(),
                ABase.XiMatiereCursus()->NumerosArticles().size(),
                ABase.XiLibelleMatiereCursus()->NumerosArticles().size(),
                ABase.XiRelationCursusModule()->NumerosArticles().size(),
                ABase.XiMatiere()->NumerosArticles().size(),
                {}};
        for (const uint32_t n : ABase.XiApportCursus()->NumerosArticles()) {
            TypeApportCursus a;
            if (ABase.XiApportCursus()->TryGet(n, a))
                e.Durees.emplace_back(a.NumeroMatiereCursus, a.NumeroType, a.QuotiteMatiere);
        }
        // Sorted so that two states with the same contributions are equal whatever the order of
        // the articles.
        std::sort(e.Durees.begin(), e.Durees.end());
        return e;
    };
    QStringList lignes;
    TEtat avant, apres;
    size_t dureesSaisies = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        ASSERT_NE(ABase.ParametresConfiguration(), nullptr);
        // Modules and cursus are turned on before any dialog is opened on them.
        ABase.ParametresConfiguration()->FModulesEtCursusActives = true;
        const std::vector<uint32_t> typologies = ABase.XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom();
        ASSERT_FALSE(typologies.empty());
        // The duration column is tied to a typology of the base, the first by name, so the file
        // has to be composed at run time.
        const QString typologie = ABase.XiTypologieCours()->Get(typologies.front()).Nom;
        const QByteArray colonne = NomChampTypologie(typologie).toUtf8();
        // The byte order mark is a literal of its own because a hexadecimal escape runs on over
        // the digits that follow: the "C" of CURCODE would be swallowed by "\xBF". The lines give
        // CE1 three subjects in module ME1 and one outside any module, CE2 one subject in ME2, and
        // two modules, ME3 and ME4, with no cursus.
        Ecrire(source, "\xEF\xBB\xBF" "CURCODE;CURNOM;MODCODE;MODNOM;MATNOM;MATCODE;MATECTS;NATURE;" + colonne + "\r\n"
                       "CE1;Cursus essai 1;ME1;Module essai 1;Matiere essai 1;MT1;3;Obligatoire;1h30\r\n"
                       "CE1;Cursus essai 1;ME1;Module essai 1;Options essai;;6;Obligatoire \xC3\xA0 choix;\r\n"
                       "CE1;Cursus essai 1;ME1;Module essai 1;Matiere essai 2;MT2;2;AuChoix;0h45\r\n"
                       "CE1;Cursus essai 1;;;Matiere essai 3;MT3;1;Obligatoire;2h00\r\n"
                       "CE2;Cursus essai 2;ME2;Module essai 2;Matiere essai 4;MT4;1;Obligatoire;1h00\r\n"
                       ";;ME3;Module essai 3;Matiere essai 5;MT5;1;Obligatoire;1h00\r\n"
                       ";;ME4;Module essai 4;Matiere essai 6;MT6;1;Obligatoire;1h00\r\n");
        const auto memeNom = [](const QString& ATitre) { return ATitre; };
        Importer(*app, source, QStringLiteral("Cursus"), memeNom, TypeModeCreationImport::mciAjout);
        // The cursus is found by label and code. Its number is needed below to mark it, so the
        // callback stops here if the import did not make it.
        const uint32_t cursus1 = ABase.XiCursus()->NumeroArticleDeLibelleEtCode(QStringLiteral("Cursus essai 1"), QStringLiteral("CE1"));
        ASSERT_NE(cursus1, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
        // Counts the contributions whose duration is not zero, to make sure the source file's
        // durations were really read before the round trip is judged.
        for (const TypeApportCursus& a : [&] {
                 std::vector<TypeApportCursus> v;
                 for (const uint32_t n : ABase.XiApportCursus()->NumerosArticles())
                     v.push_back(ABase.XiApportCursus()->Get(n));
                 return v;
             }())
            dureesSaisies += a.QuotiteMatiere != 0 ? 1 : 0;

        // The user's cursus set: the first cursus alone; his module selection: the third module.
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
        // Every cursus is marked, true for the first and false for the others, so the set is exact
        // whatever was marked before.
        for (const uint32_t n : ABase.XiCursus()->NumerosArticles())
            client->MarquerExtrait(TypeEnsembleExtraits::Cursus, n, n == cursus1);
        // The same for the modules, chosen by label: only the third stays selected. It has no
        // cursus, so it can't come into the file through the cursus set.
        for (const uint32_t n : ABase.XiModule()->NumerosArticles())
            client->MarquerExtrait(TypeEnsembleExtraits::Modules, n, ABase.XiModule()->Get(n).Libelle == QStringLiteral("Module essai 3"));

        // Taken after the source import and the marks, just before the export: any difference
        // found later comes from the round trip itself.
        avant = etat(ABase);
        lignes = Exporter(*app, chemin, QStringLiteral("Cursus"));
        Importer(*app, chemin, QStringLiteral("Cursus"),
                 [&](const QString& ATitre) {
                     // The export titles the duration column with the typology's plain name. This
                     // is tested before the underscores are removed, since a typology's name might
                     // contain some.
                     if (ATitre == typologie)
                         return NomChampTypologie(typologie);
                     QString nom = ATitre;
                     // Exported titles carry underscores that the field names lack: "CUR_NOM"
                     // becomes CURNOM. "MAT_UID" becomes MATUID, which is the field MATID.
                     nom.remove(u'_');
                     return nom == u"MATUID" ? QStringLiteral("MATID") : nom;
                 },
                 TypeModeCreationImport::mciAjout);
        apres = etat(ABase);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    const std::string fichier = lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    // Six of the seven source lines have a duration; "Options essai" has none. The test is a
    // minimum because the base may hold contributions of its own.
    EXPECT_GE(dureesSaisies, 6u) << messages;
    const auto colonne = [&](const char* ATitre) {
        return Colonne(lignes, QString::fromLatin1(ATitre)).join(QLatin1Char('|')).toStdString();
    };
    // Five lines in order: three subjects of ME1, the subject of CE1 outside a module (1.2.1), and
    // the subject of the module without a cursus (2.1.1).
    EXPECT_EQ(colonne("NUMERO"), "1.1.1|1.1.2|1.1.3|1.2.1|2.1.1") << fichier;
    // The last value is empty, as the third module belongs to no cursus.
    EXPECT_EQ(colonne("CUR_NOM"), "Cursus essai 1|Cursus essai 1|Cursus essai 1|Cursus essai 1|") << fichier;
    // The fourth value is empty: that subject hangs directly from the cursus.
    EXPECT_EQ(colonne("MOD_NOM"), "Module essai 1|Module essai 1|Module essai 1||Module essai 3") << fichier;
    // Subjects 4 and 6 are absent: they belong to CE2 and ME4, which were not marked.
    EXPECT_EQ(colonne("MAT_NOM"), "Matiere essai 1|Options essai|Matiere essai 2|Matiere essai 3|Matiere essai 5") << fichier;
    EXPECT_TRUE(apres == avant) << messages << "\n" << fichier;
    EXPECT_TRUE(programme.Messages.contains(LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee))) << messages;
}

// The promotions list shows one promotion of two extracted, one of its two subjects personalised
// by a first file: the dialog exports that promotion's two subjects only, the personalised label
// in its place; read back, the file creates and changes nothing.
TEST_F(EchangePromotionsBaseOuverte, LesMatieresPersoDesPromotionsExtraitesExporteesPuisReimporteesNeChangentRien)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString source = programme.Dossier.filePath(QStringLiteral("perso-source.txt"));
    const QString chemin = programme.Dossier.filePath(QStringLiteral("perso.txt"));
    using TPerso = std::tuple<uint32_t, uint32_t, uint32_t>;
    // Two counts, and for every resource and subject link the personalised subject it points to.
    // Redirecting a link to another label would not change the counts but would change the list.
    struct TEtat
    {
        size_t Ressources = 0, Matieres = 0;
        std::vector<TPerso> Personnalisations;
        bool operator==(const TEtat&) const = default;
    };
    const auto etat = [](TBaseXiOV& ABase) {
        TEtat e{ABase.XiRessource()->NumerosArticles().size(), ABase.XiMatiere()->NumerosArticles().size(), {}};
        for (const uint32_t n : ABase.XiRelationRessourceMatiere()->NumerosArticles()) {
            TypeRelationRessourceMatiere r;
            if (ABase.XiRelationRessourceMatiere()->TryGet(n, r))
                e.Personnalisations.emplace_back(r.NumeroRessource, r.NumeroMatiere, r.NumeroMatierePerso);
        }
        // Sorted for the same reason as a set: the comparison must not depend on article order.
        std::sort(e.Personnalisations.begin(), e.Personnalisations.end());
        return e;
    };
    QString promotion, autre;
    QStringList libelles;
    QStringList lignes;
    TEtat avant, apres;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // A promotion and two subjects of the base, the second personalised for the promotion by
        // a first file that also makes a second promotion; the first promotion takes a course of
        // each subject, the second a course of the first subject.
        uint32_t choisie = 0;
        std::vector<uint32_t> matieres;
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Classe;
        // The mask holds only the genre here, with 1 as second argument; the later search adds the
        // name and passes 2. The first suitable promotion is kept, as choisie is no longer 0
        // afterwards.
        for (const uint32_t p : ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1)) {
            const TypeRessource r = ABase.XiRessource()->Get(p);
            // A name holding ";" is refused because it would split into two columns, both in the
            // source file and when Colonne cuts the exported lines.
            if (choisie == 0 && r.Genre == TypeGenreRessource::Classe && !r.Nom.isEmpty() && !r.Nom.contains(u';'))
                choisie = p;
        }
        for (const uint32_t m : ABase.XiMatiere()->NumerosArticles()) {
            const TypeMatiere a = ABase.XiMatiere()->Get(m);
            // The two labels must differ: the final check keys a hash by label, and equal ones
            // would merge into one entry. Empty labels and those with ";" are left out too.
            if (!a.Libelle.isEmpty() && !a.Libelle.contains(u';') && matieres.size() < 2 &&
                (matieres.empty() || ABase.XiMatiere()->Get(matieres.front()).Libelle != a.Libelle))
                matieres.push_back(m);
        }
        ASSERT_NE(choisie, 0u);
        ASSERT_EQ(matieres.size(), 2u);
        promotion = ABase.XiRessource()->Get(choisie).Nom;
        autre = QStringLiteral("Promotion essai");
        const TypeMatiere premiere = ABase.XiMatiere()->Get(matieres[0]);
        const TypeMatiere seconde = ABase.XiMatiere()->Get(matieres[1]);
        // The order counts for the last check: index 0 is the subject left as it is, index 1 the
        // personalised one.
        libelles = {premiere.Libelle, seconde.Libelle};
        // The first line personalises the second subject for the chosen promotion; the other names
        // a new promotion with the first subject and no label. All the values go into one arg
        // call, so a "%1" inside a name is not replaced in turn.
        const QString contenu = QStringLiteral("CLANOM;MATLIBELLE;MATCODE;LIBELLE\r\n%1;%2;%3;Libelle perso essai\r\n%4;%5;%6;\r\n")
                                    .arg(promotion, seconde.Libelle, seconde.CodeMatiere, autre, premiere.Libelle, premiere.CodeMatiere);
        Ecrire(source, contenu.toUtf8().prepend("\xEF\xBB\xBF"));
        Importer(*app, source, QStringLiteral("MatPerso"), [](const QString& ATitre) { return ATitre; },
                 TypeModeCreationImport::mciAjout);
        masque.Nom = autre;
        const std::vector<uint32_t> creees = ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 2);
        // Exactly one promotion of that name must exist: its number is used to give it a course.
        ASSERT_EQ(creees.size(), 1u) << programme.Messages.join(QLatin1Char('|')).toStdString();
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // Three courses: one of each subject for the chosen promotion, and one of the first
            // subject for the other. The other thus has something to export too, and its absence
            // from the file comes from the extraction.
            for (const auto& [classe, m] : {std::pair{choisie, matieres[0]}, std::pair{choisie, matieres[1]},
                                            std::pair{creees.front(), matieres[0]}}) {
                TypeCours c;
                ABase.XiCours()->InitialiserArticle(c);
                c.ParenteCours = TypeParenteCours::CoursSimple;
                c.NumeroMatiere = m;
                c.Duree = 1;
                c.EstVisualisable = true;
                TypeRelationCours rc;
                ABase.XiRelationCours()->InitialiserArticle(rc);
                // The course is created first because its link needs the number that CreerCS
                // returns.
                rc.NumeroCours = ABase.XiCours()->CreerCS(c);
                rc.NumeroRessource = classe;
                rc.Genre = TypeGenreRessource::Classe;
                (void)ABase.XiRelationCours()->CreerCS(rc);
            }
            t->Commit();
        }

        // The promotions list: every row made, then the chosen promotion's own row alone
        // extracted.
        (void)ExtrairePromotions(ANet, ABase);
        {
            // Opened after ExtrairePromotions has committed its own transaction. That call marked
            // every row as extracted; this pass takes the mark off all but one.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TXiRelationRessources* relations = ABase.XiRelationRessources();
            for (const uint32_t n : relations->NumerosArticles()) {
                TypeRelationRessources r;
                // Rows whose first side is not a promotion belong to other lists and keep their
                // marks.
                if (!relations->TryGet(n, r) || r.GenreRessource1 != TypeGenreRessource::Classe)
                    continue;
                // Both sides must be the chosen promotion: the rows of its parts lose the mark as
                // well, and only its own row remains.
                const bool extrait = r.NumeroRessource1 == choisie && r.NumeroRessource2 == choisie;
                // Only the rows whose mark really changes are written.
                if (r.EstExtrait != extrait) {
                    r.EstExtrait = extrait;
                    relations->ModifierCS(n, r);
                }
            }
            t->Commit();
        }
        // Taken after the source import, the courses and the marks, so only the export and the
        // import back lie between the two states.
        avant = etat(ABase);
        lignes = Exporter(*app, chemin, QStringLiteral("MatPerso"));
        Importer(*app, chemin, QStringLiteral("MatPerso"),
                 [](const QString& ATitre) {
                     // The exported titles and the field names differ in more than underscores
                     // here, so they are paired one by one: "PROMOTION" is CLANOM and "LIBPERSO"
                     // is LIBELLE.
                     static const QHash<QString, QString> champs{
                         {"UID_PROMO", "CLAID_EXT"}, {"CODEPROMO", "CLACODE"}, {"PROMOTION", "CLANOM"}, {"MAT_UID", "MATID_EXT"},
                         {"MAT_CODE", "MATCODE"},    {"MAT_NOM", "MATLIBELLE"}, {"LIBPERSO", "LIBELLE"}};
                     // A title missing from the table is used as it stands, as the second argument
                     // is the default value.
                     return champs.value(ATitre, ATitre);
                 },
                 TypeModeCreationImport::mciAjout);
        apres = etat(ABase);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    const std::string fichier = lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    const QStringList promotions = Colonne(lignes, QStringLiteral("PROMOTION"));
    ASSERT_FALSE(promotions.isEmpty()) << messages << "\n" << fichier;
    // Exactly two lines, both for the chosen promotion, one for each of its subjects.
    EXPECT_EQ(promotions.join(u'|').toStdString(), (QStringList{promotion, promotion}).join(u'|').toStdString()) << fichier;
    EXPECT_FALSE(promotions.contains(autre)) << fichier;
    // Each subject of the promotion with the label it sees in its place.
    const QStringList noms = Colonne(lignes, QStringLiteral("MAT_NOM"));
    const QStringList perso = Colonne(lignes, QStringLiteral("LIBPERSO"));
    // Keyed by subject label, so the check holds whichever of the two lines comes first in the
    // file.
    QHash<QString, QString> vus;
    for (qsizetype i = 0; i < noms.size() && i < perso.size(); ++i)
        vus.insert(noms[i], perso[i]);
    // Stops the test before libelles is indexed; the list stays empty if the callback ended early.
    ASSERT_EQ(libelles.size(), 2);
    // The first subject has an empty personalised label and the second has the one from the source
    // file. An exported subject outside these two would also break the equality.
    EXPECT_EQ(vus, (QHash<QString, QString>{{libelles[0], QString()}, {libelles[1], QStringLiteral("Libelle perso essai")}}))
        << fichier;
    // No resource or subject was added, and every link still points to the same personalised
    // subject.
    EXPECT_TRUE(apres == avant) << messages << "\n" << fichier;
    EXPECT_TRUE(programme.Messages.contains(LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee))) << messages;
}

} // namespace
