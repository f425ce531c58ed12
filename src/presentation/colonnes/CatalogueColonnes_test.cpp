/*
 * Checks the list-column catalogue from its default build to its use on a list control. Most tests
 * build the catalogue first, look an entry up by name, and then either read the copy or change it
 * and save it. The expected values are literal numbers and names, because list ordinals and column
 * names are stored keys and a silent change would misread existing settings. Two tests need no
 * catalogue: one on the names of the list kinds, one on splitting a text at its slash. The last
 * test drives a fake list control, defined just before it, through applying the catalogue and
 * taking the user's column order back.
 */
#include "presentation/colonnes/CatalogueColonnes.h"

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/ColonneHelper.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;
using Acces = TypeAcces;

// Gives each test a fresh catalogue and base globals. Globales is declared before Catalogue, so it
// is constructed first and destroyed last, and the globals exist for the catalogue's whole life.
class CatalogueColonnesEssai : public ::testing::Test
{
protected:
    // The debug options are shared state outside the fixture. They are reset before the test body
    // and again afterwards, so a value set elsewhere does not influence a build made here, nor the
    // reverse.
    CatalogueColonnesEssai() { OptionsDebug() = TypeOptionsDebug(); }
    ~CatalogueColonnesEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // Returns a copy, so later lookups do not alter it, but the lookup itself moves the
    // catalogue's current entry. A test that wants to change an entry has to look it up again
    // after calling this. A missing column records a failure without stopping the test, and the
    // empty current entry is returned.
    TypeInfosColonne Entree(L AListe, const QString& ANom)
    {
        EXPECT_TRUE(Catalogue.ChercherInfosColonneParNom(AListe, ANom)) << qPrintable(ANom);
        return Catalogue.Courant();
    }
    TypeAttributsColonne Attributs(L AListe, const char* ANom) { return Entree(AListe, QLatin1StringView(ANom)).Attributs; }

    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
};

// Ties each list kind's ordinal to its name. The position in the array is the stored ordinal, so
// inserting or reordering a kind fails here from the first shifted index onwards.
TEST(EnumereListeEssai, OrdinauxEtNomsFiges)
{
    static const char* const attendus[] = {
        "ListeAffichageMatiere", "ListeImpressionMatiere", "ListeAffichageModule",
        "ListeImpressionModule", "ListeAffichageCursus", "ListeImpressionCursus",
        "ListeAffichageProf", "ListeImpressionProf", "ListeAffichageGroupe",
        "ListeImpressionGroupe", "ListeAffichageClasse", "ListeImpressionClasse",
        "ListeAffichageSalle", "ListeImpressionSalle", "ListeAffichageEleve",
        "ListeImpressionEleve", "ListeAffichageParents", "ListeImpressionParents",
        "ListeAffichageCours", "ListeImpressionCours", "ListeAffichageCoursPourAbsences",
        "ListeImpressionCoursPourAbsences", "ListeAffichageServiceMatiere", "ListeImpressionServiceMatiere",
        "ListeAffichageServiceProf", "ListeImpressionServiceProf", "ListeAffichageServiceClasse",
        "ListeImpressionServiceClasse", "ListeAffichageServiceSalle", "ListeImpressionServiceSalle",
        "ListeAffichageDemandeReservation", "ListeImpressionDemandeReservation", "ListeAffichageSuiviDeDemandes",
        "ListeImpressionSuiviDeDemandes", "ListeAffichageCourrier", "ListeAffichageArchiveCourrier",
        "ListeImpressionDebutCours", "ListeAffichageArchiveSMS", "ListeAffichageAbsenceEleve",
        "ListeImpressionAbsenceEleve", "ListeAffichageCoursAppelOblig", "ListeAffichageAppelsNonFaits",
        "ListeAffichageGrilleAbsenceEleve", "ListeAffichageCoursManques", "ListeAffichageCoursNonPlaces",
    };
    // Must be fatal: the loop below runs up to NombreEnumereListe and would read past the array if
    // an enumerator were added without its name.
    ASSERT_EQ(std::size(attendus), size_t(NombreEnumereListe));
    for (int32_t i = 0; i < NombreEnumereListe; ++i)
        EXPECT_EQ(NomEnumereListe(L(i)), QLatin1StringView(attendus[i])) << i;
    // The first value past the last kind has an empty name, so an out-of-range kind does not
    // borrow another kind's name.
    EXPECT_TRUE(NomEnumereListe(L(NombreEnumereListe)).isEmpty());
}

