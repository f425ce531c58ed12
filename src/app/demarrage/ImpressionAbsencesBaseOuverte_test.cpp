// The absence list print dialog in the program with the program's print catalogue, on a copy of
// the reference base and of the school-size base: "Imprimer" on the absence list opens it over
// the absences the list shows; its PDF target writes the list, read back with pdftotext; a
// column taken off the printed side stays off once the base is opened again.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/mondes/absences/CatalogueAbsences.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/eleves/AbsenceEleve.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Only sets the maker, so it has to come before Executer; both tests call it between Preparer and
// Executer.
void InstallerCatalogue(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
}

// The absence list over every week of the year, ungrouped.
TFicheListeAbsenceEleve* AfficherListeAbsences()
{
    // The settings are changed before the list is displayed, so that it is built on them. Null
    // tells the caller that there were no user settings to change.
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!parametres)
        return nullptr;
    TypeDomaine annee;
    // Weeks 1 to 52, so an absence is not left out because of the weeks the user had on display.
    annee.AjouterIntervalle(1, 52);
    parametres->SetDomaineAffichage(annee);
    parametres->SetAffichageParCumulFamilleCourante(TypeGenreFamilles::GF_Eleves, false);
    return test::AfficherListeProgrammeEssai<TFicheListeAbsenceEleve>(QStringLiteral("ABSENCES.ABSENCEELEVE.ABSENCEELEVE"));
}

// The columns on the printed side of the dialog's transfer control, by name.
QStringList ColonnesImprimees(TFicheImpAbsenceListe& AFiche, TCatalogueColonnes& ACatalogue)
{
    // Names keep the order of the destination list; Retirer depends on it to turn an index into a
    // row.
    QStringList r;
    TSXSkinTransfert& t = *AFiche.QRVCLImprimante1->OzmSelection;
    for (int32_t i = 0; i < t.ListeDeDestination.Count(); ++i)
        r << TInfosColonneImp::Get(ACatalogue, t.ListeDeDestination[i]).NomColonne;
    return r;
}

// Filled by one passage through the dialog; the defaults stand for what was not reached.
struct TBilan
{
    bool Vue = false;
    // Also true when the expected dialog was never seen, so it means something only together with
    // Vue.
    bool Fermee = false;
    QString Titre;
    QStringList Imprimees;
    // Lists the whole folder after the command, hence also a PDF left there by an earlier passage.
    QStringList Fichiers;
};

// "Imprimer" on the absence list; the dialog gets AAvant, then prints every row to PDF into
// ADossier unless AImprimer is false (then it is closed with its button).
TBilan Imprimer(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier, bool AImprimer,
                const std::function<void(TFicheImpAbsenceListe&)>& AAvant = {})
{
    // The pilot gets its step before the menu command runs, because the dialog is answered while
    // that command is still running. The step fills bilan by reference, and what depends on the
    // dialog having ended is read after Executer returns.
    TBilan bilan;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    // A QPointer turns null when the dialog is destroyed, so it can still be tested after the
    // command, whether the dialog was deleted or only hidden.
    QPointer<TFicheImpAbsenceListe> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFicheImpAbsenceListe*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        // Another box is closed at once so that the command can return; Vue then stays false and
        // the test reports it.
        if (!fiche) {
            ABoite.close();
            return;
        }
        bilan.Titre = fiche->Caption();
        // Runs before any print choice is made, so it sees the columns as the dialog opened with
        // them.
        if (AAvant)
            AAvant(*fiche);
        if (!AImprimer) {
            // The click waits for the event loop, after this step has returned. With the dialog as
            // context, Qt drops the call if the dialog is destroyed first.
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonQuitter); });
            return;
        }
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        panneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
        panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        // ADD_FAILURE does not leave the function, which gives the chance to close the dialog
        // before returning.
        if (!pdf) {
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        pdf->OptionsPDF().Repertoire = ADossier;
        // Nobody is there to confirm the folder during the test.
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return bilan;
}

// The students of the base's absences, as the list names them.
QStringList EtudiantsAbsents(TFicheListeAbsenceEleve& AListe)
{
    // One entry per visible row that names a student: a student with three absences appears three
    // times. Ranks start at 1, and a missing table gives an empty list.
    QStringList r;
    TAffichageListeAbsenceEleve* table = AListe.TableAffichage();
    for (uint32_t rang = 1; table && rang <= table->NombreArticlesVisibles(); ++rang) {
        TypeAffichageListeAbsenceEleve ligne;
        if (table->GetElementDeRang(rang, true, ligne) && !ligne.Etudiant.isEmpty())
            r << ligne.Etudiant;
    }
    return r;
}

} // namespace

// The columns on the printed side, or empty when no dialog opened.
QStringList Imprimees(const TBaseXiOV& ABase, TFicheImpAbsenceListe& AFiche)
{
    TCatalogueColonnes* catalogue = CatalogueColonnesAbsences(ABase);
    return catalogue ? ColonnesImprimees(AFiche, *catalogue) : QStringList();
}

