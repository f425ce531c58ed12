/*
 * Tests the tree of import and export fields on the field set that TImportEssai builds. The first
 * tests check paths, searches, iteration and the ownership of sub-fields. The others set values or
 * bindings, run the mandatory rules and compare the boolean result with the codes gathered by
 * TRapportErreursEssai. Tests driven by a table of rules build a fresh import for each row, so no
 * value carries over to the next.
 */
#include "exchange/moteur/ChampImportExport.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/IterateurSousChamps.h"
#include "exchange/testing/ImportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv {
namespace {

using test::TImportEssai;

TEST(ArbreChamps, PathsLeavesAndSubFieldSearch)
{
    Possede<TImportEssai> import = Creer<TImportEssai>();
    TChampImportExport* resp = import->ChercherChampParNomRef(QStringLiteral("RESP"));
    TChampImportExport* tel = import->Champ(QStringLiteral("TEL"));
    EXPECT_EQ(tel->GetPath(), QStringLiteral("RESP~CONTACT~TEL"));
    EXPECT_EQ(resp->GetPath(), QStringLiteral("RESP"));
    // GetNbChamps counts leaves: RESP_NOM, TEL and MAIL give 3, CONTACT adds nothing, and a leaf
    // counts itself as 1.
    EXPECT_EQ(resp->GetNbChamps(), 3);
    EXPECT_EQ(tel->GetNbChamps(), 1);
    EXPECT_TRUE(resp->EstComposite());
    EXPECT_FALSE(tel->EstComposite());

    // Paths given to GetSousChamp are relative to the field it is called on: an empty one is the
    // field itself, and case is ignored.
    EXPECT_EQ(resp->GetSousChamp(QString()), resp);
    EXPECT_EQ(resp->GetSousChamp(QStringLiteral("contact~tel")), tel);
    // Blanks separate names as "~" does, and a name may be quoted.
    EXPECT_EQ(resp->GetSousChamp(QStringLiteral(" CONTACT  \"TEL\" ")), tel);
    EXPECT_EQ(resp->GetSousChamp(QStringLiteral("CONTACT~FAX")), nullptr);
    // TEL lies below CONTACT, and the search does not skip a level to reach it.
    EXPECT_EQ(resp->GetSousChamp(QStringLiteral("TEL")), nullptr);
    EXPECT_EQ(import->ChercherChampParPath(QStringLiteral("resp~contact~tel")), tel);
    EXPECT_EQ(import->ChercherChampParPath(QStringLiteral("RESP")), resp);
    // A full path starts at a top-level field, so CONTACT alone finds nothing.
    EXPECT_EQ(import->ChercherChampParPath(QStringLiteral("CONTACT")), nullptr);

    // The leaves, depth first.
    QStringList feuilles;
    Possede<TIterateurSousChamps> it = resp->GetIterateur();
    while (it->MoveNext())
        feuilles << it->Current()->Nom();
    EXPECT_EQ(feuilles, QStringList({"RESP_NOM", "TEL", "MAIL"}));
    EXPECT_FALSE(it->MoveNext());
}

TEST(ArbreChamps, CompositesOwnTheirSubFieldsAndCanHandThemOver)
{
    auto composite = TChampImportExport::CreateComposite(
        QStringLiteral("A"), ListeChamps(FairePossede<TChampImportExport>(QStringLiteral("B"), true)), false);
    // AjouterSousChamp takes ownership and returns a plain pointer, which stays usable as long as
    // some owner keeps C alive.
    TChampImportExport* c = composite->AjouterSousChamp(FairePossede<TChampImportExport>(QStringLiteral("C"), false));
    EXPECT_EQ(c->PereComposite(), composite.get());
    EXPECT_TRUE(composite->AUnFilsDirectObligatoire());
    EXPECT_EQ(composite->GetListeSousChamps().size(), 2u);

    // Ownership passes to detaches in the order of insertion, B then C. Keeping that list alive is
    // what allows c to be read below.
    TListeChampsPossedes detaches = composite->DetacherSousChamp();
    EXPECT_FALSE(composite->EstComposite());
    ASSERT_EQ(detaches.size(), 2u);
    EXPECT_EQ(detaches[1].get(), c);
    EXPECT_EQ(c->PereComposite(), nullptr);

    // B goes back under the composite, so the deletion below destroys it, while C stays with
    // detaches.
    composite->AddSousChamp(std::move(detaches[0]));
    composite->DeleteTousLesSousChamps();
    EXPECT_EQ(composite->NbSousChamps(), 0);
}

// A mandatory leaf is not always mandatory: TEL is needed inside CONTACT, but CONTACT is optional,
// and ID has NOM as an alternative. RESP, a mandatory composite, gives false too.
TEST(ArbreChamps, AlwaysMandatoryLeaves)
{
    Possede<TImportEssai> import = Creer<TImportEssai>();
    const struct
    {
        const char* Champ;
        bool Toujours;
    } cas[] = {{"CODE", true}, {"RESP_NOM", true}, {"TEL", false}, {"ID", false}, {"RESP", false}};
    for (const auto& c : cas)
        EXPECT_EQ(import->ChercherChampParNomRef(QString::fromUtf8(c.Champ))->EstToujoursObligatoire(), c.Toujours)
            << c.Champ;
}

// The fields of the test kind given values, then the mandatory rules evaluated on one field.
struct CasObligation
{
    const char* Champ;
    std::vector<const char*> Renseignes;
    bool Valide;
    // The fields reported with code 1, in order.
    std::vector<const char*> Signales;
};

TEST(ObligationsChamps, MandatoryRulesOnTheValuesOfATuple)
{
    const CasObligation cas[] = {
        {"CODE", {}, false, {"CODE"}},
        {"CODE", {"CODE"}, true, {}},
        // An optional top-level composite passes even empty, its mandatory group with it.
        {"ADRESSE", {}, true, {}},
        // A mandatory group of alternatives: any one of its fields.
        {"IDOUNOM", {}, false, {"IDOUNOM"}},
        {"IDOUNOM", {"NOM"}, true, {}},
        {"IDOUNOM", {"ID"}, true, {}},
        // A mandatory composite needs its mandatory field, and its nested optional composite
        // needs its own mandatory field: each failing one is named.
        {"RESP", {}, false, {"RESP_NOM", "CONTACT"}},
        {"RESP", {"RESP_NOM"}, false, {"CONTACT"}},
        {"RESP", {"RESP_NOM", "MAIL"}, false, {"CONTACT"}},
        {"RESP", {"RESP_NOM", "TEL"}, true, {}},
        {"RESP", {"TEL"}, false, {"RESP_NOM"}},
    };
    for (const CasObligation& c : cas) {
        Possede<TImportEssai> import = Creer<TImportEssai>();
        for (const char* nom : c.Renseignes)
            import->Champ(QString::fromUtf8(nom))->Val = QStringLiteral("x");
        test::TRapportErreursEssai rapport;
        TChampImportExport* champ = import->ChercherChampParNomRef(QString::fromUtf8(c.Champ));
        EXPECT_EQ(champ->ObligationsValeursValidees(rapport.Handler()), c.Valide) << c.Champ;
        std::vector<QString> signales;
        for (const auto& r : rapport.Reports) {
            EXPECT_EQ(r.Code, CodeIEChampObligatoire);
            EXPECT_EQ(r.NumeroTuple, 0);
            // The sender is a field in these reports, which makes the cast valid. It may lie below
            // the field evaluated, as CONTACT does for RESP.
            signales.push_back(static_cast<TChampImportExport*>(r.Sender)->Nom());
        }
        std::vector<QString> attendus;
        for (const char* nom : c.Signales)
            attendus.push_back(QString::fromUtf8(nom));
        EXPECT_EQ(signales, attendus) << c.Champ;
        // Without a handler nothing is reported, but the result must be the same.
        EXPECT_EQ(champ->ObligationsValeursValidees({}), c.Valide) << c.Champ;
    }
}

// With a handler the evaluation goes on after a failure. An empty import gives four reports, for
// CODE, the group IDOUNOM, RESP_NOM and CONTACT; ADRESSE is optional and gives none.
TEST(ObligationsChamps, MandatoryFieldsOfATupleAllEvaluatedWithAHandler)
{
    Possede<TImportEssai> import = Creer<TImportEssai>();
    test::TRapportErreursEssai rapport;
    EXPECT_FALSE(import->ValiderChampsObligatoires(rapport.Handler(), 7));
    EXPECT_EQ(rapport.Codes(), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_FALSE(import->ValiderChampsObligatoires({}, 7));
    for (const char* nom : {"CODE", "NOM", "RESP_NOM", "TEL"})
        import->Champ(QString::fromUtf8(nom))->Val = QStringLiteral("x");
    EXPECT_TRUE(import->ValiderChampsObligatoires(rapport.Handler(), 7));
}

// VerificationDependances starts from an empty field and looks at the composites around it. Result
// and codes are separate outcomes: an empty RUE reports code 2 yet the call returns true, so true
// does not mean that nothing was reported.
TEST(ObligationsChamps, DependenciesSeenFromAnEmptyField)
{
    struct Cas
    {
        const char* Champ;
        std::vector<const char*> Renseignes;
        bool Valide;
        std::vector<int32_t> Codes;
    };
    // RUE and LIEUDIT are alternatives, so VILLE does not fill their group. With TEL given, MAIL
    // passes even while RESP_NOM is empty, since CONTACT is then satisfied.
    const Cas cas[] = {
        // Composites, top-level fields and fields with a value are not looked at.
        {"RESP", {}, true, {}},
        {"CODE", {}, true, {}},
        {"NOM", {"NOM"}, true, {}},
        // The field's group of alternatives is empty and top-level: code 1.
        {"NOM", {}, false, {CodeIEChampObligatoire}},
        {"NOM", {"ID"}, true, {}},
        // A mandatory group inside an optional top-level composite, which is satisfied: code 2.
        {"RUE", {}, true, {CodeIEGroupeObligatoire}},
        {"RUE", {"VILLE"}, true, {CodeIEGroupeObligatoire}},
        {"RUE", {"LIEUDIT"}, true, {}},
        // CONTACT lacks its telephone, RESP its name: nothing satisfied up to the top.
        {"MAIL", {}, false, {CodeIEChampObligatoire}},
        {"TEL", {"RESP_NOM"}, false, {CodeIEChampObligatoire}},
        {"MAIL", {"TEL"}, true, {}},
        {"MAIL", {"TEL", "RESP_NOM"}, true, {}},
    };
    for (const Cas& c : cas) {
        Possede<TImportEssai> import = Creer<TImportEssai>();
        for (const char* nom : c.Renseignes)
            import->Champ(QString::fromUtf8(nom))->Val = QStringLiteral("x");
        test::TRapportErreursEssai rapport;
        TChampImportExport* champ = import->ChercherChampParNomRef(QString::fromUtf8(c.Champ));
        EXPECT_EQ(champ->VerificationDependances(rapport.Handler(), 12), c.Valide) << c.Champ;
        EXPECT_EQ(rapport.Codes(), c.Codes) << c.Champ;
        for (const auto& r : rapport.Reports) {
            // The sender is the empty field that was checked, not the composite that lacks a
            // value.
            EXPECT_EQ(r.Sender, champ) << c.Champ;
            EXPECT_EQ(r.NumeroTuple, 12) << c.Champ;
        }
    }
}

// Bindings count here, as no field is given a value. Binding ID serves as well as NOM, and leaving
// out TEL gives one code 1, then 11 for the correspondence as a whole.
TEST(ObligationsChamps, CorrespondanceMustBindTheMandatoryFields)
{
    struct Cas
    {
        std::vector<const char*> Lies;
        bool Valide;
        std::vector<int32_t> Codes;
    };
    const Cas cas[] = {
        {{"CODE", "NOM", "RESP_NOM", "TEL"}, true, {}},
        {{"CODE", "ID", "RESP_NOM", "TEL", "RUE"}, true, {}},
        // The code and the group of alternatives unbound: each named, then the correspondence.
        {{"RESP_NOM", "TEL"}, false, {1, 1, 11}},
        {{"CODE", "NOM", "RESP_NOM"}, false, {1, 11}},
    };
    for (const Cas& c : cas) {
        Possede<TImportEssai> import = Creer<TImportEssai>();
        TCorrespondanceImport correspondance(false);
        // A column bound to no field must not disturb the check.
        correspondance.Associer(QStringLiteral("inutilisée"), nullptr);
        for (const char* nom : c.Lies)
            correspondance.Associer(QStringLiteral("col %1").arg(QString::fromUtf8(nom)),
                                    import->Champ(QString::fromUtf8(nom)));
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(import->ValiderCorrespondance(correspondance, rapport.Handler()), c.Valide);
        EXPECT_EQ(rapport.Codes(), c.Codes);
        // Valid rows leave the report list empty, and back() needs at least one element.
        if (!c.Valide) {
            EXPECT_EQ(rapport.Reports.back().Sender, &correspondance);
        }
        EXPECT_EQ(import->ValiderCorrespondance(correspondance, {}), c.Valide);
    }
}

} // namespace
} // namespace orv