// Per kind of the column sets: the number of columns, a weighted sum of their eight widths, a
// hash of their names in order, and after the build how many are shown and how many mandatory.
struct TypeEmpreinteJeu
{
    int Liste;
    // Compared with ASSERT before the columns are walked, so a set of the wrong length is reported
    // as such and not as a confusing sum or hash.
    int Nombre;
    // Each width is multiplied by its column's position and its slot's position, both from 1. A
    // width of 50 in the third slot of the second column counts 2 * 3 * 50 = 300, so swapping two
    // different widths within a column or within a slot changes the sum, which a plain total would
    // miss.
    int64_t SommeLargeurs;
    // Computed over the names joined with commas, in set order, so renaming or moving a column is
    // very likely to change it. It has to be recomputed when a set is changed on purpose.
    uint32_t HashNoms;
    int Visibles;
    // Counts the columns without ColSupprimable, that is, those the user may not remove.
    int Obligatoires;
};

// Holds the 34 kinds that have a column set, 0 to 17 and 22 to 37. A display kind and its print
// twin share the number, sum and hash, since they have the same columns and widths, and may differ
// in the last two figures: the room lists 12 and 13 both have 19 columns with 7 shown, but one
// mandatory column against none. The order of the rows does not matter.
const TypeEmpreinteJeu Empreintes[] = {
    {0, 15, 506895, 784881660u, 4, 1},
    {1, 15, 506895, 784881660u, 4, 0},
    {2, 9, 180372, 708063964u, 9, 1},
    {3, 9, 180372, 708063964u, 9, 0},
    {16, 15, 542132, 532697953u, 15, 2},
    {17, 15, 542132, 532697953u, 15, 0},
    {4, 9, 179972, 92610307u, 9, 1},
    {5, 9, 179972, 92610307u, 9, 0},
    {34, 4, 34860, 57290583u, 4, 3},
    {35, 8, 164455, 767013552u, 8, 7},
    {37, 10, 223780, 592134280u, 10, 9},
    {6, 74, 9965575, 824256611u, 53, 2},
    {7, 74, 9965575, 824256611u, 53, 0},
    {10, 25, 1373821, 8326252u, 10, 2},
    {11, 25, 1373821, 8326252u, 10, 0},
    {8, 11, 231773, 801054690u, 6, 1},
    {9, 11, 231773, 801054690u, 6, 0},
    {14, 27, 1634662, 860232058u, 11, 5},
    {15, 27, 1634662, 860232058u, 11, 0},
    {12, 19, 740511, 217491382u, 7, 1},
    {13, 19, 740511, 217491382u, 7, 0},
    {22, 11, 164700, 389725064u, 11, 5},
    {23, 11, 164700, 389725064u, 11, 6},
    {24, 13, 220200, 237505098u, 13, 5},
    {25, 13, 220200, 237505098u, 13, 4},
    {26, 11, 171840, 307930565u, 11, 5},
    {27, 11, 171840, 307930565u, 11, 5},
    {28, 10, 140280, 151269342u, 10, 6},
    {29, 10, 140280, 151269342u, 10, 5},
    {30, 22, 864740, 457624120u, 18, 3},
    {31, 22, 864740, 457624120u, 16, 0},
    {32, 15, 547920, 498554324u, 14, 2},
    {33, 15, 547920, 498554324u, 14, 0},
    {36, 8, 81280, 832569487u, 8, 8},
};

