/*
 * Exercises the field tables offered for export, the view that groups them and keeps their
 * settings, the target's settings and the columns of an import source. Most table tests rest on
 * one small export kind with a nested address, with ChampsDeclares and CategoriesDeclarees saying
 * what the views offer of it. Fields are compared by path, where "~" joins a composite to its
 * parts. A position in the display and a position in the choice are two different numbers, both
 * counted from 0. The settings tests pass through a TProprietes tree that one view writes and
 * another reads back.
 */
#include "exchange/vues/ViewImportExportTable.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "exchange/vues/ViewExportBase.h"
#include "exchange/vues/ViewExportCible.h"
#include "exchange/vues/ViewImportSource.h"
#include "runtime/traduction/ResourceString.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TChampExportTexteEssai;

ORV_RESOURCESTRING(VuesEssai_RS_Identite, 1, "Identité")
ORV_RESOURCESTRING(VuesEssai_RS_Nom, 2, "Nom")
ORV_RESOURCESTRING(VuesEssai_RS_Contact, 3, "Contact")

// An export kind of six leaves and a composite address with a nested position:
//   NOM PRENOM CODE MAIL TEL COMMENTAIRE ADRESSE(RUE VILLE GEO(LAT LON))
// COMMENTAIRE is left out of the automatic choice.
class TExportVuesEssai : public TExport
{
public:
    // The tables receive a kind as the address of this metaclass, not as an object.
    ORV_META_CLASSE(TExportVuesEssai, TExport)
    void InitialiserExport(TCibleExport&) override {}
    // No tuple is produced: the tests look at fields, choices and settings, so an export that ends
    // at once is enough.
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
    // Its effect shows in the default choice of ReadingSettingsOfEveryShape, which holds the other
    // ten offered fields. A choice made by name or by position does not depend on it.
    ListeString ChampsANePasSelectionnerAutomatiquement() const override { return {QStringLiteral("COMMENTAIRE")}; }

protected:
    // Only what is declared here can be offered by a table; a row of ChampsDeclares with no match
    // in this list is dropped.
    void DeclarerChamps() override
    {
        // The name serves for both texts, so a label such as "Courriel" in a test can only come
        // from the view's own declarations.
        for (const char* nom : {"NOM", "PRENOM", "CODE", "MAIL", "TEL", "COMMENTAIRE"})
            AjouterChamp(Creer<TChampExportTexteEssai>(QString::fromUtf8(nom), QString::fromUtf8(nom)));
        // Built before ADRESSE because it is moved into it, which gives its leaves paths of three
        // steps such as ADRESSE~GEO~LAT. LON has no row in ChampsDeclares, so the kind knows it
        // and the tables never offer it.
        auto geo = TChampImportExport::CreateComposite(
            QStringLiteral("GEO"),
            ListeChamps(Creer<TChampExportTexteEssai>(QStringLiteral("LAT"), QStringLiteral("Lat")),
                        Creer<TChampExportTexteEssai>(QStringLiteral("LON"), QStringLiteral("Lon"))),
            false);
        AjouterChamp(TChampImportExport::CreateComposite(
            QStringLiteral("ADRESSE"),
            ListeChamps(Creer<TChampExportTexteEssai>(QStringLiteral("RUE"), QStringLiteral("Rue")),
                        Creer<TChampExportTexteEssai>(QStringLiteral("VILLE"), QStringLiteral("Ville")), std::move(geo)),
            false));
    }
};

// The same kind whose field order the views must not save.
class TExportVuesOrdreFixe : public TExportVuesEssai
{
public:
    ORV_META_CLASSE(TExportVuesOrdreFixe, TExportVuesEssai)
    TExportVuesOrdreFixe() { SetAvecOrdreDesChampsIndifferent(false); }
};

