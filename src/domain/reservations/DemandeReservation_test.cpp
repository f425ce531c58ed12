// Booking requests, their course history, recipients and request–course relations over the
// courses tables: the list queries (extraction, states, weeks, requester), the counts of
// pending requests, the history's places and subjects, the recipients by kind and the
// references, a recipient's kind choosing the table its number is checked against.

#include "data/xi/ExceptionsXi.h"
#include "domain/cours/RelationCours.h"
#include "domain/testing/CoursEssai.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/Module.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;
using E = TypeEtatDemandeReservation;
using D = TypeDemandeurDemandeReservation;

// Both ends are included, so SemainesDemande(4, 4) is week 4 alone.
TypeDomaine SemainesDemande(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// Passing the four states together switches off the filter on state, which leaves extraction,
// weeks or requester as the only criterion under test.
const TypeEnsembleEtatDemandeReservation KTousLesEtats{E::tdrDemandeAttente, E::tdrDemandeAnnulee,
                                                       E::tdrDemandeValidee, E::tdrDemandeRefusee};

// Fixture holding the tables of the module on top of the courses test tables, with one teacher and
// one user copy ready to act as requesters.
class DemandesReservation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_reservations();
        // Tells the base which table holds the requesters of each kind: resources for a teacher,
        // user copies for a user. The reference check on NumeroDemandeur depends on these two
        // declarations.
        C.InfoParGenre.Declarer(TypeInfoDemandeurDemandeReservation(), uint32_t(D::ddrProfesseur),
                                C.R.Ressources.get());
        C.InfoParGenre.Declarer(TypeInfoDemandeurDemandeReservation(), uint32_t(D::ddrUtilisateur), C.R.Copies.get());
        // Referenced tables are listed ahead of those that point to them: the histories come
        // before their resources and the requests, and the request to course-relation links come
        // last.
        C.Preparer({&Historiques, &RessourcesHistorique, &Demandes, &Destinataires, &RelationsCours,
                    &DemandesRelationsCours});
        FProf = C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
        TypeCopieUtilisateur copie{0, 1, QStringLiteral("Alice"), 0};
        FUtilisateur = C.R.Copies->CreerCS(copie);
    }

    // A request of the requester over weeks ADebut..AFin, in that state and extraction.
    uint32_t Demande(D AGenre, uint32_t ADemandeur, uint32_t ADebut, uint32_t AFin,
                     E AEtat = E::tdrDemandeAttente, bool AExtrait = true, uint32_t ACours = 0)
    {
        TypeDemandeReservation d;
        // Must come before the assignments below, because it resets the whole article. Called
        // after them, it would put the state back to pending and the extraction back to true.
        Demandes.InitialiserArticle(d);
        d.GenreDemandeur = AGenre;
        d.NumeroDemandeur = ADemandeur;
        d.DomaineDemande = SemainesDemande(ADebut, AFin);
        d.EtatDemande = AEtat;
        d.EstExtrait = AExtrait;
        d.NumeroCours = ACours;
        return Demandes.CreerCS(d);
    }
    // Shortcut for a request by the fixture's teacher, without a course.
    uint32_t DuProf(uint32_t ADebut, uint32_t AFin, E AEtat = E::tdrDemandeAttente, bool AExtrait = true)
    {
        return Demande(D::ddrProfesseur, FProf, ADebut, AFin, AEtat, AExtrait);
    }

    // Declaration order matters. The tables below take pointers out of C and to one another, so C
    // is built first and destroyed last, and each table follows those it refers to.
    test::TTablesCoursEssai C;
    TXiDemandeReservationHistoriqueCours Historiques{C.Matieres.get(), C.Types.get()};
    TXiRelationDemandeReservationHistoriqueCoursRessource RessourcesHistorique{&Historiques, C.R.Ressources.get()};
    TXiDemandeReservation Demandes{C.R.Calendriers.get(), C.R.Copies.get(), C.Cours.get(),
                                   &Historiques,          C.R.Ressources.get(), &C.R.Sites};
    TXiRelationDemandeReservationDestinataire Destinataires{&C.CopiesGroupes, C.R.Copies.get(), &Demandes};
    TXiRelationCours RelationsCours{C.Cours.get(), C.R.Ressources.get()};
    TXiRelationDemandeReservationRelationCours DemandesRelationsCours{&Demandes, &RelationsCours};
    uint32_t FProf = 0;
    uint32_t FUtilisateur = 0;
};

