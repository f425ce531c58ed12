/*
 * Checks the column catalogue with its own helpers: the default entries they create, the effect of
 * access level and database kind, edits of attributes and ranks, and the search for titles. Tests
 * that go through the catalogue first register helpers in a table, then let CreerColonnesParDefaut
 * fill it, and read the entries back as copies. Other tests call the static functions of the
 * helpers directly, with no table. The debug options and the call log of the trial helpers outlive
 * a test, so they are reset around their use.
 */
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "presentation/colonnes/InfosColonne.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;
using Acces = TypeAcces;

// Registration order is also the order in which helpers are asked for titles. It matters for
// ColCoursBidon, a name held by both the course lists and the parents list: here the course
// helpers come before the parents helper.
void EnregistrerTout(TXiInfosColonne& ATable)
{
    ATable.RegisterHelper(ClasseHelper<TColonneCoursHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneCoursNonPlacesHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneCoursImpressionHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneCoursImpressionPourAbsencesHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneCoursAbsenceHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneAbsenceEleveHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneParentsHelper>());
    ATable.RegisterHelper(ClasseHelper<TColonneGrilleAbsenceEleveHelper>());
}

class Colonnes : public ::testing::Test
{
protected:
    // OptionsDebug() hands out state shared by the whole process. Resetting it on both sides keeps
    // a test that stops at a failed ASSERT, before its own clean-up, from changing the titles seen
    // by the next one.
    Colonnes() { OptionsDebug() = TypeOptionsDebug(); }
    ~Colonnes() override { OptionsDebug() = TypeOptionsDebug(); }

    // Looks up one entry and names the column when it is missing. EXPECT does not stop the test,
    // so after a miss the caller goes on with the returned structure and its later checks may fail
    // as well; the first message is the one to read.
    TypeInfosColonne Colonne(L AListe, const char* ANom)
    {
        TypeInfosColonne infos;
        EXPECT_NE(Table.ChercherColonne(AListe, QString::fromLatin1(ANom), infos), 0u) << ANom;
        return infos;
    }
    // Returns copies of the entries of one list. A change made to Table afterwards does not show
    // in them, so the list has to be read again after each modification.
    std::vector<TypeInfosColonne> ColonnesDe(L AListe)
    {
        std::vector<TypeInfosColonne> r;
        TypeInfosColonne masque;
        masque.Liste = AListe;
        // Level 1 compares the list alone, so the mask's empty name plays no part; level 2 would
        // look for an entry whose name is empty.
        for (uint32_t n : Table.FIndexParListeEtNom->TrouverNumeros(masque, 1))
            r.push_back(Table.Get(n));
        return r;
    }

    // Members are built in order of declaration and destroyed in reverse: the globals exist before
    // the table and outlast it.
    test::TGlobalesBaseOVEssai Globales;
    TXiInfosColonne Table;
};