// Walks the column set for the names and their order, but takes widths, ranks and attributes from
// the built catalogue, so both the tables and the build that copies them are checked.
TEST_F(CatalogueColonnesEssai, JeuxDeColonnesConstruitsCommeDecrits)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    for (const TypeEmpreinteJeu& e : Empreintes) {
        const L liste = L(e.Liste);
        const TypeJeuColonnes* jeu = JeuColonnesDeListe(liste);
        // Stops the test before the pointer is dereferenced; a kind without a column set has no
        // table to walk.
        ASSERT_NE(jeu, nullptr) << e.Liste;
        ASSERT_EQ(int(jeu->Colonnes.size()), e.Nombre) << e.Liste;
        int64_t somme = 0;
        uint64_t hash = 0;
        int visibles = 0, obligatoires = 0;
        QString noms;
        for (size_t i = 0; i < jeu->Colonnes.size(); ++i) {
            const QString nom = QLatin1StringView(jeu->Colonnes[i].Nom);
            noms += (i ? QStringLiteral(",") : QString()) + nom;
            // The lookup also proves that the build created an entry for this name under this
            // kind.
            const TypeInfosColonne c = Entree(liste, nom);
            for (size_t j = 0; j < c.Taille.size(); ++j)
                somme += int64_t(i + 1) * int64_t(j + 1) * int64_t(c.Taille[j]);
            // The test for an attribute gives a bool, which adds 0 or 1 to the count.
            visibles += c.Attributs.Contient(A::ColVisible);
            obligatoires += !c.Attributs.Contient(A::ColSupprimable);
            // The first column of a set is exempt, as it may lack the authorisation. The others
            // have to be authorised straight after a build.
            EXPECT_TRUE(c.Attributs.Contient(A::ColAutorise) || i == 0) << qPrintable(nom);
            // Without the zero-rank option a column's rank is its index in the set, starting at 0
            // for the first one.
            EXPECT_EQ(c.Rang, uint32_t(i)) << qPrintable(nom);
        }
        // Polynomial hash with factor 31, reduced at each character. The value stays below
        // 1000000007, so the product with 31 fits easily in 64 bits and the result fits the 32-bit
        // field of the table.
        for (QChar ch : noms)
            hash = (hash * 31 + ch.unicode()) % 1000000007u;
        EXPECT_EQ(somme, e.SommeLargeurs) << e.Liste;
        EXPECT_EQ(uint32_t(hash), e.HashNoms) << e.Liste;
        EXPECT_EQ(visibles, e.Visibles) << e.Liste;
        EXPECT_EQ(obligatoires, e.Obligatoires) << e.Liste;
    }
    // The stored name of the teacher column of the maximum half-days per week.
    EXPECT_EQ(IndiceColonneProfesseur(QStringLiteral("ColProfDemiJoursParSemaineMaxi")),
              TypeColonneProf::ColProfDemiJoursParSemaineMaximum);
    // Unknown names fall back to the dummy column instead of failing. The next line gets the same
    // answer for a known name in the wrong case, because name-to-index functions compare exactly,
    // unlike the catalogue's lookups.
    EXPECT_EQ(IndiceColonneSalle(QStringLiteral("ColSalleInconnue")), TypeColonneSalle::ColSalleBidon);
    EXPECT_EQ(IndiceColonneSalle(QStringLiteral("colsallenom")), TypeColonneSalle::ColSalleBidon);
    EXPECT_EQ(IndiceColonneSuiviDeDemandes(QStringLiteral("ColBidonDR")), 0);
    EXPECT_EQ(IndiceColonneDebutCours(QStringLiteral("ColNbSeanceDC")), 7);
    // Display entry created just before its print twin; print kinds carry the print genre.
    EXPECT_EQ(Entree(L::ListeImpressionSalle, QStringLiteral("ColSalleNom")).Genre, TypeGenreInfosColonne::Impression);
    // This print kind has no display twin beside it in the enumeration, so its genre cannot come
    // from a pairing of neighbouring ordinals.
    EXPECT_EQ(Entree(L::ListeImpressionDebutCours, QStringLiteral("ColPromoDC")).Genre,
              TypeGenreInfosColonne::Impression);
    EXPECT_EQ(Entree(L::ListeAffichageCourrier, QStringLiteral("ColCourrierDefaut")).Genre,
              TypeGenreInfosColonne::Affichage);
}

// Builds in consultation mode, then goes through the whole table, helpers' entries included, to
// find an editable column that the consultation rule does not allow.
TEST_F(CatalogueColonnesEssai, ConsultationNeLaisseEditablesQueLesColonnesPrevues)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Consultation, false);
    int editables = 0;
    for (uint32_t n : Catalogue.Table().NumerosArticles()) {
        const TypeInfosColonne e = Catalogue.Table().Get(n);
        if (e.Attributs.Contient(A::ColEditable)) {
            ++editables;
            EXPECT_TRUE(EstColonneEditableEnConsultation(e.NomColonne)) << qPrintable(e.NomColonne);
        }
    }
    // Keeps the loop above from passing for lack of material: with no editable column at all its
    // expectations would not run once. At least 58 are required.
    EXPECT_GT(editables, 57);
    EXPECT_TRUE(Attributs(L::ListeAffichageGroupe, "ColGroupeNom").Contient(A::ColEditable));
    // The rule goes by column name, so a print kind keeps its editable columns as well.
    EXPECT_TRUE(Attributs(L::ListeImpressionSalle, "ColSalleVisible").Contient(A::ColEditable));
    EXPECT_FALSE(Attributs(L::ListeAffichageGroupe, "ColGroupeCode").Contient(A::ColEditable));
    EXPECT_TRUE(Attributs(L::ListeAffichageServiceSalle, "ColNonPlacesSS").Contient(A::ColEditable));
    EXPECT_FALSE(Attributs(L::ListeAffichageServiceSalle, "ColBidonSS").Contient(A::ColEditable));

    // The access mode takes effect at the build. Building again for modification gives the code
    // column its edit attribute back, with no trace of the consultation build.
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    EXPECT_TRUE(Attributs(L::ListeAffichageGroupe, "ColGroupeCode").Contient(A::ColEditable));
}

