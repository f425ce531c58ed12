// The web publication's windows in the program, on a copy of the reference base and of the
// school-size base: the root file moved into the test's folder through the destination dialog's
// world, a teacher published by the publication target, then "Supervision des pages Web" opens
// the window over it (its page opened through the default browser's handler of "file" URLs), and
// the destination command opens its dialog on the new root file.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/impression/PagesWebProgramme.h"
#include "business/testing/BaseEcoleEssai.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"
#include "screens/impression/emplois/FicheImpressionEmploi.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "data/stockagexi/TransactionBase.h"
#include "printing/rapport/RapportOV.h"
#include "screens/pagesweb/FicheHTML.h"
#include "screens/pagesweb/FicheRepertoireDestination.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/JournauxEssai.h"
#include "services/referentiel/InterfacesParametres.h"
#include "values/conteneurs/TableauIndices.h"
#include "controls/testing/ClicsEssai.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The first teacher with an ident, given a row of his own when the base lists him without one.
uint32_t ProfesseurPublie(TBaseXiOV& ABase)
{
    TXiRessource& table = *ABase.XiRessource();
    for (auto it = table.Numeros(); it.Suivant();) {
        const TypeRessource p = table.Get(it.Courant());
        if (p.Genre != TypeGenreRessource::Professeur || p.Ident == 0)
            continue;
        TTableauIndices rangs(16);
        AjouterRangLigneRessource(ABase, p.Genre, it.Courant(), rangs);
        if (rangs.NombreElements() == 0) {
            TypeRelationRessources r;
            ABase.XiRelationRessources()->InitialiserArticle(r);
            r.GenreRessource1 = r.GenreRessource2 = p.Genre;
            r.NumeroRessource1 = r.NumeroRessource2 = it.Courant();
            r.CodeRessource1 = r.CodeRessource2 = p.Code;
            r.NomRessource1 = r.NomRessource2 = p.Nom;
            r.EstVisualisable = true;
            (void)ABase.XiRelationRessources()->CreerCS(r);
        }
        return it.Courant();
    }
    return 0;
}

// The teacher's timetable for weeks 1 to 3 published over the open base, through that world.
bool Publier(TBaseXiOV& ABase, uint32_t AProfesseur, TMondePublicationHTMLProgramme& AMonde)
{
    TContexteGrillesImp contexte(ABase);
    TRapportOV rapport(AMonde.IdentiteRapport());
    auto sources = FairePossede<TRessourcesGrilles>(contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
    TTableauIndices rangs(16);
    AjouterRangLigneRessource(ABase, TypeGenreRessource::Professeur, AProfesseur, rangs);
    sources->SetInfosSources(rangs);
    TImprimableEmploi& emploi = rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), contexte);
    emploi.OptionsEmploi().SetDomaineActif(TypeDomaine(TypeDomaine::BitsIntervalle(1, 3)));
    TCiblePublicationHTMLEmploi cible(rapport, ABase, AMonde);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
    const bool fait = cible.Lancer();
    rapport.SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
    return fait;
}

bool Publier(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    TMondePublicationHTMLProgramme monde(ABase);
    return Publier(ABase, AProfesseur, monde);
}

// The user's settings (where the confirmed root files are kept) in a folder of the test's own.
struct TReglagesEssai
{
    QTemporaryDir Dossier;
    TReglagesEssai() { TMagasinReglages::DefinirRacines(Dossier.filePath("machine"), Dossier.filePath("user")); }
    ~TReglagesEssai() { TMagasinReglages::DefinirRacines(QString(), QString()); }
};

class PagesWebBaseOuverte : public ::testing::TestWithParam<bool>
{
protected:
    TReglagesEssai FReglages;
};

} // namespace

TEST_P(PagesWebBaseOuverte, SupervisionEtRepertoireDeDestination)
{
    const QString source = GetParam() ? test::CheminBaseEcole() : QString();
    if (GetParam()) {
        ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set";
    }
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    const QString racine = programme.Dossier.filePath(QStringLiteral("site/index.htm"));
    size_t lignes = 0;
    QString page, racineAffichee, titre;
    bool destination = false;
    // The browser: a handler of "file" URLs that records the page.
    QTextBrowser navigateur;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &navigateur, "setSource");
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_TRUE(parametres);
        TMondePagesWebProgramme monde(ABase, *parametres);
        ASSERT_TRUE(monde.ModifierFichierRacineHTML(racine));
        ASSERT_EQ(monde.Repertoire().FichierRacine(), racine);
        const uint32_t professeur = ProfesseurPublie(ABase);
        ASSERT_NE(professeur, 0u);
        ASSERT_TRUE(Publier(ABase, professeur));

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheHTML*>(&ABoite)) {
                titre = fiche->Caption();
                lignes = fiche->Supervision().Lignes().size();
                fiche->Visualiser();
                page = navigateur.source().toLocalFile();
            }
            ABoite.close();
        });
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheRepertoireDestination*>(&ABoite)) {
                destination = true;
                racineAffichee = fiche->LabelRacine->text();
            }
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::GererlespagesHTMLClick);
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdRepertoireDestinationClick);
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(titre, QStringLiteral("Supervision des pages Web"));
    EXPECT_EQ(lignes, 1u);
    EXPECT_EQ(QFileInfo(page).absoluteFilePath(),
              QFileInfo(programme.Dossier.filePath(QStringLiteral("site/enseignants.htm"))).absoluteFilePath());
    EXPECT_TRUE(destination);
    EXPECT_EQ(racineAffichee, QStringLiteral("index.htm"));
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bases, PagesWebBaseOuverte, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) { return AInfo.param ? "Ecole" : "Reference"; });

