/*
 * Checks the display texts of booking requests: slots, coloured recipients, rooms, requester and
 * period. One fixture builds the tables, the hour labels and the display queries, then the object
 * under test on top of them. Each test adds its own requests through the helper T and compares the
 * texts, so the expected strings depend on the translations, the grid and the first date set up by
 * the fixture.
 */
#include "timetable/visu/RequetesVisuDemandeReservation.h"

#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using E = TypeEtatDemandeReservation;

// The request tables and queries with the display queries of rooms, groups, classes and
// teachers over them, the hour labels of the default grid (two places an hour from 08h00) and
// the words of the slots translated; the first date is Monday 31 August 2026.
class VisuDemandes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected slot texts are made of these words, so a failed load stops the set-up here
        // rather than showing up later as wrong texts.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstH"), QStringLiteral("h")},
                                         {QStringLiteral("SupConstDe"), QStringLiteral("de")},
                                         {QStringLiteral("SupConstà1"), QStringLiteral("à")},
                                         {QStringLiteral("SupConstLun.4"), QStringLiteral("Lun.")},
                                         {QStringLiteral("SupConstNon_placé3"), QStringLiteral("Non placé")},
                                         {QStringLiteral("SupAffDemandeReservationHorsGrille"),
                                          QStringLiteral("Hors grille")}}));
        // Week 1 starts on this Monday, so week 2 starts on 7 September; the one-week slot below
        // counts on it.
        T.C.Temps->FPremiereDate = EncodeDate(2026, 8, 31);
        // These two label tables belong to the fixture, not to T, so they are numbered and have
        // their references initialised here.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&LibellesSalles, &LibellesClasses}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
        Libelles = Creer<TParametresLibelleHeure>(T.C.Temps.get());
        (void)LierPersistanceFactice(*Libelles);
        Libelles->Initialiser();
        // Comes last because it takes the raw pointer of Libelles, which is null until the object
        // above has been created.
        Visu = FairePossede<TRequetesVisuDemandeReservation>(
            &T.Demandes, &T.Destinataires, &T.C.CopiesGroupes, T.C.R.Copies.get(), &T.RelationsCours, &T.Historiques,
            &T.RessourcesHistorique, T.C.R.Calendriers.get(), T.C.Temps.get(), Libelles.get(), &T.RequetesTemps,
            &T.Administres, T.B.RequetesCours.get(), &T.Requetes, &VisuGroupe, &VisuClasse, &VisuSalle,
            &VisuProfesseur);
    }
    // Runs before the members are destroyed, so the labels let go of their persistence while the
    // whole fixture still exists.
    void TearDown() override { Libelles->SetPersistanceParametresBase(nullptr); }

    TTraductionsEssai Traductions;
    // Declared before the label tables and the display queries: members are initialised in the
    // order of declaration, and their initialisers read pointers held by T.
    TDemandesEssai T;
    TXiLibelleSalle LibellesSalles{T.C.R.Ressources.get()};
    TXiLibelleClasse LibellesClasses{T.C.R.Ressources.get()};
    TParametresSite ParametresSite;
    TRequetesVisuRessources VisuRessources{&T.B.Partitions, &T.B.RelationsRessources, T.C.R.Ressources.get(),
                                           &LibellesSalles, &LibellesClasses,       &T.C.R.Sites,
                                           T.B.RequetesRessources.get()};
    TRequetesVisuGroupe VisuGroupe{T.C.R.Ressources.get()};
    TRequetesVisuClasse VisuClasse{T.C.R.Ressources.get(), &T.B.Partitions,   &T.B.RelationsRessources,
                                   &T.B.RelationsPartition, &LibellesClasses, T.B.RequetesRessources.get()};
    TRequetesVisuSalle VisuSalle{T.C.R.Ressources.get(), &LibellesSalles, &T.C.R.Sites, &ParametresSite,
                                 T.B.RequetesSalles.get(), &VisuRessources};
    TRequetesVisuProfesseur VisuProfesseur{T.C.R.Ressources.get(), &T.C.R.Civilites, T.C.R.Lieux.get(), &T.C.R.Pays};
    Possede<TParametresLibelleHeure> Libelles;
    // Declared last, hence destroyed first, before the tables and queries it points to.
    Possede<TRequetesVisuDemandeReservation> Visu;
};

} // namespace

TEST_F(VisuDemandes, CreneauDUneDemande)
{
    // Three weeks give the name of the day, a single week gives its date; the two domains cover
    // both branches.
    const TypeDomaine plusieurs = Semaines(1, 3);
    const TypeDomaine une = Semaines(2, 2);
    // Place 0 for 2 places: from the start of place 0, 08h00, to the end of place 1, 09h00.
    EXPECT_EQ(Visu->StrCreneauDemandeReservation(TypePlaceEtDuree{0, 2, plusieurs}),
              QStringLiteral("Lun. de 08h00 à 09h00"));
    const QString uneSemaine = Visu->StrCreneauDemandeReservation(TypePlaceEtDuree{0, 2, une});
    // Only the hours and the day number are checked, so the exact wording of the date stays free.
    EXPECT_TRUE(uneSemaine.endsWith(QStringLiteral(" de 08h00 à 09h00"))) << uneSemaine.toStdString();
    EXPECT_TRUE(uneSemaine.contains(QStringLiteral("07"))) << "Monday 7 September: " << uneSemaine.toStdString();
    EXPECT_FALSE(uneSemaine.startsWith(QStringLiteral("Lun.")));
    // The duration and the weeks are valid here and yet absent from the result: the special place
    // alone decides the text.
    EXPECT_EQ(Visu->StrCreneauDemandeReservation(
                  TypePlaceEtDuree{TXiDemandeReservationHistoriqueCours::ValeurCreneauInvalide(), 2, plusieurs}),
              QStringLiteral("Hors grille"));
    EXPECT_EQ(Visu->StrCreneauDemandeReservation(TypePlaceEtDuree{T.C.Temps->NONPLACE(), 2, plusieurs}),
              QStringLiteral("Non placé"));

    // Same slot through the overload that takes a request number: an ordinary course has exactly
    // one slot, so the text is the same as above.
    const uint32_t simple = T.Demande(T.Cours(plusieurs, 0), plusieurs);
    EXPECT_EQ(Visu->StrCreneauDemandeReservation(simple), QStringLiteral("Lun. de 08h00 à 09h00"));
    // A pending request whose course is a parent with two children has no single slot.
    const uint32_t pere = T.B.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 2, plusieurs);
    // The children start at places 0 and 4, which makes two distinct slots.
    T.B.LierPere(pere, T.B.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 0, 2, plusieurs));
    T.B.LierPere(pere, T.B.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 4, 2, plusieurs));
    EXPECT_EQ(Visu->StrCreneauDemandeReservation(T.Demande(pere, plusieurs)), QString());
}

