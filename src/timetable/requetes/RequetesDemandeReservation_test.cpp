#include "timetable/requetes/RequetesDemandeReservation.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/requetes/TestDemandesReservation.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using G = TypeGenreAffectationSalle;
using E = TypeEtatDemandeReservation;

} // namespace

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
        std::vector<G> genres = c.Genres;
        EXPECT_EQ(CombinerGenresAffectationSalle(genres), c.Attendu);
        std::reverse(genres.begin(), genres.end());
        EXPECT_EQ(CombinerGenresAffectationSalle(genres), c.Attendu) << "reversed order";
    }
}

TEST(DemandesReservation, CouvertureDesSemainesEtEtatDesSalles)
{
    TDemandesEssai T;
    const uint32_t salle = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t cours = T.Cours(Semaines(1, 10));
    const uint32_t partielle = T.Demande(cours, Semaines(1, 10));
    T.Donner(partielle, salle, Semaines(1, 4));
    EXPECT_EQ(T.Requetes.DomaineCouverture(partielle), Semaines(1, 4));
    EXPECT_EQ(T.Requetes.DomaineNonCouverture(partielle), Semaines(5, 10));
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {partielle}), G::AffectationSalle_NonCouverte);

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
    EXPECT_EQ(T.Requetes.GetDomaineAffectationSalle(DomainePlein, partielle), Semaines(7, 10));
    EXPECT_EQ(T.Requetes.GetDomaineAffectationSalle(Semaines(1, 7), partielle), Semaines(7, 7));

    // The room given on behalf of the request: weeks outside the course's weeks do not count.
    const uint32_t courte = T.Cours(Semaines(1, 2));
    const uint32_t auDela = T.Demande(courte, Semaines(1, 10));
    T.Donner(auDela, salle, Semaines(1, 10));
    EXPECT_EQ(T.Requetes.DomaineCouverture(auDela), Semaines(1, 2));
    EXPECT_TRUE(T.Requetes.DomaineNonCouverture(auDela).EstVide()) << "the weeks asked within the course's";

    EXPECT_THROW((void)T.Requetes.DomaineNonCouverture(999), EExceptionArticleInexistant);
    EXPECT_TRUE(T.Requetes.DomaineNonCouverture(T.Demande(0, Semaines(1, 3))).EstVide()) << "no course";
}

TEST(DemandesReservation, EtatDesSallesPourLUtilisateurConnecte)
{
    TDemandesEssai T;
    const uint32_t salle = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t moi = T.CopieUtilisateur(QStringLiteral("Alice"), 11);
    const uint32_t autre = T.CopieUtilisateur(QStringLiteral("Bruno"), 12);
    T.C.R.Connecte->Numero = 11;   // Alice
    const uint32_t pourMoi = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Adresser(pourMoi, TypeGenreAdministre::User, moi);
    T.Donner(pourMoi, salle, Semaines(1, 4));
    const uint32_t pourAutre = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Adresser(pourAutre, TypeGenreAdministre::User, autre);

    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(false, {pourMoi, pourAutre}), G::AffectationSalle_NonCouverte);
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(true, {pourMoi, pourAutre}), G::AffectationSalle_Couverte)
        << "the request I may not handle is grey and ignored";
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalle(true, {pourAutre}), G::AffectationSalle_Grise);

    // The state of a course relation is that of the requests linked to it.
    const uint32_t relation = T.DemandesRelationsCours.Get(1).NumeroRelationCours;
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalleDeRelationCours(true, relation), G::AffectationSalle_Couverte);
    T.C.R.Connecte->Numero = 12;   // Bruno
    EXPECT_EQ(T.Requetes.GetGenreAffectationSalleDeRelationCours(true, relation), G::AffectationSalle_Grise);
}

