// The occupancy-rate report in the program with the program's print catalogue, on a copy of the
// reference base and of a base of school size: on the teachers' occupancy display "Imprimer" opens
// the report, whose PDF target writes a file whose text (read back with pdftotext) carries the
// display's title panel and names the display's teachers in the display's order.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/rapports/FicheImpTauxOccupation.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

// Runs the program twice, first on the default source and then on the school base, and does its
// work in the callback given to Executer. The expected title and teachers' names are read from the
// live occupancy display, not written in the test, so each base supplies its own. The display must
// therefore be shown and computed before anything is collected, and the collecting comes before
// the print. The PDF's text is then compared with what was collected.
TEST(TauxOccupationImpressionBaseOuverte, ImprimerLOccupationDesEnseignantsEnPdfDansLOrdreDeLAffichage)
{
    // An empty source already selects the reference base in the loop below. An unset variable
    // would thus repeat the first pass under the school base's name, which this assertion
    // prevents.
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        // A failed ASSERT inside the callback leaves only the callback, and Executer's result is
        // discarded. The flag turns true on the callback's last statement, so the check after it
        // also catches a callback that never ran.
        bool verifie = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
            // The texts the display's title is made of.
            test::TTraductionsEssai traductions;
            // Loaded before the display is requested, because the title check further down expects
            // the exact wording of the first text.
            ASSERT_TRUE(traductions.Charger(
                {{QStringLiteral("EcrSalleTauxOccupationTitreTauxOccupationProf"), QStringLiteral("Taux d'occupation des enseignants")},
                 {QStringLiteral("EcrSalleTauxOccupationTouteLaGrille"), QStringLiteral("toute la grille")},
                 {QStringLiteral("EcrSalleTauxOccupationPersonalise"), QStringLiteral("grille personnalisée")},
                 {QStringLiteral("EcrSalleTauxOccupationNonPlace"), QStringLiteral("cours non placés comptabilisés")},
                 {QStringLiteral("EcrSalleTauxOccupationJoursFerie"), QStringLiteral("jours fériés comptabilisés")},
                 {QStringLiteral("EcrSalleTauxOccupationJoursFerieEtNonPlace"),
                  QStringLiteral("jours fériés et cours non placés comptabilisés")}}));
            auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            ASSERT_NE(app, nullptr);
            TEcranPrincipalRiredivod* principal = app->EcranPrincipal();
            const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
            ASSERT_TRUE(principal && moteur);
            principal->resize(1280, 1024);
            principal->show();
            (void)moteur->PermuterSurAdresse(QStringLiteral("ETATS.PROFESSEURS.OCCUPATION"), true);
            // Handling one event can post another, so several rounds are run before the model is
            // read.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            const TModeleOccupation* modele = app->ModeleOccupation();
            ASSERT_TRUE(modele && modele->Affichage()) << "the occupancy display computed its table";
            ASSERT_EQ(modele->Genre, TypeGenreListe::GL_Professeur);
            // The display's title panel, which the report prints over its grid.
            auto* composition = moteur->GetCompositionAffichage();
            const auto* affichage =
                composition ? dynamic_cast<TFicheListeSallesTauxOccupation*>(composition->ListePrimaire()) : nullptr;
            ASSERT_NE(affichage, nullptr) << "the teachers' occupancy display is the one shown";
            const QString titre = affichage->Titre();
            // Both grid texts loaded above contain "grille", so the whole grid and a custom one
            // are equally accepted.
            ASSERT_TRUE(titre.startsWith(QStringLiteral("Taux d'occupation des enseignants - ")) && titre.contains(QStringLiteral("grille")))
                << "the genre, then the grid used: " << titre.toStdString();
            // The display's teachers in its order.
            QStringList noms;
            for (const uint32_t r : modele->RessourcesListe()) {
                TypeRessource ressource;
                // Unreadable or unnamed resources are skipped without using up a place. With 40
                // named teachers, the first 12 are kept and the rest of the loop adds nothing.
                if (ABase.XiRessource()->TryGet(r, ressource) && !ressource.Nom.isEmpty() && noms.size() < 12)
                    noms << ressource.Nom;
            }
            // With no names the order check at the end would loop over nothing and pass.
            ASSERT_FALSE(noms.isEmpty()) << "the display's teachers: " << modele->RessourcesListe().size() << " "
                                           << modele->Affichage()->Nombre();

            // The folder is deleted with this object, so the PDF has to be read before the
            // callback ends.
            QTemporaryDir dossier;
            ASSERT_TRUE(dossier.isValid());
            const test::TBilanImpressionListe bilan =
                test::ImprimerSelectionEnPdf<TFicheImpTauxOccupation>(programme, dossier.path(), {}, TypeChoixDonneesImp::impExtraction);
            ASSERT_TRUE(bilan.Vue) << "\"Imprimer\" opens the occupancy report: " << programme.Messages.join(u'|').toStdString();
            EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
            const QStringList& fichiers = bilan.Fichiers;
            ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
            // simplified() turns each run of spaces and line breaks into one space, so a title
            // wrapped over two lines in the PDF still matches.
            EXPECT_TRUE(texte.simplified().contains(titre.simplified())) << titre.toStdString() << "\n"
                                                                        << texte.left(2000).toStdString();
            // In the display's order; a name too long for its cell is shortened, its start stays.
            qsizetype position = 0;
            for (const QString& nom : noms) {
                // Each search starts where the previous name was found. If the first name is at
                // 120, a second present only at 80 gives -1 and fails, while one at 340 passes and
                // moves the start there. A missing name leaves the start unchanged, so the
                // following names are still checked.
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
