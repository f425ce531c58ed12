// The apprenticeship-centre teacher prints in the program with the program's print catalogue, on a
// copy of the reference base and of a base of school size put in apprenticeship-centre mode: on
// the recap-states tab's annual recap, "Imprimer" opens the annual recap's print dialog, whose PDF target writes the teacher's
// row with the figures the display shows, read back with pdftotext; the statutory base prints
// from its own display the same way.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"
#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"
#include "screens/impression/cfa/FicheImpEnseignantRealiseParSemaine.h"
#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using CP = TypeColonneProf;

// The base in apprenticeship-centre mode, with the family "CFA" of its courses.
void ActiverCFAImpression(TBaseXiOV& ABase)
{
    // Opens no transaction of its own: both this setting and the family are written inside the one
    // each caller opens first and commits afterwards.
    ABase.ParametresConfiguration()->FActivationCFA = true;
    TypeFamille f;
    // Initialised before its name and genres are set, so that initialising cannot overwrite them.
    ABase.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("CFA");
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
    (void)ABase.XiFamille()->CreerCS(f);
}

} // namespace

TEST(ImpressionCFABaseOuverte, RecapitulatifEtBaseStatutaireEnPdfAvecLesChiffresDeLAffichage)
{
    // qEnvironmentVariable gives an empty string for an unset variable, and an empty source stands
    // for the reference base in the loop below. Without this stop, the school pass would quietly
    // run on the reference base a second time.
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    // The reference base, then a base of school size.
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        // A failed ASSERT inside the lambda leaves only the lambda, and the test goes on after
        // Executer. The flag is set on the lambda's last line, so it stays false when the body
        // stopped early or was never run.
        bool verifie = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            // 1234 h of contribution: 123400 centi-hours.
            const uint32_t prof = CreerProfesseurViaService(ABase, QStringLiteral("CFAIMP"), QStringLiteral("Imprimeur"),
                                                            QStringLiteral("Alix"), 123400).Valeur();
            ASSERT_NE(prof, 0u);
            {
                // The mode, the family and the teacher's extraction mark go into one transaction,
                // committed before a list is shown. The block ends the pointer's life there, so
                // the displays and prints below run without it. A failed mark returns before the
                // commit.
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                ActiverCFAImpression(ABase);
                ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
                t->Commit();
            }
            // Adresse names the display to open and also decides, further down, which print dialog
            // is expected. Colonnes are the columns whose displayed text must be found again in
            // the PDF.
            struct TCas
            {
                QString Adresse;
                std::vector<CP> Colonnes;
            };
            for (const TCas& cas :
                 {TCas{QStringLiteral("ETATS.PROFESSEURS.CFARECAPANNUEL"),
                       {CP::ColProfApportAnnuel, CP::ColProfT1Disponible}},
                  TCas{QStringLiteral("PLANNINGS.PROFESSEURS.CFABASESTATUTAIRE"),
                       {CP::ColProfApportAnnuel, CP::ColProfNbMois}}}) {
                SCOPED_TRACE(cas.Adresse.toStdString());
                auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(cas.Adresse);
                ASSERT_NE(liste, nullptr) << "the program shows the list";
                liste->ActualiserListe();
                // Rank of the teacher's row in the displayed table, 0 when the teacher is not in
                // it. The same rank later reads the expected cells, so the list must not be
                // refreshed or sorted in between.
                const uint32_t rang = test::RangDuProfesseurEssai(*liste->TableAffichage(), prof);
                ASSERT_NE(rang, 0u) << "the teacher is listed";
                // A new folder for each case: the count of exactly one file below then concerns
                // this print alone, and the files go away with the folder at the end of the turn.
                QTemporaryDir dossier;
                ASSERT_TRUE(dossier.isValid());
                // The template argument is the dialog class expected to open. An address ending in
                // CFARECAPANNUEL takes the annual recap, with a landscape setting applied to the
                // dialog; any other address takes the statutory base dialog, so a third case added
                // to the list needs its own branch here.
                const test::TBilanImpressionListe bilan =
                    cas.Adresse.endsWith(QStringLiteral("CFARECAPANNUEL"))
                        ? test::ImprimerListeEnPdf<TFicheImpEnseignantRecapitulatifAnnuel>(
                              programme, dossier.path(), test::MettreEnPaysage<TFicheImpEnseignantRecapitulatifAnnuel>)
                        : test::ImprimerListeEnPdf<TFicheImpEnseignantBaseAnnuStat>(programme, dossier.path());
                EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the print dialog";
                EXPECT_GT(bilan.Tout, 0u);
                EXPECT_TRUE(bilan.Fermee);
                // An ASSERT, since first() on an empty list is invalid; the program's messages are
                // joined to the failure to tell why nothing was written.
                ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
                const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
                EXPECT_TRUE(texte.contains(QStringLiteral("Imprimeur"))) << texte.toStdString();
                // The 123400 centi-hours given at creation, divided by 100, make 1234 hours and no
                // remainder, hence "1234h00".
                EXPECT_TRUE(texte.contains(QStringLiteral("1234h00"))) << texte.toStdString();
                for (const CP c : cas.Colonnes) {
                    // The expected text is read from the list on screen, not written in the test,
                    // so the paper is compared with the display itself. It must not be empty:
                    // contains() is true of an empty string whatever the PDF holds, and the check
                    // would prove nothing.
                    const QString attendu = liste->Cellule(c, rang).Texte;
                    EXPECT_FALSE(attendu.isEmpty()) << int(c);
                    EXPECT_TRUE(texte.contains(attendu)) << int(c) << " " << attendu.toStdString();
                }
            }
            verifie = true;
        });
        EXPECT_TRUE(verifie);
    }
}