// Each row gives a name, a label and a size. The thirteen rows come out as eleven offered fields,
// since INCONNU is not in the kind and "nom" repeats NOM.
TListeViewImportExportChamps ChampsDeclares()
{
    // The parts of the address are named here without their path; the table offers RUE as
    // ADRESSE~RUE and LAT as ADRESSE~GEO~LAT.
    return {
        {QStringLiteral("NOM"), QStringLiteral("Nom"), 20},
        {QStringLiteral("PRENOM"), QStringLiteral("Prénom"), 15},
        {QStringLiteral("CODE"), QStringLiteral("Code"), 5},
        {QStringLiteral("INCONNU"), QStringLiteral("Inconnu"), 3},
        // The same field under another case: offered once.
        {QStringLiteral("nom"), QStringLiteral("Nom bis"), 9},
        {QStringLiteral("MAIL"), QStringLiteral("Courriel"), 30},
        {QStringLiteral("TEL"), QStringLiteral("Téléphone"), 12},
        {QStringLiteral("COMMENTAIRE"), QStringLiteral("Commentaire"), 40},
        {QStringLiteral("ADRESSE"), QStringLiteral("Adresse"), 0},
        {QStringLiteral("RUE"), QStringLiteral("Rue"), 25},
        {QStringLiteral("VILLE"), QStringLiteral("Ville"), 20},
        {QStringLiteral("GEO"), QStringLiteral("Position"), 0},
        {QStringLiteral("LAT"), QStringLiteral("Latitude"), 8},
    };
}

// Keyed by the bare field name, as in ChampsDeclares: "VILLE" reaches ADRESSE~VILLE. The row for
// INCONNU checks that a category alone does not bring a field into being.
TListeViewImportExportChampsCategorie CategoriesDeclarees()
{
    return {{"NOM", &VuesEssai_RS_Identite}, {"PRENOM", &VuesEssai_RS_Identite}, {"MAIL", &VuesEssai_RS_Contact},
            {"VILLE", &VuesEssai_RS_Contact}, {"INCONNU", &VuesEssai_RS_Contact}};
}

// The class is a parameter so that a test can also give a null one, or one that makes no export
// kind.
TViewImportExportTable NouvelleTable(TImportExportClass AClasse = &TExportVuesEssai::MetaClasse())
{
    return TViewImportExportTable(QStringLiteral("Personnes"), CategoriesDeclarees(), ChampsDeclares(), AClasse);
}

// Copies into a QStringList so that results compare directly with the literal lists of the tests.
QStringList Liste(const ListeString& AListe)
{
    QStringList r;
    for (const QString& s : AListe)
        r << s;
    return r;
}

TEST(ViewImportExportTable, OffersTheDeclaredFieldsTheKindKnowsOnce)
{
    TViewImportExportTable table = NouvelleTable();
    ASSERT_NE(table.Table(), nullptr);
    // The positions used by the other tests come from this order: NOM is 0, CODE 2, MAIL 3, TEL 4,
    // ADRESSE~VILLE 8 and ADRESSE~GEO~LAT 10.
    EXPECT_EQ(Liste(table.ChampsDisponibles()),
              QStringList({"NOM", "PRENOM", "CODE", "MAIL", "TEL", "COMMENTAIRE", "ADRESSE", "ADRESSE~RUE",
                           "ADRESSE~VILLE", "ADRESSE~GEO", "ADRESSE~GEO~LAT"}));
    // The first row for a field wins: the label is "Nom" with size 20, not "Nom bis" with size 9.
    EXPECT_EQ(table.GetLibelleChampParNom(QStringLiteral("NOM"), false), QStringLiteral("Nom"));
    EXPECT_EQ(table.ListeViewChamps()[0].TailleFixe, 20);
    // Eleven fields end at position 10, so 11 is the first position outside.
    EXPECT_EQ(table.GetNomChampParPosition(11), QString());
    EXPECT_EQ(table.GetPositionChampParNom(QStringLiteral("MAIL")), 3);
    // An unknown name gives 0, which is also the position of NOM: the result alone does not tell
    // that a field is absent. GetPositionExportParNom answers -1 in the same situation.
    EXPECT_EQ(table.GetPositionChampParNom(QStringLiteral("INCONNU")), 0);
}

