// The letters of the teachers' list sent by e-mail on a base the program opened (the base of
// school size), the mail settings pointed at a loopback aiosmtpd that refuses one address:
// two teachers given an address each, one of them the refused one, a teachers' letter template
// made; "Envoi de courriers" on the e-mail target, mails only, sends one mail a teacher with an
// address; the server receives the accepted ones, and the archive keeps one letter for each mail
// the server accepted and none for the teacher whose mail it refused.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/EmailProgrammeEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/mondes/publipostage/MondePublipostageProgramme.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/ressources/Ressource.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "platform/system/MagasinReglages.h"
#include "printing/cibleemail/DialogueEmailImp.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/messagerie/publipostage/FichePublipostage.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreIndividuMessage;

// Drives one mailing from start to finish and compares what the mail server received with what the
// base archived. The fixture keeps the settings under a temporary directory and undoes the
// process-wide list state. The test starts the server first, points the mail settings at it, then
// runs a callback inside the program that changes the base, fills the selection and sends. The
// callback copies its findings into local variables of the test, and the final checks read them
// once the program has returned.
class PublipostageEmailBaseOuverte : public ::testing::Test
{
protected:
    QTemporaryDir FReglages;
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override
    {
        // The settings roots, the list selections and the current list kind outlive a test, so
        // they are undone here. GoogleTest runs TearDown even when an ASSERT has stopped the body.
        TMagasinReglages::DefinirRacines(QString(), QString());
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

// "Imprimer/Mailer" answered with mails only.
class TDialogueMailsSeulsEssai : public IDialogueEmailImp
{
public:
    // Expected to end at 1: the dialog is asked once for the whole mailing, not once for each of
    // the two teachers.
    int Questions = 0;
    bool Choisir(TOptionsEmailOV& AOptions, const TDemandeEmailImp&, QWidget*) override
    {
        ++Questions;
        // The other options keep the values the caller passed in.
        AOptions.Mode = TypeModeEmail::impMail;
        return true;
    }
};

TEST_F(PublipostageEmailBaseOuverte, SeulesLesLettresAccepteesParLeServeurSontArchivees)
{
    QTemporaryDir boite;
    // The options are filled by position. The last list holds the address the server refuses,
    // which must stay the same as the one given to the second teacher below.
    test::TServeurAiosmtpdEssai serveur(test::TServeurAiosmtpdEssai::TOptions{
        test::TServeurAiosmtpdEssai::TypeMode::Clair, {}, {}, {}, {}, {QStringLiteral("refuse@lycee.fr")}});
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur)) << erreur.toStdString();
    test::ParametrerServeurEmail(serveur, false);

