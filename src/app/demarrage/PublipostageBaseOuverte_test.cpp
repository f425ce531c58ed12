// The mail merges on a base the program opened (a copy of the reference base, and the base of
// school size): the letter button of the teachers' list opens "Envoi de courriers" on the listed
// teachers, and printing them to PDF writes the letters and archives one sent letter per teacher,
// which the teachers' archive display then lists; a teacher identity view's SMS request and the course sheet's SMS button open the SMS
// dialog. Each dialog is closed without sending.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "app/mondes/publipostage/MondePublipostageProgramme.h"
#include "app/demarrage/testing/ArchiveLettresProgrammeEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/CompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/ressources/Ressource.h"
#include "core/serialisation/FluxSerialisable.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "operations/fiche/FicheCours.h"
#include "printing/testing/CiblesEssai.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/publipostage/FichePublipostage.h"
#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QDirIterator>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The bases the program tests run on: the reference base, and the base of school size.
std::vector<std::pair<const char*, QString>> Bases()
{
    // The second path is read from the environment on each call, and the label beside each path
    // goes to SCOPED_TRACE so that a failure names the base it happened on.
    return {{"base de référence", QString()}, {"base de taille réelle", qEnvironmentVariable("ORV_BASE_ECOLE")}};
}

// Gives null both when there is no display engine and when the engine's composition is of another
// type, so callers check the result once. The pointer is borrowed: the caller must not delete it.
TCompositionAffichage* Composition()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
}

// What a dialog showed when it opened.
struct TVu
{
    // The defaults stand for a dialog that never came up: the fields are filled only from inside a
    // dialog handler, so a handler that did not run leaves false and -1, which the checks tell
    // apart from a dialog opened on 0 recipients.
    bool Montre = false;
    QString Titre;
    int Destinataires = -1;
};

// The callback given to Executer writes into locals captured by reference, and the checks on them
// come after it returns. A failed ASSERT inside the callback leaves only the callback, not the
// test, so the values it had not yet reached keep their initial state and the later checks still
// run.
TEST(PublipostageBaseOuverte, LeBoutonCourrierDeLaListeDesEnseignantsOuvreLEnvoiDeCourriers)
{
    // Checked before the loop, so that an unset variable stops the test with a clear message
    // before any base is prepared.
    ASSERT_FALSE(qEnvironmentVariable("ORV_BASE_ECOLE").isEmpty())
        << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const auto& [nom, source] : Bases()) {
        SCOPED_TRACE(nom);
        // A new program for each base, so that nothing opened or selected in one pass carries over
        // to the next. A failed ASSERT in the loop body ends the whole test, and the remaining
        // base is then not tried.
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        TVu vu;
        bool disponible = false;
        uint32_t enseignants = 0;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            // The teachers listed as the lists show them (their own relation rows).
            (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
            // Counts the teachers of the whole base, not the rows of the list. The total only
            // serves to prove below that the base has teachers at all; it is not compared with the
            // dialog's recipients.
            for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
                enseignants += ABase.XiRessource()->Get(n).Genre == TypeGenreRessource::Professeur ? 1 : 0;
            ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                      nullptr);
            DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
            TCompositionAffichage* composition = Composition();
            ASSERT_NE(composition, nullptr);
            // Read before the command runs and checked only after the program has ended, with
            // EXPECT, so that an unavailable command does not hide what the dialog itself did.
            disponible = composition->PublipostageCourrier();
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            // The handler is registered before the command that opens the dialog, because it has
            // to be in place when the dialog comes up. It must also close the dialog; everything
            // to be checked is copied into vu first.
            pilote.PuisBoite<TFichePublipostage>([&](TFichePublipostage& AFiche) {
                vu.Montre = AFiche.isVisible();
                vu.Titre = AFiche.Caption();
                vu.Destinataires = AFiche.ConstruireDestinataires();
                test::CliquerBouton(*AFiche.BtnFermer);
            });
            // Emptied just before the command, so that the text joined to the failure messages
            // below holds only what was reported from here on.
            programme.Messages.clear();
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::BtnCourrierClick);
        });
        const std::string messages = programme.Messages.join(u'|').toStdString();
        // Comes before the checks on vu: without an open base those values would say nothing about
        // the letter button.
        ASSERT_TRUE(programme.BaseOuverte) << messages;
        ASSERT_GT(enseignants, 0u);
        EXPECT_TRUE(disponible);
        ASSERT_TRUE(vu.Montre) << "the letter button opens the mail-merge dialog: " << messages;
        EXPECT_EQ(vu.Titre, QStringLiteral("Envoi de courriers"));
        // On the listed teachers.
        EXPECT_GT(vu.Destinataires, 0);
    }
}

