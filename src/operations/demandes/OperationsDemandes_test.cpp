/*
 * Runs the request commands, the extraction and filter functions and the list texts and pictures
 * over a set of test tables, with a recording service behind the context. Each test builds its
 * requests, adjusts the shared context, calls one or more functions and then compares the answer,
 * the questions asked, the arrays the service noted and the rows themselves. The service writes
 * state changes back into the same request table that the context reads, so a test sees their
 * effect with Get. Questions go to a recorder that answers Reponse, and the fixture's end checks
 * that no dialogue was shown.
 */
#include "operations/demandes/OperationsDemandes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "operations/demandes/ContexteDemandes.h"
#include "operations/demandes/TextesDemandes.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace orv {
namespace {

using E = TypeEtatDemandeReservation;
using test::Semaines;

// Notes the calls it receives and changes the states as asked.
class TServiceDemandesEnregistreur : public TObjetInterfacable, public virtual IServiceDemandeReservation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)
    explicit TServiceDemandesEnregistreur(TXiDemandeReservation& ADemandes) : FDemandes(ADemandes) {}

    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}
    IPtr<IResultat> ModifierEtatDemandeTableau(const std::vector<uint32_t>& ADemandes, TypeEtatDemandeReservation AEtat,
                                               uint32_t, bool AAvecSupprCours, int32_t& ANombreCoursProbleme, bool,
                                               TypeOptionOperationTableau) override
    {
        // The refusal comes before anything is noted or written, so after a throw Changees and the
        // rows are as they were.
        if (!Refus.isEmpty())
            throw Exception(Refus);
        // The array is noted as received, which lets a test tell what was sent from what changed
        // in the table.
        Changees = ADemandes;
        Etat = AEtat;
        AvecSupprCours = AAvecSupprCours;
        // The count goes back through the reference parameter; the command turns it into the
        // Information text of its report.
        ANombreCoursProbleme = CoursProbleme;
        for (uint32_t n : ADemandes) {
            if (Bloquees.contains(n))
                continue;
            // Get's record is changed on its own and takes effect in the table only through
            // ModifierCS.
            TypeDemandeReservation d = FDemandes.Get(n);
            d.EtatDemande = AEtat;
            FDemandes.ModifierCS(n, d);
        }
        // An empty result accompanies a success: the tests expect a true Statut and Envoye after
        // it, so the commands must accept it without reading it.
        return {};
    }
    // Only notes the array and leaves the rows in the table, so a test judges a deletion by
    // Supprimees and not by looking for the request.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADemandes, bool, TypeOptionOperationTableau) override
    {
        if (!Refus.isEmpty())
            throw Exception(Refus);
        Supprimees = ADemandes;
        return {};
    }

    // Each call replaces the previous array. Empty means that nothing was noted or that an empty
    // array was sent, so a test that must tell the two apart looks at Envoye.
    std::vector<uint32_t> Changees, Supprimees;
    std::set<uint32_t> Bloquees;
    // Starts as waiting, a state no command asks for, so reading tdrDemandeAnnulee here proves
    // that the cancellation passed it.
    TypeEtatDemandeReservation Etat = E::tdrDemandeAttente;
    bool AvecSupprCours = false;
    // The courses the change answers it could not delete.
    int32_t CoursProbleme = 0;
    // Raised by every call when set: the service's refusal and its reason.
    QString Refus;

private:
    // A reference, not a copy: the table must live as long as the service, which the order of the
    // fixture's members ensures.
    TXiDemandeReservation& FDemandes;
};

