// The import of links between TDs and options over bases built in the test, with the real
// resource services: the three creation modes over a base holding links, the parts named by
// identifier alone, parts of two promotions, and a refused line keeping what it created.

#include "exchange/genres/lienstdoptions/ImportLienTdOptions.h"

#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/lienstdoptions/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;
using M = TypeModeCreationImport;

// No base is shared here: each test, and each case within a test, builds its own, so one import's
// links and resources never reach the next.
class ImportLienTdOptions : public ::testing::Test
{
protected:
    // Runs before each test. The start-up returns at once after its first call, so repeating it
    // costs nothing.
    void SetUp() override { InitialiserModule_exchange_genres_lienstdoptions(); }
};

// The part of that promotion (a TD of partition "Groupes" when APartition, else an option),
// created, with an identifier.
uint32_t Partie(test::TBaseImportOVEssai& B, const QString& APromotion, const QString& ANom, bool APartition)
{
    // The promotion is found or created along with the part, so the second call for P adds to the
    // promotion the first one made. An option gets an empty partition name.
    const TypeReponseDiplome r = TrouverOuCreerDiplome(B.Contexte(), APartition ? G::TD : G::Option, APromotion, {},
                                                       APartition ? u"Groupes"_qs : QString(), ANom, {});
    // A non-fatal check, since the fatal ASSERT forms cannot be used in a function that returns a
    // value.
    EXPECT_NE(r.Numero, 0u) << ANom.toStdString();
    // The record is a copy: the identifier reaches the base only through the ModifierCS below. G1
    // of P gets "id-P-G1", the form the cases of UneLigne use to name parts.
    TypeRessource p = B.Base->XiRessource()->Get(r.Numero);
    p.Identifiant = u"id-"_qs + APromotion + u"-"_qs + ANom;
    B.Base->XiRessource()->ModifierCS(r.Numero, p);
    return r.Numero;
}

// Writes the link straight into the table without passing through the importer, so that a base can
// hold links before the run under test.
void Lier(test::TBaseImportOVEssai& B, uint32_t A, uint32_t C)
{
    TypeLiensPartie l;
    l.NumeroRessource1 = A;
    l.NumeroRessource2 = C;
    (void)B.Base->XiLiensPartie()->CreerCS(l);
}

// The links of the base as "promotion:part-part", the two names in order, sorted.
QStringList Liens(test::TBaseImportOVEssai& B)
{
    // Each entry holds the two part names alone, as in "G1-O1". Parts therefore need distinct
    // names across the promotions of a test base for the result to be unambiguous.
    QStringList liens;
    TXiRessource* r = B.Base->XiRessource();
    for (const uint32_t n : B.Base->XiLiensPartie()->NumerosArticles()) {
        TypeLiensPartie l;
        if (!B.Base->XiLiensPartie()->TryGet(n, l))
            continue;
        QStringList noms{r->Get(l.NumeroRessource1).Nom, r->Get(l.NumeroRessource2).Nom};
        // Which part is stored first does not matter to the tests: O1 linked to G1 also reads
        // "G1-O1".
        noms.sort();
        liens << noms.join(u'-');
    }
    // Makes the result independent of the order in which the table gives its numbers, so the
    // expected lists must be written sorted too.
    liens.sort();
    return liens;
}

// What one run gave: the count LancerImport returned, the lines left out of that count, and the
// links the report counts as created.
struct TResultat
{
    int32_t Lues = 0;
    int32_t Refus = 0;
    int32_t LiensCrees = 0;
};

// Runs a whole import from lines in memory. The base, the look-up context, the simulation flag and
// the creation mode are all set before LancerImport. Each line must give its cells in the order of
// AColonnes.
TResultat Importer(test::TBaseImportOVEssai& B, M AMode, const QStringList& AColonnes, const std::vector<QStringList>& ALignes,
                   bool ASimulation = false)
{
    Possede<TImportLienTdOptions> imp = Creer<TImportLienTdOptions>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    imp->SetEnSimulation(ASimulation);
    TOptionsFormatImportOV options;
    options.SetModeCreationImport(AMode);
    imp->PreparerImport(options);
    TCorrespondanceImport correspondance(true);
    // The columns bear the fields' own reference names, so each is associated with the field of
    // the same name.
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    test::TRapportErreursEssai rapport;
    TResultat r;
    r.Lues = imp->LancerImport(source, correspondance, rapport.Handler());
    // Refusals are deduced, not counted: one line given and none taken makes 1.
    r.Refus = int32_t(ALignes.size()) - r.Lues;
    // The report may have no entry for links, in which case LiensCrees stays 0.
    if (const TEntitePourRapport* e = imp->EntiteRapport(cles_rapport::LienTDOption))
        r.LiensCrees = e->NbCreation();
    return r;
}

// An empty partition cell makes the part an option: {"P", "Groupes", "G2", "", "O2"} names TD G2
// and option O2 of P.
const QStringList KParNoms{"PROMO_NOM", "PARTITION1", "PART1_NOM", "PARTITION2", "PART2_NOM"};