TEST_F(DemandesReservation, NouvelleDemande)
{
    // The request date is checked between this instant and a later Now(), since its exact value
    // cannot be predicted.
    const TDateTime avant = Now();
    TypeDemandeReservation d;
    // The article is deliberately filled with other values first, so the test shows that they are
    // overwritten: refused becomes pending, P3 becomes P1 and 30 becomes 0.
    d.EtatDemande = E::tdrDemandeRefusee;
    d.PeriodeCalendrier = TypeGenreCalendrier::P3;
    d.Effectif = 30;
    Demandes.InitialiserArticle(d);
    EXPECT_EQ(d.EtatDemande, E::tdrDemandeAttente);
    EXPECT_EQ(d.PeriodeCalendrier, TypeGenreCalendrier::P1);
    EXPECT_TRUE(d.EstExtrait);
    EXPECT_EQ(d.Effectif, 0u);
    EXPECT_GE(d.DateDemande.Valeur(), avant.Valeur());
    EXPECT_LE(d.DateDemande.Valeur(), Now().Valeur());
    // A zero date stands for a request not yet answered.
    EXPECT_EQ(d.DateReponse.Valeur(), 0.0);
}

TEST_F(DemandesReservation, ListesParExtractionEtatsEtSemaines)
{
    // The requests differ in one criterion at a time around weeks 1 to 5. Weeks 1-4, 3 and 2 lie
    // inside, 4-6 only overlaps at 4 and 5, and 20-30 lies outside.
    const uint32_t attenteExtraite = DuProf(1, 4);
    const uint32_t valideeExtraite = DuProf(3, 3, E::tdrDemandeValidee);
    const uint32_t attenteNonExtraite = DuProf(2, 2, E::tdrDemandeAttente, false);
    // Pending and extracted like the first request, so only its weeks can keep it out of the
    // answers.
    const uint32_t horsSemaines = DuProf(20, 30);
    const uint32_t refuseeNonExtraite = DuProf(4, 6, E::tdrDemandeRefusee, false);
    (void)horsSemaines;
    const TypeDomaine semaines1a5 = SemainesDemande(1, 5);

    EXPECT_EQ(Demandes.ListeDemandeReservation(true, KTousLesEtats, semaines1a5),
              Numeros({attenteExtraite, valideeExtraite}));
    // The refused request covers weeks 4 to 6 and is still returned: sharing a week is enough,
    // being contained is not required.
    EXPECT_EQ(Demandes.ListeDemandeReservation(false, KTousLesEtats, semaines1a5),
              Numeros({attenteNonExtraite, refuseeNonExtraite}));
    // Without the extraction: the union of both answers, ascending.
    EXPECT_EQ(Demandes.ListeDemandeReservation(KTousLesEtats, semaines1a5),
              Numeros({attenteExtraite, valideeExtraite, attenteNonExtraite, refuseeNonExtraite}));

    const TypeEnsembleEtatDemandeReservation enAttente{E::tdrDemandeAttente};
    EXPECT_EQ(Demandes.ListeDemandeReservation(enAttente, semaines1a5), Numeros({attenteExtraite, attenteNonExtraite}));
    // Week 4 alone: the first request (1-4) covers it and the non-extracted pending one (week 2)
    // does not. The refused one (4-6) covers it too but is dropped by its state.
    EXPECT_EQ(Demandes.ListeDemandeReservation(enAttente, SemainesDemande(4, 4)), Numeros({attenteExtraite}));

    // An empty set of states or of weeks matches nothing. It does not mean that the criterion is
    // ignored.
    EXPECT_TRUE(Demandes.ListeDemandeReservation(TypeEnsembleEtatDemandeReservation(), semaines1a5).empty());
    EXPECT_TRUE(Demandes.ListeDemandeReservation(KTousLesEtats, TypeDomaine()).empty());
}