// GoogleTest builds a new fixture for each test, so tables, selection, questions and service notes
// never carry over from one test to the next.
class Demandes : public ::testing::Test
{
protected:
    Demandes()
    {
        // The context keeps the addresses of the fixture's members, so what a test later changes
        // in the tables or the selection is what the next command sees.
        Contexte.Demandes = &T.Demandes;
        Contexte.Requetes = &T.Requetes;
        Contexte.Selection = &Selection;
        // The connected user is the one T.Demande records as requester, so by default a test may
        // cancel its requests. To validate or refuse them it must also address them to him.
        Contexte.CopieUtilisateurConnecte = T.Demandeur;
        // The service is reached through a function called by the command, which lets a test
        // remove it by setting the function to null.
        Contexte.Service = [this] { return IPtr<IServiceDemandeReservation>(Service.get()); };
        Contexte.MettreAJourLignes = [this](const std::vector<uint32_t>& ADemandes) { LignesMisesAJour = ADemandes; };
        // Reponse is read when the question is put, so one test can answer No and then Yes to the
        // same command. Each question is appended, hence Questions also shows how many were asked.
        Contexte.Confirmer = [this](const QString& AQuestion) {
            Questions << AQuestion;
            return Reponse;
        };
    }
    // The check sits in the destructor so that it covers every test of the fixture without being
    // repeated; the members are still alive while this body runs.
    ~Demandes() override { EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "the commands open no dialog"; }

    // A validated request whose history gives the rooms, each on its weeks.
    uint32_t DemandeValidee(const TypeDomaine& ASemaines, const std::vector<std::pair<uint32_t, TypeDomaine>>& ASalles)
    {
        // The request is created already validated, without going through ValiderDemandes, so
        // neither the checks nor the service play a part in the setup.
        const uint32_t demande = T.Demande(T.Cours(ASemaines), ASemaines, E::tdrDemandeValidee);
        const uint32_t historique =
            test::CreerCopieCS(T.Historiques, TypeDemandeReservationHistoriqueCours{0, 2, 0, 0, 5});
        // The history's number is known only once its row exists, so the request is read again,
        // linked and written back.
        TypeDemandeReservation d = T.Demandes.Get(demande);
        d.HistoriqueCours = historique;
        T.Demandes.ModifierCS(demande, d);
        // One row per room with its own weeks, so a room can be given for only part of the
        // request. An empty list gives a validated request with no room.
        for (const auto& [salle, semaines] : ASalles)
            test::CreerCopieCS(T.RessourcesHistorique,
                               TypeRelationDemandeReservationHistoriqueCoursRessource{0, historique, salle, semaines});
        return demande;
    }

    // Must stay declared before Service and the rooms, whose initialisers use it. Members are
    // built in this order and destroyed in reverse, so the table outlives the service that refers
    // to it.
    test::TDemandesEssai T;
    // Installed to see that nothing is shown through the application's dialogues.
    test::TDialoguesEssai Dialogues;
    QStringList Questions;
    bool Reponse = true;
    TSelectionDemandes Selection;
    TContexteDemandes Contexte;
    IPtr<TServiceDemandesEnregistreur> Service = Partager(Creer<TServiceDemandesEnregistreur>(T.Demandes));
    std::vector<uint32_t> LignesMisesAJour;
    // The rooms exist in each test but are tied to no request until a test asks for them or gives
    // them. Here S1 and S2 serve as the rooms asked for and Autre as a wrong one.
    const uint32_t S1 = T.B.Salle(QStringLiteral("S1"));
    const uint32_t S2 = T.B.Salle(QStringLiteral("S2"));
    const uint32_t Autre = T.B.Salle(QStringLiteral("Autre"));
};

TEST_F(Demandes, StatusPictureComparesTheRoomsGivenWithThoseAsked)
{
    const TypeDomaine annee = Semaines(1, 4);
    // The named rooms on every week: they answer the request.
    const uint32_t egale = DemandeValidee(annee, {{S1, annee}, {S2, annee}});
    // S2 is missing on week 4: a period problem, the rooms themselves fit.
    const uint32_t periode = DemandeValidee(annee, {{S1, annee}, {S2, Semaines(1, 3)}});
    // Another room stands for S2: enough rooms, not the right ones.
    const uint32_t salle = DemandeValidee(annee, {{S1, annee}, {Autre, annee}});
    // Too few rooms, and a wrong one.
    const uint32_t differente = DemandeValidee(annee, {{Autre, Semaines(1, 2)}});
    // All four ask for the same two rooms, so only the rooms and weeks given can make their
    // pictures differ.
    for (uint32_t d : {egale, periode, salle, differente}) {
        T.Demander(d, S1);
        T.Demander(d, S2);
    }
    // Waiting without any room given, and cancelled: nothing to compare.
    const uint32_t sansSalle = T.Demande(T.Cours(annee), annee);
    // Its room stays in the history after the state is changed by hand, so the empty picture comes
    // from the cancelled state and not from a lack of rooms.
    const uint32_t annulee = DemandeValidee(annee, {{S1, annee}});
    TypeDemandeReservation a = T.Demandes.Get(annulee);
    a.EtatDemande = E::tdrDemandeAnnulee;
    T.Demandes.ModifierCS(annulee, a);

    // The last case is a number that no request here bears: it must give the empty picture rather
    // than an error, since a list can ask about a row that is gone.
    const std::pair<uint32_t, int32_t> cas[] = {{egale, ImageDemandeEgale},          {periode, ImageDemandePbPeriode},
                                                {salle, ImageDemandePbSalle},        {differente, ImageDemandeDifferente},
                                                {sansSalle, ImageDemandeVide},       {annulee, ImageDemandeVide},
                                                {9999, ImageDemandeVide}};
    for (const auto& [demande, image] : cas)
        EXPECT_EQ(ImageEtatDemande(Contexte, demande), image) << "request " << demande;
}