    test::TProgrammeSurBaseEssai programme(mrOk);
    test::InstallerCatalogueImpressionListe(programme);
    // The base of school size: its list shows teachers enough (the reference base's shows one).
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    // A missing variable fails the test instead of skipping it, so a build that did not provide
    // the base is noticed.
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    ASSERT_TRUE(programme.Preparer(ecole));
    TDialogueMailsSeulsEssai dialogueMail;
    uint32_t accepte = 0, refuse = 0;
    // These start on the failing side: -1 recipients, nothing printable and a successful output
    // each break a check below if the callback never sets them.
    int destinataires = -1;
    bool imprimable = false, sortie = true;
    std::vector<uint32_t> archivees;
    // An ASSERT inside the callback leaves the callback alone, not the test. This flag is set on
    // its last line, so it tells whether every step was reached.
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
        // The first two teachers the list shows.
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        ASSERT_NE(liste, nullptr);
        liste->ActualiserListe();
        std::vector<uint32_t> professeurs;
        TypeAffichageListeProfesseur ligne;
        // Ranks start at 1. Section headings and rows with number 0 are passed over: with a
        // heading at rank 1 and teachers at ranks 2 and 3, the loop keeps those two and stops.
        for (uint32_t r = 1; professeurs.size() < 2 && r <= liste->TableAffichage()->NombreArticlesVisibles(); ++r)
            if (liste->TableAffichage()->GetElementDeRang(r, false, ligne) && ligne.Numero != 0 &&
                ligne.FNiveauCumul != NiveauEnteteRubrique)
                professeurs.push_back(ligne.Numero);
        ASSERT_EQ(professeurs.size(), 2u) << "the list shows two teachers";
        accepte = professeurs[0];
        refuse = professeurs[1];
        {
            // The block ends the transaction's scope before the list is shown again, so the list
            // is displayed over committed addresses.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (const auto& [n, adresse] : {std::pair{accepte, QStringLiteral("accepte@lycee.fr")},
                                             std::pair{refuse, QStringLiteral("refuse@lycee.fr")}}) {
                // This is a copy of the record; the base changes through ModifierCS below.
                TypeRessource r = ABase.XiRessource()->Get(n);
                r.Email = adresse;
                r.AvecReceptionEMAIL = true;
                ABase.XiRessource()->ModifierCS(n, r);
            }
            t->Commit();
        }
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")), nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        // A reference into the shared selections, so the edits below are made in place. Emptying
        // it first keeps an earlier selection from adding recipients.
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        infos.Selection.Vider();
        for (const uint32_t n : professeurs)
            (void)infos.Selection.Ajouter(test::RelierRessourcesImpression(ABase, n, n));
        infos.NoElementSelectionne = accepte;
        {
            TCourrierOV lettre(TContexteRubriques{&ABase, {}, {}});
            lettre.Document()->setPlainText(QStringLiteral("Bonjour"));
            TFluxSerialisable flux;
            ASSERT_TRUE(lettre.EcrireCourrier(&flux));
            // The template is made for teachers, so that the mailing sheet has a row to choose for
            // this kind of recipient.
            const TStatutOu<uint32_t> cree = CreerLettreType(ABase, QStringLiteral("essai_mail.cou"), &flux,
                                                             TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                                             QStringLiteral("Convocation par mail"), TypeCategorieMessage::CM_Divers,
                                                             46000.0, G::GIM_Enseignant, G::GIM_Enseignant, {});
            ASSERT_TRUE(cree) << cree.Message().toStdString();
        }
        // The base may already hold letters to teachers; this snapshot lets the later loop keep
        // those of this run.
        const std::vector<uint32_t> avant = ABase.XiLettreEnvoyee()->NumerosArticlesGenreDestinataire(G::GIM_Enseignant);

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        // The handler is registered before the menu command runs, because the sheet is modal and
        // must be worked while that command is still in progress.
        pilote.PuisBoite<TFichePublipostage>([&](TFichePublipostage& AFiche) {
            auto* monde = dynamic_cast<TMondePublipostageProgramme*>(&AFiche.Monde());
            if (!monde) {
                // With another kind of world the sheet is closed at once, so the command can
                // return; imprimable stays false and the test fails on it.
                test::CliquerBouton(*AFiche.BtnFermer);
                return;
            }
            monde->DialogueEmail = &dialogueMail;
            AFiche.ChoisirCible(TypeCiblePublipostage::Email);
            // The rank of the template is not known in advance, so rows are clicked from 1 up to
            // 39 at most. If row 3 enables the button, the loop stops there and leaves that row
            // chosen.
            for (int32_t rang = 1; rang < 40 && !AFiche.BtnImprimer->isEnabled(); ++rang)
                AFiche.CliquerModele(rang);
            imprimable = AFiche.BtnImprimer->isEnabled();
            destinataires = AFiche.ConstruireDestinataires();
            if (imprimable)
                sortie = AFiche.BtnApercuOuImprimerClick(false);
            test::CliquerBouton(*AFiche.BtnFermer);
        });
        // Messages from the preparation are dropped, so the text joined to a failure comes from
        // the mailing onwards.
        programme.Messages.clear();
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::BtnCourrierClick);
        // Keeps letters absent from the snapshot: with 4 and 9 before and 4, 9 and 12 now, the
        // recipient of 12 alone is added.
        for (const uint32_t n : ABase.XiLettreEnvoyee()->NumerosArticlesGenreDestinataire(G::GIM_Enseignant))
            if (std::find(avant.begin(), avant.end(), n) == avant.end())
                archivees.push_back(ABase.XiLettreEnvoyee()->Get(n).NumeroDestinataire);
        verifie = true;
    });
    const std::string messages = programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte) << messages;
    ASSERT_TRUE(verifie);
    ASSERT_TRUE(imprimable) << "the base holds a teachers' letter template";
    ASSERT_GE(destinataires, 2) << messages;
    EXPECT_EQ(dialogueMail.Questions, 1);
    EXPECT_FALSE(sortie) << "a mail refused fails the output";

    const QList<test::TMessageAiosmtpd> recus = serveur.Messages();
    QStringList adresses;
    for (const test::TMessageAiosmtpd& m : recus)
        adresses << m.Pour;
    EXPECT_TRUE(adresses.contains(QStringLiteral("accepte@lycee.fr"))) << adresses.join(u',').toStdString();
    EXPECT_FALSE(adresses.contains(QStringLiteral("refuse@lycee.fr")));
    // One archived letter per accepted mail: the accepted teacher's, never the refused one's.
    EXPECT_EQ(archivees.size(), size_t(recus.size())) << messages;
    // The set drops duplicates, which is why the count above uses the vector: two letters to the
    // accepted teacher for one received mail would give 2 against 1 and fail.
    const std::set<uint32_t> archives(archivees.begin(), archivees.end());
    EXPECT_TRUE(archives.count(accepte)) << messages;
    EXPECT_FALSE(archives.count(refuse));
}

} // namespace
