/*
 * Builds small tables of students, classes and stays, then checks the texts that the student
 * queries make from them. Two fixtures share the work. The first wires only tables and resource
 * texts, and carries the tests of names, sorting, undated promotion lists, entry and exit dates
 * and the owner's profile. The second stands on a fuller base with dated stays, which the lists at
 * a date, the groups and the hours need. Both finish the tables they own before a test body runs,
 * and tests link records by the numbers that creation returned.
 */
#include "timetable/visu/RequetesVisuEleve.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ElevesEssai.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/eleves/Module.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "timetable/testing/RequetesEssai.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/testing/VisuEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace orv;
using namespace orv::test;

namespace {

using P = TypeParametreAffichage;

// Light fixture: the last five arguments of Visu are null (class texts, group texts, both student
// queries and time parameters). A test that needs a list at a date, a group or an hour total
// belongs on VisuEleveSejours instead.
struct VisuEleveEssai
{
    // E and R must stay first: members are built in declaration order, and the members below take
    // pointers into these two sets.
    TTablesElevesEssai E;
    TTablesVisuEssai R;
    TXiCopieGroupeUtilisateur CopiesGroupes;
    TXiRelationRessourceEleve Sejours{E.Eleves.get(), R.Ressources.get()};
    TRequetesVisuRessources VisuRessources{&R.Partitions, &R.Relations, R.Ressources.get(), &R.LibellesSalles,
                                           &R.LibellesClasses, &R.Sites, nullptr};
    TRequetesVisuEleve Visu{E.Eleves.get(), &Sejours, &E.Civilites, E.Lieux.get(), &E.Pays, E.Copies.get(),
                            &CopiesGroupes, &VisuRessources, nullptr, nullptr, nullptr, nullptr, nullptr};