TEST(DemandesReservation, SallesDonneesSelonLEtat)
{
    TDemandesEssai T;
    const uint32_t b12 = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t a01 = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A01"));
    const uint32_t prof = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
    const uint32_t attente = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4));
    T.Donner(attente, b12, Semaines(1, 2));
    T.Donner(attente, a01, Semaines(3, 4));
    T.Donner(attente, b12, Semaines(3, 3));
    EXPECT_EQ(T.Requetes.ListeSallesAffectees(attente), (std::vector<uint32_t>{std::min(a01, b12), std::max(a01, b12)}));

    // Once validated, the rooms come from the history.
    const uint32_t validee = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4), E::tdrDemandeValidee);
    const uint32_t historique = CreerCopieCS(T.Historiques, TypeDemandeReservationHistoriqueCours{0, 2, 0, 0, 5});
    TypeDemandeReservation d = T.Demandes.Get(validee);
    d.HistoriqueCours = historique;
    T.Demandes.ModifierCS(validee, d);
    for (uint32_t ressource : {prof, a01})
        CreerCopieCS(T.RessourcesHistorique,
                     TypeRelationDemandeReservationHistoriqueCoursRessource{0, historique, ressource, Semaines(1, 4)});
    EXPECT_EQ(T.Requetes.ListeSallesAffectees(validee), (std::vector<uint32_t>{a01}));
    EXPECT_EQ(T.Requetes.ListeHistoriqueRessourceEx(validee, TypeListeGenreRessource{TypeGenreRessource::Professeur}).size(),
              1u);

    for (E etat : {E::tdrDemandeAnnulee, E::tdrDemandeRefusee}) {
        d.EtatDemande = etat;
        T.Demandes.ModifierCS(validee, d);
        EXPECT_TRUE(T.Requetes.ListeSallesAffectees(validee).empty());
    }
    EXPECT_TRUE(T.Requetes.ListeSallesAffectees(999).empty()) << "a missing request is not an error here";
}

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
    T.Administres.Disparus.insert({TypeGenreAdministre::User, parti});

    const TypeAdministre commeAlice{TypeGenreAdministre::User, alice};
    EXPECT_EQ(T.Requetes.ListeDemandeReservation(commeAlice), (std::vector<uint32_t>{aPersonne, aUnDisparu, aAlice}));
    EXPECT_EQ(T.Requetes.ListeDemandeReservation({TypeGenreAdministre::User, bruno}),
              (std::vector<uint32_t>{aBruno, aPersonne, aUnDisparu}));
}

TEST(DemandesReservation, DroitsDeDemandeurEtDeDestinataire)
{
    TDemandesEssai T;
    const uint32_t groupe = T.CopieGroupe(QStringLiteral("Vie scolaire"), 50);
    const uint32_t membre = T.CopieUtilisateur(QStringLiteral("Membre"), 21, groupe);
    const uint32_t etranger = T.CopieUtilisateur(QStringLiteral("Étranger"), 22);
    const uint32_t admin = T.CopieUtilisateur(QStringLiteral("Admin"), 23);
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
    const Cas cas[] = {
        {membre, attente, true},   {etranger, attente, false}, {admin, attente, true},
        {membre, validee, false},  {admin, validee, false},    {membre, 999, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T.Requetes.EstModifiablePar(M::mmd_Destinataire, {c.Demande}, c.Copie, 0), c.Attendu)
            << c.Copie << " / " << c.Demande;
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
    EXPECT_TRUE(T.Requetes.EstModifiablePar(M::mmd_Demandeur, {validee, attente}, membre, 0));
    EXPECT_FALSE(T.Requetes.EstModifiablePar(M::mmd_Demandeur, {validee}, membre, 0)) << "a teacher 0 matches nothing";
    EXPECT_TRUE(T.Requetes.EstModifiablePar(M::mmd_Demandeur, {validee}, 0, prof));
    const TypeEnsembleEtatDemandeReservation enAttente{E::tdrDemandeAttente};
    EXPECT_EQ(T.Requetes.FiltreDemandeModifiable({validee, attente}, membre, enAttente), (std::vector<uint32_t>{attente}));
    EXPECT_FALSE(T.Requetes.IlYAAuMoinsUnEtatAppartenantA({validee}, membre, enAttente));
}