// Compares the complete attribute set, not single flags: an empty expected set means that the
// column has also lost its edit and removal attributes, not merely its visibility.
TEST_F(CatalogueColonnesEssai, AutorisationsSelonLeModeApprentissage)
{
    const TypeAttributsColonne quatre{A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable};
    struct Cas
    {
        bool Cfa;
        const char* Nom;
        TypeAttributsColonne Attendus;
    };
    // The period and hour columns keep their four attributes in apprenticeship-centre mode and
    // lose them otherwise. ColProfHSS is the exception, stripped even with the mode on.
    const Cas cas[] = {
        {true, "ColProfT1Periode", {A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable}},
        {true, "ColProfT3RealisePeriode", {A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable}},
        {true, "ColProfT1", {A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable}},
        {true, "ColProfT2ThRealise", {A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable}},
        {false, "ColProfT1Periode", {}},
        {false, "ColProfT2ThPeriode", {}},
        {false, "ColProfT1", {}},
        {false, "ColProfT3Realise", {}},
        {false, "ColProfApport", {}},
        {true, "ColProfHSS", {}},
    };
    for (const Cas& c : cas)
        for (L l : {L::ListeAffichageProf, L::ListeImpressionProf}) {
            // The authorisation pass removes attributes from the entries in place, so the
            // catalogue is rebuilt for each case and list. Without this a column stripped by a
            // false case would still be stripped in a later true case.
            Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
            Catalogue.InitialiserAutorisationsCatalogue(Acces::Modification, c.Cfa);
            EXPECT_EQ(Attributs(l, c.Nom), c.Attendus) << c.Nom << " cfa " << c.Cfa << " liste " << int(l);
        }
    (void)quatre;
}

// Authorisations are a second pass after the build; the build alone leaves dummy columns in place.
TEST_F(CatalogueColonnesEssai, BidonsRetiresParLaPasseDAutorisation)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    Catalogue.InitialiserAutorisationsCatalogue(Acces::Modification, false);
    const std::pair<L, const char*> retires[] = {
        {L::ListeAffichageMatiere, "ColMatiereBidon"}, {L::ListeImpressionModule, "ColModuleBidon"},
        {L::ListeAffichageParents, "ColParentsBidon"}, {L::ListeImpressionCursus, "ColCursusBidon"},
        {L::ListeAffichageCourrier, "ColCourrierBidon"}, {L::ListeAffichageArchiveCourrier, "ColArcCourrierBidon"},
        {L::ListeAffichageArchiveSMS, "ColArcSMSBidon"}, {L::ListeImpressionProf, "ColProfBidon"},
        {L::ListeAffichageGroupe, "ColGroupeBidon"}, {L::ListeImpressionClasse, "ColClasseBidon"},
        {L::ListeAffichageEleve, "ColEleveBidon"}, {L::ListeImpressionSalle, "ColSalleBidon"},
    };
    for (const auto& [liste, nom] : retires) {
        const TypeAttributsColonne a = Attributs(liste, nom);
        EXPECT_FALSE(a.Contient(A::ColAutorise)) << nom;
        EXPECT_FALSE(a.Contient(A::ColVisible)) << nom;
    }
    // These columns have a dummy's name too, yet the pass leaves them authorised. The withdrawal
    // therefore cannot be replaced by a general test on dummy names.
    const std::pair<L, const char*> gardes[] = {{L::ListeAffichageServiceMatiere, "ColBidonSM"},
                                               {L::ListeImpressionDemandeReservation, "ColBidonDR"},
                                               {L::ListeAffichageSuiviDeDemandes, "ColBidonDR"},
                                               {L::ListeImpressionDebutCours, "ColBidonDC"}};
    for (const auto& [liste, nom] : gardes)
        EXPECT_TRUE(Attributs(liste, nom).Contient(A::ColAutorise)) << nom;
    // Withdrawing a dummy takes away the authorisation and the visibility but leaves the edit
    // attribute as the build set it.
    EXPECT_TRUE(Attributs(L::ListeAffichageModule, "ColModuleBidon").Contient(A::ColEditable));
}

// Covers three starting points: no rank at all, a kind where rank 1 is free, and a kind where it
// is taken.
TEST_F(CatalogueColonnesEssai, NumerotationDesColonnesSansRang)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, true);
    for (uint32_t n : Catalogue.NumerosParRang(L::ListeAffichageSalle))
        EXPECT_EQ(Catalogue.Table().Get(n).Rang, 0u);
    // From zero ranks, numbering follows creation order and skips the dummy. The dummy stays at 0
    // and the others receive 1, 2 and so on, which gives the same ranks as a normal build: index i
    // has rank i.
    Catalogue.NumeroterColonnesSansRang(L::ListeAffichageSalle);
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(L::ListeAffichageSalle);
    for (size_t i = 0; i < jeu->Colonnes.size(); ++i)
        EXPECT_EQ(Entree(L::ListeAffichageSalle, QLatin1StringView(jeu->Colonnes[i].Nom)).Rang, uint32_t(i));
    // Another kind stays unranked.
    EXPECT_EQ(Entree(L::ListeImpressionSalle, QStringLiteral("ColSalleNom")).Rang, 0u);

    // A kind whose ranks do not include 1 is numbered from 1.
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    // Frees the ranks of two columns, rank 1 among them. Since the current entry is a copy, the
    // new rank reaches the catalogue through EnregistrerCourant.
    for (const char* nom : {"ColGroupeCode", "ColGroupeNom"}) {
        ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageGroupe, QLatin1StringView(nom)));
        Catalogue.Courant().Rang = 0;
        Catalogue.EnregistrerCourant();
    }
    // The other columns still hold ranks up to 10, but as rank 1 is free the count restarts there:
    // the code column gets 1 and the name column 2, not 11 and 12.
    Catalogue.NumeroterColonnesSansRang(L::ListeAffichageGroupe);
    EXPECT_EQ(Entree(L::ListeAffichageGroupe, QStringLiteral("ColGroupeCode")).Rang, 1u);
    EXPECT_EQ(Entree(L::ListeAffichageGroupe, QStringLiteral("ColGroupeNom")).Rang, 2u);
    EXPECT_EQ(Entree(L::ListeAffichageGroupe, QStringLiteral("ColGroupeBidon")).Rang, 0u);
    // With rank 1 present, the unranked go after the highest.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageGroupe, QStringLiteral("ColGroupeVisible")));
    Catalogue.Courant().Rang = 0;
    Catalogue.EnregistrerCourant();
    // Rank 1 is now held by the code column and the highest rank is 10, so the single unranked
    // column receives 11.
    Catalogue.NumeroterColonnesSansRang(L::ListeAffichageGroupe);
    EXPECT_EQ(Entree(L::ListeAffichageGroupe, QStringLiteral("ColGroupeVisible")).Rang, 11u);
}