// Counts the entries of each list, then samples titles, widths and dummy columns. Adding a column
// to a helper means changing its count here, in each list where the helper creates it.
TEST_F(Colonnes, CatalogueCompletParDefaut)
{
    EnregistrerTout(Table);
    Table.CreerColonnesParDefaut(Acces::Modification, false, false);
    const struct
    {
        L Liste;
        uint32_t Nombre;
        TypeGenreInfosColonne Genre;
    } listes[] = {
        {L::ListeAffichageCours, 37, TypeGenreInfosColonne::Affichage},
        {L::ListeAffichageCoursNonPlaces, 37, TypeGenreInfosColonne::Affichage},
        {L::ListeImpressionCours, 37, TypeGenreInfosColonne::Impression},
        {L::ListeImpressionCoursPourAbsences, 37, TypeGenreInfosColonne::Impression},
        {L::ListeAffichageCoursPourAbsences, 37, TypeGenreInfosColonne::Affichage},
        {L::ListeAffichageAbsenceEleve, 9, TypeGenreInfosColonne::Affichage},
        {L::ListeImpressionAbsenceEleve, 9, TypeGenreInfosColonne::Impression},
        {L::ListeAffichageParents, 15, TypeGenreInfosColonne::Affichage},
        {L::ListeAffichageGrilleAbsenceEleve, 8, TypeGenreInfosColonne::Affichage},
    };
    // The sum is 5 x 37 + 2 x 9 + 15 + 8 = 226. Comparing it with the size of the whole table also
    // shows that no helper created entries in a list absent from the array.
    uint32_t total = 0;
    for (const auto& l : listes) {
        const std::vector<TypeInfosColonne> colonnes = ColonnesDe(l.Liste);
        EXPECT_EQ(colonnes.size(), l.Nombre) << int(l.Liste);
        for (const TypeInfosColonne& c : colonnes)
            EXPECT_EQ(c.Genre, l.Genre) << c.NomColonne.toStdString();
        total += l.Nombre;
    }
    EXPECT_EQ(Table.NombreArticles(), total);

    // Titles and widths.
    const TypeInfosColonne etat = Colonne(L::ListeAffichageCours, "ColCoursAppelOblig");
    EXPECT_EQ(etat.LibelleCourt, QString::fromUtf8("Prés. oblig."));
    EXPECT_EQ(etat.LibelleLong, etat.LibelleCourt);
    // The eight widths follow TypeGenreResolution: 70 is TailleMini, 90 is 800x600 and the final
    // 300 is TailleImp, the printed width.
    EXPECT_EQ(Colonne(L::ListeAffichageCours, "ColCoursPeriode").Taille,
              (TypeTableauTaille{70, 80, 90, 110, 110, 110, 110, 300}));
    const TypeInfosColonne tel = Colonne(L::ListeAffichageParents, "ColParentsTelBureau");
    EXPECT_EQ(tel.LibelleCourt, QStringLiteral("T. Bur."));
    EXPECT_EQ(tel.LibelleLong, QString::fromUtf8("Tél. de Bureau"));
    EXPECT_EQ(tel.Taille, (TypeTableauTaille{75, 82, 82, 90, 90, 90, 90, 100}));
    EXPECT_EQ(Colonne(L::ListeAffichageGrilleAbsenceEleve, "ColGrilleAbsenceEleveEtudiant").LibelleCourt,
              QString::fromUtf8("Étudiant"));
    // The absence list and the absence grid take this title from different helpers, and the two
    // differ by the accent. Both spellings are pinned.
    EXPECT_EQ(Colonne(L::ListeAffichageAbsenceEleve, "ColAbsenceEleveEtudiant").LibelleCourt, QStringLiteral("Etudiant"));

    // The dummy columns: the course and parents dummies lose their attributes with their titles.
    EXPECT_TRUE(Colonne(L::ListeAffichageCours, "ColCoursBidon").Attributs.EstVide());
    EXPECT_TRUE(Colonne(L::ListeAffichageParents, "ColCoursBidon").Attributs.EstVide());
    // Unlike the two dummies above, this one is not expected to lose the whole set: only the
    // authorised and visible attributes are checked as absent.
    const TypeInfosColonne bidonAbsence = Colonne(L::ListeAffichageAbsenceEleve, "ColAbsenceEleveBidon");
    EXPECT_FALSE(bidonAbsence.Attributs.Contient(A::ColAutorise));
    EXPECT_FALSE(bidonAbsence.Attributs.Contient(A::ColVisible));
    EXPECT_TRUE(bidonAbsence.LibelleCourt.isEmpty());
}

// Ranks move by exchange: a column placed at a held rank sends the holder to the rank it came
// from. A column met several times by the placements is therefore moved each time, which is how
// ColCoursPeriode ends at 34 while the placed columns sit near the front.
TEST_F(Colonnes, RangsParDefautDeLaListeDesCours)
{
    Table.RegisterHelper(ClasseHelper<TColonneCoursHelper>());
    Table.CreerColonnesParDefaut(Acces::Modification, false, false);
    const struct
    {
        const char* Nom;
        uint32_t Rang;
        bool Visible;
    } cas[] = {
        {"ColCoursDuree", 2, true},          {"ColCoursNbSeance", 3, true},
        {"ColCoursDureeAnnuelle", 4, true},  {"ColCoursPeriodeAnnuelle", 5, true},
        {"ColCoursJourHeure", 6, true},      {"ColCoursSalle", 14, true},
        {"ColCoursNbSeancesPlacables", 15, true},
        // Pushed from rank to rank until the last placed column's former rank.
        {"ColCoursPeriode", 34, true},
        {"ColCoursDureePlaceeSurPeriode", 16, false},
        {"ColCoursFamille", 17, false},      {"ColCoursCouleur", 18, false},
        {"ColCoursRegroupement", 1, false},  {"ColCoursCursus", 36, false},
    };
    for (const auto& c : cas) {
        const TypeInfosColonne infos = Colonne(L::ListeAffichageCours, c.Nom);
        EXPECT_EQ(infos.Rang, c.Rang) << c.Nom;
        EXPECT_EQ(infos.Attributs.Contient(A::ColVisible), c.Visible) << c.Nom;
    }
    // Every rank still held once.
    std::vector<uint32_t> rangs;
    for (const TypeInfosColonne& c : ColonnesDe(L::ListeAffichageCours))
        rangs.push_back(c.Rang);
    // Once sorted, 37 ranks held once each must read 0, 1, 2 up to 36. A rank held twice or
    // skipped shifts the sequence: if two columns held 5 and none held 6, position 6 would show 5.
    std::sort(rangs.begin(), rangs.end());
    for (uint32_t i = 0; i < rangs.size(); ++i)
        EXPECT_EQ(rangs[i], i);
}

