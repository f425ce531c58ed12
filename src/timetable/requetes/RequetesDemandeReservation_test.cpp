/*
 * Checks the queries on room reservation requests: room coverage, visibility, rights, state
 * changes, dates and links to courses. The tests build their data through a local TDemandesEssai,
 * so records, locked weeks and the connected user do not pass from one test to the next. A typical
 * test creates courses first, then requests over some of their weeks, then gives rooms or adds
 * recipients, and finally compares what T.Requetes answers. Lists are compared as vectors, so the
 * order of the numbers is part of what is expected.
 */
#include "timetable/requetes/RequetesDemandeReservation.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using G = TypeGenreAffectationSalle;
using E = TypeEtatDemandeReservation;

} // namespace

// Aucune is neutral and Grise yields to a real state, but Grise wins over Aucune. Two equal states
// stay as they are, and two different real states give NonCouverte: Couverte, Aucune and
// AucuneSalle together reduce to Couverte with AucuneSalle, hence NonCouverte.
TEST(GenreAffectationSalle, CombinaisonSansEgardALOrdre)
{
    struct Cas
    {
        std::vector<G> Genres;
        G Attendu;
    };
    const Cas cas[] = {
        {{}, G::AffectationSalle_Aucune},
        {{G::AffectationSalle_Aucune}, G::AffectationSalle_Aucune},
        {{G::AffectationSalle_Couverte, G::AffectationSalle_Couverte}, G::AffectationSalle_Couverte},
        {{G::AffectationSalle_AucuneSalle, G::AffectationSalle_AucuneSalle}, G::AffectationSalle_AucuneSalle},
        {{G::AffectationSalle_Couverte, G::AffectationSalle_AucuneSalle}, G::AffectationSalle_NonCouverte},
        {{G::AffectationSalle_Couverte, G::AffectationSalle_NonCouverte}, G::AffectationSalle_NonCouverte},
        {{G::AffectationSalle_AucuneSalle, G::AffectationSalle_NonCouverte}, G::AffectationSalle_NonCouverte},
        {{G::AffectationSalle_Couverte, G::AffectationSalle_Grise}, G::AffectationSalle_Couverte},
        {{G::AffectationSalle_AucuneSalle, G::AffectationSalle_Grise}, G::AffectationSalle_AucuneSalle},
        {{G::AffectationSalle_Grise, G::AffectationSalle_Grise}, G::AffectationSalle_Grise},
        {{G::AffectationSalle_Grise, G::AffectationSalle_Aucune}, G::AffectationSalle_Grise},
        {{G::AffectationSalle_Couverte, G::AffectationSalle_Aucune, G::AffectationSalle_AucuneSalle},
         G::AffectationSalle_NonCouverte},
    };
    for (const Cas& c : cas) {
        // The table is const and std::reverse works in place, so the row is copied first.
        std::vector<G> genres = c.Genres;
        EXPECT_EQ(CombinerGenresAffectationSalle(genres), c.Attendu);
        // For the rows of two this covers both orders; for the row of three it tries two of the
        // six.
        std::reverse(genres.begin(), genres.end());
        EXPECT_EQ(CombinerGenresAffectationSalle(genres), c.Attendu) << "reversed order";
    }
}