TEST(ViewImportExportTable, CategoriesAreDeclaredOnesThenTheHoldingComposites)
{
    TViewImportExportTable table = NouvelleTable();
    struct Cas
    {
        const char* Path;
        const char* AvecCategories;
    };
    // The parts are joined by " - ": first the declared category, then the holding composites from
    // the outside in, then the field's own label. A composite shows no holder of its own, so
    // ADRESSE~GEO is just "Position" while its leaf LAT shows both "Adresse" and "Position".
    const Cas cas[] = {
        {"NOM", "Identité - Nom"},
        {"CODE", "Code"},
        {"ADRESSE~RUE", "Adresse - Rue"},
        {"ADRESSE~VILLE", "Contact - Adresse - Ville"},
        {"ADRESSE~GEO~LAT", "Adresse - Position - Latitude"},
        {"ADRESSE~GEO", "Position"},
        {"INCONNU", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(table.GetLibelleChampParNom(QString::fromUtf8(c.Path), true), QString::fromUtf8(c.AvecCategories))
            << c.Path;
    // Position 8 is ADRESSE~VILLE. The field's own label is not among its categories.
    EXPECT_EQ(table.GetCategoriesChampParPosition(8), QStringList({"Contact", "Adresse"}));
    EXPECT_EQ(table.GetLibelleChampParPosition(0, true), QStringLiteral("Identité - Nom"));
    // Far outside the eleven fields: an empty list, not a failure.
    EXPECT_TRUE(table.GetCategoriesChampParPosition(40).isEmpty());
}

TEST(ViewImportExportTable, ResourceDisplayNamesAndRemovingTheLastFields)
{
    // Starts with neither fields nor categories, so that everything offered comes from the later
    // AjouterChamps.
    TViewImportExportTable table(QStringLiteral("T"), {}, {}, &TExportVuesEssai::MetaClasse());
    table.AjouterChamps(std::vector<TypeViewImportExportPRS>{{"NOM", &VuesEssai_RS_Nom, 10}, {"TEL", nullptr, 4}});
    table.SetChoixTous(true);
    // Categories are asked for, but with none declared and no holding composite the label stands
    // alone, without a separator.
    EXPECT_EQ(table.GetLibelleChampParPosition(0, true), QStringLiteral("Nom"));
    // TEL was displayed and chosen. Removing it must take it out of both lists, or the choice
    // would name a field that is no longer offered.
    table.SupprimerLesDerniersChamps(1);
    EXPECT_EQ(Liste(table.ChampsDisponibles()), QStringList({"NOM"}));
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"NOM"}));
}

TEST(ViewImportExportTable, TheExportChoiceFollowsTheDisplayOrder)
{
    // Nothing is chosen in a new table, so the choices below start from an empty list.
    TViewImportExportTable table = NouvelleTable();
    table.SetExportChampParPosition(0);
    table.SetExportChampParPosition(4);
    // The third field goes between the first and the fifth.
    table.SetExportChampParPosition(2);
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"NOM", "CODE", "TEL"}));
    // Out of range, unknown or already chosen: nothing.
    table.SetExportChampParPosition(-1);
    // A refused position leaves the choice as it was, like the refused names after it.
    table.SetExportChampParPosition(99);
    table.SetExportChampParNom(QStringLiteral("INCONNU"));
    table.SetExportChampParNom(QStringLiteral("CODE"));
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"NOM", "CODE", "TEL"}));
    table.SetExportChampParNom(QStringLiteral("MAIL"));
    // MAIL is at 3 in the display but lands at 2 in the choice, between CODE and TEL, because
    // PRENOM is not chosen.
    EXPECT_EQ(table.GetPositionExportParNom(QStringLiteral("MAIL")), 2);
    EXPECT_EQ(table.GetPositionExportParNom(QStringLiteral("PRENOM")), -1);
    EXPECT_EQ(table.GetNomChampParPositionExport(3), QStringLiteral("TEL"));
    // The choice holds four fields, so 4 is just past its end.
    EXPECT_EQ(table.GetNomChampParPositionExport(4), QString());

    // This position counts in the choice: 1 is CODE here, whereas in the display it would be
    // PRENOM. The 7 of the next call is outside the three fields left and changes nothing.
    table.SetNotExportChampParPositionExport(1);
    table.SetNotExportChampParPositionExport(7);
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"NOM", "MAIL", "TEL"}));

    table.SetChoixTousSauf({QStringLiteral("COMMENTAIRE"), QStringLiteral("ADRESSE")});
    // Eleven offered fields less the two named. Leaving out the composite ADRESSE does not leave
    // out its parts: RUE, VILLE, GEO and LAT remain chosen.
    EXPECT_EQ(table.GetNombreChampsAExporter(), 9);
    table.SetChoixTous(false);
    EXPECT_EQ(table.GetNombreChampsAExporter(), 0);
}

