// The booking-request prints in the program with the program's print catalogue, on a copy of
// the reference base: its request made the guest's own, cancelled and extracted, the user's
// request list showing every state and recipient. "Imprimer" over the request list opens its
// print dialog, whose PDF shows the request with its requester; over the follow-up, the
// follow-up's dialog prints the guest's request, his only one.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/demandes/suivi/FicheListeSuiviDeDemandes.h"
#include "screens/impression/demandes/FicheImpListeDemandes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The request tab is shown only with the debug option outside the network editions.
class ImpressionDemandesBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { OptionsDebug().AvecDemandeReservation = true; }
    void TearDown() override { OptionsDebug().AvecDemandeReservation = false; }
};

} // namespace

TEST_F(ImpressionDemandesBaseOuverte, LaListeEtLeSuiviEnPdf)
{
    QTemporaryDir dossierListe, dossierSuivi;
    ASSERT_TRUE(dossierListe.isValid() && dossierSuivi.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    test::TBilanImpressionListe liste, suivi;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetAffichageEtatListeDemandeReservation(0x0F);
        parametres->SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation::add_Toutes);
        const std::vector<uint32_t> demandes = ABase.XiDemandeReservation()->NumerosArticles();
        ASSERT_FALSE(demandes.empty()) << "the reference base has a request";
        const uint32_t demande = demandes.front();
        const uint32_t moi = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
        ASSERT_NE(moi, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeDemandeReservation d = ABase.XiDemandeReservation()->Get(demande);
            d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
            d.NumeroDemandeur = moi;
            d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAnnulee;
            d.EstExtrait = true;
            ABase.XiDemandeReservation()->ModifierCS(demande, d);
            t->Commit();
        }
        parametres->MesDemandesExtraites.Ajouter(demande);
        // The tab offered now that the option is on.
        OptionsDebug().AvecDemandeReservation = true;
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->MettreAJour(true, true);

        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeDemandeReservation>(QStringLiteral("PLANNINGS.DEMANDE.LISTE")),
                  nullptr)
            << "the display shows the request list";
        liste = test::ImprimerListeEnPdf<TFicheImpDemandeReservationListe>(programme, dossierListe.path());
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeSuiviDeDemandes>(QStringLiteral("PLANNINGS.DEMANDE.HISTORIQUE")),
                  nullptr)
            << "the display shows the follow-up";
        suivi = test::ImprimerListeEnPdf<TFicheImpSuiviDeDemandeListe>(programme, dossierSuivi.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();

    EXPECT_TRUE(liste.Vue) << "\"Imprimer\" opens the request list's print dialog "
                           << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(liste.Titre, QStringLiteral("Impression des demandes de réservation"));
    EXPECT_GE(liste.Tout, 1u);
    EXPECT_TRUE(liste.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(liste.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texteListe = test::TexteDuPdf(QDir(dossierListe.path()).filePath(liste.Fichiers.first()));
    EXPECT_TRUE(texteListe.contains(QStringLiteral("Demandes de réservation"))) << texteListe.toStdString();
    // The request's requester, the guest, on its row.
    EXPECT_TRUE(texteListe.contains(QStringLiteral("Invité"))) << texteListe.toStdString();

    EXPECT_TRUE(suivi.Vue) << "\"Imprimer\" opens the follow-up's print dialog";
    EXPECT_EQ(suivi.Titre, QStringLiteral("Impression du suivi des demandes de réservation"));
    EXPECT_EQ(suivi.Tout, 1u) << "the guest's own request only";
    ASSERT_EQ(suivi.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texteSuivi = test::TexteDuPdf(QDir(dossierSuivi.path()).filePath(suivi.Fichiers.first()));
    EXPECT_TRUE(texteSuivi.contains(QStringLiteral("Suivi des demandes de réservation"))) << texteSuivi.toStdString();
}