// Covers ARangAZero, where the entries start without distinct ranks. The two helper steps are
// called one at a time, so the ranks can be checked between them.
TEST_F(Colonnes, RangsAZero)
{
    // Calling the helper class directly needs no registration, and the title step of
    // CreerColonnesParDefaut does not run.
    TColonneCoursHelper::CreerPointeursInfosColonneParDefaut(Acces::Modification, Table, true);
    for (const TypeInfosColonne& c : ColonnesDe(L::ListeAffichageCours))
        EXPECT_EQ(c.Rang, 0u) << c.NomColonne.toStdString();
    // The default-visibility pass places its columns by swapping ranks.
    TColonneCoursHelper::InitialiserColonnesNonVisiblesParDefaut(Table);
    // ColCoursDuree leaves 0 for 2, so anything it displaced would receive 0, not a rank of its
    // own. That is why ColCoursPeriode ends at 0 here, against 34 when the ranks start out
    // distinct.
    EXPECT_EQ(Colonne(L::ListeAffichageCours, "ColCoursDuree").Rang, 2u);
    EXPECT_EQ(Colonne(L::ListeAffichageCours, "ColCoursPeriodeAnnuelle").Rang, 5u);
    EXPECT_EQ(Colonne(L::ListeAffichageCours, "ColCoursPeriode").Rang, 0u);
    EXPECT_EQ(Colonne(L::ListeAffichageCours, "ColCoursNbSeancesPlacables").Rang, 15u);
    EXPECT_EQ(Colonne(L::ListeAffichageCours, "ColCoursMemo").Rang, 0u);
}

// With consultation access, the day and hour column is the one column left editable in the five
// course lists, and the parents list keeps none.
TEST_F(Colonnes, ConsultationSeule)
{
    EnregistrerTout(Table);
    Table.CreerColonnesParDefaut(Acces::Consultation, false, false);
    for (L liste : {L::ListeAffichageCours, L::ListeAffichageCoursNonPlaces, L::ListeImpressionCours,
                    L::ListeAffichageCoursPourAbsences, L::ListeImpressionCoursPourAbsences}) {
        std::vector<QString> editables;
        for (const TypeInfosColonne& c : ColonnesDe(liste))
            if (c.Attributs.Contient(A::ColEditable))
                editables.push_back(c.NomColonne);
        // Comparing whole vectors checks the number as well as the name: a second editable column
        // fails the test just as a missing one does.
        EXPECT_EQ(editables, std::vector<QString>{QStringLiteral("ColCoursJourHeure")}) << int(liste);
    }
    for (const TypeInfosColonne& c : ColonnesDe(L::ListeAffichageParents))
        EXPECT_FALSE(c.Attributs.Contient(A::ColEditable)) << c.NomColonne.toStdString();
    // The printed absence list takes no consultation rule (and never was editable).
    EXPECT_TRUE(Colonne(L::ListeImpressionAbsenceEleve, "ColAbsenceEleveJustif").Attributs.Contient(A::ColVisible));
    EXPECT_TRUE(EstColonneEditableEnConsultation(QStringLiteral("ColCourrierCategorie")));
    // This function compares names with regard to case, whereas the table's own key ignores it. A
    // name must be passed in its exact spelling.
    EXPECT_FALSE(EstColonneEditableEnConsultation(QStringLiteral("colcoursjourheure")));
    // The names cover more than the lists registered here, ColCourrierCategorie for one. The size
    // is pinned, so adding or removing a name means updating 57.
    EXPECT_EQ(ColonnesEditablesEnConsultation().size(), 57u);
}