// Three measures are compared: the recipients the dialog announced, the growth in the number of
// teachers' letters archived, and the new letter numbers looked up one by one in the archive
// display.
TEST(PublipostageBaseOuverte, ImprimerEnPdfArchiveUneLettreParEnseignant)
{
    for (const auto& [nom, source] : Bases()) {
        SCOPED_TRACE(nom);
        test::TProgrammeSurBaseEssai programme(mrOk);
        test::InstallerCatalogueImpressionListe(programme);
        ASSERT_TRUE(programme.Preparer(source));
        // One folder per pass, so PDFs from the first base cannot satisfy the check for the
        // second. QTemporaryDir deletes its folder when destroyed, which is why the search for
        // PDFs stays inside the loop body.
        QTemporaryDir dossier;
        // Declared outside the callback because the dialog's world is handed its address; it has
        // to outlive the printing.
        test::TDialoguesCibleEssai dialogues;
        dialogues.DossierChoisi = dossier.path();
        dialogues.NomChoisi = QStringLiteral("Courriers");
        int destinataires = -1;
        bool imprimable = false;
        size_t avant = 0, apres = 0, listees = 0;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
            ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                      nullptr);
            DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
            // A teachers' letter template, proposed by default.
            {
                TCourrierOV lettre(TContexteRubriques{&ABase, {}, {}});
                lettre.Document()->setPlainText(QStringLiteral("Bonjour"));
                auto flux = FairePossede<TFluxSerialisable>();
                // The letter must be written into the stream before CreerLettreType receives that
                // stream as the template's content.
                lettre.EcrireCourrier(flux.get());
                const TStatutOu<uint32_t> cree =
                    CreerLettreType(ABase, QStringLiteral("essai.cou"), flux.get(), TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                    QStringLiteral("Convocation d'essai"), TypeCategorieMessage::CM_Divers, 46000.0,
                                    TypeGenreIndividuMessage::GIM_Enseignant, TypeGenreIndividuMessage::GIM_Enseignant, {});
                ASSERT_TRUE(cree) << cree.Message().toStdString();
            }
            // Letters to teachers that the base already holds are counted here, so that only the
            // difference is attributed to the print.
            avant = ABase.XiLettreEnvoyee()->NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage::GIM_Enseignant).size();
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(60000);
            pilote.PuisBoite<TFichePublipostage>([&](TFichePublipostage& AFiche) {
                // The file dialogs can only be replaced on the program's own world. With another
                // type the dialog is closed at once and destinataires stays at -1, which the
                // ASSERT_GT after the run turns into a failure.
                auto* monde = dynamic_cast<TMondePublipostageProgramme*>(&AFiche.Monde());
                if (!monde) {
                    test::CliquerBouton(*AFiche.BtnFermer);
                    return;
                }
                // Has to be set before the print is clicked, so that the folder and name come from
                // the test's answers and the PDFs land in the folder searched below.
                monde->DialoguesFichiers = &dialogues;
                AFiche.ChoisirCible(TypeCiblePublipostage::Pdf);
                // The first teachers' template when none is proposed by default.
                for (int32_t ligne = 1; ligne < 40 && !AFiche.BtnImprimer->isEnabled(); ++ligne)
                    AFiche.CliquerModele(ligne);
                // The loop above clicks no row if printing is already possible; otherwise it stops
                // at the first row that enables the button, or after row 39. The state is read
                // again here because the loop can end either way.
                imprimable = AFiche.BtnImprimer->isEnabled();
                // Taken before the click, since printing may close the dialog.
                destinataires = AFiche.ConstruireDestinataires();
                // Both branches click a button: when no template made printing possible the dialog
                // is closed instead, and the false value of imprimable fails the test after the
                // run.
                if (imprimable)
                    test::CliquerBouton(*AFiche.BtnImprimer);
                else
                    test::CliquerBouton(*AFiche.BtnFermer);
            });
            // The count in avant does not tell which letters are new, so the numbers themselves
            // are kept too, before the command runs.
            const std::vector<uint32_t> archiveesAvant =
                ABase.XiLettreEnvoyee()->NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage::GIM_Enseignant);
            programme.Messages.clear();
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::BtnCourrierClick);
            const std::vector<uint32_t> archivees =
                ABase.XiLettreEnvoyee()->NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage::GIM_Enseignant);
            apres = archivees.size();

            // The teachers' archive display lists every letter the run archived.
            TFicheListeLettresEnvoyees* archive =
                test::ArchiveLettresMontree(programme, QStringLiteral("COURRIERSSMS.PROFESSEURS.ARCHIVELETTRETYPE"));
            // Stops before the pointer is used; the lookups below need the real archive display.
            ASSERT_NE(archive, nullptr) << "the teachers' archive shows the placeholder";
            test::CocherCase(*archive->BoutonTous(), true);
            ASSERT_NE(archive->TableAffichage(), nullptr);
            for (const uint32_t n : archivees)
                if (std::find(archiveesAvant.begin(), archiveesAvant.end(), n) == archiveesAvant.end()) {
                    // Counts letters absent from the earlier snapshot, whether or not the display
                    // shows them; the EXPECT next to it reports a missing row. With 4 and 7 before
                    // and 4, 7, 9 and 10 after, only 9 and 10 are looked up and listees becomes 2.
                    ++listees;
                    EXPECT_FALSE(archive->TableAffichage()->ArticlesDuNumero(n).empty()) << "letter " << n << " not listed";
                }
        });
        const std::string messages = programme.Messages.join(u'|').toStdString();
        ASSERT_TRUE(programme.BaseOuverte) << messages;
        // Tested before the conversion to size_t further down, where the initial -1 would become a
        // huge number.
        ASSERT_GT(destinataires, 0) << messages;
        ASSERT_TRUE(imprimable) << "the base holds a teachers' letter template";
        QStringList pdfs;
        // Subfolders are searched as well, and one PDF is enough: the number of files is not tied
        // to the number of letters.
        for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            pdfs << it.next();
        EXPECT_FALSE(pdfs.isEmpty()) << "the letters were written to PDF: " << messages;
        // One sent letter archived per teacher addressed.
        EXPECT_EQ(apres - avant, size_t(destinataires)) << messages;
        // Also catches earlier letters lost during the run. If 4 and 7 became 4, 9 and 10, listees
        // would be 2 but the difference only 1.
        EXPECT_EQ(listees, apres - avant);
    }
}