TEST_F(CatalogueColonnesEssai, CreationEnDoubleRefuseeEtReconstructionLibere)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    const uint32_t nombre = Catalogue.NombreEntrees();
    TypeInfosColonne doublon = Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleNom"));
    // Differs from the existing name in case alone. The unique index ignores case, so this is a
    // duplicate key.
    doublon.NomColonne = QStringLiteral("colsallenom");
    // A rank that the kind's 19 columns do not reach, which would show up below if the duplicate
    // had overwritten the stored entry.
    doublon.Rang = 77;
    // A duplicate is dropped quietly: no exception, no extra entry, and the first entry keeps its
    // rank 2. The build relies on this where a helper offers a name that a column set has already
    // created.
    EXPECT_NO_THROW(Catalogue.Table().CreerArticle(doublon));
    EXPECT_EQ(Catalogue.NombreEntrees(), nombre);
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleNom")).Rang, 2u);
    // The parents helper's names duplicate the parents set: the set's widths win.
    EXPECT_EQ(Entree(L::ListeAffichageParents, QStringLiteral("ColParentsVille")).Taille[0], 18u);

    TXiInfosColonne* premiere = &Catalogue.Table();
    // Positions the catalogue on purpose before the rebuild. The entry it stands on is freed, so
    // the current position has to be cleared, and the unchanged number of entries shows that the
    // old ones do not pile up.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleNom")));
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    EXPECT_FALSE(Catalogue.EstPositionne());
    EXPECT_EQ(Catalogue.NombreEntrees(), nombre);
    (void)premiere;
}

TEST_F(CatalogueColonnesEssai, RecherchesExactesEtCasse)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    EXPECT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("COLSALLENOM")));
    // The copy carries the stored spelling, not the one that was searched for.
    EXPECT_EQ(Catalogue.Courant().NomColonne, QStringLiteral("ColSalleNom"));
    // A prefix of a stored name is not a match.
    EXPECT_FALSE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleNo")));
    EXPECT_TRUE(Catalogue.ChercherInfosColonneParRang(L::ListeAffichageSalle, 2));
    EXPECT_EQ(Catalogue.Courant().NomColonne, QStringLiteral("ColSalleNom"));
    // The room list has 19 columns ranked 0 to 18, so 19 is the first rank without an entry.
    EXPECT_FALSE(Catalogue.ChercherInfosColonneParRang(L::ListeAffichageSalle, 19));
    // These kinds have no entries after a build. Rank 0 is searched as well, since an empty kind
    // must not answer with the first entry of a neighbouring one.
    for (L l : {L::ListeAffichageCoursAppelOblig, L::ListeAffichageAppelsNonFaits, L::ListeAffichageCoursManques}) {
        EXPECT_TRUE(Catalogue.NumerosParRang(l).empty());
        EXPECT_FALSE(Catalogue.ChercherInfosColonneParRang(l, 0));
        EXPECT_FALSE(Catalogue.ChercherInfosColonneParNom(l, QStringLiteral("ColCoursBidon")));
    }
    // Kind 38 has catalogued columns but no column set.
    EXPECT_FALSE(Catalogue.NumerosParRang(L::ListeAffichageAbsenceEleve).empty());
    EXPECT_FALSE(TCatalogueColonnes::ColonneExistePourListe(L::ListeAffichageAbsenceEleve,
                                                            QStringLiteral("ColAbsenceEleveEtudiant")));
    EXPECT_TRUE(TCatalogueColonnes::ColonneExistePourListe(L::ListeAffichageSalle, QStringLiteral("ColSalleNom")));
    // The membership test respects case, although the catalogue lookup above accepted the same
    // column in capitals.
    EXPECT_FALSE(TCatalogueColonnes::ColonneExistePourListe(L::ListeAffichageSalle, QStringLiteral("colsallenom")));
    EXPECT_TRUE(TCatalogueColonnes::ColonneExistePourListe(L::ListeAffichageCoursNonPlaces,
                                                           QStringLiteral("ColCoursMatiere")));
    // 45 is one past the last kind; the answer is false, not an access outside the tables.
    EXPECT_FALSE(TCatalogueColonnes::ColonneExistePourListe(L(45), QStringLiteral("ColCoursMatiere")));

    EXPECT_TRUE(Catalogue.ChercherInfosColonneVisible(L::ListeAffichageSalle, QStringLiteral("ColSalleNom")));
    // The column is in the catalogue but hidden, and this lookup treats that like a missing one.
    EXPECT_FALSE(Catalogue.ChercherInfosColonneVisible(L::ListeAffichageSalle, QStringLiteral("ColSalleSite")));
}