// ColCoursPond is authorised whenever access is Modification. ColCoursPondT2 also needs a CFA
// database, which leaves one case of the five with true in the last column.
TEST_F(Colonnes, PonderationsSelonAccesEtBase)
{
    const struct
    {
        std::optional<bool> Cfa; // none: no open base
        Acces Niveau;
        bool Pond;
        bool PondT2;
    } cas[] = {
        {std::nullopt, Acces::Modification, true, false},
        {false, Acces::Modification, true, false},
        {true, Acces::Modification, true, true},
        {true, Acces::Consultation, false, false},
        {false, Acces::Consultation, false, false},
    };
    for (const auto& c : cas) {
        // An empty optional stands for no open database. When the case has one, it is built anew
        // for that case and destroyed at the end of the iteration.
        std::optional<test::TBaseEssaiVide> base;
        if (c.Cfa) {
            base.emplace();
            base->Base->ParametresConfiguration()->FActivationCFA = *c.Cfa;
        }
        // Each case fills its own table. The fixture's Table would still hold the entries of the
        // preceding case, and a second entry with the same list and name is refused.
        TXiInfosColonne table;
        EnregistrerTout(table);
        // The && tests the optional before it is dereferenced, so the case without a database
        // passes false.
        table.CreerColonnesParDefaut(c.Niveau, false, base && BaseEstCfa(*base->Base));
        for (L liste : {L::ListeAffichageCours, L::ListeAffichageCoursNonPlaces, L::ListeImpressionCours}) {
            TypeInfosColonne pond, pondT2;
            table.ChercherColonne(liste, QStringLiteral("ColCoursPond"), pond);
            table.ChercherColonne(liste, QStringLiteral("ColCoursPondT2"), pondT2);
            const auto trace = ::testing::Message() << int(liste) << " cfa " << c.Cfa.value_or(false) << " acces "
                                                    << int(c.Niveau);
            EXPECT_EQ(pond.Attributs.Contient(A::ColAutorise), c.Pond) << trace;
            EXPECT_EQ(pondT2.Attributs.Contient(A::ColAutorise), c.PondT2) << trace;
            // Authorised does not mean shown: ColCoursPondT2 stays hidden by default even in the
            // CFA case, where it is allowed.
            EXPECT_FALSE(pondT2.Attributs.Contient(A::ColVisible)) << trace;
        }
    }
}

// The absence lists hold the same 37 course columns as the other course lists;
// EstColonneDesAbsences decides which of them are authorised and visible.
TEST_F(Colonnes, ListesDesAbsences)
{
    EnregistrerTout(Table);
    Table.CreerColonnesParDefaut(Acces::Modification, false, false);
    for (L liste : {L::ListeAffichageCoursPourAbsences, L::ListeImpressionCoursPourAbsences})
        for (int32_t i = 0; i < TColonnesCours::Nombre; ++i) {
            const TypeColonneCours colonne = TypeColonneCours(i);
            TypeInfosColonne c;
            Table.ChercherColonne(liste, TBaseColonneCoursHelper::NomColonne(colonne), c);
            const bool absence = TBaseColonneCoursHelper::EstColonneDesAbsences(colonne);
            // Column 0 is expected without authorisation whatever EstColonneDesAbsences answers,
            // while the visibility check on the next line makes no exception for it.
            EXPECT_EQ(c.Attributs.Contient(A::ColAutorise), absence && i != 0) << i;
            EXPECT_EQ(c.Attributs.Contient(A::ColVisible), absence) << i;
        }
    // The printed twins of the absence list: same ranks and widths.
    const TypeInfosColonne ecran = Colonne(L::ListeAffichageAbsenceEleve, "ColAbsenceEleveDateEtHeure");
    const TypeInfosColonne imprime = Colonne(L::ListeImpressionAbsenceEleve, "ColAbsenceEleveDateEtHeure");
    EXPECT_EQ(ecran.Rang, imprime.Rang);
    EXPECT_EQ(imprime.Taille, (TypeTableauTaille{210, 210, 210, 210, 210, 210, 210, 400}));
    EXPECT_FALSE(ecran.Attributs.Contient(A::ColSupprimable));
    EXPECT_TRUE(imprime.Attributs.Contient(A::ColSupprimable));
    EXPECT_FALSE(imprime.Attributs.Contient(A::ColEditable));
    // Duration, subject and teacher stay in the display lists, not in the printed ones.
    EXPECT_FALSE(Colonne(L::ListeAffichageCoursPourAbsences, "ColCoursMatiere").Attributs.Contient(A::ColSupprimable));
    EXPECT_TRUE(Colonne(L::ListeImpressionCours, "ColCoursMatiere").Attributs.Contient(A::ColSupprimable));
}