// Follows one room given over different weeks, and shows how the weeks asked, the weeks given, the
// course's weeks and the locked weeks combine into the covered and uncovered domains.
TEST(DemandesReservation, CouvertureDesSemainesEtEtatDesSalles)
{
    TDemandesEssai T;
    const uint32_t salle = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t cours = T.Cours(Semaines(1, 10));
    const uint32_t partielle = T.Demande(cours, Semaines(1, 10));
    // Four weeks given out of ten split the request into 1-4 covered and 5-10 uncovered. Partial
    // coverage gives the same NonCouverte as a mixture of requests.
    T.Donner(partielle, salle, Semaines(1, 4));
    EXPECT_EQ(T.Requetes.DomaineCouverture(partielle), Semaines(1, 4));
    EXPECT_EQ(T.Requetes.DomaineNonCouverture(partielle), Semaines(5, 10));
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {partielle}), G::AffectationSalle_NonCouverte);

    // Without any room given the state is AucuneSalle, not NonCouverte, although all ten weeks are
    // uncovered.
    const uint32_t sansSalle = T.Demande(T.Cours(Semaines(1, 10)), Semaines(1, 10));
    EXPECT_TRUE(T.Requetes.DomaineCouverture(sansSalle).EstVide());
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {sansSalle}), G::AffectationSalle_AucuneSalle);

    const uint32_t couverte = T.Demande(T.Cours(Semaines(1, 10)), Semaines(1, 10));
    T.Donner(couverte, salle, Semaines(1, 10));
    EXPECT_TRUE(T.Requetes.DomaineNonCouverture(couverte).EstVide());
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {couverte}), G::AffectationSalle_Couverte);

    // A covered request and one without rooms are a mixture, in either order.
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {couverte, sansSalle}), G::AffectationSalle_NonCouverte);
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {sansSalle, couverte}), G::AffectationSalle_NonCouverte);

    // Locked weeks are never proposed; the weeks treated limit the answer.
    T.C.Temps->FDomaineVerrouillage = Semaines(5, 6);
    // The uncovered weeks 5-10 lose the locked weeks 5-6, which leaves 7-10.
    EXPECT_EQ(T.Requetes.GetDomaineAffectationSalle(DomainePlein, partielle), Semaines(7, 10));
    // The same 7-10, cut to the treated weeks 1-7, leaves week 7 alone.
    EXPECT_EQ(T.Requetes.GetDomaineAffectationSalle(Semaines(1, 7), partielle), Semaines(7, 7));

    // The room given on behalf of the request: weeks outside the course's weeks do not count.
    const uint32_t courte = T.Cours(Semaines(1, 2));
    const uint32_t auDela = T.Demande(courte, Semaines(1, 10));
    // The gift covers weeks 1-10 but the course has only weeks 1-2, so the expected coverage is
    // the intersection, 1-2, and nothing remains uncovered.
    T.Donner(auDela, salle, Semaines(1, 10));
    EXPECT_EQ(T.Requetes.DomaineCouverture(auDela), Semaines(1, 2));
    EXPECT_TRUE(T.Requetes.DomaineNonCouverture(auDela).EstVide()) << "the weeks asked within the course's";

    // An unknown request number throws, whereas an existing request whose course number is 0 gives
    // an empty domain. The cast to void marks the result as dropped on purpose.
    EXPECT_THROW((void)T.Requetes.DomaineNonCouverture(999), EExceptionArticleInexistant);
    EXPECT_TRUE(T.Requetes.DomaineNonCouverture(T.Demande(0, Semaines(1, 3))).EstVide()) << "no course";
}

// The first argument of GetGenreAffectationSalle decides whether the rights of the connected user
// count. With false the requests are judged for their rooms alone; with true a request addressed
// to someone else turns grey.
TEST(DemandesReservation, EtatDesSallesPourLUtilisateurConnecte)
{
    TDemandesEssai T;
    const uint32_t salle = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t moi = T.CopieUtilisateur(QStringLiteral("Alice"), 11);
    const uint32_t autre = T.CopieUtilisateur(QStringLiteral("Bruno"), 12);
    // The connected user is identified by the user number, 11, while recipients are given by the
    // number of the user copy, here moi. The two must not be swapped.
    T.C.R.Connecte->Numero = 11;   // Alice
    const uint32_t pourMoi = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Adresser(pourMoi, TypeGenreAdministre::User, moi);
    T.Donner(pourMoi, salle, Semaines(1, 4));
    const uint32_t pourAutre = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Adresser(pourAutre, TypeGenreAdministre::User, autre);

    // Rights are left aside here, so one covered request and one without rooms give the mixed
    // state.
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {pourMoi, pourAutre}), G::AffectationSalle_NonCouverte);
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(true, {pourMoi, pourAutre}), G::AffectationSalle_Couverte)
        << "the request I may not handle is grey and ignored";
    // With no other request to outweigh it, the grey state becomes the answer itself.
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(true, {pourAutre}), G::AffectationSalle_Grise);

    // The state of a course relation is that of the requests linked to it.
    const uint32_t relation = T.DemandesRelationsCours.Get(1).NumeroRelationCours;
    // The relation is the one of pourMoi, the first request created, which is addressed to user 11
    // and fully covered.
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalleDeRelationCours(true, relation), G::AffectationSalle_Couverte);
    T.C.R.Connecte->Numero = 12;   // Bruno
    // Nothing but the connected user has changed: the same relation turns grey because its request
    // is addressed to user 11, not to user 12.
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalleDeRelationCours(true, relation), G::AffectationSalle_Grise);
}