TEST_F(Demandes, AWaitingRequestIsJudgedOnTheRoomsOfItsCourse)
{
    const uint32_t demande = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Demander(demande, S1);
    // No history exists for a waiting request, so the room has to be found through its course. S1
    // is asked for and given on the same weeks 1 to 4, hence the equal picture.
    T.Donner(demande, S1, Semaines(1, 4));
    EXPECT_EQ(ImageEtatDemande(Contexte, demande), ImageDemandeEgale);
    // The room text follows the state, not the room found: it still says the request is not
    // validated although the picture already shows a match.
    EXPECT_EQ(TexteSalleDemande(Contexte, demande), QStringLiteral("Demande non encore validée"));
}

// Without a rule handed in, a room given to a request that names none is judged by the room rules
// of the context's base, whichever base is current.
TEST_F(Demandes, WithoutARuleTheRoomsAreJudgedOverTheContextsBase)
{
    test::TBaseEssaiVide courante;
    test::TBaseEssaiSeconde seconde(courante);
    // The same room in both bases: too small for the request in the current one, not in the second.
    const auto salle = [](test::TRemplissageBaseEssai& AFixture, uint32_t ACapacite) {
        // The same first creation in each base is expected to yield the same number, which lets
        // one request row point to a room of either base.
        const uint32_t n = AFixture.Salle(QStringLiteral("Amphi"));
        TypeRessource r = AFixture.Base->XiRessource()->Get(n);
        r.EffectifSaisi = ACapacite;
        AFixture.Base->XiRessource()->ModifierArticle(n, r);
        return n;
    };
    const uint32_t amphi = salle(courante, 10);
    // Fatal on purpose: with different numbers the cases below would compare unrelated rooms.
    ASSERT_EQ(salle(seconde, 30), amphi);
    // The request tables check a room against their own resources: the same number there.
    uint32_t tables = 0;
    // The fixture has already created rooms in its own base, so rooms are added until the number
    // reaches amphi. If it were already past it, the loop would stop after one room and the
    // assertion below would end the test.
    while (tables < amphi)
        tables = T.B.Salle(QStringLiteral("Salle %1").arg(tables + 1));
    ASSERT_EQ(tables, amphi);
    const TypeDomaine annee = Semaines(1, 4);
    // T.Demander is not called, so the request names no room and the one given is judged by the
    // rules alone.
    const uint32_t demande = DemandeValidee(annee, {{amphi, annee}});
    TypeDemandeReservation d = T.Demandes.Get(demande);
    // Twenty lies between the two capacities: the room of 10 is too small and the room of 30 is
    // large enough, so the picture reveals which base was read.
    d.Effectif = 20;
    T.Demandes.ModifierCS(demande, d);

    // Accepts any room, so an equal picture over the current base, where the room seats 10, can
    // come only from this rule.
    const auto toutesConformes = [](uint32_t, uint32_t, const std::vector<uint32_t>&, uint32_t) { return true; };
    const struct
    {
        const char* Nom;
        TBaseXiOV* Base;
        bool Regle;
        int32_t Image;
    } cas[] = {
        {"the second base's room seats them", seconde.Base, false, ImageDemandeEgale},
        {"the current base's room is too small", courante.Base, false, ImageDemandePbSalle},
        {"a rule handed in judges instead", courante.Base, true, ImageDemandeEgale},
        {"neither base nor rule: no room fits", nullptr, false, ImageDemandePbSalle},
    };
    for (const auto& k : cas) {
        Contexte.Base = k.Base;
        // The context is shared by the cases, so the rule is cleared each time; otherwise the one
        // set by the third case would also decide the fourth.
        Contexte.SalleConforme = nullptr;
        if (k.Regle)
            Contexte.SalleConforme = toutesConformes;
        EXPECT_EQ(ImageEtatDemande(Contexte, demande), k.Image) << k.Nom;
    }
}