// The steps build on one another, so their order counts: the rank a column holds at one step is
// the former rank handed over at the next.
TEST_F(Colonnes, ModificationsDAttributsEtDeRang)
{
    Table.RegisterHelper(ClasseHelper<TColonneParentsHelper>());
    Table.CreerColonnesParDefaut(Acces::Modification, false, false);
    const uint32_t avant = Table.NombreArticles();
    // Towards a rank nobody holds: only the column moves.
    Table.ModifierRangColonne(L::ListeAffichageParents, QStringLiteral("ColParentsVille"), 40);
    EXPECT_EQ(Colonne(L::ListeAffichageParents, "ColParentsVille").Rang, 40u);
    EXPECT_EQ(Colonne(L::ListeAffichageParents, "ColParentsPays").Rang, 9u);
    // Towards a held rank: the holder takes the former rank.
    Table.ModifierRangColonne(L::ListeAffichageParents, QStringLiteral("ColParentsEmail"), 2);
    EXPECT_EQ(Colonne(L::ListeAffichageParents, "ColParentsEmail").Rang, 2u);
    EXPECT_EQ(Colonne(L::ListeAffichageParents, "ColParentsNom").Rang, 14u);
    // A column or a list that the table does not hold: nothing changes.
    Table.ModifierRangColonne(L::ListeAffichageParents, QStringLiteral("ColInconnue"), 3);
    // The name exists, but in the parents list. The list is part of the key, so the parents entry
    // must stay editable.
    Table.ModifierAttributsColonne(L::ListeAffichageCours, QStringLiteral("ColParentsNom"), {A::ColEditable}, false);
    EXPECT_EQ(Colonne(L::ListeAffichageParents, "ColParentsPrenom").Rang, 3u);
    EXPECT_TRUE(Colonne(L::ListeAffichageParents, "ColParentsNom").Attributs.Contient(A::ColEditable));
    // ColParentsNom moves from 14 to 1 and ColParentsCivilite, which held 1, takes 14. Two
    // attributes are removed by the same call, leaving the authorised one alone.
    Table.ModifierAttributsEtRangColonne(L::ListeAffichageParents, QStringLiteral("ColParentsNom"), 1,
                                         {A::ColEditable, A::ColVisible}, false);
    const TypeInfosColonne nom = Colonne(L::ListeAffichageParents, "ColParentsNom");
    EXPECT_EQ(nom.Rang, 1u);
    EXPECT_EQ(nom.Attributs, (TypeAttributsColonne{A::ColAutorise}));
    EXPECT_EQ(Colonne(L::ListeAffichageParents, "ColParentsCivilite").Rang, 14u);
    EXPECT_EQ(Table.NombreArticles(), avant);

    // A second entry of the same list and name is refused; another list may hold the name.
    TypeInfosColonne doublon = nom;
    // CreerArticle answers a refusal with 0, the number that ChercherColonne also uses for no
    // entry.
    EXPECT_EQ(Table.CreerArticle(doublon), 0u);
    doublon.Liste = L::ListeAffichageCours;
    EXPECT_NE(Table.CreerArticle(doublon), 0u);
    // Names are compared without regard to case: the same name in other letters is refused too.
    doublon.Liste = L::ListeAffichageParents;
    doublon.NomColonne = QStringLiteral("colparentsnom");
    EXPECT_EQ(Table.CreerArticle(doublon), 0u);
}

// A helper that notes when it is asked for titles and answers for one name only.
std::vector<const char*>& Appels()
{
    // One log serves both trial helpers, so it shows the order of calls between them. It lives
    // until the process ends, hence the clear before each sequence.
    static std::vector<const char*> appels;
    return appels;
}