// The source of the rooms depends on the state of the request: the rooms given while it waits,
// those of its history once validated, and none once cancelled or refused.
TEST(DemandesReservation, SallesDonneesSelonLEtat)
{
    TDemandesEssai T;
    const uint32_t b12 = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t a01 = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A01"));
    const uint32_t prof = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
    const uint32_t attente = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Donner(attente, b12, Semaines(1, 2));
    T.Donner(attente, a01, Semaines(3, 4));
    // B12 is given a second time over other weeks, to show that a room appears once in the list
    // however many times it was given.
    T.Donner(attente, b12, Semaines(3, 3));
    // The list is expected in ascending order of number. Using min and max keeps the test
    // independent of which number each room received.
    EXPECT_EQ(T.Requetes.ListeSallesAffectees(attente), (std::vector<uint32_t>{std::min(a01, b12), std::max(a01, b12)}));

    // Once validated, the rooms come from the history.
    const uint32_t validee = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4), E::tdrDemandeValidee);
    const uint32_t historique = CreerCopieCS(T.Historiques, TypeDemandeReservationHistoriqueCours{0, 2, 0, 0, 5});
    // The record is read, changed and written back with ModifierCS. The local d is used again
    // below, so it keeps its link to the history when its state changes.
    TypeDemandeReservation d = T.Demandes.Get(validee);
    d.HistoriqueCours = historique;
    T.Demandes.ModifierCS(validee, d);
    for (uint32_t ressource : {prof, a01})
        CreerCopieCS(T.RessourcesHistorique,
                     TypeRelationDemandeReservationHistoriqueCoursRessource{0, historique, ressource, Semaines(1, 4)});
    // The history holds a teacher and a room; only the room may come out here.
    EXPECT_EQ(T.Requetes.ListeSallesAffectees(validee), (std::vector<uint32_t>{a01}));
    // The same history asked for teachers returns its other entry, so the genre set selects what
    // is listed.
    EXPECT_EQ(T.Requetes.ListeHistoriqueRessourceEx(validee, TypeListeGenreRessource{TypeGenreRessource::Professeur}).size(),
              1u);

    // The request still points to its history in both states, so the empty list comes from the
    // state and not from lost data.
    for (E etat : {E::tdrDemandeAnnulee, E::tdrDemandeRefusee}) {
        d.EtatDemande = etat;
        T.Demandes.ModifierCS(validee, d);
        EXPECT_TRUE(T.Requetes.ListeSallesAffectees(validee).empty());
    }
    // DomaineNonCouverture throws for the same unknown number.
    EXPECT_TRUE(T.Requetes.ListeSallesAffectees(999).empty()) << "a missing request is not an error here";
}

// A request is listed for a recipient when it is addressed to them, when it has no recipient, or
// when its only recipient has disappeared. A request addressed to another living user stays out.
TEST(DemandesReservation, VisibiliteDesDemandesPourUnDestinataire)
{
    TDemandesEssai T;
    const uint32_t alice = T.CopieUtilisateur(QStringLiteral("Alice"), 11);
    const uint32_t bruno = T.CopieUtilisateur(QStringLiteral("Bruno"), 12);
    const uint32_t parti = T.CopieUtilisateur(QStringLiteral("Parti"), 13);
    const uint32_t cours = T.Cours(Semaines(1, 4));
    const uint32_t aBruno = T.Demande(cours, Semaines(1, 4));
    T.Adresser(aBruno, TypeGenreAdministre::User, bruno);
    const uint32_t aPersonne = T.Demande(cours, Semaines(1, 4));
    const uint32_t aUnDisparu = T.Demande(cours, Semaines(1, 4));
    T.Adresser(aUnDisparu, TypeGenreAdministre::User, parti);
    const uint32_t aAlice = T.Demande(cours, Semaines(1, 4));
    T.Adresser(aAlice, TypeGenreAdministre::User, alice);
    // The recipient is marked as gone only after the request was addressed to them, so the link
    // exists but leads to nobody.
    T.Administres.Disparus.insert({TypeGenreAdministre::User, parti});

    const TypeAdministre commeAlice{TypeGenreAdministre::User, alice};
    // Three of the four requests remain, in the order of their creation; aBruno is left out.
    EXPECT_EQ(T.Requetes.ListeDemandeReservation(commeAlice), (std::vector<uint32_t>{aPersonne, aUnDisparu, aAlice}));
    EXPECT_EQ(T.Requetes.ListeDemandeReservation({TypeGenreAdministre::User, bruno}),
              (std::vector<uint32_t>{aBruno, aPersonne, aUnDisparu}));
}

