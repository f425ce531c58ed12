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
#include "printing/rapports/FicheimpServiceDiplome.h"
#include "printing/rapports/FicheimpServiceEnseignant.h"
#include "printing/rapports/FicheimpServiceMatiere.h"
#include "printing/rapports/FicheimpServiceSalle.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TextesServices.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"

#include <QDir>
#include <QTemporaryDir>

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