// The parameter makes two distinct classes from one body, which the catalogue can register
// separately. N = 1 is named Premier, any other value Second.
template <int N>
class THelperEssai : public TColonneHelper
{
public:
    static constexpr const char* NomClasse = N == 1 ? "Premier" : "Second";
    static bool InitialiserLibellesColonnes(TypeInfosColonne& AInfos)
    {
        // Noted before the name is examined, so the log also holds the calls that end in a
        // refusal.
        Appels().push_back(NomClasse);
        if (AInfos.NomColonne != QStringLiteral("ColEssai"))
            return false;
        AInfos.LibelleCourt = QString::fromLatin1(NomClasse);
        return true;
    }
};

TEST_F(Colonnes, EnregistrementEtOrdreDesTitres)
{
    Appels().clear();
    Table.RegisterHelper(ClasseHelper<THelperEssai<1>>());
    Table.RegisterHelper(ClasseHelper<TColonneParentsHelper>());
    // Registering a class again neither adds an entry nor moves it: five calls leave four helpers,
    // and the parents helper keeps position 1.
    Table.RegisterHelper(ClasseHelper<THelperEssai<1>>());
    Table.RegisterHelper(ClasseHelper<THelperEssai<2>>());
    Table.RegisterHelper(ClasseHelper<TColonneCoursHelper>());
    // ASSERT and not EXPECT, because the next line indexes the vector and must not run when it is
    // too short.
    ASSERT_EQ(Table.Helpers().size(), 4u);
    EXPECT_STREQ(Table.Helpers()[1]->Nom, "TColonneParentsHelper");

    TypeInfosColonne infos;
    infos.NomColonne = QStringLiteral("ColEssai");
    EXPECT_TRUE(Table.InitialiserLibelles(infos));
    EXPECT_EQ(infos.LibelleCourt, QStringLiteral("Premier"));
    // Second would also answer for ColEssai, but the search stops at the first true.
    EXPECT_EQ(Appels(), (std::vector<const char*>{"Premier"}));

    // The parents helper answers first for the name its dummy shares with the course lists'.
    Appels().clear();
    infos = TypeInfosColonne();
    infos.Liste = L::ListeAffichageCours;
    infos.NomColonne = QStringLiteral("ColCoursBidon");
    // The entry starts with an attribute so that the empty set below proves the helper cleared it.
    infos.Attributs = {A::ColVisible};
    EXPECT_TRUE(Table.InitialiserLibelles(infos));
    EXPECT_TRUE(infos.Attributs.EstVide());
    EXPECT_EQ(Appels(), (std::vector<const char*>{"Premier"}));

    // Asked in order until one answers; none knows an unknown name.
    Appels().clear();
    infos.NomColonne = QStringLiteral("ColCoursMemo");
    test::TTraductionsEssai traductions;
    // The title expected below is the text loaded here, so the loading must succeed before the
    // helpers are asked.
    ASSERT_TRUE(traductions.Charger({{QString::fromUtf8("SupConstMémo2"), QStringLiteral("Mémo")}}));
    EXPECT_TRUE(Table.InitialiserLibelles(infos));
    EXPECT_EQ(infos.LibelleCourt, QStringLiteral("Mémo"));
    EXPECT_EQ(infos.LibelleLong, QStringLiteral("Mémo"));
    // The parents helper is asked between these two but keeps no log. The course helper, last in
    // order, is the one that answers.
    EXPECT_EQ(Appels(), (std::vector<const char*>{"Premier", "Second"}));
    infos.NomColonne = QStringLiteral("ColInconnue");
    EXPECT_FALSE(Table.InitialiserLibelles(infos));
    Appels().clear();
}

// NumeroCoursDansColonne replaces the titles of two course columns by article identifiers. The
// option is read at each call: turning it off gives the same structure a different title again.
TEST_F(Colonnes, TitresDeDebogage)
{
    TypeInfosColonne infos;
    infos.NomColonne = QStringLiteral("ColCoursDureeAnnuelle");
    OptionsDebug().NumeroCoursDansColonne = true;
    ASSERT_TRUE(TBaseColonneCoursHelper::InitialiserLibellesColonnes(infos));
    EXPECT_EQ(infos.LibelleCourt, QStringLiteral("Ident"));
    EXPECT_EQ(infos.LibelleLong, QStringLiteral("Ident article"));
    infos.NomColonne = QStringLiteral("ColCoursDureePlaceeSurPeriode");
    ASSERT_TRUE(TBaseColonneCoursHelper::InitialiserLibellesColonnes(infos));
    EXPECT_EQ(infos.LibelleLong, QStringLiteral("No article"));
    OptionsDebug().NumeroCoursDansColonne = false;
    ASSERT_TRUE(TBaseColonneCoursHelper::InitialiserLibellesColonnes(infos));
    EXPECT_NE(infos.LibelleLong, QStringLiteral("No article"));
}

