// The information sheets in the program with the program's print catalogue: "Imprimer" on the
// students' identity display opens the students' sheets dialog, whose PDF target writes one
// document a student, read back with pdftotext (names and the address of a student the test
// gives one), on a copy of the reference base and on the school-size base (the selection of the
// students list there); "Imprimer" on the teachers' identity display prints the teachers' sheets
// (their list's rows made as the services make them).

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/eleves/Eleve.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/listes/FicheImpEleveFicheIdent.h"
#include "screens/impression/listes/FicheImpEnseignantFicheIdent.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// What one printing run leaves for the checks. A default one, with Vue false and no files, means
// the run never reached the dialog, which is why the tests assert Vue before reading the rest.
struct TBilanFiches
{
    // True only when the box that opened is of the class asked for.
    bool Vue = false;
    bool Fermee = false;
    QString Titre;
    // Number of people under the "all" choice, whatever choice is then printed, so that it can be
    // compared with the number of files.
    uint32_t Tout = 0;
    QStringList Fichiers;
    // Every file read back, one after the other.
    QString Texte;
};

// "Imprimer" on the display on show; the dialog of class TFiche prints the data choice to one
// PDF a person into ADossier.
template <class TFiche>
TBilanFiches ImprimerFiches(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                            TypeChoixDonneesImp AChoix)
{
    // Filled partly from inside the dialog's callback and partly once the menu command has
    // returned; the callback holds it by reference, so it must stay alive until then.
    TBilanFiches bilan;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(120000);
    QPointer<TFiche> fiche;
    // The step is registered before the command that opens the dialog, because the command returns
    // only after the box has been dealt with.
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFiche*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        // Another box, such as a message, is reported with its title and closed, so that it does
        // not hold up the command.
        if (!fiche) {
            ADD_FAILURE() << "shown instead: " << ABoite.windowTitle().toStdString();
            ABoite.close();
            return;
        }
        bilan.Titre = fiche->Caption();
        // Read before the choice is changed, while the dialog is open.
        bilan.Tout = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        panneau.SetChoixDonnees(AChoix);
        // The target type is chosen first, and then the PDF target is asked for; its options are
        // set on the object returned.
        panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        if (!pdf) {
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        // The output goes to the caller's folder, and the confirmation and the opening of the
        // folder are turned off so that nothing waits for a person. One document per resource
        // makes the number of files comparable with the number of people.
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        pdf->OptionsPDF().OuvertureDossier = false;
        pdf->OptionsPDF().UnDocumentParRessource = true;
        // The click is posted to the event loop, so this callback returns before printing starts.
        // The dialog is the timer's context object, so the click is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
    });
    // Runs the whole exchange: the dialog opens, the callback above sets it up and the posted
    // click prints. The lines after it rely on that being over.
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    // The dialog may be destroyed or merely hidden once printing ends; the guarded pointer turns
    // null in the first case, and both count as closed.
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    // The texts are joined, so a later search tells that a name was printed but not in which file.
    for (const QString& f : bilan.Fichiers)
        bilan.Texte += test::TexteDuPdf(QDir(ADossier).filePath(f)) + QLatin1Char('\n');
    return bilan;
}

// A student of the test's own, with an address, in a committed transaction.
uint32_t CreerEleveAvecAdresse(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    // The student is created inside this transaction and committed before the number is returned,
    // so the list opened afterwards can show it.
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeEleve e;
    // Comes before the assignments, since it prepares the record that the fields below are then
    // written into.
    ABase.XiEleve()->InitialiserArticle(e);
    e.Nom = QStringLiteral("FICHEADRESSE");
    e.Prenom = QStringLiteral("Essai");
    e.Adresse.Adresse1 = QStringLiteral("12 rue des Lilas");
    e.Adresse.CodePostal = QStringLiteral("69003");
    e.EstVisualisable = true;
    e.EstExtrait = true;
    const uint32_t numero = ABase.XiEleve()->CreerCS(e);
    t->Commit();
    return numero;
}

} // namespace