// Takes the column off the printed side: its row clicked, then the "<" button.
void Retirer(const TBaseXiOV& ABase, TFicheImpAbsenceListe& AFiche, const QString& ANom)
{
    TCatalogueColonnes* catalogue = CatalogueColonnesAbsences(ABase);
    ASSERT_NE(catalogue, nullptr);
    // indexOf gives -1 for a column that is not printed, which the next check stops before any
    // click. An ASSERT here leaves only this function, not the calling test.
    const int32_t i = int32_t(ColonnesImprimees(AFiche, *catalogue).indexOf(ANom));
    ASSERT_GE(i, 0) << ANom.toStdString();
    TSXSkinTransfert& t = *AFiche.QRVCLImprimante1->OzmSelection;
    // CliquerLigne counts rows from 1: the column at index 4 is clicked as row 5. The row comes
    // first, since the button acts on the selection.
    test::CliquerLigne(*t.FenetreDestination(), uint32_t(i + 1));
    test::CliquerBouton(*t.BtnEnlever());
}

// Two runs over the same base file. The first prints, opens the dialog again to take a column off,
// then saves; the second only reads the columns back. Results go into locals declared outside the
// runs and are mostly checked afterwards, because an ASSERT inside a callback ends just that
// callback.
TEST(ImpressionAbsencesBaseOuverte, ImprimerLaListeDesAbsencesEnPdfEtRetrouverSesColonnes)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogue(programme);
    TBilan bilan;
    QStringList etudiants, avant, apresRetrait, apresReouverture;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheListeAbsenceEleve* liste = AfficherListeAbsences();
        ASSERT_NE(liste, nullptr) << "the display shows the absence list";
        ASSERT_FALSE(ABase.XiAbsenceEleve()->NumerosArticles().empty()) << "the reference base has an absence";
        etudiants = EtudiantsAbsents(*liste);
        ASSERT_FALSE(etudiants.isEmpty());
        bilan = Imprimer(programme, dossier.path(), true, [&](TFicheImpAbsenceListe& AFiche) { avant = Imprimees(ABase, AFiche); });
        (void)Imprimer(programme, dossier.path(), false, [&](TFicheImpAbsenceListe& AFiche) {
            // Done in a second passage, once the PDF is written, so the printed list still had its
            // starting columns.
            Retirer(ABase, AFiche, QStringLiteral("ColAbsenceEleveSms"));
            apresRetrait = Imprimees(ABase, AFiche);
        });
        // The removal has to be saved before this run ends, since the second one opens the base
        // again from its file.
        EXPECT_TRUE(CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the absence list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des absences par étudiant"));
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    // Exactly one file: the passage that only closes the dialog prints nothing, and first() below
    // needs a non-empty list.
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des absences"))) << texte.toStdString();
    for (const QString& e : etudiants)
        EXPECT_TRUE(texte.contains(e)) << e.toStdString() << "\n" << texte.toStdString();

    // The column must be there at the start, or its absence after the removal would prove nothing.
    EXPECT_TRUE(avant.contains(QStringLiteral("ColAbsenceEleveSms")));
    EXPECT_FALSE(apresRetrait.contains(QStringLiteral("ColAbsenceEleveSms")));
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // The print command works on the current display, so the list has to be shown again in the
        // new run.
        ASSERT_NE(AfficherListeAbsences(), nullptr);
        (void)Imprimer(programme, dossier.path(), false,
                       [&](TFicheImpAbsenceListe& AFiche) { apresReouverture = Imprimees(ABase, AFiche); });
    });
    ASSERT_TRUE(programme.BaseOuverte);
    // Compares names and order with the list read just after the removal, not with the one the
    // dialog first had.
    EXPECT_EQ(apresReouverture, apresRetrait) << "the printed columns come back with the base";
}

// The school-size base: every absence of the year printed.
TEST(ImpressionAbsencesBaseOuverte, ImprimerLesAbsencesDeLaBaseEcole)
{
    // Without the variable the test fails instead of being skipped.
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogue(programme);
    TBilan bilan;
    QStringList etudiants;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TFicheListeAbsenceEleve* liste = AfficherListeAbsences();
        ASSERT_NE(liste, nullptr);
        // Taken from the list on screen before printing, to be looked for in the PDF text.
        etudiants = EtudiantsAbsents(*liste);
        bilan = Imprimer(programme, dossier.path(), true);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    // Counts rows naming a student, not distinct students: 40 absences of a single student would
    // be enough.
    ASSERT_GE(etudiants.size(), 40) << "the school has absences";
    EXPECT_TRUE(bilan.Vue);
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString chemin = QDir(dossier.path()).filePath(bilan.Fichiers.first());
    EXPECT_GE(test::NombrePagesPdf(chemin), 1);
    const QString texte = test::TexteDuPdf(chemin);
    for (const QString& e : etudiants)
        EXPECT_TRUE(texte.contains(e)) << e.toStdString();
}