// Two ways to hold rights over a request are checked: as recipient, directly by the table below,
// and as requester, after the requests have been given one.
TEST(DemandesReservation, DroitsDeDemandeurEtDeDestinataire)
{
    TDemandesEssai T;
    const uint32_t groupe = T.CopieGroupe(QStringLiteral("Vie scolaire"), 50);
    // The third argument puts the user into the group, which is how this user obtains rights on
    // requests addressed to that group.
    const uint32_t membre = T.CopieUtilisateur(QStringLiteral("Membre"), 21, groupe);
    const uint32_t etranger = T.CopieUtilisateur(QStringLiteral("Étranger"), 22);
    const uint32_t admin = T.CopieUtilisateur(QStringLiteral("Admin"), 23);
    // The set holds user numbers, so it takes 23 and not the copy number admin.
    T.Administres.Administrateurs.insert(23);
    const uint32_t cours = T.Cours(Semaines(1, 4));
    const uint32_t attente = T.Demande(cours, Semaines(1, 4));
    T.Adresser(attente, TypeGenreAdministre::Grp, groupe);
    const uint32_t validee = T.Demande(cours, Semaines(1, 4), E::tdrDemandeValidee);
    T.Adresser(validee, TypeGenreAdministre::Grp, groupe);

    using M = TypeModeModificationDemande;
    struct Cas
    {
        uint32_t Copie;
        uint32_t Demande;
        bool Attendu;
    };
    // A group member and an administrator may change a waiting request, an outsider may not. Once
    // validated it is closed even to the administrator, and an unknown request gives false instead
    // of throwing.
    const Cas cas[] = {
        {membre, attente, true},   {etranger, attente, false}, {admin, attente, true},
        {membre, validee, false},  {admin, validee, false},    {membre, 999, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T.Requetes.EstModifiablePar(M::mmd_Destinataire, {c.Demande}, c.Copie, 0), c.Attendu)
            << c.Copie << " / " << c.Demande;
    // The filter drops the validated request and the unknown one without an error.
    EXPECT_EQ(T.Requetes.FiltreEstModifiablePar({validee, attente, 999}, membre), (std::vector<uint32_t>{attente}));
    EXPECT_THROW((void)T.Requetes.EstModifiablePar(M::mmd_Destinataire, {attente}, 999, 0),
                 EExceptionArticleInexistant)
        << "the user copy must exist";

    // As the requester: the user copy of a user's request, the teacher of a teacher's request.
    const uint32_t prof = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
    TypeDemandeReservation d = T.Demandes.Get(attente);
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
    d.NumeroDemandeur = membre;
    T.Demandes.ModifierCS(attente, d);
    d = T.Demandes.Get(validee);
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    d.NumeroDemandeur = prof;
    T.Demandes.ModifierCS(validee, d);
    // One matching request in the list is enough: validee belongs to the teacher, but attente was
    // made by membre.
    EXPECT_TRUE(T.Requetes.EstModifiablePar(M::mmd_Demandeur, {validee, attente}, membre, 0));
    EXPECT_FALSE(T.Requetes.EstModifiablePar(M::mmd_Demandeur, {validee}, membre, 0)) << "a teacher 0 matches nothing";
    // The teacher is recognised although the request is validated, so in requester mode the
    // validated state does not close it as it does for a recipient.
    EXPECT_TRUE(T.Requetes.EstModifiablePar(M::mmd_Demandeur, {validee}, 0, prof));
    const TypeEnsembleEtatDemandeReservation enAttente{E::tdrDemandeAttente};
    // Only waiting requests are accepted here, which excludes validee whatever the rights over it.
    EXPECT_EQ(T.Requetes.FiltreDemandeModifiable({validee, attente}, membre, enAttente), (std::vector<uint32_t>{attente}));
    EXPECT_FALSE(T.Requetes.IlYAAuMoinsUnEtatAppartenantA({validee}, membre, enAttente));
}

namespace {

// A parent course placed nowhere with two children, each over weeks 1-10.
struct FamilleEssai
{
    // The children differ on purpose: durations 2 and 3 serve the duration test, and the states
    // APoser and EnEchec both have to count as not placed. They are created and linked in the
    // order in which the tests expect their slots.
    explicit FamilleEssai(TDemandesEssai& T)
    {
        const uint32_t nonPlace = T.C.Temps->NONPLACE();
        Pere = T.B.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, nonPlace, 2, Semaines(1, 10));
        Fils1 = T.B.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, nonPlace, 2, Semaines(1, 10));
        Fils2 = T.B.Cours(TypeParenteCours::CoursFils, TypeEtatCours::EnEchec, nonPlace, 3, Semaines(1, 10));
        T.B.LierPere(Pere, Fils1);
        T.B.LierPere(Pere, Fils2);
    }
    uint32_t Pere = 0, Fils1 = 0, Fils2 = 0;
};

} // namespace