TEST_F(Demandes, CancellingAnotherUsersRequestsIsRefused)
{
    const uint32_t demande = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    // Only the connected user changes; the request keeps its first requester and so becomes
    // someone else's.
    Contexte.CopieUtilisateurConnecte = T.CopieUtilisateur(QStringLiteral("Voisin"), 42);
    const TCompteRenduDemandes c = AnnulerDemandes(Contexte, {demande});
    EXPECT_FALSE(c.Statut);
    EXPECT_EQ(c.Statut.Message(), QStringLiteral("Vous ne pouvez supprimer que les demandes dont vous êtes à l'origine."));
    EXPECT_EQ(c.Titre, QStringLiteral("Annulation de demande impossible"));
    EXPECT_FALSE(c.Envoye);
    // The right to cancel is checked before the question, so the user is not asked to confirm
    // something that would then be refused.
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_TRUE(Service->Changees.empty());
    EXPECT_EQ(T.Demandes.Get(demande).EtatDemande, E::tdrDemandeAttente);
}

TEST_F(Demandes, TheRequesterCancelsHisRequestAfterTheQuestion)
{
    const uint32_t demande = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    Reponse = false;
    TCompteRenduDemandes c = AnnulerDemandes(Contexte, {demande});
    EXPECT_TRUE(Service->Changees.empty()) << "answered no";
    EXPECT_TRUE(c.Statut && !c.Envoye && c.Information.isEmpty()) << "a No is nothing to tell";
    // Fatal because front() on an empty list is undefined. The count of one also shows that a No
    // does not lead to a second question.
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions.front(), QStringLiteral("Voulez-vous annuler la demande ?"));

    Reponse = true;
    c = AnnulerDemandes(Contexte, {demande});
    EXPECT_TRUE(c.Statut);
    EXPECT_TRUE(c.Envoye);
    EXPECT_EQ(Service->Changees, std::vector<uint32_t>{demande});
    EXPECT_EQ(Service->Etat, E::tdrDemandeAnnulee);
    EXPECT_EQ(T.Demandes.Get(demande).EtatDemande, E::tdrDemandeAnnulee);
    // The display is asked to refresh exactly the changed request, in addition to the change in
    // the table.
    EXPECT_EQ(LignesMisesAJour, std::vector<uint32_t>{demande});
}

TEST_F(Demandes, WithoutTheCallersQuestionNothingChanges)
{
    const uint32_t attente = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    // A validated request is needed for the deletion: a waiting one alone would be refused before
    // the question and would prove nothing about Confirmer.
    const uint32_t validee = DemandeValidee(Semaines(1, 4), {{S1, Semaines(1, 4)}});
    // A missing question counts as No, not as consent: the cancellation reports no failure, yet
    // neither command reaches the service.
    Contexte.Confirmer = nullptr;
    EXPECT_TRUE(AnnulerDemandes(Contexte, {attente}).Statut);
    EXPECT_FALSE(SupprimerDemandes(Contexte, {validee}).Envoye);
    EXPECT_TRUE(Service->Changees.empty());
    EXPECT_TRUE(Service->Supprimees.empty());
}

TEST_F(Demandes, DeletingOnlyWaitingRequestsIsRefused)
{
    const uint32_t a = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    const uint32_t b = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    const TCompteRenduDemandes c = SupprimerDemandes(Contexte, {a, b});
    EXPECT_FALSE(c.Envoye);
    EXPECT_FALSE(c.Statut);
    // The text is compared to the character, including the space before the line break. The
    // refusal that comes from the service has no such space.
    EXPECT_EQ(c.Statut.Message(), QStringLiteral("Suppression impossible : \nles demandes sont en attente."));
    EXPECT_TRUE(c.Titre.isEmpty());
    EXPECT_TRUE(Questions.isEmpty()) << "nothing to ask";
    EXPECT_TRUE(Service->Supprimees.empty());
}

