// The service reports in the program with the program's print catalogue, on a copy of the
// reference base and of a base of school size: on each services display "Imprimer" opens its
// report, whose PDF target writes a file whose text (read back with pdftotext) names the
// display's main resources (teachers, diplomas, subjects, rooms) in the display's order; where
// the display has no resource line the report opens and says there is nothing to print.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "screens/impression/rapports/FicheimpServiceDiplome.h"
#include "screens/impression/rapports/FicheimpServiceEnseignant.h"
#include "screens/impression/rapports/FicheimpServiceMatiere.h"
#include "screens/impression/rapports/FicheimpServiceSalle.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TextesServices.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"

#include "controls/listes/OzMStringList.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "controls/mobilier/SXbsSkinPageControl.h"

#include <QDir>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TImprimerServices = std::function<test::TBilanImpressionListe(test::TProgrammeSurBaseEssai&, const QString&)>;

struct TCasServicesImprimes
{
    const char* Nom;
    const char* Adresse;
    TImprimerServices Imprimer;
    // The report prints its headings alone rather than saying there is nothing to print.
    bool SansMessage;
};

template <class TFiche>
TImprimerServices Imprimer()
{
    return [](test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier) {
        return test::ImprimerSelectionEnPdf<TFiche>(AProgramme, ADossier, {}, std::nullopt);
    };
}

} // namespace

TEST(ServicesImpressionBaseOuverte, ImprimerLesServicesEnPdfDansLOrdreDeLAffichage)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    const std::vector<TCasServicesImprimes> cas = {
        {"enseignants", "ETATS.PROFESSEURS.SERVICE", Imprimer<TFicheimpServiceEnseignant>(), false},
        {"promotions", "ETATS.CLASSES.SERVICE", Imprimer<TFicheimpServiceDiplome>(), false},
        {"matières", "ETATS.MATIERES.SERVICE", Imprimer<TFicheimpServiceMatiere>(), false},
        {"salles", "ETATS.SALLES.SERVICE", Imprimer<TFicheimpServiceSalle>(), true},
    };
    for (const TCasServicesImprimes& c : cas)
        for (const QString& source : {QString(), ecole}) {
            SCOPED_TRACE(std::string(c.Nom) + (source.isEmpty() ? " on the reference base" : " on the school base"));
            test::TProgrammeSurBaseEssai programme(mrOk);
            ASSERT_TRUE(programme.Preparer(source));
            test::InstallerCatalogueImpressionListe(programme);
            bool verifie = false;
            (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
                auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
                ASSERT_NE(app, nullptr);
                TEcranPrincipalRiredivod* principal = app->EcranPrincipal();
                const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
                ASSERT_TRUE(principal && moteur);
                principal->resize(1280, 1024);
                principal->show();
                (void)moteur->PermuterSurAdresse(QString::fromLatin1(c.Adresse), true);
                QCoreApplication::processEvents();
                TFicheAffichageServices* services = AffichageServicesCourant();
                ASSERT_TRUE(services && services->AffichageMontre()) << "the services display is shown";
                // Deployed down to the main resources (the second level button).
                services->ClicNiveau(2);
                QCoreApplication::processEvents();
                TModeleServices& modele = services->Monde().Modele;
                ASSERT_NE(modele.TableServices(), nullptr);
                // The display's main resources, line by line, each once.
                QStringList noms;
                for (const uint32_t n : modele.TableServices()->OrdreAffichage())
                    if (modele.TableServices()->Get(n).EstExtrait && modele.TableServices()->Get(n).NiveauAffichage == 1) {
                        modele.TableServices()->Acceder(n);
                        QString nom = services->Textes().TexteColonneRessource(1, u',', false);
                        if (nom.isEmpty())
                            nom = services->Textes().NomMatiereServiceCourant();
                        if (!nom.isEmpty() && !noms.contains(nom))
                            noms << nom;
                    }
                if (noms.isEmpty()) {
                    // A display without resource lines (the reference base's diplomas, subjects
                    // and rooms): its report says there is nothing to print, but for the rooms'
                    // whose dialog opens to print its headings alone.
                    ASSERT_TRUE(source.isEmpty()) << "the school base's courses give service lines";
                    bool vue = false;
                    test::TPiloteBoites pilote;
                    pilote.Puis([&](QWidget& ABoite) {
                        vue = dynamic_cast<TFicheimpService*>(&ABoite) != nullptr;
                        ABoite.close();
                    });
                    programme.Messages.clear();
                    programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
                    EXPECT_EQ(vue, c.SansMessage);
                    EXPECT_EQ(programme.Messages.contains(QStringLiteral("Il n'y a aucune donnée à imprimer.")), !c.SansMessage)
                        << programme.Messages.join(u'|').toStdString();
                    verifie = true;
                    return;
                }

                QTemporaryDir dossier;
                ASSERT_TRUE(dossier.isValid());
                const test::TBilanImpressionListe bilan = c.Imprimer(programme, dossier.path());
                ASSERT_TRUE(bilan.Vue) << "\"Imprimer\" opens the report: " << programme.Messages.join(u'|').toStdString();
                EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
                const QStringList& fichiers = bilan.Fichiers;
                ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
                const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
                // In the display's order; a name too long for its cell is shortened, its start stays.
                qsizetype position = 0;
                for (const QString& nom : noms) {
                    const qsizetype trouve = texte.indexOf(nom.left(6), position);
                    EXPECT_GE(trouve, 0) << nom.toStdString() << "\n" << texte.left(3000).toStdString();
                    if (trouve >= 0)
                        position = trouve;
                }
                verifie = true;
            });
            EXPECT_TRUE(verifie);
        }
}