// The publication from its menu item on the school-size base: the timetable print dialog offers
// the publication target alone; "Publier" writes the pages, and the catalogue then opens the
// supervision over them.
TEST(PagesWebBaseOuverte, PublierPuisSuperviser)
{
    TReglagesEssai reglages;
    const QString source = test::CheminBaseEcole();
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    // The supervision opens over the base the run below opens.
    TBaseXiOV* ouverte = nullptr;
    programme.Environnement.CreerCatalogue = [&ouverte] {
        TContexteDefinitionImpression contexte;
        contexte.OuvrirSupervisionPagesWeb = [&ouverte] {
            if (ouverte)
                AfficherSupervisionPagesWebBaseOuverte(*ouverte);
        };
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>(std::move(contexte)).get());
    };
    const QString racine = programme.Dossier.filePath(QStringLiteral("site/index.htm"));
    bool cible = false;
    size_t lignes = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ouverte = &ABase;
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_TRUE(parametres);
        TMondePagesWebProgramme monde(ABase, *parametres);
        ASSERT_TRUE(monde.ModifierFichierRacineHTML(racine));
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"), false);
        QCoreApplication::sendPostedEvents();
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            cible = fiche && fiche->Cibles()->GetCible(TypeCibleRapport::impCiblePublication) &&
                    !fiche->Cibles()->GetCible(TypeCibleRapport::impCibleImprimante);
            if (fiche)
                test::CliquerBouton(*fiche->ButtonImprimer);
            else
                ABoite.close();
        });
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheHTML*>(&ABoite))
                lignes = fiche->Supervision().Lignes().size();
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdPublicationHTMLClick);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(cible) << "the publication target alone";
    EXPECT_GT(lignes, 0u) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(racine));
}

// "Uniquement celles dont l'emploi du temps a été modifié depuis la dernière génération", ticked
// in the publication dialog by a click, after one teacher's timetable changed: only that
// teacher's page is written again, the others are left alone.
TEST(PagesWebBaseOuverte, SeulesLesPagesDesEmploisModifiesSontRepubliees)
{
    TReglagesEssai reglages;
    const QString source = test::CheminBaseEcole();
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    programme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>(TContexteDefinitionImpression{}).get());
    };
    const QString racine = programme.Dossier.filePath(QStringLiteral("site/index.htm"));
    const QString dossier = TRepertoirePublication(racine).RepertoireGenre(TypeGenreRessource::Professeur);
    QStringList premieres, secondes;
    bool caseVue = false, caseCochee = false;
    uint32_t numeroModifie = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_TRUE(parametres);
        TMondePagesWebProgramme monde(ABase, *parametres);
        ASSERT_TRUE(monde.ModifierFichierRacineHTML(racine));
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"), false);
        QCoreApplication::sendPostedEvents();
        // One publication through the dialog; ACocher: the box wanted ticked.
        const auto publier = [&](bool ACocher) {
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(120000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
                if (!fiche) {
                    ABoite.close();
                    return;
                }
                TSXSkinCheckBox* modifiees = fiche->CheckBoxImpressionOZMModifie;
                caseVue = modifiees && modifiees->isVisible();
                if (caseVue && modifiees->Checked() != ACocher)
                    QTest::mouseClick(modifiees, Qt::LeftButton, {}, QPoint(8, modifiees->height() / 2));
                caseCochee = caseVue && modifiees->Checked();
                QTest::mouseClick(fiche->ButtonImprimer, Qt::LeftButton);
                if (fiche->isVisible())
                    ABoite.close();
            });
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdPublicationHTMLClick);
        };
        // A teacher's timetable is published as its data (".xml") and its picture.
        const auto pages = [&] { return QDir(dossier).entryList({QStringLiteral("*.xml"), QStringLiteral("*.png")}, QDir::Files, QDir::Name); };
        publier(false);
        premieres = pages();
        // Every teacher's page removed, then one teacher's timetable changed.
        for (const QString& p : premieres)
            QFile::remove(QDir(dossier).filePath(p));
        // The teacher of the first page ("E", his number on ten digits, then the weeks).
        ASSERT_FALSE(premieres.isEmpty());
        const uint32_t numero = premieres.first().mid(1, 10).toUInt();
        uint32_t professeur = 0;
        for (auto it = ABase.XiRessource()->Numeros(); it.Suivant();) {
            const TypeRessource p = ABase.XiRessource()->Get(it.Courant());
            if (p.Genre == TypeGenreRessource::Professeur && (it.Courant() == numero || p.Ident == numero))
                professeur = it.Courant();
        }
        ASSERT_NE(professeur, 0u) << premieres.first().toStdString();
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRessource r = ABase.XiRessource()->Get(professeur);
            r.DomaineModifie = TypeDomaine(TypeDomaine::BitsIntervalle(1, 52));
            ABase.XiRessource()->ModifierCS(professeur, r);
            t->Commit();
        }
        numeroModifie = numero;
        publier(true);
        secondes = pages();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(caseVue) << "the publication dialog shows the box";
    EXPECT_TRUE(caseCochee) << "a click ticks it";
    EXPECT_GT(premieres.size(), 1) << "the first publication writes every teacher's page";
    // The changed teacher's data and picture alone.
    ASSERT_EQ(secondes.size(), 2) << secondes.join(u',').toStdString();
    EXPECT_EQ(QFileInfo(secondes[0]).completeBaseName(), QFileInfo(secondes[1]).completeBaseName());
    // Written again under their first names: the changed teacher's own.
    for (const QString& f : secondes) {
        EXPECT_TRUE(premieres.contains(f)) << f.toStdString();
        EXPECT_EQ(f.mid(1, 10).toUInt(), numeroModifie) << f.toStdString();
    }
}