TEST_F(Demandes, DeletingAMixAsksAboutTheOthersAndSendsTheWholeArray)
{
    const uint32_t attente = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    const uint32_t validee = DemandeValidee(Semaines(1, 4), {{S1, Semaines(1, 4)}});
    // Supprimees would be empty with or without a call, so Envoye is the only sign that the empty
    // array was sent.
    EXPECT_TRUE(SupprimerDemandes(Contexte, {}).Envoye);
    EXPECT_TRUE(Questions.isEmpty()) << "an empty array asks nothing";

    Reponse = false;
    TCompteRenduDemandes c = SupprimerDemandes(Contexte, {attente, validee});
    EXPECT_FALSE(c.Envoye);
    EXPECT_TRUE(c.Statut) << "a No is nothing to tell";
    EXPECT_TRUE(Service->Supprimees.empty());
    Reponse = true;
    c = SupprimerDemandes(Contexte, {attente, validee});
    EXPECT_TRUE(c.Envoye);
    EXPECT_TRUE(c.Statut);
    // One of the two requests is waiting, and the question gives the total of 2 so that the user
    // sees that only part of the selection is concerned.
    EXPECT_TRUE(Questions.last().contains(QStringLiteral("sur 2"))) << Questions.last().toStdString();
    // The command does not take the waiting request out of the array: both numbers go to the
    // service in the order given.
    EXPECT_EQ(Service->Supprimees, (std::vector<uint32_t>{attente, validee}));
}

TEST_F(Demandes, AServiceRefusalIsAnsweredWithItsReason)
{
    // Each case makes its own request because the commands need different states: waiting to
    // cancel, validated to delete.
    struct Cas
    {
        const char* Nom;
        // Makes the request the command is given.
        std::function<uint32_t()> Demande;
        std::function<TCompteRenduDemandes(uint32_t)> Commande;
        QString Titre;
        QString Texte;
    };
    const std::vector<Cas> cas{
        {"cancel", [&] { return T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4)); },
         [&](uint32_t d) { return AnnulerDemandes(Contexte, {d}); }, QStringLiteral("Annulation de demande impossible"),
         QStringLiteral("La demande n'a pas été modifiée.")},
        {"delete", [&] { return DemandeValidee(Semaines(1, 4), {{S1, Semaines(1, 4)}}); },
         [&](uint32_t d) { return SupprimerDemandes(Contexte, {d}); }, QString(),
         QStringLiteral("Suppression impossible :")},
    };
    // Set before the requests are made, which is harmless since they are written straight into the
    // tables and not through the service.
    Service->Refus = QStringLiteral("La base est en lecture seule.");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TCompteRenduDemandes compte = c.Commande(c.Demande());
        EXPECT_FALSE(compte.Statut);
        // Envoye stays false although the service was called: a call that throws does not count as
        // sent.
        EXPECT_FALSE(compte.Envoye);
        // The exception does not leave the command; its text is added after a line break to the
        // command's own sentence.
        EXPECT_EQ(compte.Statut.Message(), c.Texte + QStringLiteral("\nLa base est en lecture seule."));
        // The cancellation's refusal carries a title, the deletion's has none, so the caller must
        // cope with an empty one.
        EXPECT_EQ(compte.Titre, c.Titre);
        EXPECT_TRUE(compte.Information.isEmpty());
        EXPECT_TRUE(Service->Changees.empty());
        EXPECT_TRUE(Service->Supprimees.empty());
    }
}

TEST_F(Demandes, AMissingServiceIsARefusalWithItsReason)
{
    const uint32_t demande = DemandeValidee(Semaines(1, 4), {{S1, Semaines(1, 4)}});
    // The request is validated and the answer is Yes, so the deletion gets as far as needing the
    // service. The absence is reported in the same form as a refusal thrown by it.
    Contexte.Service = nullptr;
    const TCompteRenduDemandes c = SupprimerDemandes(Contexte, {demande});
    EXPECT_FALSE(c.Envoye);
    EXPECT_EQ(c.Statut.Message(),
              QStringLiteral("Suppression impossible :\nLe service des demandes de réservation est absent."));
}

