// The groups' export and import over bases built in the test, with the real resource services:
// the groups of the dialog and their component lines, the group a line names by identifier or by
// name, the component it links, and what the report counts.

#include "domain/ressources/Ressource.h"
#include "exchange/genres/groupes/ExportGroupe.h"
#include "exchange/genres/groupes/ImportGroupe.h"
#include "exchange/genres/groupes/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;

class Groupes : public ::testing::Test
{
protected:
    // GoogleTest runs SetUp before each test of the fixture, so this call is repeated within one
    // process. The test that looks "Groupes" up in the registry depends on it.
    void SetUp() override { InitialiserModule_exchange_genres_groupes(); }
};

// The recording target with the timetable's options (the resources deployed or not).
class TCibleGroupesEssai : public test::TCibleExportEnregistreuse
{
public:
    // The exporter finds the deployment choice through a dynamic_cast to TOptionsFormatExportOV,
    // so the target has to return that very type; with plain options the components would never be
    // listed. The method is const but hands out a non-const pointer, hence the mutable member. The
    // pointer is valid as long as the target lives.
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &OptionsOV; }
    mutable TOptionsFormatExportOV OptionsOV;
};

// Runs one complete export in memory and returns the recorded rows, whose cells follow the order
// of AChamps. AAutomatique makes the exporter ignore the user's extraction, and ADeployer adds the
// component rows under their group.
std::vector<QStringList> Exporter(test::TBaseImportOVEssai& B, const QStringList& AChamps, bool AAutomatique, bool ADeployer)
{
    // A new exporter and a new target for each call, so no row or counter passes from one export
    // to the next.
    Possede<TExportGroupe> exp = Creer<TExportGroupe>();
    exp->SetXiBase(B.Base);
    exp->SetSurExportAutomatique(AAutomatique);
    exp->SetNombreTuple(-1);
    TCibleGroupesEssai cible;
    cible.OptionsOV.SetDeployerLesRessources(ADeployer);
    TCorrespondanceExport correspondance(QStringLiteral("Groupes"));
    for (const QString& nom : AChamps)
        correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
    // The options and the correspondence have to be complete by now: the exporter reads the
    // deployment option once, when it prepares its list of rows.
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// Builds a group and links it to its promotions, finding or creating each of them, and returns the
// group's number. A promotion's code is its name in lower case, so "6A" gets the code "6a"; the
// export test expects exactly that in CODE_COMPOS. An empty APromotions gives a group without
// components.
uint32_t Groupe(test::TBaseImportOVEssai& B, const QString& ANom, const QString& ACode, const QStringList& APromotions)
{
    const uint32_t g = TrouverOuCreerRegroupement(B.Contexte(), ANom, ACode).Numero;
    for (const QString& p : APromotions)
        (void)TrouverOuCreerRelationRessources(
            B.Contexte(), g, TrouverOuCreerDiplome(B.Contexte(), G::Classe, p, p.toLower(), {}, {}, {}).Numero);
    return g;
}

// The group's own row of the groups list taken out of the user's extraction.
void NePasExtraire(test::TBaseImportOVEssai& B, uint32_t AGroupe)
{
    TXiRelationRessources* relations = B.Base->XiRelationRessources();
    // A group's own row is the relation that links the group to itself, hence the same number
    // twice. Zero means that no such relation exists. The assertion then leaves this helper alone,
    // not the calling test, which goes on with its failure recorded.
    const uint32_t n = relations->NumeroArticleDeRessource1EtRessource2(AGroupe, AGroupe);
    ASSERT_NE(n, 0u);
    TypeRelationRessources r = relations->Get(n);
    r.EstExtrait = false;
    relations->ModifierCS(n, r);
}

// Two groups, one of them outside the extraction, are exported under three settings. Sport is
// missing from the two attended exports and comes back in the unattended one, where it takes
// number 2, because numbers count the groups written and not their position in the table.
TEST_F(Groupes, LesGroupesExtraitsEtLeursComposantes)
{
    test::TBaseImportOVEssai B;
    const uint32_t langues = Groupe(B, u"Langues"_qs, u"lg"_qs, {u"6A"_qs, u"6B"_qs});
    const uint32_t sport = Groupe(B, u"Sport"_qs, u"sp"_qs, {u"5A"_qs});
    // Only the group receives an identifier. The component rows therefore show an empty ID_EXT,
    // which proves that the column follows the resource of the row while CODE and NOM stay those
    // of the group.
    TypeRessource r = B.Base->XiRessource()->Get(langues);
    r.Identifiant = u"uid-lg"_qs;
    B.Base->XiRessource()->ModifierCS(langues, r);
    NePasExtraire(B, sport);
    const QStringList champs{"NUMERO", "ID_EXT", "CODE", "NOM", "CODE_COMPOS", "NOM_COMPOS"};
    // Deployed: the group, then its promotions repeating its code and name.
    EXPECT_EQ(Exporter(B, champs, false, true),
              (std::vector<QStringList>{{"1", "uid-lg", "lg", "Langues", "", ""},
                                        {"1.001", "", "lg", "Langues", "6a", "6A"},
                                        {"1.002", "", "lg", "Langues", "6b", "6B"}}));
    // Not deployed: the group alone.
    EXPECT_EQ(Exporter(B, {"NUMERO", "NOM"}, false, false), (std::vector<QStringList>{{"1", "Langues"}}));
    // Unattended: every group, the one not extracted too, in the list's order.
    EXPECT_EQ(Exporter(B, {"NUMERO", "NOM", "NOM_COMPOS"}, true, true),
              (std::vector<QStringList>{{"1", "Langues", ""},
                                        {"1.001", "Langues", "6A"},
                                        {"1.002", "Langues", "6B"},
                                        {"2", "Sport", ""},
                                        {"2.001", "Sport", "5A"}}));
}

// The registered kind computes its list of fields from a context. Flipping GestionParEleves alone
// shows that the computed head-count and the student identifiers depend on it.
TEST_F(Groupes, LesChampsDesEtudiantsDansUneBaseGereeParEtudiants)
{
    const TypeEnregistrementTypeOV* type = TypeExportOVEnregistre(QStringLiteral("Groupes"));
    ASSERT_NE(type, nullptr);
    // Returns the keys offered for one value of the flag; the rest of the context keeps its
    // defaults, so the two lists compared below differ by that flag alone.
    const auto noms = [&](bool AGestionParEleves) {
        TContexteTypesOV contexte;
        contexte.GestionParEleves = AGestionParEleves;
        QStringList champs;
        for (const TypeViewImportExportChamp& c : type->ChampsCalcules(contexte))
            champs << c.NomRef;
        return champs;
    };
    EXPECT_FALSE(noms(false).contains(u"EFF_CALC"_qs));
    EXPECT_FALSE(noms(false).contains(u"ID_ELEVE"_qs));
    // Compares sizes, so exactly two more fields are offered in a base managed by students,
    // whatever the length of the common list.
    EXPECT_EQ(noms(true).size(), noms(false).size() + 2);
}

// What one import did, reduced to plain values that the tests can compare. The counts come from
// the importer's report, except Refus, which is computed from the number of lines.
struct TResultatImport
{
    int32_t Lues = 0;
    int32_t Refus = 0;
    int32_t Creations = 0;
    int32_t Modifications = 0;
    int32_t Promotions = 0;
    // The messages of the lines the kind refused.
    QStringList Messages;
};

// Runs one import of ALignes into the base of B and gathers its result. The base is changed in
// place, so a caller can look at it afterwards with GroupesDeLaBase.
TResultatImport Importer(test::TBaseImportOVEssai& B, const QStringList& AColonnes, const std::vector<QStringList>& ALignes)
{
    Possede<TImportGroupe> imp = Creer<TImportGroupe>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    // Each column is tied to the field of the same reference name, so the source's headings double
    // as field keys and the order of the columns does not matter.
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    test::TRapportErreursEssai rapport;
    TResultatImport r;
    r.Lues = imp->LancerImport(source, correspondance, rapport.Handler());
    // LancerImport returns the number of lines it took, and the rest were refused: one line given
    // and none taken makes 1 - 0 = 1 refusal.
    r.Refus = int32_t(ALignes.size()) - r.Lues;
    // The handler may receive reports of other kinds; the code keeps just the ones that concern a
    // refused group line.
    for (const test::TReportImportExportEssai& report : rapport.Reports)
        if (report.Code == CodeImportGroupeRefuse)
            r.Messages << report.Message;
    // The report may hold no entity for a key, in which case the pointer is null and the counts
    // are zero. The promotions below are read in the same way.
    const TEntitePourRapport* groupes = imp->EntiteRapport(cles_rapport::Groupe);
    r.Creations = groupes ? groupes->NbCreation() : 0;
    r.Modifications = groupes ? groupes->NbModification() : 0;
    const TEntitePourRapport* promotions = imp->EntiteRapport(cles_rapport::Diplome);
    r.Promotions = promotions ? promotions->NbCreation() : 0;
    return r;
}

// The groups of the base, "name code uid head-count: components", by name.
QStringList GroupesDeLaBase(test::TBaseImportOVEssai& B)
{
    // Walks the resources of the group kind and renders each as one line of text, so a whole base
    // can be compared with a short list of strings.
    TXiRessource* table = B.Base->XiRessource();
    TypeRessource masque;
    masque.Genre = G::Groupe;
    QStringList groupes;
    for (const uint32_t g : table->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1)) {
        // The index can give a number whose article is empty; such a number would otherwise add a
        // blank group to the list.
        if (table->EstUnNumeroArticleVide(g))
            continue;
        const TypeRessource r = table->Get(g);
        QStringList composantes;
        TXiRelationRessources* relations = B.Base->XiRelationRessources();
        // The relation of the group with itself is its own row in the list, not a component, and
        // is left out.
        for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(g))
            if (const TypeRelationRessources l = relations->Get(n); l.NumeroRessource2 != g)
                composantes << table->Get(l.NumeroRessource2).Nom;
        // Sorted so that the text does not depend on the order in which the links were created.
        composantes.sort();
        // Empty values leave double spaces that simplified() folds: a group "Langues" without code
        // or identifier, with the component G1, reads "Langues 0: G1". The spaces also vanish at
        // the end, so a group without components stops at the colon.
        groupes << QStringLiteral("%1 %2 %3 %4: %5")
                       .arg(r.Nom, r.Code, r.Identifiant)
                       .arg(r.EffectifSaisi)
                       .arg(composantes.join(u' '))
                       .simplified();
    }
    return groupes;
}