TEST_F(CatalogueColonnesEssai, RechercheEchoueeNeLaissePasDEntreeCourante)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    // Starts from a valid position, so that the failed lookup has something to clear.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleCode")));
    // "ColSalleCodf" would sort just after "ColSalleCode": a failed lookup must not land there.
    EXPECT_FALSE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleCodd")));
    EXPECT_FALSE(Catalogue.EstPositionne());
    // Courant() still returns a writable entry when there is no position. The write lands in the
    // catalogue's own spare copy, and saving refuses it.
    Catalogue.Courant().Taille[0] = 999;
    EXPECT_FALSE(Catalogue.EnregistrerCourant());
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleCode")).Taille[0], 50u);
    // 999 serves as a marker: looking for it in the whole table shows that the write did not reach
    // some other entry either.
    for (uint32_t n : Catalogue.Table().NumerosArticles())
        EXPECT_NE(Catalogue.Table().Get(n).Taille[0], 999u);

    // Saved and restored positions.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleEff")));
    // The lookup in between moves to another kind, so the restored name can come only from the
    // saved position.
    Catalogue.SauverPositionCatalogue();
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageProf, QStringLiteral("ColProfNom")));
    Catalogue.RestaurerPositionCatalogue();
    EXPECT_EQ(Catalogue.Courant().NomColonne, QStringLiteral("ColSalleEff"));
}

TEST_F(CatalogueColonnesEssai, BidonsEtLargeursImpressionParDefaut)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    // The entries are made by hand with nothing but a name, so the answer depends on the name and
    // not on the list kind or the catalogue's content.
    for (const char* nom : {"ColMatiereBidon", "ColBidonDC", "ColBidonDR", "ColCoursBidon", "ColAbsenceEleveBidon"}) {
        TypeInfosColonne e;
        e.NomColonne = QLatin1StringView(nom);
        EXPECT_TRUE(Catalogue.EstColonneBidon(e)) << nom;
    }
    TypeInfosColonne e;
    e.NomColonne = QStringLiteral("ColSalleNom");
    EXPECT_FALSE(Catalogue.EstColonneBidon(e));

    e.Liste = L::ListeImpressionSalle;
    // Every width is set to 1, so a result of 1 below means that the entry's own width was
    // returned, and another number means a default print width.
    e.Taille.fill(1);
    EXPECT_EQ(TCatalogueColonnes::LargeurImpressionParDefaut(e), 750);
    e.Liste = L::ListeAffichageSalle;
    EXPECT_EQ(TCatalogueColonnes::LargeurImpressionParDefaut(e), 1);
    e.Liste = L::ListeImpressionCours;
    e.NomColonne = QStringLiteral("ColCoursPeriode");
    EXPECT_EQ(TCatalogueColonnes::LargeurImpressionParDefaut(e), 300);
    // This kind prints, yet the entry's own width comes back for the same column name that gave
    // 300 in the course print list.
    e.Liste = L::ListeImpressionDebutCours;
    EXPECT_EQ(TCatalogueColonnes::LargeurImpressionParDefaut(e), 1);
    e.Liste = L::ListeImpressionProf;
    e.NomColonne = QStringLiteral("Inconnue");
    // An unknown column name in a print kind still gets a usable width, 80.
    EXPECT_EQ(TCatalogueColonnes::LargeurImpressionParDefaut(e), 80);
}