TEST_F(VisuDemandes, DestinatairesEnCouleur)
{
    const uint32_t alice = T.CopieUtilisateur(QStringLiteral("Alice"), 11);
    const uint32_t parti = T.CopieUtilisateur(QStringLiteral("Parti"), 12);
    const uint32_t groupe = T.CopieGroupe(QStringLiteral("Vie scolaire"), 50);
    const uint32_t demande = T.Demande(T.Cours(Semaines(1, 2)), Semaines(1, 2));
    // Two users and one group, so that both kinds of recipients go through the same list.
    T.Adresser(demande, TypeGenreAdministre::User, alice);
    T.Adresser(demande, TypeGenreAdministre::User, parti);
    T.Adresser(demande, TypeGenreAdministre::Grp, groupe);
    // Only the set of the gone changes: the copy of the user made above is left in its table, and
    // its name can still be shown.
    T.Administres.Disparus.insert({TypeGenreAdministre::User, parti});

    const TListeNomEtCouleur liste = Visu->StrListeChaineCouleurDestinataire(demande);
    // Stops the test on a wrong count, since the index checks below are written for three
    // elements.
    ASSERT_EQ(liste.Nombre(), 3);
    // Indexed by name, so the colours are checked without relying on the order of the recipients.
    std::map<QString, TColor> couleurs;
    for (const TypeNomEtCouleur& e : liste)
        couleurs[e.Nom] = e.Couleur;
    EXPECT_EQ(couleurs[QStringLiteral("Alice")], CouleurDestinataireExistant);
    EXPECT_EQ(couleurs[QStringLiteral("Parti")], CouleurDestinataireDisparu) << "gone, the name kept";
    EXPECT_EQ(couleurs[QStringLiteral("Vie scolaire")], CouleurDestinataireExistant);
    // Index -1 stands for the last element, here the one at index 2.
    EXPECT_EQ(liste.GetElement(-1).Nom, liste.GetElement(2).Nom);
    // With three elements the last valid index is 2, and 3 is refused with an exception.
    EXPECT_THROW((void)liste.GetElement(3), ERangeError);
    QStringList noms;
    liste.ExtraireNoms(noms);
    EXPECT_EQ(noms.size(), 3);
}

TEST_F(VisuDemandes, SallesDemandeurEtPeriode)
{
    using P = TypeParametreAffichage;
    // B12 is created and given before A01, so the expected "B12, A01" shows that the rooms are not
    // sorted by name.
    const uint32_t b12 = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t a01 = T.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A01"));
    const uint32_t demande = T.Demande(T.Cours(Semaines(1, 3)), Semaines(1, 3));
    // No room has been given yet: the text is empty.
    EXPECT_EQ(Visu->StrSallesAffectees(demande, {P::PAI_Nom}), QString());
    T.Donner(demande, b12, Semaines(1, 3));
    T.Donner(demande, a01, Semaines(1, 3));
    EXPECT_EQ(Visu->StrSallesAffectees(demande, {P::PAI_Nom}), QStringLiteral("B12, A01"));

    // Asking for a room is separate from giving one: B12 was given but not asked for, so only A01
    // appears in the list below, with its state.
    T.Demander(demande, a01, TypeEtatRessourceDemande::erd_InitialProblemes);
    QStringList salles;
    std::vector<TypeEtatRessourceDemande> etats;
    Visu->StrListeSallesDemandees(demande, {P::PAI_Nom}, salles, etats);
    EXPECT_EQ(salles, QStringList{QStringLiteral("A01")});
    EXPECT_EQ(etats, (std::vector<TypeEtatRessourceDemande>{TypeEtatRessourceDemande::erd_InitialProblemes}));

    const TypeDemandeReservation d = T.Demandes.Get(demande);
    EXPECT_EQ(Visu->StrNomDemandeurDemandeReservation(d, {P::PAI_Nom}), QStringLiteral("Demandeur"));

    // Without a calendar: the weeks asked for as one run of dates.
    const QString periode = Visu->StrCalendrierPeriode(demande);
    // Weeks 1 to 3 follow each other, so they form a single run and the separator between runs
    // must not appear.
    EXPECT_FALSE(periode.isEmpty());
    EXPECT_FALSE(periode.contains(QStringLiteral(", "))) << periode.toStdString();
    // No request has this number: the period raises an exception, where other texts may simply be
    // empty.
    EXPECT_THROW((void)Visu->StrCalendrierPeriode(999), EExceptionArticleInexistant);
}
