// "Imprimer/Mailer" as the program answers a print dialog, driven on its widgets offscreen: the
// others' button opens the other recipients' dialog over the address book the print dialog names;
// validated, the typed address is kept in the book's properties and ticks the others; cancelling
// the other recipients keeps the book as it was; cancelling the mail dialog answers false.

#include "app/mondes/messagerie/DialogueEmailImpression.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "core/proprietes/Proprietes.h"
#include "mail/reglages/TableEmailDestinataires.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimanteEssai.h"
#include "screens/messagerie/impression/FicheEmailAdresse.h"
#include "screens/messagerie/impression/FicheEmailEmploi.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Each case plays three steps: the mail dialog, where the others' button is pressed; the
// recipients' dialog, where an address is typed; then the mail dialog again. The two flags say how
// the last two steps end and determine the expected results.
TEST(DialogueEmailImpression, LesAutresAdressesPassentParLeCarnetDeLaDemande)
{
    struct TCas
    {
        const char* Nom;
        bool AdressesValidees, MailValide;
    };
    const TCas cas[] = {
        {"adresse validée, envoi validé", true, true},
        {"adresse annulée, envoi validé", false, true},
        {"adresse validée, envoi annulé", true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TImprimanteEssai imprimante;
        TOptionsEmailOV options(imprimante);
        options.DestinatairesDisponibles =
            TypeEmailDestinatairesImp(BitDestinataire(impDestProfesseur) | BitDestinataire(impDestAutre));
        // Others are available but not chosen at the start, so their tick can come only from the
        // typed address.
        options.Destinataires = BitDestinataire(impDestProfesseur);
        TProprietes carnetProps;
        {
            // The block ends the life of this book: from here on only carnetProps carries its one
            // entry.
            TTableEmailDestinataires carnet;
            (void)carnet.AjouterElement(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"));
            carnet.EcrireProps(carnetProps);
        }
        TDemandeEmailImp demande;
        demande.Carnet = &carnetProps;
        bool autresCoches = false, autresVus = false;
        test::TPiloteBoites pilote;
        // The steps must be queued before Choisir, which does not return until its dialog is
        // closed.
        pilote.PuisBoite<TFicheEmailEmploi>([&](TFicheEmailEmploi& AFiche) {
            // What is seen inside a box is noted in a flag and checked after Choisir has returned.
            autresVus = AFiche.CBAutres->isVisibleTo(&AFiche) && !AFiche.CBAutres->isEnabled();
            test::CliquerBouton(*AFiche.ButtonAutres);
        });
        pilote.PuisBoite<TFicheEmailAdresse>([&](TFicheEmailAdresse& AFiche) {
            // Typed in the copy zone, which is why the address is later looked for under EnCopie.
            test::TaperDansLaZone(*AFiche.EditCc, QStringLiteral("dir@lycee.fr"));
            test::CliquerBouton(*(c.AdressesValidees ? AFiche.ButtonValider : AFiche.ButtonAnnuler));
        });
        // Once the recipients' dialog is closed the first mail dialog is in front again, and its
        // tick shows whether the address was taken.
        pilote.PuisBoite<TFicheEmailEmploi>([&](TFicheEmailEmploi& AFiche) {
            autresCoches = AFiche.CBAutres->Checked();
            test::CliquerBouton(*(c.MailValide ? AFiche.ButtonValider : AFiche.ButtonAnnuler));
        });
        TDialogueEmailImpression dialogue;
        EXPECT_EQ(dialogue.Choisir(options, demande, nullptr), c.MailValide);
        EXPECT_TRUE(autresVus) << "others offered, disabled while no address is typed";
        EXPECT_EQ(autresCoches, c.AdressesValidees);
        // A fresh book read from the properties proves what was written, not what a dialog still
        // held in memory.
        TTableEmailDestinataires relu;
        relu.LireProps(carnetProps);
        EXPECT_EQ(relu.EmailPresent(QStringLiteral("dir@lycee.fr")), c.AdressesValidees);
        // The entry present at the start must survive in every case, including the one where the
        // book is written back.
        EXPECT_TRUE(relu.EmailPresent(QStringLiteral("cpe@lycee.fr")));
        // The typed address depends on the recipients' dialog alone: in the third case it is in
        // the options although the mail dialog was cancelled.
        EXPECT_EQ(options.AdressesParType(TypeDestinataireEmailImp::EnCopie),
                  c.AdressesValidees ? QStringLiteral("dir@lycee.fr") : QString());
        // The choice of others needs both validations: in the third case the box was ticked, yet
        // the cancelled mail dialog leaves the options without it.
        const bool autres = options.AvecDestinataire(impDestAutre);
        EXPECT_EQ(autres, c.AdressesValidees && c.MailValide);
    }
}

// Without the book's properties the others cannot be typed: the button opens nothing.
TEST(DialogueEmailImpression, SansCarnetLeBoutonDesAutresNOuvreRien)
{
    test::TImprimanteEssai imprimante;
    TOptionsEmailOV options(imprimante);
    options.DestinatairesDisponibles =
        TypeEmailDestinatairesImp(BitDestinataire(impDestProfesseur) | BitDestinataire(impDestAutre));
    options.Destinataires = BitDestinataire(impDestProfesseur);
    test::TPiloteBoites pilote;
    // Both clicks belong to one step: if the first opened a box, the count checked below would
    // exceed 1.
    pilote.PuisBoite<TFicheEmailEmploi>([&](TFicheEmailEmploi& AFiche) {
        test::CliquerBouton(*AFiche.ButtonAutres);
        test::CliquerBouton(*AFiche.ButtonValider);
    });
    TDialogueEmailImpression dialogue;
    // A default request stands for the one without a book.
    EXPECT_TRUE(dialogue.Choisir(options, TDemandeEmailImp{}, nullptr));
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    // Validating must leave the recipients as they were, others still unchosen.
    EXPECT_EQ(options.Destinataires, BitDestinataire(impDestProfesseur));
}

} // namespace
} // namespace orv