TEST_F(CatalogueColonnesEssai, TitresDesJeuxDeColonnes)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    const TypeInfosColonne promo = Entree(L::ListeImpressionDebutCours, QStringLiteral("ColPromoDC"));
    EXPECT_EQ(promo.LibelleCourt, QStringLiteral("Prom."));
    EXPECT_EQ(promo.LibelleLong, QStringLiteral("Promotion - Matière"));
    // The agreed-hours column and its period twin share their titles, in the display and the print
    // list alike.
    for (L l : {L::ListeAffichageProf, L::ListeImpressionProf})
        for (const char* nom : {"ColProfT2Th", "ColProfT2ThPeriode"}) {
            const TypeInfosColonne t = Entree(l, QLatin1StringView(nom));
            EXPECT_EQ(t.LibelleCourt, QStringLiteral("T2 cv"));
            EXPECT_EQ(t.LibelleLong, QStringLiteral("T2 conv."));
        }
    EXPECT_EQ(Entree(L::ListeAffichageProf, QStringLiteral("ColProfT2ThRealise")).LibelleLong, QStringLiteral("T2 réal."));
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleAccessibleALaReservation")).LibelleCourt,
              QStringLiteral("Acc. Réserv."));
    // Columns without a source keep their titles.
    EXPECT_TRUE(Entree(L::ListeAffichageProf, QStringLiteral("ColProfHSS")).LibelleCourt.isEmpty());
    EXPECT_TRUE(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleBidon")).LibelleLong.isEmpty());
    // A title a screen set on an untitled column survives a new title pass.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageProf, QStringLiteral("ColProfHSS")));
    Catalogue.Courant().LibelleCourt = QStringLiteral("HSS");
    Catalogue.EnregistrerCourant();
    // Columns without a title source are skipped by the pass, not blanked, so the screen's text is
    // kept when the language changes.
    Catalogue.InitialiserTitresColonnes();
    EXPECT_EQ(Entree(L::ListeAffichageProf, QStringLiteral("ColProfHSS")).LibelleCourt, QStringLiteral("HSS"));
    // The parents columns take the parents helper's titles.
    EXPECT_FALSE(Entree(L::ListeImpressionParents, QStringLiteral("ColParentsVille")).LibelleCourt.isEmpty());
}

// The cut is made at the first slash: "a/b/c" gives "a" and "b/c". Without a slash the whole text
// counts as the part after it. The literals hold accented letters, hence fromUtf8 where the column
// names make do with Latin-1 views.
TEST(CatalogueColonnesTextes, PartiesAutourDeLaBarre)
{
    const struct
    {
        const char* Texte;
        const char* Avant;
        const char* Apres;
    } cas[] = {
        {"Famille/Matière", "Famille", "Matière"}, {"Sans barre", "", "Sans barre"},
        {"a/b/c", "a", "b/c"},                      {"/fin", "", "fin"},
        {"", "", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TCatalogueColonnes::PartieAvantBarre(QString::fromUtf8(c.Texte)), QString::fromUtf8(c.Avant)) << c.Texte;
        EXPECT_EQ(TCatalogueColonnes::PartieApresBarre(QString::fromUtf8(c.Texte)), QString::fromUtf8(c.Apres)) << c.Texte;
    }
}

TEST_F(CatalogueColonnesEssai, ModificationAnnuleeRemetLeCatalogue)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    // Cancelling has to come first. It puts the column back to hidden, which the second round
    // needs as its start; in the reverse order the column would already be shown and cancelling
    // would restore it to shown.
    for (bool annuler : {true, false}) {
        Catalogue.CommencerModificationCatalogue();
        Catalogue.ModifierAttributsColonne(L::ListeAffichageSalle, QStringLiteral("ColSalleSite"), {A::ColVisible}, true);
        Catalogue.TerminerModificationCatalogue(annuler);
        EXPECT_EQ(Catalogue.ChercherInfosColonneVisible(L::ListeAffichageSalle, QStringLiteral("ColSalleSite")), !annuler);
    }
    Catalogue.AppliquerVisibiliteColonneCursus(true);
    EXPECT_TRUE(Catalogue.ChercherInfosColonneVisible(L::ListeAffichageClasse, QStringLiteral("ColClasseCursus")));
    Catalogue.AppliquerVisibiliteColonneCursus(false);
    EXPECT_FALSE(Catalogue.ChercherInfosColonneVisible(L::ListeAffichageClasse, QStringLiteral("ColClasseCursus")));
}

// A list control over a map of named columns, its order a vector.
class TListeFactice : public IListeColonnesCatalogue
{
public:
    struct Colonne
    {
        int32_t Largeur = 0;
        bool Autorisee = false, Affichee = false, Editable = false;
    };
    std::map<QString, Colonne> Colonnes;
    std::vector<QString> Ordre;
    QString Tri;
    // Counts the calls that hide the list, so a test can tell one hiding around the whole work
    // from one per column.
    int Masquages = 0;
    bool Visible = true;