TEST(ViewImportExportTable, ExchangesKeepTheChoiceInTheDisplayOrder)
{
    TViewImportExportTable table = NouvelleTable();
    // Chooses NOM, CODE and MAIL. PRENOM, at position 1, stays unchosen on purpose for the second
    // exchange.
    for (int32_t i : {0, 2, 3})
        table.SetExportChampParPosition(i);
    // Both chosen: swapped in the choice as well.
    table.Exchange(0, 3);
    // The display is compared on its first four fields, the only ones the exchanges touch.
    EXPECT_EQ(Liste(table.ChampsDisponibles()).mid(0, 4), QStringList({"MAIL", "PRENOM", "CODE", "NOM"}));
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"MAIL", "CODE", "NOM"}));
    // One chosen: the choice stays.
    table.Exchange(1, 2);
    // Only PRENOM and CODE change places. As PRENOM is not chosen, the chosen fields keep their
    // order among themselves.
    EXPECT_EQ(Liste(table.ChampsDisponibles()).mid(0, 4), QStringList({"MAIL", "CODE", "PRENOM", "NOM"}));
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"MAIL", "CODE", "NOM"}));
    // One position outside is enough for the whole exchange to be ignored.
    table.Exchange(1, 40);
    EXPECT_EQ(Liste(table.ChampsDisponibles()).mid(0, 4), QStringList({"MAIL", "CODE", "PRENOM", "NOM"}));

    // The first chosen moves to the end of the choice and after the last chosen in the display.
    table.ExchangeExport(0, 2);
    // ExchangeExport moves a field rather than swapping two: a swap of MAIL and NOM would give
    // NOM, CODE, MAIL.
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"CODE", "NOM", "MAIL"}));
    // The display went from MAIL, CODE, PRENOM, NOM to this. PRENOM slides along with its
    // neighbours, and the chosen fields read in the display still follow the order of the choice.
    EXPECT_EQ(Liste(table.ChampsDisponibles()).mid(0, 4), QStringList({"CODE", "PRENOM", "NOM", "MAIL"}));
    // With three chosen fields the last position is 2, so 3 is refused and nothing moves.
    table.ExchangeExport(0, 3);
    EXPECT_EQ(Liste(table.ChampsAExporter()), QStringList({"CODE", "NOM", "MAIL"}));

    // The mapping takes its root name from the table's reference name and its fields from the
    // choice, in the order of the choice: MAIL, moved to the end, is found at 2.
    Possede<TCorrespondanceExport> correspondance = table.CreerCorrespondanceExport();
    EXPECT_EQ(correspondance->NomRacine(), QStringLiteral("Personnes"));
    ASSERT_EQ(correspondance->NbChampsExport(), 3);
    EXPECT_EQ(correspondance->GetAssocie(2), table.Table()->ChercherChampParPath(QStringLiteral("MAIL")));
}

TEST(ViewImportExportTable, AClassThatMakesNoKindOffersNothing)
{
    // No class, and a class whose objects are no kind.
    for (TImportExportClass classe : {TImportExportClass(nullptr), &TOptionsFormatImportExport::MetaClasse()}) {
        TViewImportExportTable table = NouvelleTable(classe);
        EXPECT_EQ(table.Table(), nullptr);
        EXPECT_EQ(table.GetNombreChamps(), 0);
        // Without a kind to say otherwise, the order of the fields counts as one to save.
        EXPECT_TRUE(table.MemoriserOrdreDesChamps());
        // A mapping is still made, with no field in it. This differs from a TViewExportBase with
        // no active table, which makes none.
        EXPECT_EQ(table.CreerCorrespondanceExport()->NbChampsExport(), 0);
    }
}