TEST_F(Demandes, WhatTheServiceLeftUndoneIsAnswered)
{
    // The connected user is the recipient, who may validate or refuse, and his setting asks nothing.
    Contexte.ConfirmerMessages = false;
    const uint32_t refusee = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    // Being the requester is not enough to refuse: without this line the request would be dropped
    // as not his to handle.
    T.Adresser(refusee, TypeGenreAdministre::User, T.Demandeur);
    // The service will change the state and yet report one course left, so the report is both a
    // success and a message.
    Service->CoursProbleme = 1;
    TCompteRenduDemandes c = RefuserDemandes(Contexte, {refusee});
    EXPECT_EQ(Service->Changees, std::vector<uint32_t>{refusee});
    EXPECT_TRUE(c.Statut);
    EXPECT_TRUE(c.Envoye);
    EXPECT_EQ(c.Information, QStringLiteral("Des cours associés n'ont pas été supprimés (1 / 1)."));
    EXPECT_TRUE(Questions.isEmpty());

    // No room answers this request: the check's refusal, nothing sent.
    Service->Changees.clear();
    const uint32_t sansSalle = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    // Addressed to the connected user so that the refusal comes from the check on rooms and not
    // from his rights.
    T.Adresser(sansSalle, TypeGenreAdministre::User, T.Demandeur);
    c = ValiderDemandes(Contexte, {sansSalle});
    EXPECT_TRUE(Service->Changees.empty());
    EXPECT_FALSE(c.Envoye);
    EXPECT_FALSE(c.Statut);
    EXPECT_EQ(c.Titre, QStringLiteral("Validation impossible"));
    EXPECT_EQ(c.Statut.Message(), QStringLiteral("Aucune salle ne répond à la demande."));
}

TEST_F(Demandes, ExtractionMarksAndTheRequestsOfCourses)
{
    // Only a is tied to this course; b gets a course of its own so that the two can be told apart
    // in the steps that follow.
    const uint32_t cours = T.Cours(Semaines(1, 4));
    const uint32_t a = T.Demande(cours, Semaines(1, 4));
    const uint32_t b = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    DemandesDesCours(Contexte, {cours});
    // This set is the selection on which the extraction modes below work, so the call to
    // DemandesDesCours must come first.
    EXPECT_EQ(Selection.DemandesSelectionnees, std::set<uint32_t>{a});
    EXPECT_EQ(Selection.DemandesDesCoursSelectionnes, std::set<uint32_t>{a});

    // Each step starts from the marks left by the previous one: both marked, then a alone, then
    // none, then a again. Changing the order would change what the later checks prove.
    ExtraireDemandes(Contexte, TypeExtractionDemandes::Toutes);
    EXPECT_TRUE(T.Demandes.Get(a).EstExtrait && T.Demandes.Get(b).EstExtrait);
    ExtraireDemandes(Contexte, TypeExtractionDemandes::SelectionSeule);
    EXPECT_TRUE(T.Demandes.Get(a).EstExtrait);
    EXPECT_FALSE(T.Demandes.Get(b).EstExtrait);
    ExtraireDemandes(Contexte, TypeExtractionDemandes::RetirerSelection);
    EXPECT_FALSE(T.Demandes.Get(a).EstExtrait);
    ExtraireDemandes(Contexte, TypeExtractionDemandes::AjouterSelection);
    EXPECT_TRUE(T.Demandes.Get(a).EstExtrait);
    EXPECT_FALSE(T.Demandes.Get(b).EstExtrait) << "the others are kept as they were";

    // Both requests have the connected user as requester, so the filter holds a and b; the next
    // mode takes out the requests of the selected courses, that is a, and leaves b.
    FiltrerDemandes(Contexte, TypeFiltreDemandes::MesDemandes);
    EXPECT_EQ(Selection.Filtre, (std::set<uint32_t>{a, b}));
    FiltrerDemandes(Contexte, TypeFiltreDemandes::RetirerDemandesDesCours);
    EXPECT_EQ(Selection.Filtre, std::set<uint32_t>{b});
}