TEST(ImpressionCFABaseOuverte, SuiviHebdomadaireEnPdfPendantSonAffichage)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = CreerProfesseurViaService(ABase, QStringLiteral("CFAHEB"), QStringLiteral("Hebdomadier"),
                                                        QStringLiteral("Paul"), 0).Valeur();
        ASSERT_NE(prof, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAImpression(ABase);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
            t->Commit();
        }
        // The teachers' selection is held outside the list, so it is filled before the list is
        // shown. Emptying it first leaves this teacher alone in it.
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, prof));
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(QStringLiteral("ETATS.PROFESSEURS.CFASUIVIHEBDO")),
                  nullptr);
        // One pass over the event queue may post further events; three passes give those a turn
        // before the follow-up is looked for.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
        ASSERT_TRUE(suivi && suivi->Actif()) << "the program shows the weekly follow-up";
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const test::TBilanImpressionListe bilan =
            test::ImprimerListeEnPdf<TFicheImpEnseignantRealiseParSemaine>(programme, dossier.path());
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the weekly follow-up's print dialog";
        EXPECT_TRUE(bilan.Fermee);
        // The number of files is left open here: at least one is needed, and their texts are
        // joined so that the name and the title are found whichever file holds them.
        ASSERT_FALSE(bilan.Fichiers.isEmpty()) << programme.Messages.join(u'|').toStdString();
        QString texte;
        for (const QString& f : bilan.Fichiers)
            texte += test::TexteDuPdf(QDir(dossier.path()).filePath(f));
        EXPECT_TRUE(texte.contains(QStringLiteral("Hebdomadier"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Suivi par semaine"))) << texte.toStdString();
        verifie = true;
    });
    EXPECT_TRUE(verifie);
}