TEST_F(DemandesReservation, ListeParDemandeurGenreEtNumero)
{
    // A user copy with the same article number as the teacher.
    while (C.R.Copies->NombreArticles() < FProf) {
        // Adds copies until there are as many as the teacher's number. With a teacher numbered 3
        // and only the fixture's copy present, two would be added. This relies on consecutive
        // numbering, which the assertion after the loop confirms.
        TypeCopieUtilisateur c{0, 0, QStringLiteral("Copie"), 0};
        C.R.Copies->CreerCS(c);
    }
    ASSERT_NE(C.R.Copies->GetArticle(FProf), nullptr);
    const uint32_t duProf = DuProf(1, 2);
    // Same number as the teacher's request but another kind: a search that looked at the number
    // alone would return both.
    const uint32_t duMemeNumero = Demande(D::ddrUtilisateur, FProf, 1, 2);
    // The opposite case, same kind but another number, so both parts of the key are exercised.
    const uint32_t autreProf = Demande(D::ddrProfesseur, C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Bohr")), 1, 2);
    (void)autreProf;

    EXPECT_EQ(Demandes.ListeDemandeReservationParDemandeur(D::ddrProfesseur, FProf, KTousLesEtats, SemainesDemande(1, 52)),
              Numeros({duProf}));
    EXPECT_EQ(Demandes.ListeDemandeReservationParDemandeur(D::ddrUtilisateur, FProf, KTousLesEtats, SemainesDemande(1, 52)),
              Numeros({duMemeNumero}));
    EXPECT_EQ(Demandes.NumerosArticlesDeDemandeurNumeroEtGenre(FProf, D::ddrUtilisateur), Numeros({duMemeNumero}));
    // The teacher's request covers weeks 1 and 2, so a search starting at week 3 finds nothing
    // even though the requester matches.
    EXPECT_TRUE(Demandes.ListeDemandeReservationParDemandeur(D::ddrProfesseur, FProf, KTousLesEtats, SemainesDemande(3, 52))
                    .empty());
}

TEST_F(DemandesReservation, CoursEtDemandesEnAttente)
{
    const uint32_t cours = C.UnCours();
    const uint32_t autreCours = C.UnCours();
    // Two requests share one course so that the list of courses has a duplicate to remove.
    const uint32_t a = Demande(D::ddrProfesseur, FProf, 1, 1, E::tdrDemandeAttente, true, cours);
    const uint32_t b = Demande(D::ddrProfesseur, FProf, 2, 2, E::tdrDemandeAttente, true, cours);
    const uint32_t sansCours = Demande(D::ddrProfesseur, FProf, 3, 3);
    const uint32_t validee = Demande(D::ddrProfesseur, FProf, 4, 4, E::tdrDemandeValidee);
    const uint32_t annulee = Demande(D::ddrProfesseur, FProf, 5, 5, E::tdrDemandeAnnulee, true, autreCours);

    // Four requests give two courses: the shared one appears once and the request without course
    // adds nothing. The state is not considered, since the cancelled request's course is kept.
    EXPECT_EQ(Demandes.ListeCoursDeDemandeReservation({a, b, sansCours, annulee}), Numeros({cours, autreCours}));
    EXPECT_TRUE(Demandes.ListeCoursDeDemandeReservation({sansCours, validee}).empty());
    // One unknown number makes the whole call fail, even after a valid one; no partial list is
    // returned.
    EXPECT_THROW((void)Demandes.ListeCoursDeDemandeReservation({a, 999}), EExceptionArticleInexistant);

    const Numeros toutes{a, b, sansCours, validee, annulee};
    // With both flags false nothing is counted, whatever the requests hold.
    EXPECT_EQ(Demandes.NombreDemandeEnAttente(toutes, false, false), 0);
    // The pending requests are a, b and sansCours, hence 3. The validated and cancelled ones are
    // left out.
    EXPECT_EQ(Demandes.NombreDemandeEnAttente(toutes, true, false), 3);
    // Only sansCours is both pending and without course. The validated request has no course
    // either, but its state excludes it.
    EXPECT_EQ(Demandes.NombreDemandeEnAttente(toutes, false, true), 1);
    EXPECT_EQ(Demandes.NumerosArticlesDeCoursNumero(cours), Numeros({a, b}));
}

TEST_F(DemandesReservation, ReferencesDuDemandeur)
{
    // The requester's kind chooses its table; 0 is refused.
    EXPECT_NE(Demande(D::ddrUtilisateur, FUtilisateur, 1, 1), 0u);
    EXPECT_THROW(Demande(D::ddrProfesseur, 0, 1, 1), EExceptionReferencementInvalide);
    // 999 is not the number of any resource, so an unknown requester is refused just like 0.
    EXPECT_THROW(Demande(D::ddrProfesseur, 999, 1, 1), EExceptionReferencementInvalide);
    TypeDemandeReservation d;
    Demandes.InitialiserArticle(d);
    // The kind stays at its default, teacher, so this number is looked up among the resources.
    // TraiteePar is then the only wrong reference, and the same article is accepted once it is
    // corrected.
    d.NumeroDemandeur = FProf;
    d.TraiteePar = 999;
    EXPECT_THROW(Demandes.CreerCS(d), EExceptionReferencementInvalide);
    d.TraiteePar = FUtilisateur;
    Demandes.CreerCS(d);
    // This user copy is now the requester of the first request and the TraiteePar of the last one.
    // An article still referred to cannot be deleted.
    EXPECT_THROW(C.R.Copies->DetruireCS(FUtilisateur), EExceptionReferencementArticleSurSuppression);
}

TEST_F(DemandesReservation, HistoriqueDesCours)
{
    // The boundaries of a place: 0 and the value just below the mark are valid, the mark itself is
    // not.
    EXPECT_TRUE(TXiDemandeReservationHistoriqueCours::EstUnCreneauValide(0));
    EXPECT_TRUE(TXiDemandeReservationHistoriqueCours::EstUnCreneauValide(0xFFFFFFFEu));
    EXPECT_FALSE(TXiDemandeReservationHistoriqueCours::EstUnCreneauValide(0xFFFFFFFFu));
    EXPECT_EQ(TXiDemandeReservationHistoriqueCours::ValeurCreneauInvalide(), 0xFFFFFFFFu);

    // On an empty table even subject 0 is not found; the same question turns true once an article
    // without subject exists.
    EXPECT_FALSE(Historiques.IlExisteAuMoinsUneMatiere(0));
    TypeDemandeReservationHistoriqueCours h;
    Historiques.InitialiserArticle(h);
    EXPECT_EQ(h.Place, 0u) << "a new history article is all zeros";
    h.Place = TXiDemandeReservationHistoriqueCours::ValeurCreneauInvalide();
    const uint32_t historique = Historiques.CreerCS(h);
    EXPECT_TRUE(Historiques.IlExisteAuMoinsUneMatiere(0));
    // An article without subject is stored with 0 and not with the number of the subjects table's
    // empty article, so searching for that number finds nothing.
    EXPECT_FALSE(Historiques.IlExisteAuMoinsUneMatiere(C.Matieres->FNumeroArticleVide));
    // 0 was accepted above, but a subject number that does not exist is refused.
    h.NumeroMatiere = 999;
    EXPECT_THROW(Historiques.CreerCS(h), EExceptionReferencementInvalide);

    TypeRelationDemandeReservationHistoriqueCoursRessource r;
    r.NumeroDemandeReservationHistoriqueCours = historique;
    r.NumeroRessource = FProf;
    r.DomaineRessource = SemainesDemande(1, 3);
    const uint32_t relation = RessourcesHistorique.CreerCS(r);
    EXPECT_EQ(RessourcesHistorique.NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(historique),
              Numeros({relation}));
    EXPECT_EQ(RessourcesHistorique.NumerosArticlesDeRessourceNumero(FProf), Numeros({relation}));
    // Each pair has a single wrong side, 0 for the resource, then 0 and an unknown number for the
    // history, so each refusal has one possible cause.
    for (auto [hist, ressource] : {std::pair{historique, 0u}, std::pair{0u, FProf}, std::pair{999u, FProf}}) {
        r.NumeroDemandeReservationHistoriqueCours = hist;
        r.NumeroRessource = ressource;
        EXPECT_THROW(RessourcesHistorique.CreerCS(r), EExceptionReferencementInvalide) << hist << ' ' << ressource;
    }

    // A request answered names its history.
    TypeDemandeReservation d;
    Demandes.InitialiserArticle(d);
    d.NumeroDemandeur = FProf;
    d.EtatDemande = E::tdrDemandeValidee;
    // The course number is left at 0: an answered request is tied to its history article instead.
    d.HistoriqueCours = historique;
    const uint32_t demande = Demandes.CreerCS(d);
    EXPECT_EQ(Demandes.NumerosArticlesDHistoriqueCoursNumero(historique), Numeros({demande}));
}

TEST_F(DemandesReservation, Destinataires)
{
    const uint32_t demande = DuProf(1, 1);
    const uint32_t autreDemande = DuProf(2, 2);
    TypeCopieGroupeUtilisateur g{0, 5, QStringLiteral("Secrétariat")};
    const uint32_t groupe = C.CopiesGroupes.CreerCS(g);

    const TypeAdministre user{TypeGenreAdministre::User, FUtilisateur};
    const TypeAdministre grp{TypeGenreAdministre::Grp, groupe};
    TypeRelationDemandeReservationDestinataire r{0, demande, user};
    const uint32_t versUser = Destinataires.CreerCS(r);
    r.Destinataire = grp;
    // The first request now has a user and a group. The next creation gives the same group to the
    // other request, which is allowed because only the pair of request and recipient must be
    // unique.
    const uint32_t versGroupe = Destinataires.CreerCS(r);
    r.NumeroDemandeReservation = autreDemande;
    const uint32_t autreVersGroupe = Destinataires.CreerCS(r);

    // Goes back to the very pair created first, to provoke the duplicate.
    r.NumeroDemandeReservation = demande;
    r.Destinataire = user;
    EXPECT_THROW(Destinataires.CreerCS(r), Exception) << "a recipient once per request";

    const TypeEnsembleGenreAdministre lesDeux{TypeGenreAdministre::Grp, TypeGenreAdministre::User};
    // The answer is in ascending relation number, so the user comes first although the set of
    // kinds names the group first.
    EXPECT_EQ(Destinataires.ListeRelationDestinataires(demande, lesDeux), Numeros({versUser, versGroupe}));
    EXPECT_EQ(Destinataires.ListeRelationDestinataires(demande, {TypeGenreAdministre::User}), Numeros({versUser}));
    // As with states, an empty set of kinds selects nothing.
    EXPECT_TRUE(Destinataires.ListeRelationDestinataires(demande, TypeEnsembleGenreAdministre()).empty());

    const TypeTableauAdministre liste = Destinataires.ListeDestinataire(demande, lesDeux);
    // Checked before the elements are read, because a shorter list would make liste[1] out of
    // bounds.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(ComparerAdministre(liste[0], user), 0);
    EXPECT_EQ(ComparerAdministre(liste[1], grp), 0);
    const uint32_t sansDestinataire = DuProf(3, 3);
    EXPECT_EQ(Destinataires.ListeDestinataire(sansDestinataire, lesDeux).size(), 0u);

    EXPECT_EQ(Destinataires.NumeroRelationDestinataires(demande, grp), versGroupe);
    // 0 reports that this request has no relation with the recipient; nothing is thrown.
    EXPECT_EQ(Destinataires.NumeroRelationDestinataires(sansDestinataire, grp), 0u);
    // Searches across requests, so it returns the group's relations with both of them. The lookup
    // by number and kind must give the same answer.
    EXPECT_EQ(Destinataires.NumerosArticlesDeDestinataire(grp), Numeros({versGroupe, autreVersGroupe}));
    EXPECT_EQ(Destinataires.NumerosArticlesDAdministreDestinataireNumeroEtGenre(groupe, TypeGenreAdministre::Grp),
              Numeros({versGroupe, autreVersGroupe}));
    EXPECT_EQ(Destinataires.NumerosArticlesDeDemandeReservationNumero(demande), Numeros({versUser, versGroupe}));
}

TEST_F(DemandesReservation, DestinataireGroupeVerifieParmiLesGroupes)
{
    const uint32_t demande = DuProf(1, 1);
    // FUtilisateur exists among the user copies, and no group copy has its number.
    ASSERT_EQ(C.CopiesGroupes.NombreArticles(), 0u);
    // The number is valid for a user but the kind says group. The refusal shows that the check
    // goes to the group copies.
    TypeRelationDemandeReservationDestinataire r{0, demande, {TypeGenreAdministre::Grp, FUtilisateur}};
    EXPECT_THROW(Destinataires.CreerCS(r), EExceptionReferencementInvalide);
    // Only the kind changes and the same number is accepted, so the kind alone decides which table
    // is searched.
    r.Destinataire.Genre = TypeGenreAdministre::User;
    EXPECT_NE(Destinataires.CreerCS(r), 0u);
    // The recipient is now valid, which leaves the missing request as the only cause of the
    // refusal.
    r.NumeroDemandeReservation = 0;
    EXPECT_THROW(Destinataires.CreerCS(r), EExceptionReferencementInvalide);
}

TEST_F(DemandesReservation, RelationsCoursDeLaDemande)
{
    const uint32_t demande = DuProf(1, 1);
    const uint32_t autre = DuProf(2, 2);
    const uint32_t cours = C.UnCours();
    const uint32_t salle = C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    TypeRelationCours rc;
    rc.NumeroCours = cours;
    rc.NumeroRessource = salle;
    rc.Genre = TypeGenreRessource::Salle;
    // Created before the teacher's relation, so it has the lower number; the order expected
    // further down depends on this.
    const uint32_t relationB12 = RelationsCours.CreerCS(rc);
    rc.NumeroRessource = FProf;
    rc.Genre = TypeGenreRessource::Professeur;
    const uint32_t relationProf = RelationsCours.CreerCS(rc);

    EXPECT_TRUE(DemandesRelationsCours.ListeRelationCours(demande).empty());
    // The teacher's relation is linked first and the room's twice, so that insertion order and the
    // expected answer differ.
    for (auto [d, r] : {std::pair{demande, relationProf}, std::pair{demande, relationB12},
                        std::pair{demande, relationB12}, std::pair{autre, relationB12}}) {
        // Creating the same link twice is accepted here, unlike a recipient given twice to one
        // request.
        TypeRelationDemandeReservationRelationCours lien{0, d, r};
        DemandesRelationsCours.CreerCS(lien);
    }
    // Three links give two relations: the repeated one is returned once, and the room comes first
    // because of its lower number.
    EXPECT_EQ(DemandesRelationsCours.ListeRelationCours(demande), Numeros({relationB12, relationProf}));
    // The first request has two links to this relation but is listed once.
    EXPECT_EQ(DemandesRelationsCours.ListeDemandeReservation(relationB12), Numeros({demande, autre}));
    EXPECT_EQ(DemandesRelationsCours.NumerosArticlesDeDemandeReservationNumero(autre).size(), 1u);

    TypeRelationDemandeReservationRelationCours invalide{0, demande, 999};
    EXPECT_THROW(DemandesRelationsCours.CreerCS(invalide), EExceptionReferencementInvalide);
    // Links still name this course relation, so it cannot be deleted.
    EXPECT_THROW(RelationsCours.DetruireCS(relationB12), EExceptionReferencementArticleSurSuppression);
}

TEST(EnumerationsDemandeReservation, Textes)
{
    struct Cas
    {
        QString texte;
        const char* attendu;
    };
    // The string starts with a marker because the conversion writes its result into an existing
    // string. If the marker is still there afterwards, the value was not recognised and the text
    // was left untouched.
    auto texteDemandeur = [](D v) {
        QString s = QStringLiteral("inchangé");
        TypeDemandeurDemandeReservationEnChaine(v, s);
        return s;
    };
    auto texteEtat = [](E v) {
        QString s = QStringLiteral("inchangé");
        TypeEtatDemandeReservationEnChaine(v, s);
        return s;
    };
    auto texteLors = [](TypeEtatLorsDemande v) {
        QString s = QStringLiteral("inchangé");
        TypeEtatLorsDemandeEnChaine(v, s);
        return s;
    };
    // Each enumeration is tried with its named values and with one value outside them, such as
    // D(2) just after the two kinds of requester, which must leave the marker in place.
    const Cas cas[] = {
        {texteDemandeur(D::ddrProfesseur), "ddrProfesseur"},
        {texteDemandeur(D::ddrUtilisateur), "ddrUtilisateur"},
        {texteDemandeur(D(2)), "inchangé"},
        {texteEtat(E::tdrDemandeAttente), "tdrDemandeAttente"},
        {texteEtat(E::tdrDemandeAnnulee), "tdrDemandeAnnulee"},
        {texteEtat(E::tdrDemandeValidee), "tdrDemandeValidee"},
        {texteEtat(E::tdrDemandeRefusee), "tdrDemandeRefusee"},
        {texteEtat(E(4)), "inchangé"},
        {texteLors(TypeEtatLorsDemande::eld_Libre), "eld_Libre"},
        {texteLors(TypeEtatLorsDemande::eld_Problemes), "eld_Problemes"},
        {texteLors(TypeEtatLorsDemande(9)), "inchangé"},
    };
    // fromUtf8 is needed for the accented marker, whose last letter takes two bytes in the
    // expected text.
    for (const Cas& c : cas)
        EXPECT_EQ(c.texte, QString::fromUtf8(c.attendu));
}

} // namespace
} // namespace orv
