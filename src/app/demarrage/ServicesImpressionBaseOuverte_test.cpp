// The teacher service report in the program with the program's print catalogue, on a copy of the
// reference base and of a base of school size: on the teachers' services display "Imprimer" opens
// the teacher report, whose PDF target writes a file whose text (read back with pdftotext) names
// the display's teachers in the display's order.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "printing/rapports/FicheimpServiceEnseignant.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TextesServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ServicesImpressionBaseOuverte, ImprimerLesServicesDesEnseignantsEnPdfDansLOrdreDeLAffichage)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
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
            (void)moteur->PermuterSurAdresse(QStringLiteral("ETATS.PROFESSEURS.SERVICE"), true);
            QCoreApplication::processEvents();
            TFicheAffichageServices* services = TFicheAffichageServices::Instance();
            ASSERT_TRUE(services && services->AffichageMontre()) << "the services display is shown";
            // Deployed down to the teachers (the second level button).
            services->ClicNiveau(2);
            QCoreApplication::processEvents();
            TModeleServices& modele = services->Monde().Modele;
            ASSERT_NE(modele.TableServices(), nullptr);
            // The display's teachers, line by line, each once.
            QStringList enseignants;
            for (const uint32_t n : modele.TableServices()->OrdreAffichage())
                if (modele.TableServices()->Get(n).EstExtrait && modele.TableServices()->Get(n).NiveauAffichage == 1) {
                    modele.TableServices()->Acceder(n);
                    const QString nom = services->Textes().TexteColonneRessource(1, u',', false);
                    if (!nom.isEmpty() && !enseignants.contains(nom))
                        enseignants << nom;
                }
            ASSERT_FALSE(enseignants.isEmpty()) << "the base's courses give teachers' service lines";

            QTemporaryDir dossier;
            ASSERT_TRUE(dossier.isValid());
            const test::TBilanImpressionListe bilan =
                test::ImprimerSelectionEnPdf<TFicheimpServiceEnseignant>(programme, dossier.path(), {}, std::nullopt);
            ASSERT_TRUE(bilan.Vue) << "\"Imprimer\" opens the teacher report: " << programme.Messages.join(u'|').toStdString();
            EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
            const QStringList& fichiers = bilan.Fichiers;
            ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
            // In the display's order; a name too long for its cell is shortened, its start stays.
            qsizetype position = 0;
            for (const QString& nom : enseignants) {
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
