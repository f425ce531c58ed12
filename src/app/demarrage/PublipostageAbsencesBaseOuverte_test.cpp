// The letters of an absence on a base the program opened (a copy of the reference base, its one
// absence's student made a recipient of the absence letters and the absence given a students'
// absence template, its parents none), a print server on the loopback so that the printer check
// passes: the absence list's letter button opens "Envoi de courriers" on the absence's one
// recipient; a preview closed without printing archives no letter and counts none on the
// absence; printing to PDF then archives the student's letter and counts it once on the absence.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/mondes/publipostage/MondePublipostageProgramme.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/messages/LettreEnvoyee.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "mail/publipostage/absences/ClientAbsences.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/apercu/FicheApercuImp.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ServeurCupsEssai.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/messagerie/publipostage/FichePublipostage.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreIndividuMessage;

// What the dialog showed and what each way out left in the base.
struct TBilanDialogue
{
    bool Montre = false;
    QString Titre;
    int Destinataires = -1;
    bool ApercuVu = false;
    size_t LettresApresApercu = 0;
    int32_t CompteurApresApercu = -1;
    bool Imprime = false;
};

TEST(PublipostageAbsencesBaseOuverte, LeBoutonCourrierDeLaListeDesAbsencesOuvreLEnvoiDeCourriers)
{
    test::TServeurCupsEssai cups;
    ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
    test::TProgrammeSurBaseEssai programme(mrOk);
    test::InstallerCatalogueImpressionListe(programme);
    ASSERT_TRUE(programme.Preparer());
    QTemporaryDir dossier;
    test::TDialoguesCibleEssai dialogues;
    dialogues.DossierChoisi = dossier.path();
    dialogues.NomChoisi = QStringLiteral("Absences");
    TBilanDialogue bilan;
    size_t lettresAvant = 0, lettresApres = 0;
    int32_t compteurAvant = -1, compteurApres = -1;
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        parametres->SetDomaineAffichage(annee);

        const std::vector<uint32_t> absences = ABase.XiAbsenceEleve()->NumerosArticles();
        ASSERT_FALSE(absences.empty()) << "the reference base has an absence";
        const uint32_t absence = absences.front();
        const uint32_t eleve = ABase.XiAbsenceEleve()->Get(absence).NumeroEleve;
        ASSERT_TRUE(TEnveloppesEleve::ModifierDestinataireEnvoiInfo(ABase, eleve, true).EstSucces());

        // A students' absence letter template, chosen for the absence; none for the parents.
        uint32_t modele = 0;
        {
            TCourrierOV lettre(TContexteRubriques{&ABase, {}, {}});
            lettre.Document()->setPlainText(QStringLiteral("Une absence a été relevée."));
            TFluxSerialisable flux;
            ASSERT_TRUE(lettre.EcrireCourrier(&flux));
            const TStatutOu<uint32_t> cree = CreerLettreType(ABase, QStringLiteral("absence_essai.cou"), &flux,
                                                             TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                                             QStringLiteral("Absence d'essai"), TypeCategorieMessage::CM_Absence,
                                                             46000.0, G::GIM_Etudiant, G::GIM_Etudiant, {});
            ASSERT_TRUE(cree) << cree.Message().toStdString();
            modele = cree.Valeur();
        }
        ASSERT_TRUE(ModifierLettreTypeEleveAbsence(ABase, absence, modele));
        ASSERT_TRUE(ModifierLettreTypeResponsableAbsence(ABase, absence, 0));
        compteurAvant = ABase.XiAbsenceEleve()->Get(absence).CompteurLettresEnvoyees;
        lettresAvant = ABase.XiLettreEnvoyee()->NumerosArticles().size();

        QWidget ecran;
        ecran.resize(1200, 600);
        Possede<QWidget> cadre(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheListeAbsenceEleve::NomClasse), &ecran));
        auto* liste = dynamic_cast<TFicheListeAbsenceEleve*>(cadre.get());
        ASSERT_NE(liste, nullptr) << "the display still shows the placeholder";
        liste->InitialiserListe();
        QRect r = ecran.rect();
        liste->RetaillerAffichage(nullptr, r);
        liste->ActualiserListe();
        // On show, as the program's window shows the list, for the click to reach its buttons.
        ecran.show();
        cadre->show();
        QApplication::processEvents();
        ASSERT_NE(liste->TableAffichage(), nullptr);
        // The absence, the base's only one, clicked in the list.
        test::CliquerLigne(*liste->Liste(), 1);
        ASSERT_EQ(liste->ListeAbsencesSelectionnees(), std::vector<uint32_t>{absence});

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        pilote.PuisBoite<TFichePublipostage>([&](TFichePublipostage& AFiche) {
            bilan.Montre = AFiche.isVisible();
            bilan.Titre = AFiche.Caption();
            bilan.Destinataires = AFiche.ConstruireDestinataires();
            auto* monde = dynamic_cast<TMondePublipostageProgramme*>(&AFiche.Monde());
            if (!monde || bilan.Destinataires <= 0 || !AFiche.BtnApercu->isEnabled()) {
                test::CliquerBouton(*AFiche.BtnFermer);
                return;
            }
            monde->DialoguesFichiers = &dialogues;
            // The preview, closed without printing: the dialog stays.
            test::CocherCase(*AFiche.RBCibleImprimante, true);
            test::CliquerBouton(*AFiche.BtnApercu);
            EXPECT_TRUE(AFiche.isVisible()) << "nothing went out from the closed preview";
            bilan.LettresApresApercu = ABase.XiLettreEnvoyee()->NumerosArticles().size();
            bilan.CompteurApresApercu = ABase.XiAbsenceEleve()->Get(absence).CompteurLettresEnvoyees;
            // Then printed to PDF: the letter archived, the dialog closed.
            test::CocherCase(*AFiche.RBCiblePdf, true);
            test::CliquerBouton(*AFiche.BtnImprimer);
            bilan.Imprime = ABase.XiLettreEnvoyee()->NumerosArticles().size() > bilan.LettresApresApercu;
            EXPECT_FALSE(AFiche.isVisible()) << "the print closes the dialog";
            if (AFiche.isVisible())
                test::CliquerBouton(*AFiche.BtnFermer);
        });
        pilote.PuisBoite<TFicheApercuImp>([&](TFicheApercuImp& AApercu) {
            bilan.ApercuVu = true;
            test::CliquerBouton(*AApercu.BtnFermer);
        });
        // The dialog back on top after the preview: left to the action that is still running.
        pilote.PuisBoite<TFichePublipostage>([](TFichePublipostage&) {});
        programme.Messages.clear();
        test::CliquerBouton(*liste->BoutonLettre());
        lettresApres = ABase.XiLettreEnvoyee()->NumerosArticles().size();
        compteurApres = ABase.XiAbsenceEleve()->Get(absence).CompteurLettresEnvoyees;
        verifie = true;
    });
    const std::string messages = programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte) << messages;
    ASSERT_TRUE(verifie);
    ASSERT_TRUE(bilan.Montre) << "the letter button opens the mail-merge dialog: " << messages;
    EXPECT_EQ(bilan.Titre, QStringLiteral("Envoi de courriers"));
    EXPECT_EQ(bilan.Destinataires, 1) << "the absence's student alone: " << messages;

    EXPECT_TRUE(bilan.ApercuVu) << messages;
    EXPECT_EQ(bilan.LettresApresApercu, lettresAvant) << "a cancelled preview archives nothing";
    EXPECT_EQ(bilan.CompteurApresApercu, compteurAvant) << "a cancelled preview counts nothing";

    EXPECT_TRUE(bilan.Imprime) << messages;
    QStringList pdfs;
    for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pdfs << it.next();
    EXPECT_FALSE(pdfs.isEmpty()) << "the letter was written to PDF: " << messages;
    EXPECT_EQ(lettresApres, lettresAvant + 1) << messages;
    EXPECT_EQ(compteurApres, compteurAvant + 1) << messages;
}

} // namespace