// One row of the table below: the base before, the lines imported, the counts expected and the
// groups expected afterwards. A null Base means that the import starts with no group at all.
struct TCasImportGroupe
{
    const char* Nom;
    std::function<void(test::TBaseImportOVEssai&)> Base;
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    int32_t Refus;
    int32_t Creations;
    int32_t Modifications;
    int32_t Promotions;
    QStringList Groupes;
};

TEST_F(Groupes, UneLigneSurLaBase)
{
    // The starting point of most cases: one group that GroupesDeLaBase renders as "Langues lg u1
    // 0: 6A".
    const auto langues = [](test::TBaseImportOVEssai& B) {
        const uint32_t g = Groupe(B, u"Langues"_qs, u"lg"_qs, {u"6A"_qs});
        TypeRessource r = B.Base->XiRessource()->Get(g);
        r.Identifiant = u"u1"_qs;
        B.Base->XiRessource()->ModifierCS(g, r);
    };
    // The cases separate finding a group from changing it. With the identifier u1, a new name is
    // accepted while the code is still "lg", but a line where both name and code differ is
    // refused. NEW_ID does not identify a group: alone it is refused, and beside a known name it
    // replaces u1 by u2.
    const std::vector<TCasImportGroupe> cas{
        {"un groupe et sa promotion absents : créés et liés",
         nullptr,
         {"NOM", "CODE", "NOM_COMPOS"},
         {{"Langues", "lg", "6A"}},
         0, 1, 0, 1,
         {u"Langues lg 0: 6A"_qs}},
        {"un TD d'une promotion dans un groupe",
         nullptr,
         {"NOM", "NOM_COMPOS"},
         {{"Langues", "<6A><Groupes>G1"}},
         0, 1, 0, 1,
         {u"Langues 0: G1"_qs}},
        {"un groupe existant et une composante qu'il a déjà : rien n'est compté",
         langues,
         {"NOM", "CODE", "NOM_COMPOS"},
         {{"Langues", "lg", "6A"}},
         0, 0, 0, 0,
         {u"Langues lg u1 0: 6A"_qs}},
        {"une promotion existante ajoutée au groupe : une modification",
         [&](test::TBaseImportOVEssai& B) {
             // 6B exists in the base but is not linked to the group, so the import has to count a
             // modification of the group and no created promotion.
             langues(B);
             (void)TrouverOuCreerDiplome(B.Contexte(), G::Classe, u"6B"_qs, {}, {}, {}, {});
         },
         {"NOM", "NOM_COMPOS"},
         {{"Langues", "6B"}},
         0, 0, 1, 0,
         {u"Langues lg u1 0: 6A 6B"_qs}},
        {"trouvé par son UID, renommé, son effectif saisi",
         langues,
         {"ID_EXT", "NOM", "CODE", "EFF_SAISI"},
         {{"u1", "Langues vivantes", "lg", "28"}},
         0, 0, 1, 0,
         {u"Langues vivantes lg u1 28: 6A"_qs}},
        {"un UID dont le groupe a un autre nom et un autre code : refusée",
         langues,
         {"ID_EXT", "NOM", "CODE"},
         {{"u1", "Sport", "sp"}},
         1, 0, 0, 0,
         {u"Langues lg u1 0: 6A"_qs}},
        {"un nouvel UID seul : refusée (ni UID ni nom)",
         langues,
         {"NEW_ID"},
         {{"u2"}},
         1, 0, 0, 0,
         {u"Langues lg u1 0: 6A"_qs}},
        {"un UID inconnu sans nom : refusée",
         nullptr,
         {"ID_EXT"},
         {{"u9"}},
         1, 0, 0, 0,
         {}},
        {"un nouvel UID donné au groupe trouvé par son nom",
         langues,
         {"NOM", "NEW_ID"},
         {{"Langues", "u2"}},
         0, 0, 1, 0,
         {u"Langues lg u2 0: 6A"_qs}},
    };
    // Each case gets its own base, so the order of the cases has no influence, and the trace names
    // the case that fails.
    for (const TCasImportGroupe& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        if (c.Base)
            c.Base(B);
        const TResultatImport r = Importer(B, c.Colonnes, c.Lignes);
        EXPECT_EQ(r.Refus, c.Refus);
        EXPECT_EQ(r.Creations, c.Creations);
        EXPECT_EQ(r.Modifications, c.Modifications);
        EXPECT_EQ(r.Promotions, c.Promotions);
        // Compares the complete list of groups, so a refused line is also shown to have left the
        // base as it was.
        EXPECT_EQ(GroupesDeLaBase(B), c.Groupes);
    }
}