// A parent course is judged through its children. Both unplaced children meet weeks 1-10 and give
// one CoursNonPlacer apiece; the missing room adds a single AucuneSalle for the request, after
// them.
TEST(DemandesReservation, ValidationDUnCoursPereAuxFilsNonPlaces)
{
    using R = TypeResultatChangementEtatDemande;
    TDemandesEssai T;
    const FamilleEssai F(T);
    const uint32_t demande = T.Demande(F.Pere, Semaines(1, 10));
    EXPECT_EQ(T.Requetes.ChangementEtatEstPossible({demande}, false, E::tdrDemandeValidee),
              (TypeResultatChangementEtatDemandes{R::ece_ErreurValidation_CoursNonPlacer,
                                                  R::ece_ErreurValidation_CoursNonPlacer,
                                                  R::ece_ErreurValidation_AucuneSalle}));

    // A child whose weeks do not meet the request's is not a reason.
    const uint32_t tard = T.Demande(F.Pere, Semaines(20, 22));
    // Moving the second child to weeks 20-22 makes it the only one to meet the request tard, since
    // the first stays on 1-10.
    TypeCours fils = T.C.Cours->Get(F.Fils2);
    fils.DomainePotentiel = Semaines(20, 22);
    T.C.Cours->ModifierArticle(F.Fils2, fils);
    // One CoursNonPlacer is left, for the second child, followed by the missing room.
    EXPECT_EQ(T.Requetes.ChangementEtatEstPossible({tard}, false, E::tdrDemandeValidee),
              (TypeResultatChangementEtatDemandes{R::ece_ErreurValidation_CoursNonPlacer,
                                                  R::ece_ErreurValidation_AucuneSalle}));
    EXPECT_THROW((void)T.Requetes.ChangementEtatEstPossible({999}, false, E::tdrDemandeValidee),
                 EExceptionArticleInexistant);
}

// The answer is the list of reasons against the change; an empty list means that it is possible.
TEST(DemandesReservation, ChangementsDEtat)
{
    using R = TypeResultatChangementEtatDemande;
    TDemandesEssai T;
    const uint32_t salle = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t avecSalle = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Donner(avecSalle, salle, Semaines(1, 4));
    const uint32_t sansSalle = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    const uint32_t nonPlace = T.Demande(T.B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser,
                                                  T.C.Temps->NONPLACE(), 2, Semaines(1, 4)),
                                        Semaines(1, 4));
    struct Cas
    {
        std::vector<uint32_t> Demandes;
        bool Forcer;
        E Etat;
        TypeResultatChangementEtatDemandes Attendu;
    };
    // Cancelling is blocked by a room already given unless forced, and refusing is not. Reasons
    // add up request by request without removing duplicates: sansSalle gives AucuneSalle, then
    // nonPlace gives CoursNonPlacer and AucuneSalle, three in all.
    const Cas cas[] = {
        {{avecSalle}, false, E::tdrDemandeAnnulee, {R::ece_ErreurAnnulation_SallePresenteReponse}},
        {{avecSalle}, true, E::tdrDemandeAnnulee, {}},
        {{sansSalle}, false, E::tdrDemandeAnnulee, {}},
        {{avecSalle}, false, E::tdrDemandeValidee, {}},
        {{sansSalle, nonPlace},
         false,
         E::tdrDemandeValidee,
         {R::ece_ErreurValidation_AucuneSalle, R::ece_ErreurValidation_CoursNonPlacer,
          R::ece_ErreurValidation_AucuneSalle}},
        {{avecSalle, sansSalle}, false, E::tdrDemandeRefusee, {}},
    };
    // Several rows use the same requests, so an answer must not depend on the rows before it.
    for (const Cas& c : cas)
        EXPECT_EQ(T.Requetes.ChangementEtatEstPossible(c.Demandes, c.Forcer, c.Etat), c.Attendu);
    EXPECT_TRUE(T.Requetes.IlExisteAuMoinsSalleAffectable({sansSalle}) == false);
    // Demander records a room that is asked for, while Donner records one that is given. Asking is
    // enough to change this answer, and the unknown 999 beside it is skipped.
    T.Demander(sansSalle, salle);
    EXPECT_TRUE(T.Requetes.IlExisteAuMoinsSalleAffectable({999, sansSalle}));
}