// A base received from elsewhere whose publication root names a folder of the user's: the
// publication writes nothing there (not even the folder), the journal and the message say why and
// the destination dialog opens; a click on its "Confirmer ce répertoire" confirms the root for
// this machine, and the next publication writes the pages there.
TEST(PagesWebBaseOuverte, UneRacineVenueDAilleursNEstPublieeQuApresLaConfirmation)
{
    TReglagesEssai reglages;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString racine = programme.Dossier.filePath(QStringLiteral("maison/site/index.htm"));
    bool publieeAvant = true, publieeApres = false, boutonVu = false, boutonApres = true;
    bool dossierAvant = true;
    QStringList traces;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);
        // The root as the base brought it, set by nobody on this machine.
        const IPtr<IServiceParametresConfiguration> configuration =
            DonnerServiceOV<IServiceParametresConfiguration>(ABase.ListeProxies());
        ASSERT_TRUE(configuration);
        configuration->ModifierFichierRacineHTML(racine);
        const uint32_t professeur = ProfesseurPublie(ABase);
        ASSERT_NE(professeur, 0u);

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheRepertoireDestination*>(&ABoite)) {
                boutonVu = fiche->BtnConfirmer->isVisible();
                QTest::mouseClick(fiche->BtnConfirmer, Qt::LeftButton, {}, fiche->BtnConfirmer->rect().center());
                boutonApres = fiche->BtnConfirmer->isVisible();
            }
            ABoite.close();
        });
        // One world for both, as the print dialog keeps its own while it is open.
        TMondePublicationHTMLProgramme monde(ABase);
        publieeAvant = Publier(ABase, professeur, monde);
        dossierAvant = QFileInfo::exists(programme.Dossier.filePath(QStringLiteral("maison")));
        traces = (*enregistreur)->Traces;
        publieeApres = Publier(ABase, professeur, monde);
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_FALSE(publieeAvant);
    EXPECT_FALSE(dossierAvant);
    ASSERT_EQ(traces.size(), 1) << traces.join(u'|').toStdString();
    EXPECT_TRUE(traces[0].contains(QStringLiteral("n'a pas été confirmé sur ce poste"))) << traces[0].toStdString();
    EXPECT_TRUE(traces[0].contains(QDir::toNativeSeparators(racine))) << traces[0].toStdString();
    ASSERT_EQ(programme.Messages.size(), 1) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(programme.Messages[0], traces[0].section(QStringLiteral(" : "), 1));
    EXPECT_TRUE(boutonVu);
    EXPECT_FALSE(boutonApres);
    EXPECT_TRUE(publieeApres);
    EXPECT_TRUE(QFileInfo::exists(racine));
    EXPECT_TRUE(QFileInfo::exists(programme.Dossier.filePath(QStringLiteral("maison/site/enseignants.htm"))));
}