// The extraction of the follow-up list works on the user's own requests only: every one of
// them, the selected ones only, taken out, or added.
TEST_F(Demandes, ExtractionOfOnesOwnRequests)
{
    const uint32_t a = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    const uint32_t b = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    const uint32_t autre = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    {
        TypeDemandeReservation d = T.Demandes.Get(autre);
        // The request is handed to another requester, so it must not enter any result even when it
        // is selected.
        d.NumeroDemandeur = T.CopieUtilisateur(QStringLiteral("Voisin"), 42);
        T.Demandes.ModifierCS(autre, d);
    }
    using X = TypeExtractionDemandes;
    int rafraichis = 0;
    Contexte.ActualiserAffichage = [&] { ++rafraichis; };
    struct Cas
    {
        const char* Nom;
        std::set<uint32_t> Avant, Selection;
        X Mode;
        std::set<uint32_t> Apres;
    };
    // Avant is the extraction before the call and Apres the set answered. In the last case {b}
    // plus the selection {a, autre} gives {a, b}, because autre belongs to someone else. The first
    // case has an empty selection, which Toutes does not need.
    const Cas cas[] = {
        {"toutes les miennes", {}, {}, X::Toutes, {a, b}},
        {"la sélection seule, sans celle d'un autre", {a, b}, {b, autre}, X::SelectionSeule, {b}},
        {"la sélection retirée", {a, b}, {a}, X::RetirerSelection, {b}},
        {"la sélection ajoutée", {b}, {a, autre}, X::AjouterSelection, {a, b}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(ExtraireMesDemandes(Contexte, k.Avant, k.Selection, k.Mode), k.Apres) << k.Nom;
    // Four cases, four refreshes: one per call, whatever the mode.
    EXPECT_EQ(rafraichis, 4);
}

TEST_F(Demandes, RequesterAndHandlerTexts)
{
    const uint32_t voisin = T.CopieUtilisateur(QStringLiteral("Voisin"), 42);
    Contexte.NomUtilisateur = [this](uint32_t ACopie) { return T.C.R.Copies->Get(ACopie).Nom; };
    // Every copy still exists except the neighbour's, so the colour can change only when he is the
    // requester.
    Contexte.UtilisateurExiste = [voisin](uint32_t ACopie) { return ACopie != voisin; };
    Contexte.NomEnseignant = [](uint32_t) { return QStringLiteral("Curie"); };

    // Works on a copy of the record: the text functions take the record itself, so the changes
    // below need not be written to the table.
    TypeDemandeReservation d = T.Demandes.Get(T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4)));
    EXPECT_EQ(TexteDemandeur(Contexte, d), QStringLiteral("Demandeur"));
    EXPECT_EQ(CouleurDemandeur(Contexte, d), 0);
    d.NumeroDemandeur = voisin;
    EXPECT_EQ(CouleurDemandeur(Contexte, d), CouleurDemandeurDisparu) << "a requester gone from the users base";
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    EXPECT_EQ(TexteDemandeur(Contexte, d), QStringLiteral("Curie"));
    // The number still is that of the vanished user, but for a teacher the users base is not
    // consulted for the colour, so it returns to 0.
    EXPECT_EQ(CouleurDemandeur(Contexte, d), 0);

    d.TraiteePar = voisin;
    EXPECT_EQ(TexteTraiteeParDemande(Contexte, d), QStringLiteral("Voisin"));
    d.EtatDemande = E::tdrDemandeAnnulee;
    // The cancelled state wins over TraiteePar, which still names the neighbour.
    EXPECT_EQ(TexteTraiteeParDemande(Contexte, d), QStringLiteral("le demandeur"));
    EXPECT_TRUE(TexteTransfereParDemande(Contexte, d).isEmpty());
    d.CommentaireDemandeur = QStringLiteral("Salle\nde TP");
    // The line break becomes a space so that the comment fits on one list line, and a length of 0
    // means no limit.
    EXPECT_EQ(TexteCommentaireDemande(d, 0), QStringLiteral("Salle de TP"));
    // With a limit of 5 the eleven characters of the comment are cut to the first five, with no
    // mark added for the cut.
    EXPECT_EQ(TexteCommentaireDemande(d, 5), QStringLiteral("Salle"));
}

} // namespace
} // namespace orv