    VisuEleveEssai()
    {
        // The element type is spelled out because the two pointers have different classes; a plain
        // braced list would give the loop no common type to deduce.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&CopiesGroupes, &Sejours}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }
    // Adds one stay of a student in a class. A date left out stays at 0, which means no bound on
    // that side, so calling it without dates gives an open stay.
    void Inscrire(uint32_t AEleve, uint32_t AClasse, TDateTime AEntree = TDateTime(), TDateTime ASortie = TDateTime())
    {
        TypeRelationRessourceEleve s;
        // Comes before the assignments because it sets up the whole record; called later, it could
        // overwrite the fields.
        Sejours.InitialiserArticle(s);
        s.GenreRessource = TypeGenreRessource::Classe;
        s.NumeroRessource = AClasse;
        s.NumeroEleve = AEleve;
        s.DateEntree = AEntree;
        s.DateSortie = ASortie;
        Sejours.CreerCS(s);
    }
};

} // namespace

TEST(VisuEleve, TexteSelonParametres)
{
    VisuEleveEssai T;
    TypeCivilite c;
    c.Nom = QStringLiteral("Mlle");
    const uint32_t mlle = T.E.Civilites.CreerCS(c);
    const uint32_t lea = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa-Rose"));
    const uint32_t sansCivilite = T.E.Eleve(QStringLiteral("Grand"), QStringLiteral("Paul"));
    // This is a local copy: the new civility reaches the table only through ModifierCS.
    TypeEleve e = T.E.Eleves->Get(lea);
    e.NumeroCivilite = mlle;
    T.E.Eleves->ModifierCS(lea, e);
    struct Cas
    {
        uint32_t Eleve;
        TypeParametresAffichage Parametres;
        const char* Attendu;
    };
    // The blank after the name belongs to the name, so "Petit " keeps it even when no first name
    // follows. A student without civility gets no leading blank, and a first name asked alone has
    // none either. Initials keep the hyphen of a compound first name: "Léa-Rose" becomes "L.-R.".
    const Cas cas[] = {
        {lea, {P::PAI_Nom}, "Petit "},
        {lea, {P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom}, "Mlle Petit Léa-Rose"},
        {lea, {P::PAI_Nom, P::PAI_EnMajuscule, P::PAI_Prenom, P::PAI_InitialeDuPrenom}, "PETIT L.-R."},
        {sansCivilite, {P::PAI_Civilite, P::PAI_Nom}, "Grand "},
        {sansCivilite, {P::PAI_Prenom}, "Paul"},
        {999, {P::PAI_Nom}, ""},
    };
    for (const Cas& c2 : cas)
        EXPECT_EQ(T.Visu.GetNomEtudiantSelonParametres(c2.Eleve, c2.Parametres), QString::fromUtf8(c2.Attendu));
    // Sorting uses the surname even when it is not displayed: Grand comes before Petit, so Paul
    // precedes Léa-Rose. The unknown 999 leaves no empty entry and no stray separator.
    EXPECT_EQ(T.Visu.StrNomElevesSelonParametres({lea, 999, sansCivilite}, {P::PAI_Prenom}),
              QStringLiteral("Paul, Léa-Rose"));
    // Unlike the text by parameters, the name mode leaves no blank at the end.
    EXPECT_EQ(T.Visu.StrNomEtPrenom(lea, TypeModeNomEtPrenom::MNP_Civ_Nom), QStringLiteral("Mlle Petit"));
}

// Takes the expected order from the student table's own index rather than from a handwritten list,
// so the sort keys must follow the index on case, accents and dates.
TEST(VisuEleve, TriParNomPrenomEtDateDeNaissanceCommeLIndex)
{
    VisuEleveEssai T;
    struct Fiche
    {
        const char* Nom;
        const char* Prenom;
        double Naissance;
    };
    // Same names with other first names or birth dates (before and after the day epoch, none),
    // case and accents, names that begin others.
    const Fiche fiches[] = {
        {"Élie", "Zoé", 40000},  {"elie", "Zoé", 39000}, {"Elie", "zoe", 0},       {"Martin", "Léa", -5000.5},
        {"Martin", "Léa", -10},  {"Martin", "Léa", 0},    {"Martin", "Léa", 0.25}, {"Martin", "Léa", 45000},
        {"Martin", "", 45000},   {"Marti", "Léa", 1},     {"", "Anonyme", 1},      {"Martinez", "Al", 2},
    };
    std::vector<uint32_t> numeros;
    for (const Fiche& f : fiches)
        numeros.push_back(
            T.E.Eleve(QString::fromUtf8(f.Nom), QString::fromUtf8(f.Prenom), TDateTime(f.Naissance)));
    // The seed is fixed so that a failure can be replayed. Shuffling separates the input order
    // from the creation order, which a sort that left its input untouched could otherwise pass
    // with.
    std::mt19937 alea(5);
    std::shuffle(numeros.begin(), numeros.end(), alea);
    // With 12 records, the unknown number and one repeat make 14 numbers going in; 13 are expected
    // back.
    numeros.push_back(999);
    numeros.push_back(numeros.front());
    EXPECT_EQ(T.Visu.TrierElevesParNomPrenomEtDateNaissance(numeros),
              T.E.Eleves->FIndexParNomPrenomEtDateNaissance->TrierNumeros(numeros))
        << "unknown numbers dropped, duplicates kept, the index's order";
    EXPECT_TRUE(T.Visu.TrierElevesParNomPrenomEtDateNaissance({}).empty());
}

TEST(VisuEleve, PromotionsEtDates)
{
    VisuEleveEssai T;
    const uint32_t eleve = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa"));
    const uint32_t a = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("A"));
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, true), QString());
    T.Inscrire(eleve, a, EncodeDate(2026, 9, 1));
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, true), QStringLiteral("A")) << "one class: no \"et\"";
    const uint32_t b = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("B"));
    const uint32_t c = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("C"));
    // C is entered before B on purpose: the list must come out as A, B, C and not in the order of
    // the stays.
    T.Inscrire(eleve, c);
    T.Inscrire(eleve, b);
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, true), QStringLiteral("A, B et C"));
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, false), QStringLiteral("A, B, C"));

    // The reference date selects the stay: the first of October falls in the one opened on the
    // first of September, which has no end.
    EXPECT_EQ(T.Visu.StrDateEntree(eleve, a, EncodeDate(2026, 10, 1)), QStringLiteral("01/09/2026"));
    EXPECT_EQ(T.Visu.StrDateSortie(eleve, a, EncodeDate(2026, 10, 1)), QString()) << "no exit date";
    EXPECT_EQ(T.Visu.StrDerniereDateEntree(eleve, a), QStringLiteral("01/09/2026"));
    EXPECT_EQ(T.Visu.StrDerniereDateSortie(eleve, b), QString());
}

