// The students list print dialog in the program with the program's print catalogue, on a copy of
// the reference base and of the school-size base: "Imprimer" on the students list opens it with
// its three counts; its PDF target writes the list, read back with pdftotext; a column taken
// off the printed side stays off on the students' parts display and once the base is opened
// again. A display whose print dialog
// this version does not have says so.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parcours/ContexteTestsAffichage.h"
#include "display/menus/EcrMenus.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/listes/FicheImpEleveListe.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Each test calls this between Preparer and Executer, so the factory is in place before the base
// is opened. The lambda captures nothing, so it can be kept and called after this function has
// returned.
void InstallerCatalogueEleves(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        // The temporary returned by CreerPartage lives until the end of this statement, so the
        // IPtr is built while the object is still held.
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
}

// Plain values copied out of the dialog while it is alive, so the tests can judge them once the
// dialog and the run are over. The defaults are what remains when no dialog opened: Vue false,
// both counts 0, no title.
struct TBilanEleves
{
    bool Vue = false;
    // Also true when no students dialog was seen, because a null pointer counts as closed. It has
    // meaning only together with Vue.
    bool Fermee = false;
    QString Titre;
    uint32_t Tout = 0;
    uint32_t Extraction = 0;
    // Bare file names without their folder; the tests join them to the path of their temporary
    // folder before reading.
    QStringList Fichiers;
};

// "Imprimer" on the students list; the dialog gets AAvant, then prints every student to PDF
// into ADossier unless AImprimer is false (then it is closed with its button).
TBilanEleves Imprimer(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier, bool AImprimer = true,
                      const std::function<void(TFicheImpEleveListe&)>& AAvant = {})
{
    TBilanEleves bilan;
    // The handler must be queued before Executer is called below, since the box opens and is dealt
    // with during that call. This is also why the handler may capture the locals of this function
    // by reference.
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    // A QPointer turns null when the widget is destroyed, so the dialog can still be asked about
    // after the command has returned.
    QPointer<TFicheImpEleveListe> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        // A box of another kind, such as a message, gives null here. It is closed so that the
        // command can return, and Vue stays false for the test to report.
        fiche = dynamic_cast<TFicheImpEleveListe*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        if (!fiche) {
            ABoite.close();
            return;
        }
        bilan.Titre = fiche->Caption();
        // Both counts are read before AAvant runs, so they are those the dialog opened with,
        // whatever AAvant then changes.
        bilan.Tout = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
        bilan.Extraction = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impExtraction).Total();
        if (AAvant)
            AAvant(*fiche);
        if (!AImprimer) {
            // The click is posted rather than made here, so this handler returns before the dialog
            // starts to close. With the dialog as context object, Qt drops the call if the dialog
            // is destroyed first.
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonQuitter); });
            return;
        }
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        // Choice and target are set explicitly, so the print does not depend on what the dialog
        // proposes at opening. The PDF target is selected before its options are asked for.
        panneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
        panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        if (!pdf) {
            // ADD_FAILURE records the failure and goes on, where an ASSERT would leave the handler
            // at once with the dialog still open.
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        // The folder and the confirmation option have to be set before the click is posted,
        // because the print starts from that click. One handler is queued on the pilot, and the
        // dialog has already used it.
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    // A closed dialog may be destroyed or merely hidden; both count as closed.
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    // Lists what the folder holds after the command, so a fresh folder per test is what ties the
    // files to this print. When the dialog is left without printing, the list is expected to stay
    // empty.
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return bilan;
}

// Comes before Imprimer in the tests, since the menu command is given no list and works from the
// display on screen. The result can be null, which the callers check with ASSERT_NE.
TFicheListeEtudiants* AfficherListeEtudiants()
{
    return test::AfficherListeProgrammeEssai<TFicheListeEtudiants>(QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"));
}

} // namespace