// For a parent course, places and slots come from the children, while the duration comes from the
// parent or from comparing the children, depending on the parent's Compactabilite.
TEST(DemandesReservation, PlaceDureeEtTypologieDuCoursDeLaDemande)
{
    TDemandesEssai T;
    const FamilleEssai F(T);
    TypeCours c = T.C.Cours->Get(F.Fils1);
    c.Place = 3;
    T.C.Cours->ModifierArticle(F.Fils1, c);
    const uint32_t duPere = T.Demande(F.Pere, Semaines(1, 10));
    // The first child now has place 3 and the second is still unplaced, so NONPLACE appears in the
    // list instead of being left out.
    EXPECT_EQ(T.Requetes.GetPlace(duPere), (std::vector<uint32_t>{3, T.C.Temps->NONPLACE()}));
    EXPECT_EQ(T.Requetes.GetDuree(duPere), 2u) << "a family whose durations are not compared: the parent's";
    c = T.C.Cours->Get(F.Pere);
    // This flag on the parent makes GetDuree compare the children: 2 and 3 differ, so the answer
    // falls from 2 to 0.
    c.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable);
    T.C.Cours->ModifierArticle(F.Pere, c);
    EXPECT_EQ(T.Requetes.GetDuree(duPere), 0u) << "children of different durations";
    const TPlaceEtDureeDynArray creneaux = T.Requetes.GetPlaceEtDuree(duPere);
    // ASSERT rather than EXPECT, because the next lines index the array and must not run on a
    // shorter one.
    ASSERT_EQ(creneaux.size(), 2u);
    // The two values 3 are unrelated: here the place of the first child, below the duration of the
    // second.
    EXPECT_EQ(creneaux[0].Place, 3u);
    EXPECT_EQ(creneaux[1].Duree, 3u);

    const uint32_t simple = T.Demande(T.Cours(Semaines(2, 5), 7), Semaines(2, 5));
    EXPECT_EQ(T.Requetes.GetPlace(simple), (std::vector<uint32_t>{7}));
    EXPECT_EQ(T.Requetes.GetDuree(simple), 2u);
    ASSERT_EQ(T.Requetes.GetPlaceEtDuree(simple).size(), 1u);
    EXPECT_EQ(T.Requetes.GetPlaceEtDuree(simple)[0].Domaine, Semaines(2, 5));

    // Validated without a history: nothing is known of its course any more.
    const uint32_t sansHistorique = T.Demande(T.Cours(Semaines(2, 5), 7), Semaines(2, 5), E::tdrDemandeValidee);
    EXPECT_TRUE(T.Requetes.GetPlace(sansHistorique).empty());
    EXPECT_EQ(T.Requetes.GetDuree(sansHistorique), 0u);
    EXPECT_TRUE(T.Requetes.GetPlaceEtDuree(sansHistorique).empty());
    EXPECT_TRUE(T.Requetes.GetListeTypologie(sansHistorique).empty());
    EXPECT_EQ(T.Requetes.GetNumeroMatiere(sansHistorique), 0u);
    // An unknown request gives 0 here but makes GetPlace throw.
    EXPECT_EQ(T.Requetes.GetNumeroTypologie(999), 0u);
    EXPECT_THROW((void)T.Requetes.GetPlace(999), EExceptionArticleInexistant);
}