// Follows the chain from student to owning user copy, then to group copy, whose name is the
// profile.
TEST(VisuEleve, ProfilUtilisateurDuProprietaire)
{
    VisuEleveEssai T;
    TypeCopieGroupeUtilisateur g{0, 5, QStringLiteral("Secrétariat")};
    const uint32_t groupe = T.CopiesGroupes.CreerCS(g);
    TypeCopieUtilisateur u{0, 7, QStringLiteral("Alice"), groupe};
    const uint32_t alice = T.E.Copies->CreerCS(u);
    // Group number 0 means that the user has no group. The profile is then an empty text, whereas
    // a student that does not exist raises the exception.
    TypeCopieUtilisateur sansGroupe{0, 8, QStringLiteral("Bruno"), 0};
    const uint32_t bruno = T.E.Copies->CreerCS(sansGroupe);
    const uint32_t eleve = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa"));
    TypeEleve e = T.E.Eleves->Get(eleve);
    e.Proprietaire = alice;
    T.E.Eleves->ModifierCS(eleve, e);
    EXPECT_EQ(T.Visu.StrProfilUtilisateurDEleveNumero(eleve), QStringLiteral("Secrétariat"));
    e.Proprietaire = bruno;
    T.E.Eleves->ModifierCS(eleve, e);
    EXPECT_EQ(T.Visu.StrProfilUtilisateurDEleveNumero(eleve), QString());
    EXPECT_THROW((void)T.Visu.StrProfilUtilisateurDEleveNumero(999), EExceptionArticleInexistant);
}

namespace {

// A student's stays in the small base of the queries: 6A until the Tuesday of week 10, then 6B;
// TD1 of 6A until the same day; the Latin option all year; the group G holds 6A.
class VisuEleveSejours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_eleves();
        Classe6A = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Classe6B = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
        Td1 = B.Ressource(TypeGenreRessource::TD, QStringLiteral("TD1"));
        Latin = B.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        Groupe = B.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
        // The container comes first in both calls: 6A holds TD1, and G holds 6A.
        B.Contenir(Classe6A, Td1);
        B.Contenir(Groupe, Classe6A);
        B.Partition(Classe6A, {Td1});
        Lea = B.Eleve(QStringLiteral("Martin"));
        // The exit day still counts as present. Days are numbered from Monday as 0, so leaving on
        // day 1 and entering 6B on day 2 gives neither a gap nor an overlap.
        B.Sejour(Lea, Classe6A, TDateTime(), B.Date(10, 1));
        B.Sejour(Lea, Td1, TDateTime(), B.Date(10, 1));
        B.Sejour(Lea, Classe6B, B.Date(10, 2));
        B.Sejour(Lea, Latin);
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&LibellesSalles, &LibellesClasses}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }

    // Declared first because the label tables and all the queries below keep pointers into it.
    TBaseRequetesEssai B;
    TXiLibelleSalle LibellesSalles{B.C.R.Ressources.get()};
    TXiLibelleClasse LibellesClasses{B.C.R.Ressources.get()};
    TXiCopieGroupeUtilisateur CopiesGroupes;
    TRequetesVisuRessources VisuRessources{&B.Partitions,    &B.RelationsRessources, B.C.R.Ressources.get(),
                                           &LibellesSalles,  &LibellesClasses,       &B.C.R.Sites,
                                           B.RequetesRessources.get()};
    TRequetesVisuClasse VisuClasse{B.C.R.Ressources.get(), &B.Partitions,    &B.RelationsRessources,
                                   &B.RelationsPartition,  &LibellesClasses, B.RequetesRessources.get()};
    TRequetesVisuGroupe VisuGroupe{B.C.R.Ressources.get()};
    // Every collaborator is supplied here, so the dated and weekly methods can be called.
    TRequetesVisuEleve Visu{B.E.Eleves.get(),
                            &B.Sejours,
                            &B.E.Civilites,
                            B.E.Lieux.get(),
                            &B.E.Pays,
                            B.E.Copies.get(),
                            &CopiesGroupes,
                            &VisuRessources,
                            &VisuClasse,
                            &VisuGroupe,
                            B.RequetesEleves.get(),
                            B.RequetesElevesCours.get(),
                            B.C.Temps.get()};
    uint32_t Classe6A = 0, Classe6B = 0, Td1 = 0, Latin = 0, Groupe = 0, Lea = 0;
};

} // namespace