    void DefinirVisible(bool AVisible) override
    {
        Visible = AVisible;
        Masquages += !AVisible;
    }
    bool AColonne(const QString& ANom) const override { return Colonnes.count(ANom) != 0; }
    int32_t PositionOrdreColonneParNom(const QString& ANom) const override
    {
        // The position is an index in Ordre, with -1 for a column that is not there.
        for (size_t i = 0; i < Ordre.size(); ++i)
            if (Ordre[i] == ANom)
                return int32_t(i);
        return -1;
    }
    // The bracket access creates a missing column, here and in the other setters. Code that
    // skipped the AColonne test would thus add columns to the fake instead of failing.
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override { Colonnes[ANom].Largeur = ALargeur; }
    void DeplacerColonneParNom(const QString& ANom, int32_t APosition) override
    {
        // The column is taken out before it is inserted, so the position refers to the list
        // without it. With Bidon, Nom, Code, Site, moving Code to 1 first leaves Bidon, Nom, Site
        // and then gives Bidon, Code, Nom, Site. Negative positions become 0 and large ones the
        // end.
        std::erase(Ordre, ANom);
        Ordre.insert(Ordre.begin() + std::min<size_t>(size_t(std::max(APosition, 0)), Ordre.size()), ANom);
    }
    void AutoriserColonneParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Autorisee = AValeur; }
    void AfficherColonneParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Affichee = AValeur; }
    void RendreColonneEditableParNom(const QString& ANom, bool AValeur) override { Colonnes[ANom].Editable = AValeur; }
    bool ColonneAfficheeParNom(const QString& ANom) const override
    {
        // Uses find because the method is const; a missing column counts as not shown and is not
        // created.
        const auto it = Colonnes.find(ANom);
        return it != Colonnes.end() && it->second.Affichee;
    }
    void DefinirColonneTri(const QString& ANom) override { Tri = ANom; }
};

TEST_F(CatalogueColonnesEssai, ApplicationAUneListeEtReportDeLOrdre)
{
    Catalogue.ConstruireCatalogueColonnes(Acces::Modification, false);
    TListeFactice liste;
    // Offers 4 of the 19 room columns, with the name before the code, the reverse of the
    // catalogue's ranks, so that applying the catalogue has something to reorder and something to
    // find missing.
    for (const char* nom : {"ColSalleBidon", "ColSalleNom", "ColSalleCode", "ColSalleSite"}) {
        liste.Colonnes[QLatin1StringView(nom)] = {};
        liste.Ordre.push_back(QLatin1StringView(nom));
    }
    const QString tri = AppliquerCatalogueColonnes(Catalogue, liste, L::ListeAffichageSalle,
                                                   TypeGenreResolution::Taille800X600, QStringLiteral("ColSalleSite"),
                                                   QStringLiteral("ColSalleNom"));
    EXPECT_TRUE(liste.Visible);
    // Hidden once and visible at the end: the control does not have to redraw after each width,
    // move or attribute.
    EXPECT_EQ(liste.Masquages, 1);
    // The stored sort column is hidden: the name column sorts.
    EXPECT_EQ(tri, QStringLiteral("ColSalleNom"));
    // The chosen sort column is both returned and set on the control, and the two have to agree.
    EXPECT_EQ(liste.Tri, QStringLiteral("ColSalleNom"));
    EXPECT_EQ(liste.Colonnes[QStringLiteral("ColSalleNom")].Largeur, 175);
    EXPECT_TRUE(liste.Colonnes[QStringLiteral("ColSalleNom")].Affichee);
    EXPECT_TRUE(liste.Colonnes[QStringLiteral("ColSalleNom")].Editable);
    EXPECT_FALSE(liste.Colonnes[QStringLiteral("ColSalleSite")].Affichee);
    // The ranks decide the order: the code now comes before the name, while the absent columns
    // leave no gaps.
    EXPECT_EQ(liste.Ordre, (std::vector<QString>{QStringLiteral("ColSalleBidon"), QStringLiteral("ColSalleCode"),
                                                 QStringLiteral("ColSalleNom"), QStringLiteral("ColSalleSite")}));
    // Columns the list lacks stop being offered; the others are.
    EXPECT_FALSE(Attributs(L::ListeAffichageSalle, "ColSalleEff").Contient(A::ColAutorise));
    EXPECT_TRUE(Attributs(L::ListeAffichageSalle, "ColSalleSite").Contient(A::ColAutorise));

    // The user moves the site first: its rank follows, the dummy keeps rank 0.
    liste.Ordre = {QStringLiteral("ColSalleBidon"), QStringLiteral("ColSalleSite"), QStringLiteral("ColSalleCode"),
                   QStringLiteral("ColSalleNom")};
    // Positions in the control become ranks. The dummy at position 0 is left at 0, and the three
    // others take 1, 2 and 3 in the order the user gave them.
    Catalogue.ReporterOrdreColonnes(liste, L::ListeAffichageSalle);
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleSite")).Rang, 1u);
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleCode")).Rang, 2u);
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleNom")).Rang, 3u);
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleBidon")).Rang, 0u);
    // Not in the list: unchanged.
    EXPECT_EQ(Entree(L::ListeAffichageSalle, QStringLiteral("ColSalleEff")).Rang, 7u);
}

} // namespace
} // namespace orv