// A product's export tables: the test kind, and the same with a fixed field order.
class TViewExportBaseEssai : public TViewExportBase
{
protected:
    // The order of the calls gives the positions used with SetTableActive: 0 for "Personnes", 1
    // for "Fixes". Each call takes a reference name, a label and a further name, then the fields.
    void DeclarerTables() override
    {
        // This form is given no categories; the next one passes them after its fields, so both
        // ways of adding a table are used.
        AjouterTable(QStringLiteral("Personnes"), QStringLiteral("Les personnes"), QStringLiteral("EXP_PERSONNE"),
                     ChampsDeclares(), &TExportVuesEssai::MetaClasse());
        AjouterTable(QStringLiteral("Fixes"), QStringLiteral("Ordre fixe"), QStringLiteral("EXP_FIXE"),
                     std::vector<TypeViewImportExportPRS>{{"NOM", &VuesEssai_RS_Nom, 10}, {"CODE", nullptr, 5}},
                     CategoriesDeclarees(), &TExportVuesOrdreFixe::MetaClasse());
    }
};

// Reads the choice of the active table, so a test calls SetTableActive before it.
QStringList Choix(const TViewExportBase& AVue) { return Liste(AVue.ViewTable()->ChampsAExporter()); }

TEST(ViewExportBase, TablesAreFoundByReferenceNameAndMadeActive)
{
    Possede<TViewExportBaseEssai> vue = Creer<TViewExportBaseEssai>();
    EXPECT_EQ(vue->GetNombreTables(), 2);
    // The tables are declared but none is active until SetTableActive is called, and each question
    // about the current table has an empty answer: null, an empty name or no mapping.
    EXPECT_EQ(vue->PositionCourante(), -1);
    EXPECT_EQ(vue->GetTable(), nullptr);
    EXPECT_EQ(vue->GetNomRefTableCourante(), QString());
    EXPECT_FALSE(vue->CreerCorrespondanceExport());
    // The search by reference name ignores case.
    EXPECT_EQ(vue->GetPositionParNomRefTable(QStringLiteral("fixes")), 1);
    // An absent name gives 0, the position of the first table, and not -1.
    EXPECT_EQ(vue->GetPositionParNomRefTable(QStringLiteral("Absente")), 0);
    EXPECT_EQ(vue->GetLibelleTableParPosition(1), QStringLiteral("Ordre fixe"));
    EXPECT_EQ(vue->GetLibelleTableParPosition(2), QString());
    // With two tables 5 is outside: the call is ignored and no table becomes active.
    vue->SetTableActive(5);
    EXPECT_EQ(vue->PositionCourante(), -1);

    vue->SetTableActive(1);
    ASSERT_NE(vue->GetTable(), nullptr);
    EXPECT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("Fixes"));
    // The category comes from the list given to AjouterTable, the label from the resource of the
    // row.
    EXPECT_EQ(vue->ViewTable()->GetLibelleChampParPosition(0, true), QStringLiteral("Identité - Nom"));
    // False limits the export to ten tuples, true sets -1. The cast to TExport holds because the
    // active kind, TExportVuesOrdreFixe, derives from it.
    vue->SetNombreDeLignes(false);
    EXPECT_EQ(static_cast<TExport*>(vue->GetTable())->NombreTuple(), 10);
    vue->SetNombreDeLignes(true);
    EXPECT_EQ(static_cast<TExport*>(vue->GetTable())->NombreTuple(), -1);
    vue->ViewTable()->SetNomFichier(QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(vue->GetNomFichierTableCourante(), QStringLiteral("/tmp/a.txt"));
    // Made again: a new view with a new file name and choice.
    vue->SetTableActive(1);
    // The file name set above is gone although the same table was asked for. Anything taken from
    // ViewTable() before such a call must be taken again after it.
    EXPECT_EQ(vue->GetNomFichierTableCourante(), QString());
}

