// The e-mail of the booking-request list in the program, on a copy of the reference base: its
// request, selected in the list, made by the connected user or by a teacher. The list's mail
// button opens the e-mail window on the requests; a subject and a body made of the request's tags
// are typed and "Envoyer l'e-mail" sends one mail to the requester, which reaches a real SMTP
// server on the loopback (aiosmtpd): a user's address is the users base's (the copy of the user
// in the timetable base keeps none), a teacher's his record's; the tags carry the request's
// values. A user without an address in the users base gets the information and no window.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/EmailProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "platform/system/MagasinReglages.h"
#include "printing/aides/BalisesImpression.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/messagerie/email/FicheEnvoiEmail.h"
#include "screens/messagerie/email/FrameChoixDestinataires.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuDemandeReservation.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The request tab is shown only with the debug option outside the network editions; the mail
// settings are stored under the test's own folders.
class EmailDemandesBaseOuverte : public ::testing::Test
{
protected:
    QTemporaryDir FReglages;
    void SetUp() override
    {
        TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user"));
        OptionsDebug().AvecDemandeReservation = true;
    }
    void TearDown() override
    {
        OptionsDebug().AvecDemandeReservation = false;
        TMagasinReglages::DefinirRacines(QString(), QString());
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

enum class TDemandeur : uint8_t { Utilisateur, Enseignant };

// What the window showed and what the request's tags should read.
struct TEnvoiDemande
{
    bool Montree = false;
    TFrameChoixDestinataires::TMode Mode = TFrameChoixDestinataires::TMode::eModeAucun;
    bool SelectionPossible = false;
    QString Demandeur;
    QString Periode;
    // The texts of the translation base, read while the program runs.
    QString Information;
    QString Enseignants;
};

// The user copy's user in the users base the program opened, given that address.
QString DonnerAdresseAuUtilisateur(TBaseXiOV& ABase, uint32_t ACopie, const QString& AAdresse)
{
    TBaseXiUtilisateursOV* utilisateurs = DonnerBaseUtilisateurs();
    EXPECT_NE(utilisateurs, nullptr);
    if (!utilisateurs)
        return {};
    const TypeCopieUtilisateur copie = ABase.XiCopieUtilisateur()->Get(ACopie);
    EXPECT_NE(copie.NoOriginal, 0u) << "the connected user's copy stands for him";
    TypeUtilisateur u = utilisateurs->FXiUtilisateur->Get(copie.NoOriginal);
    u.Email = AAdresse;
    utilisateurs->FXiUtilisateur->ModifierCS(copie.NoOriginal, u);
    return copie.Nom;
}

// A teacher of the base with that address, his civility, name and first name.
uint32_t EnseignantAvecAdresse(TBaseXiOV& ABase, const QString& AAdresse, QString& ANom)
{
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre != TypeGenreRessource::Professeur || r.Nom.isEmpty())
            continue;
        r.Email = AAdresse;
        ABase.XiRessource()->ModifierCS(n, r);
        QStringList parties;
        TypeCivilite civilite;
        if (r.NumeroCivilite != 0 && ABase.XiCivilite()->TryGet(r.NumeroCivilite, civilite))
            parties << civilite.Nom.EnChaine();
        parties << r.Nom << r.Prenom;
        parties.removeAll(QString());
        ANom = parties.join(u' ');
        return n;
    }
    return 0;
}

const QString Sujet = QStringLiteral("Demande de ");

// The program on the reference base: its first request made by ADemandeur with AAdresse, selected
// in the request list, mailed through the list's mail button with a subject and a body of tags.
TEnvoiDemande EnvoyerDemande(test::TProgrammeSurBaseEssai& AProgramme, TDemandeur ADemandeur, const QString& AAdresse)
{
    TEnvoiDemande envoi;
    (void)AProgramme.Executer(AProgramme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetAffichageEtatListeDemandeReservation(0x0F);
        parametres->SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation::add_Toutes);
        const std::vector<uint32_t> demandes = ABase.XiDemandeReservation()->NumerosArticles();
        ASSERT_FALSE(demandes.empty()) << "the reference base has a request";
        const uint32_t demande = demandes.front();
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeDemandeReservation d = ABase.XiDemandeReservation()->Get(demande);
            if (ADemandeur == TDemandeur::Utilisateur) {
                const uint32_t moi = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
                ASSERT_NE(moi, 0u);
                envoi.Demandeur = DonnerAdresseAuUtilisateur(ABase, moi, AAdresse);
                d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
                d.NumeroDemandeur = moi;
            } else {
                d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
                d.NumeroDemandeur = EnseignantAvecAdresse(ABase, AAdresse, envoi.Demandeur);
                ASSERT_NE(d.NumeroDemandeur, 0u) << "the reference base has a teacher";
            }
            d.EstExtrait = true;
            ABase.XiDemandeReservation()->ModifierCS(demande, d);
            t->Commit();
        }
        envoi.Periode = ABase.RequetesVisuDemandeReservation()->StrCalendrierPeriode(demande);
        envoi.Information = Txt_(u"SupMailAucunDestinataireAvecAdresse");
        envoi.Enseignants = Txt_(u"SupConstEnseignants1");
        // The tab offered now that the option is on (start-up read the options again).
        OptionsDebug().AvecDemandeReservation = true;
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->MettreAJour(true, true);
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeDemandeReservation>(QStringLiteral("PLANNINGS.DEMANDE.LISTE")),
                  nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_DemandeReservation);
        InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.AffecterValeurs({demande});
        AProgramme.Messages.clear();
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // Without an address the window must not show; were it shown, it is sent and closed.
        pilote.PuisBoite<TFicheEnvoiEmail>([&](TFicheEnvoiEmail& AFiche) {
            envoi.Montree = AFiche.isVisible();
            envoi.Mode = AFiche.Mode();
            TSXSkinRadioButton* selection = AFiche.FrameChoixDest()->RadioButtonSelection;
            envoi.SelectionPossible = selection->isEnabled();
            QTest::mouseClick(selection, Qt::LeftButton);
            AFiche.EditObjet->setFocus();
            test::TaperTexte(*AFiche.EditObjet, Sujet + TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseMelDemandeur));
            AFiche.MemoCorpsMessage->Memo()->setFocus();
            test::TaperTexte(*AFiche.MemoCorpsMessage->Memo(),
                             TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseMelDemande));
            test::CliquerBouton(*AFiche.ButtonEnvoyerProfesseurEleve);
            if (AFiche.isVisible())
                test::CliquerBouton(*AFiche.ButtonFermer);
        });
        AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::MailBtnClick);
        InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection = {};
    });
    return envoi;
}

