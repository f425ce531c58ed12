// The booking requests of their requester on a base the program opened: the program started on a
// copy of the reference base with the guest connected, its request made the guest's own and taken
// out of the extraction. "Définir l'extraction" with the request list current opens the
// extraction dialog; validated with a date after the request, the request is extracted in the
// base. The follow-up registered for "HISTORIQUE" lists it; the course service asks the
// splitting and mobility rules of courses.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/ApplicationRiredivod.h"

#include "business/services/ReglesFractionnementCours.h"
#include "business/services/ServiceCours.h"
#include "core/serialisation/Resultat.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/demandes/extraction/FicheExtractionDemandeReservation.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"
#include "screens/demandes/suivi/FicheListeSuiviDeDemandes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

TEST(SuiviDemandesBaseOuverte, LExtractionParDateEtLeSuiviDeMesDemandes)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // A failed ASSERT inside the lambda leaves only the lambda, so this flag, set on its last
    // line, is what tells the test body that the scenario ran to its end.
    bool verifie = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const std::vector<uint32_t> demandes = ABase.XiDemandeReservation()->NumerosArticles();
        ASSERT_FALSE(demandes.empty()) << "the reference base has a request";
        const uint32_t demande = demandes.front();
        // The number of the connected user's copy in the base, 0 when there is none; it becomes
        // the request's NumeroDemandeur and so makes the guest its requester.
        const uint32_t moi = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
        ASSERT_NE(moi, 0u);
        {
            // Committed before the dialog opens. EstExtrait is cleared here so that finding it
            // true afterwards can only come from the extraction command.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeDemandeReservation d = ABase.XiDemandeReservation()->Get(demande);
            d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
            d.NumeroDemandeur = moi;
            d.EstExtrait = false;
            ABase.XiDemandeReservation()->ModifierCS(demande, d);
            t->Commit();
        }
        // Held in the user's parameters, apart from the record's EstExtrait, which stays false
        // until the dialog is validated.
        parametres->MesDemandesExtraites.Ajouter(demande);

        // "Définir l'extraction" over the request list: every state, the year's last date.
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        // The current list kind is shared state the command depends on: it is set before Executer
        // and put back to GL_Aucune right after, so that the remaining steps don't run with the
        // request list current.
        DefinirGenreListeCourant(TypeGenreListe::GL_DemandeReservation);
        bool dialogue = false;
        test::TPiloteBoites pilote;
        // Queued before the command is executed, because the dialog is handled while Executer is
        // still running.
        pilote.Puis([&](QWidget& ABoite) {
            TFicheExtractionDemandeReservation* fiche = dynamic_cast<TFicheExtractionDemandeReservation*>(&ABoite);
            // The form may be the box itself or a widget inside it; the search stops casting at
            // the first match.
            for (QWidget* w : ABoite.findChildren<QWidget*>())
                if (!fiche)
                    fiche = dynamic_cast<TFicheExtractionDemandeReservation*>(w);
            // Another box is closed so that the command can return; dialogue then stays false and
            // the expectation after the command prints the program's messages.
            if (!fiche) {
                ABoite.close();
                return;
            }
            dialogue = true;
            // The request keeps whatever state the reference base gave it, so the four states are
            // ticked to keep that state from excluding it.
            for (TypeEtatDemandeReservation e :
                 {TypeEtatDemandeReservation::tdrDemandeAttente, TypeEtatDemandeReservation::tdrDemandeValidee,
                  TypeEtatDemandeReservation::tdrDemandeRefusee, TypeEtatDemandeReservation::tdrDemandeAnnulee})
                test::CocherCase(*fiche->CaseEtat(e), true);
            fiche->SetDateSaisie(ABase.ParametresTemps()->DerniereDate());
            test::CliquerBouton(*fiche->BtnValider());
        });
        QAction item;
        item.setProperty(ProprieteTagItem, 0);
        menus->Executer(TypeCommandeMenu::CmdDefinirExtractionClick, &item);
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        EXPECT_TRUE(dialogue) << programme.Messages.join(QLatin1Char('|')).toStdString();
        // Read again from the table: the copy edited in the transaction above would still say
        // false.
        EXPECT_TRUE(ABase.XiDemandeReservation()->Get(demande).EstExtrait)
            << programme.Messages.join(QLatin1Char('|')).toStdString();

        // "HISTORIQUE": the follow-up the program registered lists the guest's request.
        QWidget ecran;
        ecran.resize(1200, 600);
        // Made by class name through the program's registry, so the cast below also proves which
        // class is registered under that name. The frame has both an owner and a Qt parent;
        // declared after ecran, it is destroyed first, even when an ASSERT returns early.
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheListeSuiviDeDemandes::NomClasse), &ecran));
        auto* suivi = dynamic_cast<TFicheListeSuiviDeDemandes*>(cadre.get());
        ASSERT_NE(suivi, nullptr) << "l'affichage montre encore le cadre provisoire";
        suivi->InitialiserListe();
        QRect r = ecran.rect();
        suivi->RetaillerAffichage(nullptr, r);
        ASSERT_NE(suivi->TableAffichage(), nullptr);
        // The whole list is compared: an extra request fails the test just as a missing one does.
        EXPECT_EQ(suivi->TableAffichage()->GetListeDemandeReservation(), std::vector<uint32_t>{demande});
        cadre.reset();

        // A course of the base (not a child) made superposable on fewer potential weeks than
        // its lessons: the course service refuses to make it fixed.
        uint32_t simple = 0;
        // The first course that is not a child is enough; simple stays 0 if there is none, which
        // the ASSERT below reports.
        for (uint32_t n : ABase.XiCours()->NumerosArticles())
            if (ABase.XiCours()->Get(n).ParenteCours != TypeParenteCours::CoursFils) {
                simple = n;
                break;
            }
        ASSERT_NE(simple, 0u) << "the reference base has a course";
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCours c = ABase.XiCours()->Get(simple);
            c.Fractionnement = TypeGenreFractionnement::Superposable;
            c.CoursMobile = true;
            // An empty potential domain gets an interval first, so that the week count below is
            // taken from a domain with weeks in it.
            if (c.DomainePotentiel.EstVide())
                c.DomainePotentiel.AjouterIntervalle(1, 4);
            // One more than the potential weeks: with 4 of them the course asks for 5, whatever
            // course was picked.
            c.NombreSemaines = c.DomainePotentiel.NombreSemaines() + 1;
            ABase.XiCours()->ModifierCS(simple, c);
            t->Commit();
        }
        // The rule is asked directly first, then through the service, so a failure shows which of
        // the two disagrees.
        EXPECT_TRUE(MobilitesPossiblesCours(ABase, simple).EstVide());
        const IPtr<IServiceCours> service = DonnerServiceCours(ANet.ProxiesServicesLocaux());
        ASSERT_TRUE(service);
        // The false asks for a fixed course. CoursMobile was set to true above, so a change
        // wrongly applied would show in the record read below, and the refusal is expected as
        // children of the result.
        const IPtr<IResultat> refus =
            service->ModifierMobiliteTableau({simple}, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        ASSERT_TRUE(refus);
        EXPECT_GT(refus->NombreFils(), 0);
        EXPECT_TRUE(ABase.XiCours()->Get(simple).CoursMobile);
        EXPECT_EQ(ABase.XiCours()->Get(simple).Fractionnement, TypeGenreFractionnement::Superposable);
        verifie = true;
    });
    // Checked outside the lambda, once the program has ended, along with the flag.
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(verifie);
    // Messages gathered during the run: a command that only answered that it is not available yet
    // fails the test here.
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