TEST(ViewExportBase, ReadingSettingsOfEveryShape)
{
    struct Cas
    {
        const char* Nom;
        // Each case fills its own tree, so nothing carries over from one case to the next.
        std::function<void(TProprietes&)> Remplir;
        QStringList Choix;
        bool FormatTableVide;
    };
    // The offered fields without COMMENTAIRE: what a view chooses by itself when the settings hold
    // no usable choice.
    const QStringList defaut{"NOM", "PRENOM", "CODE", "MAIL", "TEL", "ADRESSE", "ADRESSE~RUE", "ADRESSE~VILLE",
                             "ADRESSE~GEO", "ADRESSE~GEO~LAT"};
    // The part of a key before the dot names the table's section, so "Personnes.Exporter_NOM" is
    // the choice of NOM in "Personnes".
    const auto booleen = [](TProprietes& p, const char* cle, bool v) {
        p.Affecter(QString::fromUtf8(cle), TypeValeurProp::DepuisBoolean(v));
    };
    // Settings count as a choice only if at least one field of the active table is set to true.
    // Otherwise, with no section, only false values or only another table's section, the default
    // applies and FormatTableVide is true.
    const Cas cas[] = {
        {"sans section", [](TProprietes&) {}, defaut, true},
        {"tout à faux",
         [&](TProprietes& p) {
             booleen(p, "Personnes.Exporter_NOM", false);
             booleen(p, "Personnes.Exporter_CODE", false);
         },
         defaut, true},
        {"une autre table seule", [&](TProprietes& p) { booleen(p, "Cours.Exporter_NOM", true); }, defaut, true},
        {"choix gardé dans l'ordre de l'affichage",
         [&](TProprietes& p) {
             // Written as TEL, NOM, then VILLE, yet read back as NOM, TEL, VILLE: the display
             // decides the order, not the keys. DISPARU is no field of the table and is passed
             // over.
             booleen(p, "Personnes.Exporter_TEL", true);
             booleen(p, "Personnes.Exporter_NOM", true);
             booleen(p, "Personnes.Exporter_ADRESSE~VILLE", true);
             booleen(p, "Personnes.Exporter_DISPARU", true);
         },
         {"NOM", "TEL", "ADRESSE~VILLE"}, false},
        {"ordre gardé",
         [&](TProprietes& p) {
             // Saved positions count from 1. TEL at 1 and NOM at 2 reverse the order these two
             // have at first. CODE has a position beyond the eleven fields but no Exporter_ key,
             // so it stays out of the choice.
             p.Affecter(QStringLiteral("Personnes.TEL"), TypeValeurProp::DepuisInteger(1));
             p.Affecter(QStringLiteral("Personnes.NOM"), TypeValeurProp::DepuisInteger(2));
             p.Affecter(QStringLiteral("Personnes.CODE"), TypeValeurProp::DepuisInteger(40));
             booleen(p, "Personnes.Exporter_TEL", true);
             booleen(p, "Personnes.Exporter_NOM", true);
         },
         {"TEL", "NOM"}, false},
    };
    for (const Cas& c : cas) {
        Possede<TViewExportBaseEssai> vue = Creer<TViewExportBaseEssai>();
        // Must come before LireOptions: the section that is read is the one of the active table.
        vue->SetTableActive(0);
        TProprietes p;
        c.Remplir(p);
        vue->LireOptions(p);
        EXPECT_EQ(Choix(*vue), c.Choix) << c.Nom;
        EXPECT_EQ(vue->FormatTableVide(), c.FormatTableVide) << c.Nom;
    }
}