TEST_F(EmailDemandesBaseOuverte, LaDemandeVaASonDemandeurAvecSesBalises)
{
    struct TCas
    {
        const char* Nom;
        TDemandeur Demandeur;
        QString Adresse;
        // The label of the requesters' kind in the result told (empty: the teachers').
        QString Genre;
    };
    const TCas cas[] = {
        {"demande d'un utilisateur", TDemandeur::Utilisateur, QStringLiteral("invite@lycee.fr"),
         QStringLiteral("Utilisateur(s)")},
        {"demande d'un enseignant", TDemandeur::Enseignant, QStringLiteral("prof.demandeur@lycee.fr"), QString()},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir boite;
        test::TServeurAiosmtpdEssai serveur({});
        QString erreur;
        ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur)) << erreur.toStdString();
        test::ParametrerServeurEmail(serveur, false);
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer());
        const TEnvoiDemande envoi = EnvoyerDemande(programme, c.Demandeur, c.Adresse);
        const std::string messages = programme.Messages.join(u'|').toStdString();
        ASSERT_TRUE(programme.BaseOuverte) << messages;
        ASSERT_TRUE(envoi.Montree) << "the mail button opens the window: " << messages;
        EXPECT_EQ(envoi.Mode, TFrameChoixDestinataires::TMode::eModeDemandeReservation);
        EXPECT_TRUE(envoi.SelectionPossible) << "the selected request's requester has an address";
        ASSERT_FALSE(envoi.Demandeur.isEmpty());

        const QList<test::TMessageAiosmtpd> recus = serveur.Messages();
        ASSERT_EQ(recus.size(), 1) << messages;
        EXPECT_EQ(recus.front().Pour, QStringList{c.Adresse});
        const QJsonObject lu = test::LireCourrierAvecPython(recus.front().Contenu);
        ASSERT_TRUE(lu.value(QStringLiteral("erreur")).toString().isEmpty())
            << lu.value(QStringLiteral("erreur")).toString().toStdString();
        // The subject's tag on one line, the body's summary with the request's parts.
        EXPECT_EQ(lu.value(QStringLiteral("sujet")).toString(), Sujet + envoi.Demandeur);
        const QString texte = lu.value(QStringLiteral("html")).toObject().value(QStringLiteral("texte")).toString();
        EXPECT_TRUE(texte.contains(envoi.Demandeur)) << texte.toStdString();
        ASSERT_FALSE(envoi.Periode.isEmpty());
        EXPECT_TRUE(texte.contains(envoi.Periode)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("&lt;&lt;")) || texte.contains(QStringLiteral("<<")))
            << "every tag replaced: " << texte.toStdString();
        // The user is told how many requesters of the kind had an address.
        const QString genre = c.Genre.isEmpty() ? envoi.Enseignants : c.Genre;
        EXPECT_FALSE(programme.Messages.filter(genre + QStringLiteral(" : 1 / 1")).isEmpty()) << messages;
    }
}

// A user without an address in the users base: the information, no window, no mail.
TEST_F(EmailDemandesBaseOuverte, UnUtilisateurSansAdresseNeRecoitRien)
{
    QTemporaryDir boite;
    test::TServeurAiosmtpdEssai serveur({});
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur)) << erreur.toStdString();
    test::ParametrerServeurEmail(serveur, false);
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const TEnvoiDemande envoi = EnvoyerDemande(programme, TDemandeur::Utilisateur, QStringLiteral("  "));
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_FALSE(envoi.Montree);
    EXPECT_EQ(programme.Messages, QStringList{envoi.Information});
    EXPECT_TRUE(serveur.Messages().isEmpty());
}

} // namespace