// Prints every student of the reference base plus one created here with a known address, and
// expects one file per person. The created student is what makes the address and the file name
// predictable.
TEST(FichesRenseignementBaseOuverte, UneFicheParEtudiantEnPdfSurLaBaseDeReference)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    TBilanFiches bilan;
    // Up to three names taken from the base before the test's own student is added, to be searched
    // for in the printed text.
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        for (uint32_t n : ABase.XiEleve()->NumerosArticles())
            if (noms.size() < 3)
                noms << ABase.XiEleve()->Get(n).Nom;
        // An assertion inside this callback leaves only the callback. The test then stops at the
        // check on Vue, which is still false.
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has students";
        // Must come before the display is opened, so that the new student is among the rows it
        // prints.
        ASSERT_NE(CreerEleveAvecAdresse(ANet, ABase), 0u);
        ASSERT_NE(test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.ETUDIANTS.IDENTITE")), nullptr);
        bilan = ImprimerFiches<TFicheImpEleveFicheIdent>(programme, dossier.path(), TypeChoixDonneesImp::impTout);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(bilan.Vue) << "\"Imprimer\" on the students' identity opens the sheets' dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des fiches des étudiants"));
    EXPECT_TRUE(bilan.Fermee) << programme.Messages.join(u'|').toStdString();
    // Compared with the dialog's own count, so the test does not depend on how many students the
    // base holds.
    EXPECT_EQ(uint32_t(bilan.Fichiers.size()), bilan.Tout) << bilan.Fichiers.join(u'|').toStdString();
    for (const QString& nom : noms)
        EXPECT_TRUE(bilan.Texte.contains(nom)) << nom.toStdString();
    EXPECT_TRUE(bilan.Texte.contains(QStringLiteral("12 rue des Lilas"))) << bilan.Texte.toStdString();
    EXPECT_TRUE(bilan.Texte.contains(QStringLiteral("Responsables légaux")));
    // The person's name is looked for in the file names here, not in the text.
    EXPECT_FALSE(bilan.Fichiers.filter(QStringLiteral("FICHEADRESSE")).isEmpty()) << bilan.Fichiers.join(u'|').toStdString();
}

// Prints three selected students out of a large base, to show that the selection choice limits the
// files while the total still counts everyone.
TEST(FichesRenseignementBaseOuverte, LaSelectionEnPdfSurLaBaseDEcole)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    // The test fails when the variable is missing instead of passing without having printed
    // anything.
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    TBilanFiches bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // Numbers and names are gathered together from the first three students, so the selection
        // and the names searched for describe the same people.
        std::vector<uint32_t> selection;
        for (uint32_t n : ABase.XiEleve()->NumerosArticles())
            if (selection.size() < 3) {
                selection.push_back(n);
                noms << ABase.XiEleve()->Get(n).Nom;
            }
        ASSERT_EQ(selection.size(), 3u) << "the school base has students";
        ASSERT_NE(test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.ETUDIANTS.IDENTITE")), nullptr);
        // A reference into the shared list state that the dialog's selection choice draws on, not
        // a copy. It is filled before printing and emptied afterwards, so that the choice does not
        // outlast this test.
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        infos.Selection.AffecterValeurs(selection);
        bilan = ImprimerFiches<TFicheImpEleveFicheIdent>(programme, dossier.path(), TypeChoixDonneesImp::impSelection);
        infos.Selection = {};
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(bilan.Vue);
    // Both numbers come from the same run: more than 100 people under "all", yet exactly 3 files
    // for the selection.
    EXPECT_GT(bilan.Tout, 100u) << "a base of school size";
    EXPECT_EQ(bilan.Fichiers.size(), 3) << bilan.Fichiers.join(u'|').toStdString();
    for (const QString& nom : noms)
        EXPECT_TRUE(bilan.Texte.contains(nom)) << nom.toStdString();
}

// The same run for teachers, with the other dialog class; the helper is a template for this
// reason.
TEST(FichesRenseignementBaseOuverte, LesFichesDesEnseignantsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    TBilanFiches bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // The teachers list's rows as the services make them (the reference base holds none).
        noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has teachers";
        ASSERT_NE(test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE")), nullptr);
        bilan = ImprimerFiches<TFicheImpEnseignantFicheIdent>(programme, dossier.path(), TypeChoixDonneesImp::impTout);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(bilan.Vue) << "\"Imprimer\" on the teachers' identity opens the sheets' dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des fiches des enseignants"));
    // Needed beside the next check, which would also hold with 0 files for 0 people.
    EXPECT_FALSE(bilan.Fichiers.isEmpty());
    EXPECT_EQ(uint32_t(bilan.Fichiers.size()), bilan.Tout);
    // Calling first() needs a non-empty list. An empty one ends the callback early and leaves Vue
    // false, so the test stops before this line.
    EXPECT_TRUE(bilan.Texte.contains(noms.first())) << bilan.Texte.toStdString();
    EXPECT_TRUE(bilan.Texte.contains(QStringLiteral("Identité")));
}