TEST(ViewExportBase, WrittenSettingsReadBackTheChoiceOrderAndFile)
{
    Possede<TViewExportBaseEssai> vue = Creer<TViewExportBaseEssai>();
    vue->SetTableActive(0);
    // This reference is good only while the active table is not set again.
    TViewImportExportTable& table = *vue->ViewTable();
    table.SetNomFichier(QStringLiteral("/donnees/personnes.csv"));
    table.SetExportChampParNom(QStringLiteral("CODE"));
    table.SetExportChampParNom(QStringLiteral("ADRESSE~RUE"));
    table.SetExportChampParNom(QStringLiteral("NOM"));
    // Chosen as CODE, RUE, NOM, the fields stand in display order: NOM, CODE, ADRESSE~RUE. Moving
    // the one at 2 to 0 gives ADRESSE~RUE, NOM, CODE.
    table.ExchangeExport(2, 0);
    const QStringList choix = Choix(*vue);
    const QStringList affichage = Liste(table.ChampsDisponibles());
    ASSERT_EQ(choix, QStringList({"ADRESSE~RUE", "NOM", "CODE"}));

    TProprietes p;
    // Put in before the view writes, to show that writing leaves alone the keys it does not own.
    p.Affecter(QStringLiteral("Personnes.Exporter_DISPARU"), TypeValeurProp::DepuisBoolean(true));
    vue->EcrireOptions(p);
    EXPECT_EQ(p.Get(QStringLiteral("Personnes.DernierFichier"), QString()), QStringLiteral("/donnees/personnes.csv"));
    // ADRESSE~RUE now comes first in the display, and the first position is saved as 1.
    EXPECT_EQ(p.Get(QStringLiteral("Personnes.ADRESSE~RUE"), int32_t(0)), 1);
    // The default passed to each Get is the opposite of the value expected, so a missing key would
    // fail the test. A field left out is therefore written as false, not skipped.
    EXPECT_TRUE(p.Get(QStringLiteral("Personnes.Exporter_CODE"), false));
    EXPECT_FALSE(p.Get(QStringLiteral("Personnes.Exporter_MAIL"), true));
    // Keys of fields that no longer exist stay.
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("Personnes.Exporter_DISPARU")));

    Possede<TViewExportBaseEssai> relue = Creer<TViewExportBaseEssai>();
    relue->SetTableActive(0);
    relue->LireOptions(p);
    EXPECT_EQ(Choix(*relue), choix);
    // The whole display is compared here, fields left out included, since their positions are
    // saved too.
    EXPECT_EQ(Liste(relue->ViewTable()->ChampsDisponibles()), affichage);
    EXPECT_EQ(relue->GetNomFichierTableCourante(), QStringLiteral("/donnees/personnes.csv"));
    EXPECT_FALSE(relue->FormatTableVide());
}

TEST(ViewExportBase, AKindWithAFixedOrderSavesNoPositions)
{
    Possede<TViewExportBaseEssai> vue = Creer<TViewExportBaseEssai>();
    vue->SetTableActive(1);
    // The answer comes from the kind: the constructor of TExportVuesOrdreFixe turns the free order
    // off.
    EXPECT_FALSE(vue->ViewTable()->MemoriserOrdreDesChamps());
    vue->ViewTable()->SetExportChampParNom(QStringLiteral("CODE"));
    TProprietes p;
    vue->EcrireOptions(p);
    // Only the position is withheld; whether CODE is exported is still written.
    EXPECT_FALSE(p.ProprieteExiste(QStringLiteral("Fixes.CODE")));
    EXPECT_TRUE(p.Get(QStringLiteral("Fixes.Exporter_CODE"), false));
    // Positions saved anyway are not followed.
    p.Affecter(QStringLiteral("Fixes.CODE"), TypeValeurProp::DepuisInteger(1));
    // Starts from a fresh table, so that what follows can only come from the settings.
    vue->SetTableActive(1);
    vue->LireOptions(p);
    // CODE keeps its declared second place although the settings put it at 1.
    EXPECT_EQ(Liste(vue->ViewTable()->ChampsDisponibles()), QStringList({"NOM", "CODE"}));
}

// A target view whose targets are not the subject.
class TViewExportCibleEssai : public TViewExportCible
{
public:
    // Only settings are tested below, so a null target is enough to make the class usable.
    Possede<TCibleExport> InitCibleExport(TStream*, const TViewImportExportTable&, bool) override { return nullptr; }
};