// A refused line tells the report why: the group it names not found, or the service's reason for
// the update it refused.
TEST_F(Groupes, UneLigneRefuseeDitSaRaison)
{
    struct TCas
    {
        const char* Nom;
        QStringList Colonnes;
        QStringList Ligne;
        QString Message;
    };
    // The first two lines fail while the group is being looked for, and the message quotes the
    // identifier. The third finds u1, whose code "lg" matches, and fails later: renamed to "Sport"
    // it would have the name and code of the second group.
    const std::vector<TCas> cas{
        {"un UID dont le groupe a un autre nom et un autre code", {"ID_EXT", "NOM", "CODE"}, {"u1", "Sport", "sp"},
         u"Le regroupement u1 n'a pas pu être trouvé ni créé."_qs},
        {"un UID inconnu sans nom", {"ID_EXT"}, {"u9"}, u"Le regroupement u9 n'a pas pu être trouvé ni créé."_qs},
        {"renommé du nom et du code d'un autre groupe", {"ID_EXT", "NOM", "CODE"}, {"u1", "Sport", "lg"},
         u"Le regroupement n'a pas pu être modifié : Cet article existe déjà"_qs},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        // Both groups carry the code "lg" and differ by name, so the third case collides on the
        // pair of name and code, not on the code alone.
        const uint32_t g = Groupe(B, u"Langues"_qs, u"lg"_qs, {});
        TypeRessource r = B.Base->XiRessource()->Get(g);
        r.Identifiant = u"u1"_qs;
        B.Base->XiRessource()->ModifierCS(g, r);
        (void)Groupe(B, u"Sport"_qs, u"lg"_qs, {});
        // The comparison is with a list of one element, so a second refusal message for the same
        // line would fail the test as well.
        EXPECT_EQ(Importer(B, c.Colonnes, {c.Ligne}).Messages, QStringList{c.Message});
    }
}

