// The promotions' and links' kinds in the program, on a copy of the reference base: the
// promotions exported through the export dialog and imported back through "Import ASCII" create
// and change nothing; a links file imported in partial replacement changes the links of the
// promotion it names only.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/rapport/Messages.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/tables/RelationRessources.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

class EchangePromotionsBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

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
    // Every promotion's row of the promotions list, and its parts' rows, shown and extracted (made
    // when the list has none yet), as the export dialog exports the rows the list shows; the
    // number of rows.
    static int32_t ExtrairePromotions(TNetBaseTrans& ANet, TBaseXiOV& ABase)
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        int32_t nombre = 0;
        TXiRelationRessources* relations = ABase.XiRelationRessources();
        const auto rangee = [&](const TypeRessource& APromotion, uint32_t AArticle) {
            const TypeRessource a = ABase.XiRessource()->Get(AArticle);
            TypeRelationRessources r;
            const uint32_t n =
                relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(APromotion.Genre, APromotion.Ident, a.Genre, AArticle);
            if (n != 0)
                r = relations->Get(n);
            else
                relations->InitialiserArticle(r);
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
            if (!ABase.XiRessource()->TryGet(p, promotion) || promotion.Genre != TypeGenreRessource::Classe ||
                promotion.Nom.isEmpty())
                continue;
            promotion.Ident = p;
            rangee(promotion, p);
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
        QStringList titres;
        {
            QFile f(AChemin);
            if (f.open(QIODevice::ReadOnly | QIODevice::Text))
                titres = QTextStream(&f).readLine().split(QLatin1Char(';'));
        }
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* dialogue = qobject_cast<QFileDialog*>(&ABoite);
            if (!dialogue)
                return;
            if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nom->setText(AChemin);
            static_cast<QDialog*>(dialogue)->accept();
        });
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            fiche->ChoisirTable(fiche->ViewBase().GetPositionParNomRefTable(AGenre));
            fiche->SelPointVirgule->SetChecked(true);
            fiche->CBChampsPremiereLigne->SetChecked(true);
            TSXSkinRadioButton* mode = AMode == TypeModeCreationImport::mciRemplacementPartiel ? fiche->RBRemplacerPartiellementDonnees
                                       : AMode == TypeModeCreationImport::mciRemplacementTotal ? fiche->RBRemplacerTotalementDonnees
                                                                                               : fiche->RBAjouterDonnees;
            mode->SetChecked(true);
            fiche->RafraichirApercu(true);
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            for (int32_t i = 0; i < int32_t(titres.size()); ++i)
                frame.Associer(i, Champ(*fiche, AChampDeColonne(titres[i])));
            fiche->Importer();
        });
        AApp.FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, AApp.FicheMenus()->Item(u"CmdImportASCII"));
    }
    static void Ecrire(const QString& AChemin, const QByteArray& AContenu)
    {
        QFile f(AChemin);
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
            QStringList noms{ABase.XiRessource()->Get(l.NumeroRessource1).Nom, ABase.XiRessource()->Get(l.NumeroRessource2).Nom};
            noms.sort();
            liens << noms.join(u'-');
        }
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
        rangees = ExtrairePromotions(ANet, ABase);
        avant = ABase.XiRessource()->NumerosArticles().size();
        {
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
                if (!fiche)
                    return;
                fiche->ChoisirTable(fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Promotions")));
                fiche->RBExportTexteAvecSeparateur->SetChecked(true);
                fiche->RBSeparateurPointVirgule->SetChecked(true);
                fiche->CBChampsPremiereLigne->SetChecked(true);
                TViewImportExportTable& table = *fiche->ViewBase().ViewTable();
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
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
            QTextStream flux(&f);
            while (!flux.atEnd())
                lignes << flux.readLine();
        }
        Importer(*app, chemin, QStringLiteral("Promotions"),
                 [](const QString& ATitre) {
                     return ATitre == u"UID" ? QStringLiteral("ID_EXT") : ATitre == u"EFFSAISI" ? QStringLiteral("EFF_SAISI") : ATitre;
                 },
                 TypeModeCreationImport::mciAjout);
        apres = ABase.XiRessource()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_GT(rangees, 0);
    ASSERT_EQ(lignes.size(), rangees + 1) << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(apres, avant) << lignes.join(QLatin1Char('\n')).toStdString();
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
    Ecrire(premier, "PROMO_NOM;PARTITION1;PART1_NOM;PARTITION2;PART2_NOM\r\n"
                    "Zeta;Groupes;ZG1;;ZO1\r\nZeta;Groupes;ZG2;;ZO2\r\nOmega;Groupes;WG1;;WO1\r\n");
    Ecrire(second, "PROMO_NOM;PARTITION1;PART1_NOM;PARTITION2;PART2_NOM\r\nZeta;Groupes;ZG1;;ZO2\r\n");
    QStringList initiaux, apresPremier, finaux;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        initiaux = Liens(ABase);
        const auto memeNom = [](const QString& ATitre) { return ATitre; };
        Importer(*app, premier, QStringLiteral("LiensTDOpt"), memeNom, TypeModeCreationImport::mciAjout);
        apresPremier = Liens(ABase);
        Importer(*app, second, QStringLiteral("LiensTDOpt"), memeNom, TypeModeCreationImport::mciRemplacementPartiel);
        finaux = Liens(ABase);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    QStringList attenduPremier = initiaux;
    attenduPremier << QStringLiteral("WG1-WO1") << QStringLiteral("ZG1-ZO1") << QStringLiteral("ZG2-ZO2");
    attenduPremier.sort();
    EXPECT_EQ(apresPremier, attenduPremier) << messages;
    QStringList attenduFinal = initiaux;
    attenduFinal << QStringLiteral("WG1-WO1") << QStringLiteral("ZG1-ZO2");
    attenduFinal.sort();
    EXPECT_EQ(finaux, attenduFinal) << messages;
}

} // namespace