// A request passes the date test by the last date of its course weeks, and must also match the
// states and the weeks asked for.
TEST(DemandesReservation, ListesParDateEtParDestinataire)
{
    TDemandesEssai T;
    T.C.Temps->FPremiereDate = EncodeDate(2026, 8, 31);
    const uint32_t alice = T.CopieUtilisateur(QStringLiteral("Alice"), 11);
    // Place 0 is on Monday: the last date of weeks 1-2 is Monday 7 September 2026.
    const uint32_t courte = T.Demande(T.Cours(Semaines(1, 2)), Semaines(1, 2));
    const uint32_t longue = T.Demande(T.Cours(Semaines(1, 20)), Semaines(1, 20));
    T.Adresser(courte, TypeGenreAdministre::User, alice);
    T.Adresser(longue, TypeGenreAdministre::User, alice);
    const TypeEnsembleEtatDemandeReservation attente{E::tdrDemandeAttente};
    const TDateTime huitSeptembre = EncodeDate(2026, 9, 8);
    // The short request ends on 7 September and passes; the long one runs to week 20, whose Monday
    // is 11 January 2027, and does not.
    EXPECT_EQ(T.Requetes.ListeDemandeReservationParDate(huitSeptembre, attente, DomainePlein),
              (std::vector<uint32_t>{courte}));
    EXPECT_TRUE(T.Requetes.ListeDemandeReservationParDate(EncodeDate(2026, 9, 7), attente, DomainePlein).empty())
        << "strictly before the date";
    // A zero date selects nothing in this query, the opposite of the queries by recipient below.
    EXPECT_TRUE(T.Requetes.ListeDemandeReservationParDate(TDateTime(), attente, DomainePlein).empty());
    // The date and state match, but weeks 1-2 do not meet weeks 30-40.
    EXPECT_TRUE(T.Requetes.ListeDemandeReservationParDate(huitSeptembre, attente, Semaines(30, 40)).empty());

    // By recipient, a date of 0 keeps every request meeting the rest.
    const TypeTableauAdministre moi{{TypeGenreAdministre::User, alice}};
    EXPECT_EQ(T.Requetes.ListeDemandeReservationParDestinataire(moi, TDateTime(), DomainePlein, attente, true),
              (std::vector<uint32_t>{courte, longue}));
    EXPECT_EQ(T.Requetes.ListeDemandeReservationParDestinataire(moi, huitSeptembre, DomainePlein, attente, true),
              (std::vector<uint32_t>{courte}));
    // An empty set of states matches nothing; it does not mean that all states are accepted.
    EXPECT_TRUE(T.Requetes.ListeDemandeReservationParDestinataire(moi, TDateTime(), DomainePlein, {}, true).empty());
    EXPECT_TRUE(T.Requetes.ListeDemandeReservationParDestinataire(moi, TDateTime(), DomainePlein, attente, false).empty())
        << "new requests are extracted";
    EXPECT_EQ(T.Requetes.ListeDemandesReservationParDestinataireEtParDate(
                  TDateTime(), TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi, attente,
                  {TypeGenreAdministre::User, alice}),
              (std::vector<uint32_t>{courte, longue}));
    EXPECT_EQ(T.Requetes.ListeDemandesReservationParDestinataireEtParDate(
                  huitSeptembre, TypeAffichageDestinataireDemandeReservation::add_Toutes, attente,
                  {TypeGenreAdministre::User, alice}),
              (std::vector<uint32_t>{courte}));
}

// A child course also answers for the requests made on its parent. The third argument adds those,
// and the fourth keeps only requests that meet the child's own weeks.
TEST(DemandesReservation, DemandesDUnCoursEtDeSonPere)
{
    TDemandesEssai T;
    const FamilleEssai F(T);
    TypeCours fils = T.C.Cours->Get(F.Fils1);
    // With the child on weeks 1-3, the parent's request on 2-6 meets it in weeks 2-3, and the one
    // on 8-9 does not.
    fils.DomainePotentiel = Semaines(1, 3);
    T.C.Cours->ModifierArticle(F.Fils1, fils);
    const uint32_t duPere = T.Demande(F.Pere, Semaines(2, 6));
    const uint32_t horsDuFils = T.Demande(F.Pere, Semaines(8, 9));
    const uint32_t duFils = T.Demande(F.Fils1, Semaines(1, 1));
    EXPECT_EQ(T.Requetes.ListeDemandeDeReservationParCours(F.Fils1, DomainePlein, true, true),
              (std::vector<uint32_t>{duPere, duFils}))
        << "the parent's requests, filtered by the child's own weeks";
    EXPECT_EQ(T.Requetes.ListeDemandeDeReservationParCours(F.Fils1, DomainePlein, true, false),
              (std::vector<uint32_t>{duPere, horsDuFils, duFils}));
    EXPECT_EQ(T.Requetes.ListeDemandeDeReservationParCours(F.Fils1, DomainePlein, false, true),
              (std::vector<uint32_t>{duFils}));
    std::vector<uint32_t> liees;
    // The second child has no request of its own and keeps weeks 1-10, so both requests found come
    // from the parent.
    EXPECT_TRUE(T.Requetes.EstLieAUneDemandeDeReservation(F.Fils2, liees));
    EXPECT_EQ(liees, (std::vector<uint32_t>{duPere, horsDuFils}));
    EXPECT_FALSE(T.Requetes.EstLieAUneDemandeDeReservation({T.Cours(Semaines(1, 2))}));
    EXPECT_THROW((void)T.Requetes.ListeDemandeDeReservationParCours(999, DomainePlein, true, true),
                 EExceptionArticleInexistant);
}