// Gathers how each helper turns a name into a column type and recognises its dummy. The helpers do
// not behave alike, so each difference is pinned.
TEST_F(Colonnes, RechercheParNomEtColonnesBidon)
{
    EXPECT_EQ(TBaseColonneCoursHelper::ChercherTypeColonne(QStringLiteral("ColCoursSalle")), TypeColonneCours::ColCoursSalle);
    EXPECT_EQ(TBaseColonneCoursHelper::ChercherTypeColonne(QStringLiteral("ColInconnue")), TypeColonneCours::ColCoursBidon);
    // An unknown name and a known one in the wrong case both give the dummy type, so that result
    // does not tell a caller why the search failed.
    EXPECT_EQ(TBaseColonneCoursHelper::ChercherTypeColonne(QStringLiteral("colcourssalle")), TypeColonneCours::ColCoursBidon);
    EXPECT_EQ(TColonneAbsenceEleveHelper::ChercherTypeColonne(QStringLiteral("ColAbsenceEleveSms")),
              TypeColonneAbsenceEleve::ColAbsenceEleveSms);
    EXPECT_EQ(TColonneAbsenceEleveHelper::ChercherTypeColonne(QString()), TypeColonneAbsenceEleve::ColAbsenceEleveBidon);
    EXPECT_EQ(TColonneGrilleAbsenceEleveHelper::ChercherTypeColonne(QStringLiteral("ColCoursBidon")),
              TypeColonneGrilleAbsenceEleve::ColGrilleAbsenceEleveBidon);
    // The parents helper offers no search by type: it throws even for a name that its list holds.
    EXPECT_THROW(TColonneParentsHelper::ChercherTypeColonne(QStringLiteral("ColParentsNom")), EAbstractError);

    // The parents dummy is stored under the course dummy's name, so the name alone does not tell
    // which list an entry belongs to.
    EXPECT_EQ(TColonneParentsHelper::NomColonne(TypeColonneParents::ColParentsBidon), QStringLiteral("ColCoursBidon"));
    EXPECT_EQ(TBaseColonneCoursHelper::NomColonne(TypeColonneCours::ColCoursCursus), QStringLiteral("ColCoursCursus"));

    TypeInfosColonne infos;
    const struct
    {
        const char* Nom;
        bool Cours, Absence, Grille, Parents;
    } cas[] = {
        {"ColCoursBidon", true, false, false, false},
        {"ColAbsenceEleveBidon", false, true, false, false},
        {"ColGrilleAbsenceEleveBidon", false, false, true, false},
        {"ColCoursDuree", false, false, false, false},
    };
    for (const auto& c : cas) {
        infos.NomColonne = QString::fromLatin1(c.Nom);
        // Each helper recognises its own dummy name and no other. The parents helper answers false
        // for all four names, including the one under which its own dummy is stored.
        EXPECT_EQ(TColonneCoursImpressionHelper::InfosColonneEstColonneBidon(infos), c.Cours) << c.Nom;
        EXPECT_EQ(TColonneAbsenceEleveHelper::InfosColonneEstColonneBidon(infos), c.Absence) << c.Nom;
        EXPECT_EQ(TColonneGrilleAbsenceEleveHelper::InfosColonneEstColonneBidon(infos), c.Grille) << c.Nom;
        EXPECT_EQ(TColonneParentsHelper::InfosColonneEstColonneBidon(infos), c.Parents) << c.Nom;
    }
    // The grid's dummy has no titles: its helper does not answer for it.
    infos.NomColonne = QStringLiteral("ColGrilleAbsenceEleveBidon");
    EXPECT_FALSE(TColonneGrilleAbsenceEleveHelper::InitialiserLibellesColonnes(infos));
    infos.NomColonne = QStringLiteral("ColAbsenceEleveBidon");
    EXPECT_TRUE(TColonneAbsenceEleveHelper::InitialiserLibellesColonnes(infos));
}

} // namespace
} // namespace orv