// Promotion P: TDs G1, G2, options O1, O2, linked G1-O1; promotion Q: TD H1, option R1, linked.
// The file names P twice: G2-O2, then G1-O2.
TEST_F(ImportLienTdOptions, LesTroisModesSurUneBaseQuiADesLiens)
{
    // In the partial case G1-O1 goes when the first line meets P. The second line names P again
    // and must remove nothing, or the G2-O2 just created would be lost; H1-R1 stays because the
    // file never names Q. The total case loses H1-R1 as well. The preview takes both lines yet
    // counts no creation.
    const struct
    {
        const char* Nom;
        M Mode;
        bool Simulation;
        QStringList Attendu;
        int32_t Crees;
    } cas[] = {
        {"ajout : les anciens gardés", M::mciAjout, false, {"G1-O1", "G1-O2", "G2-O2", "H1-R1"}, 2},
        {"remplacement partiel : ceux de P retirés une fois, avant sa première ligne", M::mciRemplacementPartiel, false,
         {"G1-O2", "G2-O2", "H1-R1"}, 2},
        {"remplacement total : tous retirés au départ", M::mciRemplacementTotal, false, {"G1-O2", "G2-O2"}, 2},
        {"aperçu en remplacement total : rien ne change", M::mciRemplacementTotal, true, {"G1-O1", "H1-R1"}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        // Only the numbers of the two parts linked beforehand are kept; G2 and O2 just have to
        // exist for the file to find them by name.
        const uint32_t g1 = Partie(B, u"P"_qs, u"G1"_qs, true);
        (void)Partie(B, u"P"_qs, u"G2"_qs, true);
        const uint32_t o1 = Partie(B, u"P"_qs, u"O1"_qs, false);
        (void)Partie(B, u"P"_qs, u"O2"_qs, false);
        Lier(B, g1, o1);
        Lier(B, Partie(B, u"Q"_qs, u"H1"_qs, true), Partie(B, u"Q"_qs, u"R1"_qs, false));
        const TResultat r = Importer(B, c.Mode, KParNoms, {{"P", "Groupes", "G2", "", "O2"}, {"P", "Groupes", "G1", "", "O2"}},
                                     c.Simulation);
        // The same in the four cases, the preview included: the mode changes the links, not which
        // lines are taken.
        EXPECT_EQ(r.Lues, 2);
        EXPECT_EQ(r.Refus, 0);
        EXPECT_EQ(r.LiensCrees, c.Crees);
        EXPECT_EQ(Liens(B), c.Attendu);
    }
}

// One line imported into a base without links, and what must be left afterwards. Refus is 0 or 1,
// as there is a single line.
struct TCasLigne
{
    const char* Nom;
    QStringList Colonnes;
    QStringList Ligne;
    int32_t Refus;
    QStringList Liens;
    // The resources of the base after the line, promotions and parts, by name, sorted.
    QStringList Ressources;
};

TEST_F(ImportLienTdOptions, UneLigne)
{
    // The resources before the line. A case that expects this same list also proves that its line
    // created nothing.
    const QStringList avant{"G1", "O1", "P", "Q", "R1"};
    // In the refused line that keeps what it created, both parts name TD X1 of the new promotion
    // N: the line yields no link, yet N and X1 remain. With an unknown promotion identifier and no
    // name, by contrast, neither A nor C appears, because parts are not created without a
    // promotion.
    const std::vector<TCasLigne> cas{
        {"les identifiants des parties suffisent", {"PART1_ID", "PART2_ID"}, {"id-P-G1", "id-P-O1"}, 0, {"G1-O1"}, avant},
        {"parties de deux promotions : ligne prise, aucun lien", {"PART1_ID", "PART2_ID"}, {"id-P-G1", "id-Q-R1"}, 0, {}, avant},
        {"partie par identifiant contredite par son nom et son code : refusée", {"PART1_ID", "PART1_NOM", "PART1_CODE", "PART2_ID"},
         {"id-P-G1", "Autre", "ZZ", "id-P-O1"}, 1, {}, avant},
        {"partie par identifiant, l'autre créée dans la promotion de la ligne", {"PROMO_NOM", "PART1_ID", "PART2_NOM"},
         {"P", "id-P-G1", "O3"}, 0, {"G1-O3"}, {"G1", "O1", "O3", "P", "Q", "R1"}},
        {"promotion, partition et partie manquantes créées", KParNoms, {"N", "Groupes", "X1", "", "Y1"}, 0, {"X1-Y1"},
         {"G1", "N", "O1", "P", "Q", "R1", "X1", "Y1"}},
        {"une ligne refusée garde ce qu'elle a créé", KParNoms, {"N", "Groupes", "X1", "Groupes", "X1"}, 1, {},
         {"G1", "N", "O1", "P", "Q", "R1", "X1"}},
        {"une partie par son nom sans promotion : refusée", {"PART1_ID", "PART2_NOM"}, {"id-P-G1", "O3"}, 1, {}, avant},
        {"promotion par identifiant inconnu et sans nom : refusée", {"PROMO_ID", "PART1_NOM", "PART2_NOM"},
         {"inconnu", "A", "C"}, 1, {}, avant},
    };
    for (const TCasLigne& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        (void)Partie(B, u"P"_qs, u"G1"_qs, true);
        (void)Partie(B, u"P"_qs, u"O1"_qs, false);
        (void)Partie(B, u"Q"_qs, u"R1"_qs, false);
        const TResultat r = Importer(B, M::mciAjout, c.Colonnes, {c.Ligne});
        EXPECT_EQ(r.Refus, c.Refus);
        EXPECT_EQ(Liens(B), c.Liens);
        QStringList ressources;
        // Keeps promotions, TDs and options that have a name; other kinds are skipped, which is
        // why partition "Groupes" is absent from the expected lists.
        for (const uint32_t n : B.Base->XiRessource()->NumerosArticles()) {
            TypeRessource x;
            if (B.Base->XiRessource()->TryGet(n, x) && (x.Genre == G::Classe || x.Genre == G::TD || x.Genre == G::Option) &&
                !x.Nom.isEmpty())
                ressources << x.Nom;
        }
        ressources.sort();
        EXPECT_EQ(ressources, c.Ressources);
    }
}

} // namespace
} // namespace orv