// A course is proposed for a room when a request asks for that room and some of its weeks are
// still without it.
TEST(DemandesReservation, CoursAPourvoirDUneSalleDemandee)
{
    TDemandesEssai T;
    const uint32_t salle = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t prof = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
    const uint32_t cours = T.Cours(Semaines(1, 10));
    T.B.Lier(cours, prof, Semaines(1, 10));
    const uint32_t demande = T.Demande(cours, Semaines(1, 10));
    T.Demander(demande, salle);
    // The room is both asked for and given for weeks 1-4, which leaves weeks 5-10 to provide for
    // in the checks below.
    T.Donner(demande, salle, Semaines(1, 4));

    const TypeNumerosEtDomaines proposes = T.Requetes.ListeCoursLieAUneDemandePourLaSalle(salle, DomainePlein);
    ASSERT_EQ(proposes.size(), 1u);
    EXPECT_EQ(proposes[0].Numero, cours);
    EXPECT_EQ(proposes[0].Domaine, Semaines(5, 10)) << "only the weeks the room is not already given";
    EXPECT_EQ(T.Requetes.ListeCoursLieAUneDemandePourLaSalleEtProfesseur(salle, prof, DomainePlein).size(), 1u);
    // An unknown teacher simply matches no course; no exception is expected.
    EXPECT_TRUE(T.Requetes.ListeCoursLieAUneDemandePourLaSalleEtProfesseur(salle, 999, DomainePlein).empty());

    EXPECT_EQ(T.Requetes.ListeDemandePourLaSalleEtLeCours(salle, cours, DomainePlein), (std::vector<uint32_t>{demande}));
    EXPECT_TRUE(T.Requetes.ListeDemandePourLaSalleEtLeCours(salle, cours, Semaines(1, 4)).empty())
        << "weeks already covered";
    EXPECT_TRUE(T.Requetes.UneDesSalleEstDansLesDemandesDuCours({salle}, cours, Semaines(6, 6)));
    // Weeks 2-3 are already covered, so the room no longer counts as asked for there, unlike in
    // week 6.
    EXPECT_FALSE(T.Requetes.UneDesSalleEstDansLesDemandesDuCours({salle}, cours, Semaines(2, 3)));
    // Week 6 is still uncovered, so the false answer comes from the empty list of rooms.
    EXPECT_FALSE(T.Requetes.UneDesSalleEstDansLesDemandesDuCours({}, cours, Semaines(6, 6)));

    TypeRessourceExDynArray salles;
    std::vector<TypeEtatRessourceDemande> etats;
    // The call fills two parallel arrays: etats[i] is the state of salles[i].
    T.Requetes.ListeSalleInitialExAvecEtat(demande, salles, etats);
    ASSERT_EQ(salles.size(), 1u);
    EXPECT_EQ(salles[0].Numero, salle);
    EXPECT_EQ(etats, (std::vector<TypeEtatRessourceDemande>{TypeEtatRessourceDemande::erd_InitialLibre}));
    EXPECT_EQ(T.Requetes.ListeSalleInitiale(demande), (std::vector<uint32_t>{salle}));
    // This lists the rooms given, with weeks 1-4, whereas ListeSalleInitiale lists the rooms asked
    // for.
    const TypeRessourceExDomaineDynArray donnees = T.Requetes.ListeSalleExAffecteesAvecDomaine(demande);
    ASSERT_EQ(donnees.size(), 1u);
    EXPECT_EQ(donnees[0].Domaine, Semaines(1, 4));
}