// Exports a base and imports the rows into that same base: the import has to recognise each group
// and component, and count nothing as created or modified.
TEST_F(Groupes, ExportesPuisReimportesRienNeChange)
{
    test::TBaseImportOVEssai B;
    const uint32_t langues = Groupe(B, u"Langues"_qs, u"lg"_qs, {u"6A"_qs, u"6B"_qs});
    Groupe(B, u"Sport"_qs, u"sp"_qs, {u"5A"_qs});
    TypeRessource r = B.Base->XiRessource()->Get(langues);
    r.Identifiant = u"uid-lg"_qs;
    r.EffectifSaisi = 48;
    B.Base->XiRessource()->ModifierCS(langues, r);
    // Taken after the identifier and the head-count are set, so both are part of what must survive
    // the round trip.
    const QStringList avant = GroupesDeLaBase(B);
    // The groups' own values, one line a group; then the groups with their components (whose
    // lines carry the component's UID and head-count, so those columns are left out).
    for (const auto& [champs, deployer] : {std::pair{QStringList{"ID_EXT", "CODE", "NOM", "EFF_SAISI"}, false},
                                           std::pair{QStringList{"CODE", "NOM", "CODE_COMPOS", "NOM_COMPOS"}, true}}) {
        SCOPED_TRACE(champs.join(u',').toStdString());
        const std::vector<QStringList> lignes = Exporter(B, champs, true, deployer);
        // Two groups give 2 rows; deployed, the components 6A, 6B and 5A add 3 and make 5. The
        // assertion stops the test here, since an import of missing rows would change nothing and
        // seem to succeed.
        ASSERT_EQ(lignes.size(), deployer ? 5u : 2u);
        // A component row repeats the CODE and NOM of its group, for example "lg", "Langues",
        // "6a", "6A", so each line names its group without help from the line before.
        const TResultatImport resultat = Importer(B, champs, lignes);
        EXPECT_EQ(resultat.Refus, 0);
        EXPECT_EQ(resultat.Creations, 0);
        EXPECT_EQ(resultat.Modifications, 0);
        EXPECT_EQ(GroupesDeLaBase(B), avant);
    }
}

} // namespace
} // namespace orv