// The type column taken out of the teachers' report by clicks in its column selector ("Contenu"
// tab, the type among the printed columns, "<<"): printed before, the PDF then has no type
// column, and after the program is closed and started again on the same settings, neither has
// the next one.
TEST(ServicesImpressionBaseOuverte, LeTypeRetireDesServicesDesEnseignantsLeResteApresUnRedemarrage)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    static const QRegularExpression type(QStringLiteral("\\bType\\b"));
    // One run of the program: the teachers' services shown, their report printed to PDF, the
    // type column first removed in its selector when ARetirer. The PDF's text.
    const auto executer = [&](bool ARetirer, bool& ARetiree) {
        QString texte;
        QTemporaryDir dossier;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
            auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
            auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            ASSERT_NE(app, nullptr);
            TEcranPrincipalRiredivod* principal = app->EcranPrincipal();
            const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
            ASSERT_TRUE(principal && moteur);
            principal->resize(1280, 1024);
            principal->show();
            (void)moteur->PermuterSurAdresse(QStringLiteral("ETATS.PROFESSEURS.SERVICE"), true);
            QCoreApplication::processEvents();
            TFicheAffichageServices* services = AffichageServicesCourant();
            ASSERT_TRUE(services && services->AffichageMontre());
            services->ClicNiveau(2);
            QCoreApplication::processEvents();
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(60000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheimpServiceEnseignant*>(&ABoite);
                if (!fiche) {
                    ABoite.close();
                    return;
                }
                TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
                if (ARetirer) {
                    QTabWidget* onglets = panneau.PageControlePpy;
                    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(1).center());
                    QApplication::processEvents();
                    TSXSkinTransfert& t = *panneau.OzmSelection;
                    TOzMStringList& imprimees = *t.FenetreDestination()->Liste();
                    // The type's row among the printed columns (the user's catalogue entry).
                    uint32_t numero = 0;
                    if (TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr)
                        for (const uint32_t n : catalogue->NumerosParNom(TypeEnumereListe::ListeImpressionServiceProf))
                            if (catalogue->Table().Get(n).NomColonne == QLatin1String("ColTypeSP"))
                                numero = n;
                    const int32_t i = t.ListeDeDestination.IndiceDe(numero);
                    if (numero != 0 && i >= 0) {
                        const int32_t ligne = i + imprimees.FixedRows();
                        if (!imprimees.CellRect(0, ligne).isValid())
                            imprimees.SetTopRow(ligne);
                        QApplication::processEvents();
                        QTest::mouseClick(imprimees.viewport(), Qt::LeftButton, {}, imprimees.CellRect(0, ligne).center());
                        QTest::mouseClick(t.BtnEnlever(), Qt::LeftButton);
                        QApplication::processEvents();
                        ARetiree = t.ListeDeDestination.IndiceDe(numero) < 0;
                    }
                }
                panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
                TCibleRapportPDF* pdf = panneau.GetCiblePDF();
                ASSERT_TRUE(pdf);
                pdf->OptionsPDF().Repertoire = dossier.path();
                pdf->OptionsPDF().ConfirmationRepertoire = false;
                pdf->OptionsPDF().OuvertureDossier = false;
                QTimer::singleShot(0, fiche, [fiche] { QTest::mouseClick(fiche->QRVCLImprimante1->BoutonPrint, Qt::LeftButton); });
            });
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
            const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
        });
        return texte;
    };
    bool retiree = false, inutile = false;
    const QString avant = executer(false, inutile);
    EXPECT_TRUE(avant.contains(type)) << "the display shows the type: the report prints it\n" << avant.left(2000).toStdString();
    const QString premier = executer(true, retiree);
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(retiree) << "the type is among the printed columns and leaves them";
    EXPECT_FALSE(premier.isEmpty());
    EXPECT_FALSE(premier.contains(type)) << premier.left(2000).toStdString();
    const QString second = executer(false, inutile);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_FALSE(second.contains(type)) << second.left(2000).toStdString();
}