// Both ways into the SMS dialog run in one program session, each with its own pilot and its own
// TVu, so that a failure points to the view concerned.
TEST(PublipostageBaseOuverte, LaFicheIdentiteEtLaFicheCoursOuvrentLeDialogueSMS)
{
    ASSERT_FALSE(qEnvironmentVariable("ORV_BASE_ECOLE").isEmpty())
        << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const auto& [nom, source] : Bases()) {
        SCOPED_TRACE(nom);
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        TVu identite, cours;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            // The identity view of the teachers: its SMS request.
            {
                (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
                ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                          nullptr);
                const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
                (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE"), false);
                // Delivers the events already queued by the change of view before the request is
                // made.
                QCoreApplication::sendPostedEvents();
                DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
                // The test builds this world itself and calls its request directly, so the path
                // covered starts at Publipostage and not at a click in the view.
                TMondeIdentiteProfesseurProgramme monde(ABase);
                test::TPiloteBoites pilote;
                pilote.DefinirDelaiEchap(20000);
                pilote.PuisBoite<TFicheEditionEtEnvoiSMS>([&](TFicheEditionEtEnvoiSMS& AFiche) {
                    identite.Montre = AFiche.isVisible();
                    // The pointer is tested first; a dialog without this data gives -1, which
                    // fails the later comparison with 1 without a crash here.
                    identite.Destinataires = AFiche.InfosPublipostageOV() ? AFiche.InfosPublipostageOV()->NombreAffichagesSource() : -1;
                    test::CliquerBouton(*AFiche.BtnAnnuler);
                });
                monde.Publipostage(TypePublipostageIdentite::SMS);
            }
            // The course sheet of a course with a teacher: its SMS button.
            TContexteOperationsCoursProgramme* operations = programme.Operations();
            ASSERT_NE(operations, nullptr);
            uint32_t numeroCours = 0;
            {
                // The course, the teacher and the link between them are created in one
                // transaction, committed before the sheet is shown. Leaving on the ASSERT about
                // subjects skips the Commit.
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                std::vector<uint32_t> matieres = ABase.XiMatiere()->NumerosArticles();
                ASSERT_FALSE(matieres.empty());
                TypeCours c;
                // The record is initialised first and the fields that matter to the test are set
                // over it; the same order is used for the teacher and the relation.
                ABase.XiCours()->InitialiserArticle(c);
                c.ParenteCours = TypeParenteCours::CoursSimple;
                c.Etat = TypeEtatCours::Pose;
                c.Duree = 2;
                c.NumeroMatiere = matieres.front();
                c.DomaineCours = c.DomainePotentiel = DomainePlein;
                // Derived from the same domain as the two fields above, so the week count and the
                // weeks themselves agree. Changing the domain means changing all three.
                c.NombreSemaines = DomainePlein.NombreSemaines();
                c.EstVisualisable = true;
                c.DansDomaine = true;
                numeroCours = ABase.XiCours()->CreerCS(c);
                TypeRessource r;
                ABase.XiRessource()->InitialiserArticle(r);
                r.Genre = TypeGenreRessource::Professeur;
                r.Nom = QStringLiteral("ESSAI-SMS");
                r.Prenom = QStringLiteral("Paul");
                const uint32_t prof = ABase.XiRessource()->CreerCS(r);
                TypeRelationCours rc;
                ABase.XiRelationCours()->InitialiserArticle(rc);
                // The relation needs the numbers returned by both CreerCS calls, so it comes last.
                // It is the only one created for this new course, hence the single recipient
                // expected from the sheet.
                rc.NumeroCours = numeroCours;
                rc.NumeroRessource = prof;
                rc.Genre = TypeGenreRessource::Professeur;
                rc.DomaineRelation = DomainePlein;
                ABase.XiRelationCours()->CreerCS(rc);
                t->Commit();
            }
            TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
            TypeFicheCours* fiche = operations->FicheCours();
            ASSERT_TRUE(gestion && fiche);
            // The numbers are copied into a separate vector, so the argument does not depend on
            // the collection being emptied. Any course already on the sheet is taken off, leaving
            // the new one alone and its teacher as the only possible recipient.
            fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
            fiche->AjouterLesCours({numeroCours});
            gestion->AfficherFicheCours(false);
            // Lets the pending display events run before the sheet's window is fetched.
            QApplication::processEvents();
            TFicheCours* fenetre = gestion->Fenetre();
            ASSERT_NE(fenetre, nullptr);
            // The handler is called directly further down, so it must be set; a missing one fails
            // here.
            ASSERT_TRUE(fenetre->SurEnvoyerSMS);
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.PuisBoite<TFicheEditionEtEnvoiSMS>([&](TFicheEditionEtEnvoiSMS& AFiche) {
                cours.Montre = AFiche.isVisible();
                cours.Destinataires = AFiche.InfosPublipostageOV() ? AFiche.InfosPublipostageOV()->NombreAffichagesSource() : -1;
                test::CliquerBouton(*AFiche.BtnAnnuler);
            });
            programme.Messages.clear();
            // Invokes what the sheet has attached to its SMS request, without a mouse click. The
            // dialog handler registered above cancels, so nothing is sent.
            fenetre->SurEnvoyerSMS();
            // The sheet is separate from the SMS dialog, so it is hidden explicitly before the
            // callback ends.
            gestion->Fenetre()->hide();
        });
        const std::string messages = programme.Messages.join(u'|').toStdString();
        ASSERT_TRUE(programme.BaseOuverte) << messages;
        EXPECT_TRUE(identite.Montre) << "the identity view's SMS request opens the SMS dialog: " << messages;
        // EXPECT rather than ASSERT, so that a failure of the identity view still lets the course
        // sheet's results be reported.
        EXPECT_EQ(identite.Destinataires, 1);
        EXPECT_TRUE(cours.Montre) << "the course sheet's SMS button opens the SMS dialog: " << messages;
        // Exactly 1, for the one teacher linked to the course; -1 would mean that the dialog never
        // opened or had no mail-merge data.
        EXPECT_EQ(cours.Destinataires, 1);
    }
}

} // namespace