TEST_F(VisuEleveSejours, PromotionsALaDateEtSurDesSemaines)
{
    const TypeParametresAffichage nom{P::PAI_NomDiplome, P::PAI_NomTDOpt};
    const auto G = TypeGenreAffichage::GA_Liste;
    struct Cas
    {
        const char* Quand;
        TDateTime Date;
        const char* Classes;
        const char* TDs;
        const char* Groupes;
    };
    // Lea has no stay in G itself: the group is found through 6A and disappears once she is in 6B,
    // which has neither group nor TD here.
    const Cas cas[] = {
        {"semaine 5", B.Date(5, 0), "6A", "<>TD1", "[G]"},
        {"le jour de la sortie", B.Date(10, 1), "6A", "<>TD1", "[G]"},
        {"après la sortie", B.Date(11, 0), "6B", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quand);
        EXPECT_EQ(Visu.StrClassesDeLEleveNumero(Lea, c.Date, nom, {}, G), QString::fromUtf8(c.Classes));
        EXPECT_EQ(Visu.StrTDsDeLEleveNumero(Lea, c.Date, nom, {}, G), QString::fromUtf8(c.TDs));
        // The same text is expected in all three cases because the Latin stay has no dates.
        EXPECT_EQ(Visu.StrOptionsDeLEleveNumero(Lea, c.Date, nom, {}, G), QStringLiteral("<>Latin"));
        EXPECT_EQ(Visu.StrGroupesDeLEleveNumero(Lea, c.Date, {P::PAI_Nom}, {}), QString::fromUtf8(c.Groupes));
    }
    // The promotions list keeps the class the student left.
    EXPECT_EQ(Visu.StrDiplomesEleveNumero(Lea, false), QStringLiteral("6A, 6B"));

    // Over weeks: the last working day (Saturday) of the last week decides.
    EXPECT_EQ(Visu.StrClassesDeLEleveNumero(Lea, TBaseRequetesEssai::Semaines(1, 9), nom, {}, G), QStringLiteral("6A"));
    // Only week 10 counts, not week 2: its Saturday falls after the Wednesday entry into 6B.
    EXPECT_EQ(Visu.StrClassesDeLEleveNumero(Lea, TBaseRequetesEssai::SemainesDe({2, 10}), nom, {}, G),
              QStringLiteral("6B"));
    // TD1 was left on the Tuesday of week 10, so by that Saturday nothing remains, although she
    // attended it for most of the range.
    EXPECT_EQ(Visu.StrTDsDeLEleveNumero(Lea, TBaseRequetesEssai::Semaines(1, 10), nom, {}, G), QString());
    EXPECT_EQ(Visu.StrOptionsDeLEleveNumero(Lea, TBaseRequetesEssai::Semaines(30, 30), nom, {}, G),
              QStringLiteral("<>Latin"));
    EXPECT_EQ(Visu.StrGroupesDeLEleveNumero(Lea, TBaseRequetesEssai::Semaines(3, 4), {P::PAI_Nom}, {}),
              QStringLiteral("[G]"));
    EXPECT_EQ(Visu.StrGroupesDeLEleveNumero(Lea, TBaseRequetesEssai::Semaines(3, 12), {P::PAI_Nom}, {}), QString());

    // An unknown student gives an empty text here, not the exception that the profile raises.
    EXPECT_EQ(Visu.StrClassesDeLEleveNumero(999, B.Date(5, 0), nom, {}, G), QString());
}

TEST_F(VisuEleveSejours, VolumeHoraire)
{
    // 3 places (1h30) on Mondays of weeks 1-20 in 6A, 2 places (1h00) on Fridays in 6B.
    B.Lier(B.CoursPlace(Lundi, 3, TBaseRequetesEssai::Semaines(1, 20)), Classe6A, TBaseRequetesEssai::Semaines(1, 20));
    B.Lier(B.CoursPlace(Vendredi, 2, TBaseRequetesEssai::Semaines(1, 20)), Classe6B,
           TBaseRequetesEssai::Semaines(1, 20));
    struct Cas
    {
        uint32_t Eleve;
        TypeDomaine Semaines;
        const char* Attendu;
    };
    // Only lessons on days of presence count. Weeks 9 to 11 give two Mondays in 6A (3h00) and the
    // Fridays of weeks 10 and 11 in 6B (2h00), hence 5h00. Weeks 1 to 20 give 10 Mondays (15h00)
    // and 11 Fridays (11h00), hence 26h00. Hours are padded with a blank to two characters, and no
    // weeks or no such student gives zero rather than an empty text.
    const Cas cas[] = {
        {Lea, TBaseRequetesEssai::Semaines(1, 4), " 6h00"},
        {Lea, TBaseRequetesEssai::Semaines(9, 11), " 5h00"},
        {Lea, TBaseRequetesEssai::Semaines(1, 20), "26h00"},
        {Lea, TypeDomaine(), " 0h00"},
        {999, TBaseRequetesEssai::Semaines(1, 20), " 0h00"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Visu.StrVolumeHoraire(c.Eleve, c.Semaines), QString::fromUtf8(c.Attendu));
}