// Names are gathered and the print is made inside Executer, while the base is open; the results
// are judged after it. An ASSERT that fails in the lambda leaves just the lambda, so the checks
// below then meet the defaults of bilan and fail too.
TEST(ImpressionListeElevesBaseOuverte, ImprimerLaListeDesEtudiantsEnPdf)
{
    // Declared before programme, so the folder is removed after the program object has been
    // destroyed.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogueEleves(programme);
    TBilanEleves bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ASSERT_NE(AfficherListeEtudiants(), nullptr) << "the display shows the students list";
        for (uint32_t n : ABase.XiEleve()->NumerosArticles())
            if (noms.size() < 3)
                noms << ABase.XiEleve()->Get(n).Nom;
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has students";
        bilan = Imprimer(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the students list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des étudiants"));
    EXPECT_GT(bilan.Tout, 0u);
    // The extraction is a part of the whole list and may be equal to it, hence "at least" and not
    // "more than".
    EXPECT_GE(bilan.Tout, bilan.Extraction);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    // An ASSERT, because first() below needs an element in the list.
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des étudiants"))) << texte.toStdString();
    for (const QString& n : noms)
        EXPECT_TRUE(texte.contains(n)) << n.toStdString() << "\n" << texte.toStdString();
}

// Two runs on the same programme.Base: the first takes a column off, reads the settings back
// through another display and saves; the second opens the base again and reads the columns. The
// dialogs are left with their quit button, so the settings must be kept without any print.
TEST(ImpressionListeElevesBaseOuverte, UneColonneRetireeResteRetireeALaReouvertureDeLaBase)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogueEleves(programme);
    QStringList avant, apresRetrait, apresReouverture, colonnesComposante;
    QString titreComposante;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        ASSERT_NE(AfficherListeEtudiants(), nullptr);
        (void)Imprimer(programme, dossier.path(), false, [&](TFicheImpEleveListe& AFiche) {
            // Taken before any removal, as the reference for both the refused and the accepted
            // one.
            avant = test::ColonnesImprimeesListe(AFiche);
            // The first name is obligatory: it stays.
            EXPECT_FALSE(test::RetirerColonneListe(AFiche, QStringLiteral("ColElevePrenom"))) << "\"<\" refuses it";
            EXPECT_EQ(test::ColonnesImprimeesListe(AFiche), avant);
            EXPECT_TRUE(test::RetirerColonneListe(AFiche, QStringLiteral("ColEleveClasse")));
            apresRetrait = test::ColonnesImprimeesListe(AFiche);
            // A second setting besides the columns, so that the check on the parts display does
            // not rest on the column list alone.
            AFiche.RapportListe()->GetOptionsImprimable().Titre = QStringLiteral("Étudiants de l'internat");
        });
        // The students' parts display prints under the same settings.
        ASSERT_NE(test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.ETUDIANTS.COMPOSANTE")), nullptr);
        // This dialog is only read: whatever it shows comes from the settings left by the previous
        // one.
        const TBilanEleves composante = Imprimer(programme, dossier.path(), false, [&](TFicheImpEleveListe& AFiche) {
            colonnesComposante = test::ColonnesImprimeesListe(AFiche);
            titreComposante = AFiche.RapportListe()->GetOptionsImprimable().Titre;
        });
        EXPECT_TRUE(composante.Vue) << "the parts display opens the students list print dialog";
        // Saved after both dialogs are closed and while ANet is still open, so that the second run
        // finds the changed settings in the base.
        EXPECT_TRUE(CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    // Had the dialog not opened, both lists would be empty and the absence check below would pass
    // for nothing; this check would fail.
    EXPECT_TRUE(avant.contains(QStringLiteral("ColElevePrenom"))) << avant.join(u',').toStdString();
    EXPECT_FALSE(apresRetrait.contains(QStringLiteral("ColEleveClasse"))) << avant.join(u',').toStdString();
    // Exactly one column went: with 8 columns before, 7 must remain, and 7 + 1 = 8.
    EXPECT_EQ(apresRetrait.size() + 1, avant.size());
    EXPECT_EQ(colonnesComposante, apresRetrait);
    EXPECT_EQ(titreComposante, QStringLiteral("Étudiants de l'internat")) << "both displays share one saved tree";
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        ASSERT_NE(AfficherListeEtudiants(), nullptr);
        (void)Imprimer(programme, dossier.path(), false,
                       [&](TFicheImpEleveListe& AFiche) { apresReouverture = test::ColonnesImprimeesListe(AFiche); });
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(apresReouverture, apresRetrait) << "the printed columns come back with the base";
}

// The school-size base: every student printed, each one's name in the PDF.
TEST(ImpressionListeElevesBaseOuverte, ImprimerLesEtudiantsDeLaBaseEcole)
{
    // A missing variable fails the test instead of skipping it.
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEleves(programme);
    TBilanEleves bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ASSERT_NE(AfficherListeEtudiants(), nullptr);
        // Empty names are left out because contains() finds an empty string in any text, which
        // would prove nothing.
        for (uint32_t n : ABase.XiEleve()->NumerosArticles())
            if (!ABase.XiEleve()->Get(n).Nom.isEmpty())
                noms << ABase.XiEleve()->Get(n).Nom;
        bilan = Imprimer(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_GE(noms.size(), 300) << "a school's students";
    EXPECT_TRUE(bilan.Vue);
    // The dialog may count fewer students than the table holds, so half is enough: 301 names ask
    // for at least 150, by integer division.
    EXPECT_GE(bilan.Tout, uint32_t(noms.size()) / 2);
    EXPECT_TRUE(bilan.Fermee);
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString chemin = QDir(dossier.path()).filePath(bilan.Fichiers.first());
    EXPECT_GE(test::NombrePagesPdf(chemin), 5);
    const QString texte = test::TexteDuPdf(chemin);
    // Missing names are counted rather than checked one by one, so a failure gives one figure
    // instead of hundreds of messages.
    int32_t absents = 0;
    for (const QString& n : noms)
        if (!texte.contains(n))
            ++absents;
    EXPECT_EQ(absents, 0);
}

// A display of the catalogue whose print dialog is not in this version (the subjects' services
// with their dialog's maker taken out of the program's registry for this run): "Imprimer" says
// so, naming the command, and opens nothing.
TEST(ImpressionListeElevesBaseOuverte, UnAffichageSansDialogueDImpressionLeDit)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogueEleves(programme);
    // The handler counts and closes any box, so a dialog opened by mistake shows up as a count
    // instead of holding up the run.
    int32_t boites = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("ETATS.MATIERES.SERVICE"));
        // The program registers it again when it next starts.
        TRegistreFichesImpression::Programme().Retirer(QStringLiteral("TFicheimpServiceMatiere"));
        IPtr<IDefinitionImpression> catalogue = programme.Application->Catalogue();
        ASSERT_TRUE(catalogue);
        // Shows that the refusal below comes from the missing dialog and not from a display the
        // catalogue does not know.
        EXPECT_TRUE(catalogue->ImpressionDisponible()) << "the display is in the catalogue";
        // Cleared just before the command, since the final check compares the whole list and
        // earlier messages would break it.
        programme.Messages.clear();
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            ++boites;
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(boites, 0) << "no dialog opens";
    EXPECT_EQ(programme.Messages,
              QStringList{QStringLiteral("La commande « Imprimer » n'est pas encore disponible dans cette version d'Orvanel.")});
}

// The display tests' print on the students list: its dialog prints the list into the file the
// tests give, with the saved settings, no window shown.
TEST(ImpressionListeElevesBaseOuverte, LesTestsDesAffichagesImprimentLaListeEnPdf)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogueEleves(programme);
    const QString chemin = programme.Dossier.filePath(QStringLiteral("etudiants.pdf"));
    bool imprime = false;
    QStringList noms, boites;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ASSERT_NE(AfficherListeEtudiants(), nullptr);
        // Only extracted students are taken, because this print does not force the choice of all
        // the data as Imprimer does.
        for (uint32_t n : ABase.XiEleve()->NumerosArticles())
            if (ABase.XiEleve()->Get(n).EstExtrait && noms.size() < 3)
                noms << ABase.XiEleve()->Get(n).Nom;
        // No box is expected here. Any that opens is closed and its class name kept for the
        // failure message.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            boites << QString::fromLatin1(ABoite.metaObject()->className());
            ABoite.close();
        });
        const TContexteTestsAffichage contexte = ContexteTestsAffichageProgramme(nullptr, programme.Application->Catalogue());
        // The print function must be set before it is called on the next line.
        ASSERT_TRUE(contexte.Imprimer);
        imprime = contexte.Imprimer(QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"), chemin);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(boites.isEmpty()) << boites.join(u'|').toStdString();
    ASSERT_TRUE(imprime) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des étudiants"))) << texte.toStdString();
    // Without a name the loop below would check nothing and still pass.
    ASSERT_FALSE(noms.isEmpty());
    for (const QString& n : noms)
        EXPECT_TRUE(texte.contains(n)) << n.toStdString() << "\n" << texte.toStdString();
}