TEST(ViewExportCible, SettingsTakeTheirDefaultsAndFallBacks)
{
    TViewExportCibleEssai neuve;
    // A new view separates with ";", but one that has read settings without a separator uses a
    // tab, as the first case below shows.
    EXPECT_EQ(neuve.Separateur(), QLatin1Char(';'));
    EXPECT_TRUE(neuve.AvecEntete());
    EXPECT_EQ(neuve.TypeCible(), TypeCibleExport::tceTexteAvecSeparateur);
    EXPECT_EQ(neuve.Encodage(), TypeEncodageExport::teeUnicode);
    EXPECT_EQ(neuve.GetExtensionCible(), QString());

    struct Cas
    {
        const char* Nom;
        std::vector<std::pair<const char*, TypeValeurProp>> Valeurs;
        TypeCibleExport Type;
        bool AvecEntete;
        QChar Separateur;
        TypeEncodageExport Encodage;
    };
    // A number that stands for no known type or encoding falls back to separated text or Unicode,
    // and a negative separator to the tab. In the last case the values are taken as given: 3 is
    // XML, 2 is ANSI, and 124 is the character code of "|".
    const Cas cas[] = {
        {"vide", {}, TypeCibleExport::tceTexteAvecSeparateur, true, QChar(u'\t'), TypeEncodageExport::teeUnicode},
        {"type 7 et encodage 5",
         {{"TYPECIBLE", TypeValeurProp::DepuisInteger(7)}, {"ENCODAGE", TypeValeurProp::DepuisInteger(5)}},
         TypeCibleExport::tceTexteAvecSeparateur, true, QChar(u'\t'), TypeEncodageExport::teeUnicode},
        {"négatifs",
         {{"TYPECIBLE", TypeValeurProp::DepuisInteger(-1)}, {"ENCODAGE", TypeValeurProp::DepuisInteger(-1)},
          {"SEPARATEUR", TypeValeurProp::DepuisInteger(-4)}},
         TypeCibleExport::tceTexteAvecSeparateur, true, QChar(u'\t'), TypeEncodageExport::teeUnicode},
        {"tout donné",
         {{"TYPECIBLE", TypeValeurProp::DepuisInteger(3)}, {"AVECENTETE", TypeValeurProp::DepuisBoolean(false)},
          {"SEPARATEUR", TypeValeurProp::DepuisInteger(124)}, {"ENCODAGE", TypeValeurProp::DepuisInteger(2)}},
         TypeCibleExport::tceXML, false, QLatin1Char('|'), TypeEncodageExport::teeANSI},
    };
    for (const Cas& c : cas) {
        TProprietes p;
        for (const auto& [cle, valeur] : c.Valeurs)
            p.Affecter(QString::fromUtf8(cle), valeur);
        TViewExportCibleEssai vue;
        vue.LireOptions(p);
        EXPECT_EQ(vue.TypeCible(), c.Type) << c.Nom;
        EXPECT_EQ(vue.AvecEntete(), c.AvecEntete) << c.Nom;
        EXPECT_EQ(vue.Separateur(), c.Separateur) << c.Nom;
        EXPECT_EQ(vue.Encodage(), c.Encodage) << c.Nom;

        // What is written is the view's state after the fallbacks. All four keys are written even
        // when none was read, so a second reading gives the same values.
        TProprietes ecrites;
        vue.EcrireOptions(ecrites);
        TViewExportCibleEssai relue;
        relue.LireOptions(ecrites);
        EXPECT_EQ(relue.TypeCible(), c.Type) << c.Nom;
        EXPECT_EQ(relue.Separateur(), c.Separateur) << c.Nom;
        EXPECT_EQ(ecrites.NbProprietes(), 4) << c.Nom;
    }
    // ANSI here means Windows-1252, whatever the system's own code page.
    EXPECT_EQ(EncodageDe(TypeEncodageExport::teeUtf8), TEncodage::UTF8());
    EXPECT_EQ(EncodageDe(TypeEncodageExport::teeUnicode), TEncodage::Unicode());
    EXPECT_EQ(EncodageDe(TypeEncodageExport::teeANSI), TEncodage::Windows1252());
}

TEST(ViewImportSource, ColumnsComeFromTheSourceLent)
{
    TViewImportSource vue;
    // Without a source the view must still answer: no columns, and -1 for any name.
    EXPECT_EQ(vue.NombreLignesASimuler(), 10);
    EXPECT_EQ(vue.GetNbChampsSources(), 0);
    EXPECT_EQ(vue.IndexDuChamp(QStringLiteral("1")), -1);
    // Lent by address, so it stays in scope as long as the view is asked about its columns.
    test::TSourceImportScriptee source({QStringLiteral("Nom"), QStringLiteral("Ville")}, {});
    vue.SetSource(&source);
    EXPECT_EQ(vue.GetNbChampsSources(), 2);
    EXPECT_EQ(vue.GetChampSource(1), QStringLiteral("Ville"));
    // With two columns, 2 is the first position outside.
    EXPECT_EQ(vue.GetChampSource(2), QString());
    EXPECT_EQ(vue.IndexDuChamp(QStringLiteral("Ville")), 1);
    EXPECT_EQ(vue.IndexDuChamp(QStringLiteral("Age")), -1);
}

} // namespace
} // namespace orv