// One PDF per teacher: the two extracted teachers give two files, each named after its teacher and
// holding that teacher's follow-up alone.
TEST(ImpressionCFABaseOuverte, SuiviHebdomadaireUnPdfParEnseignant)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t premier = CreerProfesseurViaService(ABase, QStringLiteral("CFAUN"), QStringLiteral("Premiervoix"),
                                                           QStringLiteral("Anne"), 0).Valeur();
        const uint32_t second = CreerProfesseurViaService(ABase, QStringLiteral("CFADEUX"), QStringLiteral("Secondemain"),
                                                          QStringLiteral("Bruno"), 0).Valeur();
        ASSERT_NE(premier, 0u);
        ASSERT_NE(second, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAImpression(ABase);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {premier, second}));
            t->Commit();
        }
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        selection.Vider();
        // Only the first teacher is selected although both are extracted. Two files at the end
        // therefore show that the print followed the extraction and not the selection.
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, premier));
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(QStringLiteral("ETATS.PROFESSEURS.CFASUIVIHEBDO")),
                  nullptr);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
        ASSERT_TRUE(suivi && suivi->Actif()) << "the program shows the weekly follow-up";
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        // A QPointer turns null when the dialog is destroyed, which lets it be tested after the
        // command has returned.
        QPointer<TFicheImpEnseignantRealiseParSemaine> fiche;
        // Registered before the menu command that opens the dialog, further down. It captures
        // local variables by reference, so they have to outlive the command.
        pilote.Puis([&](QWidget& ABoite) {
            // Null when the box that opened is of another class: it is closed and nothing is
            // printed, which the file count then reports.
            fiche = dynamic_cast<TFicheImpEnseignantRealiseParSemaine*>(&ABoite);
            if (!fiche) {
                ABoite.close();
                return;
            }
            // Both teachers marked above must be counted as extracted before that choice is made
            // for the print.
            EXPECT_EQ(fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impExtraction).Total(), 2u);
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            panneau.SetChoixDonnees(TypeChoixDonneesImp::impExtraction);
            panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
            TCibleRapportPDF* pdf = panneau.GetCiblePDF();
            // The dialog is closed before leaving, so that this failure does not leave it open.
            if (!pdf) {
                ADD_FAILURE() << "the guest may write PDF files";
                fiche->close();
                return;
            }
            pdf->OptionsPDF().Repertoire = dossier.path();
            pdf->OptionsPDF().ConfirmationRepertoire = false;
            pdf->OptionsPDF().OuvertureDossier = false;
            pdf->OptionsPDF().UnDocumentParRessource = true;
            // The zero timer puts the click off until control is back in the event loop, after
            // this handler has returned, instead of printing from within it. With the dialog as
            // context, Qt drops the call if the dialog is destroyed first.
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        // A null pointer also passes here, as when no dialog of this class opened; the file count
        // that follows catches that case.
        EXPECT_TRUE(fiche.isNull() || !fiche->isVisible()) << "a print that went through closes the dialog";
        const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u'|').toStdString() << " "
                                      << programme.Messages.join(u'|').toStdString();
        // Each teacher is taken in turn with the other one as the name that must be absent, so a
        // PDF holding both follow-ups fails.
        for (const auto& [nomCas, autre] : {std::pair{QStringLiteral("Premiervoix"), QStringLiteral("Secondemain")},
                                            std::pair{QStringLiteral("Secondemain"), QStringLiteral("Premiervoix")}}) {
            // A plain copy for the lambda below to capture, as C++17 does not let a lambda capture
            // a structured binding.
            const QString nom = nomCas;
            SCOPED_TRACE(nom.toStdString());
            // Case is ignored in the file's name only; the checks on the PDF's text respect it.
            // The result is compared with end() before it is dereferenced.
            const auto f = std::find_if(fichiers.begin(), fichiers.end(),
                                        [&nom](const QString& F) { return F.contains(nom, Qt::CaseInsensitive); });
            ASSERT_NE(f, fichiers.end()) << fichiers.join(u'|').toStdString();
            const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(*f));
            EXPECT_TRUE(texte.contains(nom)) << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("Suivi par semaine"))) << texte.toStdString();
            EXPECT_FALSE(texte.contains(autre)) << texte.toStdString();
        }
        verifie = true;
    });
    EXPECT_TRUE(verifie);
}
