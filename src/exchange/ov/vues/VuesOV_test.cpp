/*
 * Exercises the export and import views, the export target and the import log with two small test
 * kinds registered under each name of the table of kinds. The fixture fills the global registry
 * before a test and empties it afterwards, so the tests see the real rows, conditions and options
 * but no real kind. The export tests check which kinds are offered, chosen, refused and activated,
 * and how targets are made. The log tests run a whole import from memory and compare the two files
 * written in a temporary folder.
 */
#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "core/serialisation/Stream.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampImportPonderationOV.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/Messages.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/TableTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/simulation/CibleExportSimul.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/texte/CibleExportTxtColonnesFixes.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orv {
namespace {

// An export kind of the course export's Cap Valley fields and two others; the fields of a list
// column are those whose name is the column's title in capitals, every field for an empty title.
class TExportVuesOVEssai : public TExportOV
{
public:
    // Gives the class the MetaClasse that SetUp registers and from which the views make the kind.
    ORV_META_CLASSE(TExportVuesOVEssai, TExportOV)
    void InitialiserExport(TCibleExport&) override {}
    // There are no lines to export, so a run writes at most a header. The separator test relies on
    // this.
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override
    {
        // Stands for the kind's own field list, asked for with an empty title on the service,
        // recap and absence displays.
        if (ANomColonne.isEmpty())
            return {QStringLiteral("MAT_CODE"), QStringLiteral("SAL_NOM")};
        if (ANomColonne == QStringLiteral("Matière"))
            return {QStringLiteral("MAT_CODE")};
        // One column may give several fields; their order here is the order in the correspondence.
        if (ANomColonne == QStringLiteral("Horaire"))
            return {QStringLiteral("HRDEBUT"), QStringLiteral("HRFIN")};
        // A title the kind does not know adds no field.
        return {};
    }

protected:
    void DeclarerChamps() override
    {
        TExportOV::DeclarerChamps();
        // The kind declares nine fields, but SetUp registers just the first seven. The two "CV_"
        // ones are thus left for the Cap Valley layout to add to the table.
        for (const char* nom : {"MAT_CODE", "DTDEBUT", "HRDEBUT", "HRFIN", "PROF_PERSO", "SAL_NOM", "COMMENTAIRE",
                                "CV_DIP_CODE", "CV_TDOPT_CODE"})
            AjouterChamp(Creer<test::TChampExportTexteEssai>(QString::fromUtf8(nom), QString::fromUtf8(nom)));
    }
};

// An import kind: a mandatory code, a weighting and a mandatory text that accepts an empty value
// (so that the engine, not the field, finds it empty); a line whose code is "REFUS" is refused
// as a subject not found.
class TImportVuesOVEssai : public TImportOV
{
public:
    ORV_META_CLASSE(TImportVuesOVEssai, TImportOV)
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport& AHandler) override
    {
        // The unchecked cast and dereference hold because DeclarerChamps below declares CODE with
        // this very class.
        if (static_cast<TChampImportString*>(ChercherChampParNomRef(QStringLiteral("CODE")))->Val() !=
            QStringLiteral("REFUS"))
            return true;
        // The reason is passed already formatted, as a real kind would do, so the log has to write
        // it word for word.
        return RefuserLigne(CodeImportMatiereIntrouvable,
                            QStringLiteral("Impossible de trouver ou créer la matière d'identifiant \"\" ou de nom \"REFUS\""),
                            ANumeroLigne, AHandler);
    }

protected:
    void DeclarerChamps() override
    {
        TImportOV::DeclarerChamps();
        // The flag makes the field mandatory. An empty CODE is refused by the field itself, while
        // TEXTE lets an empty value through for the engine to find, so the two take different ways
        // through the log handler.
        AjouterChamp(Creer<TChampImportString>(QStringLiteral("CODE"), true));
        AjouterChamp(Creer<TChampImportPonderationOV>(QStringLiteral("PONDERATION"), false));
        AjouterChamp(Creer<test::TChampImportTexteEssai>(QStringLiteral("TEXTE"), true));
    }
};

// The titles under which the test fields are registered. They are also what a log message shows
// for a field, so changing them changes the expected log texts.
ORV_RESOURCESTRING(VuesOVEssai_RS_Matiere, 62289, "Matière")
ORV_RESOURCESTRING(VuesOVEssai_RS_Salle, 62290, "Salle")

// Every kind of the table registered with the test kinds; the registry emptied afterwards.
class VuesOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The module is initialised first and the registry emptied after it, so that whatever
        // stood in it cannot mix with the test kinds.
        InitialiserModule_exchange_ov_vues();
        OublierTypesOV();
        // Walking the real table gives each row the same test class. A kind is then missing from a
        // view because of its condition, not because nothing is registered.
        for (const TypeLigneExportOV& ligne : TableTypesExportOV())
            EnregistrerTypeExportOV(QString::fromLatin1(ligne.NomRef),
                                    {&TExportVuesOVEssai::MetaClasse(),
                                     {{"MAT_CODE", &VuesOVEssai_RS_Matiere, 10},
                                      {"DTDEBUT", &VuesOVEssai_RS_Matiere, 10},
                                      {"HRDEBUT", &VuesOVEssai_RS_Matiere, 5},
                                      {"HRFIN", &VuesOVEssai_RS_Matiere, 5},
                                      {"PROF_PERSO", &VuesOVEssai_RS_Matiere, 20},
                                      {"SAL_NOM", &VuesOVEssai_RS_Salle, 20},
                                      {"COMMENTAIRE", &VuesOVEssai_RS_Matiere, 20}},
                                     {},
                                     nullptr});
        // The import rows are treated the same way, with the three fields that the import test
        // kind declares.
        for (const TypeLigneImportOV& ligne : TableTypesImportOV())
            EnregistrerTypeImportOV(QString::fromLatin1(ligne.NomRef),
                                    {&TImportVuesOVEssai::MetaClasse(),
                                     {{"CODE", &VuesOVEssai_RS_Matiere, 10},
                                      {"PONDERATION", &VuesOVEssai_RS_Matiere, 10},
                                      {"TEXTE", &VuesOVEssai_RS_Salle, 10}},
                                     {},
                                     nullptr});
    }
    // The registry outlives the test, so kinds left in it would be seen by whatever runs next.
    void TearDown() override { OublierTypesOV(); }

    // A context under which no row is held back by its condition outside the automatic mode. No
    // base is set: the tests that use it do not read one.
    static TContexteTypesOV ToutActif()
    {
        TContexteTypesOV c;
        c.ModulesEtCursusActives = true;
        c.GestionParEleves = true;
        c.AdministreProfilServeur = true;
        return c;
    }

    // Keeps the order of declaration, so comparing with a list checks the order as well as the
    // content.
    static QStringList Noms(const TViewImportExportBase& AVue)
    {
        QStringList noms;
        for (const TypeDescriptionTable& d : AVue.ListeDescTable())
            noms << d.NomRef;
        return noms;
    }
};

TEST_F(VuesOV, TheKindsDeclaredFollowTheirConditions)
{
    Possede<TViewExportBaseOV> tout = Creer<TViewExportBaseOV>(ToutActif(), false);
    EXPECT_EQ(tout->GetNombreTables(), 24);
    EXPECT_EQ(tout->GetLibelleTableParPosition(0), QStringLiteral("Matières"));

    // The automatic mode: rows 1 to 12 only.
    Possede<TViewExportBaseOV> auto_ = Creer<TViewExportBaseOV>(ToutActif(), true);
    // The expected names are read from the table itself, indexes 0 to 11, so renaming a kind does
    // not break the test but moving a row across that limit does.
    QStringList douze;
    for (size_t i = 0; i < 12; ++i)
        douze << QString::fromLatin1(TableTypesExportOV()[i].NomRef);
    EXPECT_EQ(Noms(*auto_), douze);
    Possede<TViewImportBaseOV> imports = Creer<TViewImportBaseOV>(ToutActif(), false);
    EXPECT_EQ(imports->GetNombreTables(), 14);
    Possede<TViewImportBaseOV> importsAuto = Creer<TViewImportBaseOV>(ToutActif(), true);
    // One fewer than the 14 above: the users kind is the one left out.
    EXPECT_EQ(importsAuto->GetNombreTables(), 13);
    EXPECT_FALSE(Noms(*importsAuto).contains(QStringLiteral("Utilisateurs")));

    // A base without students, cursus nor administrator, in the Italian version.
    TContexteTypesOV restreint;
    // The other switches keep their defaults. The eight names below are held back, and 24 - 8
    // gives the 16 expected.
    restreint.VersionItalienne = true;
    const QStringList exports = Noms(*Creer<TViewExportBaseOV>(restreint, false));
    for (const char* absent : {"Cursus", "Etudiants", "Parents", "BaseStat", "Utilisateurs", "ABSEtudiant",
                               "CoursManques", "AppelsNonFait"})
        EXPECT_FALSE(exports.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(exports.size(), 16);

    // A row without a registered class is not offered; its options are still known.
    OublierTypesOV();
    // "Salles" is now the one row with a class. "Cours" is no longer declared, yet its options can
    // still be asked for by name.
    EnregistrerTypeExportOV(QStringLiteral("Salles"), {&TExportVuesOVEssai::MetaClasse(), {}, {}, nullptr});
    Possede<TViewExportBaseOV> seule = Creer<TViewExportBaseOV>(ToutActif(), false);
    EXPECT_EQ(Noms(*seule), QStringList{QStringLiteral("Salles")});
    EXPECT_TRUE(seule->GetOptionsTable(QStringLiteral("Cours")).Contient(TypeOptionsExport::toeChampsCapValey));
    EXPECT_FALSE(seule->GetOptionsTable(QStringLiteral("Cours")).Contient(TypeOptionsExport::toeUniquementPromotion));
    // Declaring a kind does not activate it, so there are no active options yet.
    EXPECT_TRUE(seule->GetOptionsActivesTableCourante().EstVide());
}

// The context read from a base's configuration; the kinds made are handed its base.
TEST_F(VuesOV, TheContextOfABase)
{
    test::TBaseEssaiVide base;
    // The two settings are given opposite values, so that a mix-up between them in the context
    // would show.
    base.Base->ParametresConfiguration()->FGestionParEleves = false;
    base.Base->ParametresConfiguration()->FModulesEtCursusActives = true;
    const TContexteTypesOV contexte = TContexteTypesOV::DepuisBase(*base.Base, false, false);
    EXPECT_EQ(contexte.Base, base.Base);
    EXPECT_FALSE(contexte.GestionParEleves);
    EXPECT_TRUE(contexte.ModulesEtCursusActives);
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(contexte, false);
    // Each setting is followed to its effect: modules and cursus on offers "Cursus", students off
    // withholds "Etudiants".
    const QStringList noms = Noms(*vue);
    EXPECT_TRUE(noms.contains(QStringLiteral("Cursus")));
    EXPECT_FALSE(noms.contains(QStringLiteral("Etudiants")));
    // No display has been chosen at this point: "Cours" can be activated without one.
    ASSERT_TRUE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("Cours"))));
    EXPECT_EQ(dynamic_cast<TExportOV*>(vue->GetTable())->XiBase(), base.Base);
    Possede<TViewImportBaseOV> imports = Creer<TViewImportBaseOV>(contexte, false);
    // The import view's SetTableActive returns nothing, so success shows through the table used on
    // the next line; a null one would crash here rather than fail an expectation.
    imports->SetTableActive(imports->GetPositionParNomRefTable(QStringLiteral("Cours")));
    EXPECT_EQ(dynamic_cast<TImportOV*>(imports->GetTable())->XiBase(), base.Base);
}

TEST_F(VuesOV, TheKindOfTheDisplay)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), false);
    struct Cas
    {
        const char* Onglet;
        const char* Affichage;
        bool VersClipBoard;
        const char* Attendu;
    };
    // The first two rows differ only by the clipboard flag, which turns the personal subjects into
    // the class list. The last row has an unknown tab and falls back to the first kind.
    const Cas cas[] = {
        {"CLASSES", "MATIEREPERSO", false, "MatPerso"},
        {"CLASSES", "MATIEREPERSO", true, "Promotions"},
        {"CLASSES", "LISTE", false, "Promotions"},
        {"PROFESSEURS", "CFABASESTATUTAIRE", false, "BaseStat"},
        {"PROFESSEURS", "LISTE", false, "Enseignant"},
        {"SALLES", "SERVICE", false, "DHSalle"},
        {"ETUDIANTS", "COURSRESSOURCE", false, "RCEtudiant"},
        {"COURS", "COURSMANQUES", false, "CoursManques"},
        {"MODULESCURSUS", "LISTE", false, "Cursus"},
        {"INCONNU", "LISTE", false, "Matieres"},
    };
    for (const Cas& c : cas) {
        const int32_t p = vue->ChoisirTableSelonContexte(QString::fromLatin1(c.Onglet), QString::fromLatin1(c.Affichage),
                                                         c.VersClipBoard);
        // The position can be used as an index unchecked because the choice falls back to 0 and is
        // not negative. A kind missing from the list would show here as "Matieres".
        EXPECT_EQ(vue->ListeDescTable()[size_t(p)].NomRef, QString::fromLatin1(c.Attendu)) << c.Onglet << c.Affichage;
    }

    Possede<TViewImportBaseOV> imports = Creer<TViewImportBaseOV>(ToutActif(), false);
    const int32_t liens = imports->ChoisirTableSelonContexte(QStringLiteral("CLASSES"), QStringLiteral("LIENS"));
    EXPECT_EQ(imports->ListeDescTable()[size_t(liens)].NomRef, QStringLiteral("LiensTDOpt"));
    imports->SetTableActive(imports->GetPositionParNomRefTable(QStringLiteral("Utilisateurs")));
    EXPECT_EQ(imports->GetNomRefTableCourante(), QStringLiteral("Utilisateurs"));
    // No slot is named "Utilisateurs", so this is the fallback value and not a sign that the
    // teachers are active.
    EXPECT_EQ(imports->GetTypeImportAutoTableCourante(), TypeImportAsciiAutomatique::tiaEnseignant);
    EXPECT_TRUE(imports->GetOptionsActivesTableCourante().EstVide());
    imports->SetTableActive(imports->GetPositionParNomRefTable(QStringLiteral("LiensTDOpt")));
    // Here the slot does exist, which shows that the lookup follows the active kind and does not
    // just return its fallback.
    EXPECT_EQ(imports->GetTypeImportAutoTableCourante(), TypeImportAsciiAutomatique::tiaLienTDOptions);
    EXPECT_TRUE(imports->GetOptionsActivesTableCourante().Contient(TypeOptionsImport::toiModeCreation));
}

TEST_F(VuesOV, AKindThatNeedsAnotherDisplayIsRefused)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), false);
    // Choosing gives a position and records the display; activating is a separate step that
    // compares the kind with that display.
    vue->SetTableActive(vue->ChoisirTableSelonContexte(QStringLiteral("SALLES"), QStringLiteral("LISTE"), false));
    ASSERT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("Salles"));

    // The view stands on the rooms' list, while this kind wants the teachers' course recap. The
    // status is false on a refusal and carries the message to show.
    const TStatut refus = vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("RCEnseignant")));
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), QStringLiteral("Vous devez être dans l'affichage \"Recapitulatif des cours\" des "
                                              "enseignants pour accéder à cet export !"));
    EXPECT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("Salles")) << "the previous kind stays";
    // Two more kinds that want other displays. Several refusals in a row must still leave "Salles"
    // active.
    EXPECT_FALSE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("DHSalle"))));
    EXPECT_FALSE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("AppelsNonFait"))));
    EXPECT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("Salles"));

    // On the rooms' service display the hour count of rooms is allowed.
    const int32_t dh = vue->ChoisirTableSelonContexte(QStringLiteral("SALLES"), QStringLiteral("SERVICE"), false);
    EXPECT_TRUE(vue->ActiverTable(dh));
    EXPECT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("DHSalle"));
    // "DHSalle" has no slot of its own, so the fallback teaCours comes back although the course
    // export is not active.
    EXPECT_EQ(vue->GetTypeExportAutoTableCourante(), TypeExportAsciiAutomatique::teaCours);
    // A successful activation clears the refusals kept from the earlier attempts.
    EXPECT_TRUE(vue->DernierRefus());
    // A service display of another tab refuses it.
    vue->ChoisirTableSelonContexte(QStringLiteral("MATIERES"), QStringLiteral("SERVICE"), false);
    // The position is the one accepted just before. The display is still a service display, so it
    // is the tab alone that causes the refusal.
    EXPECT_FALSE(vue->ActiverTable(dh));
}

TEST_F(VuesOV, ScheduledActivation)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), true);
    // Puts the view on a service display first, so that the check below shows the scheduled
    // activation clearing that state.
    vue->ChoisirTableSelonContexte(QStringLiteral("SALLES"), QStringLiteral("SERVICE"), false);
    // On the rooms' tab this is not the kind the display would give, so the slot must decide
    // without regard to the screen.
    ASSERT_TRUE(vue->SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique::teaMatieresPerso));
    EXPECT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("MatPerso"));
    EXPECT_FALSE(vue->SurAffichageServices());
    auto* exp = dynamic_cast<TExportOV*>(vue->GetTable());
    ASSERT_NE(exp, nullptr);
    EXPECT_TRUE(exp->SurExportAutomatique());
    // The value -1 stands for all the lines of the kind.
    EXPECT_EQ(exp->NombreTuple(), -1);
    EXPECT_EQ(vue->GetTypeExportAutoTableCourante(), TypeExportAsciiAutomatique::teaMatieresPerso);

    // A kind the base does not offer.
    TContexteTypesOV sansEleves;
    Possede<TViewExportBaseOV> restreint = Creer<TViewExportBaseOV>(sansEleves, true);
    EXPECT_FALSE(restreint->SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique::teaEtudiant));
    EXPECT_FALSE(restreint->SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique::teaCursus));
    Possede<TViewImportBaseOV> imports = Creer<TViewImportBaseOV>(sansEleves, true);
    EXPECT_FALSE(imports->SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique::tiaParents));
    // A kind without a condition is still activated in the same context, so the refusal before it
    // comes from the missing row.
    EXPECT_TRUE(imports->SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique::tiaCours));
    EXPECT_EQ(imports->GetTypeImportAutoTableCourante(), TypeImportAsciiAutomatique::tiaCours);
}

TEST_F(VuesOV, CorrespondenceOfAListScreen)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), false);
    // No kind is active yet, so there is no one to ask for the fields of a title and no
    // correspondence is made.
    EXPECT_EQ(vue->CreerCorrespondanceExportDepuisEcran({QStringLiteral("Matière")}), nullptr);
    ASSERT_TRUE(vue->ActiverTable(vue->ChoisirTableSelonContexte(QStringLiteral("COURS"), QStringLiteral("LISTE"), false)));
    // "Horaire" gives HRDEBUT and HRFIN, "Inconnue" gives nothing and "Matière" gives MAT_CODE,
    // hence three fields from three titles, in the order of the columns.
    Possede<TCorrespondanceExport> c = vue->CreerCorrespondanceExportDepuisEcran(
        {QStringLiteral("Horaire"), QStringLiteral("Inconnue"), QStringLiteral("Matière")});
    ASSERT_NE(c, nullptr);
    // The correspondence takes the name of the active kind as its root.
    EXPECT_EQ(c->NomRacine(), QStringLiteral("Cours"));
    QStringList champs;
    for (int32_t i = 0; i < c->NbChampsExport(); ++i)
        champs << c->GetChampSource(i);
    EXPECT_EQ(champs, (QStringList{QStringLiteral("HRDEBUT"), QStringLiteral("HRFIN"), QStringLiteral("MAT_CODE")}));
    // Making the correspondence also sets the kind to all its lines.
    EXPECT_EQ(dynamic_cast<TExportOV*>(vue->GetTable())->NombreTuple(), -1);
}

TEST_F(VuesOV, CapValleyLayoutOnThenOff)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), false);
    ASSERT_TRUE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("Cours"))));
    TViewImportExportTable& table = *vue->ViewTable();
    // Everything is unticked and one field foreign to the layout is ticked, so that the layout has
    // to replace a choice and not just add to it.
    table.SetChoixTous(false);
    table.SetExportChampParNom(QStringLiteral("COMMENTAIRE"));
    // Taken before the layout is switched on: the later counts are compared with it, two more when
    // on and the same when off again.
    const int32_t declares = table.GetNombreChamps();

    vue->InitialiserCapValley(true);
    EXPECT_EQ(table.GetNombreChamps(), declares + 2);
    EXPECT_EQ(table.GetLibelleChampParNom(QStringLiteral("CV_DIP_CODE"), false),
              QStringLiteral("Code promotion (Cap Valley)"));
    // COMMENTAIRE is gone and the eight fields stand in the order of the layout, which is the
    // order of the columns written.
    EXPECT_EQ(table.ChampsAExporter(),
              (ListeString{QStringLiteral("MAT_CODE"), QStringLiteral("DTDEBUT"), QStringLiteral("HRDEBUT"),
                           QStringLiteral("HRFIN"), QStringLiteral("PROF_PERSO"), QStringLiteral("SAL_NOM"),
                           QStringLiteral("CV_DIP_CODE"), QStringLiteral("CV_TDOPT_CODE")}));
    vue->InitialiserCapValley(true);
    EXPECT_EQ(table.GetNombreChamps(), declares + 2) << "the fields are added once";

    // A choice made while the layout is on must survive switching it off.
    table.SetExportChampParNom(QStringLiteral("COMMENTAIRE"));
    vue->InitialiserCapValley(false);
    EXPECT_EQ(table.GetNombreChamps(), declares);
    // The two added fields go, both from the table and from the choice. The layout's other six
    // stay, followed by COMMENTAIRE: the choice from before the layout is not brought back.
    EXPECT_EQ(table.ChampsAExporter(),
              (ListeString{QStringLiteral("MAT_CODE"), QStringLiteral("DTDEBUT"), QStringLiteral("HRDEBUT"),
                           QStringLiteral("HRFIN"), QStringLiteral("PROF_PERSO"), QStringLiteral("SAL_NOM"),
                           QStringLiteral("COMMENTAIRE")}));

    // Another kind: nothing.
    ASSERT_TRUE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("Salles"))));
    // "Salles" is registered with the same test class and fields as "Cours", so it is the name of
    // the kind alone that makes the layout do nothing.
    const int32_t salles = vue->ViewTable()->GetNombreChamps();
    vue->InitialiserCapValley(true);
    EXPECT_EQ(vue->ViewTable()->GetNombreChamps(), salles);

    // The target has its own switch, separate from the one of the view. It starts as XML so that
    // the change to separated text can be seen.
    TViewExportCibleOV cible;
    cible.SetTypeCible(TypeCibleExport::tceXML);
    cible.InitialiserCapValley(true);
    EXPECT_EQ(cible.TypeCible(), TypeCibleExport::tceTexteAvecSeparateur);
    EXPECT_EQ(cible.Separateur(), QLatin1Char('\t'));
    EXPECT_FALSE(cible.AvecEntete());
    EXPECT_TRUE(cible.OptionsFormat().DeployerLesRessources());
    EXPECT_TRUE(cible.OptionsFormat().AvecExportCapValley());
    EXPECT_TRUE(cible.OptionsFormat().ProfPersoAvecPrenom());
    // Switching off is checked on the flag alone, since the other settings of the layout are left
    // as they are.
    cible.InitialiserCapValley(false);
    EXPECT_FALSE(cible.OptionsFormat().AvecExportCapValley());
}

TEST_F(VuesOV, TargetsOfTheExport)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), false);
    ASSERT_TRUE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("Salles"))));
    TViewExportCibleOV cible;
    struct Cas
    {
        TypeCibleExport Type;
        const char* Extension;
        const char* Filtre;
    };
    // One row per kind of target that a user can export to. The clipboard has neither extension
    // nor filter because it makes no file.
    const Cas cas[] = {
        {TypeCibleExport::tceTexteAvecSeparateur, "txt", "Fichier texte (*.txt) |*.txt|Autre format texte |*.*|"},
        {TypeCibleExport::tceTexteLongueurFixe, "txt", "Fichier texte (*.txt) |*.txt|Autre format texte |*.*|"},
        {TypeCibleExport::tceDBASE, "dbf", "Fichier DBASE (*.dbf) |*.dbf|"},
        {TypeCibleExport::tceXML, "xml", "Fichier XML (*.xml) |*.xml|"},
        {TypeCibleExport::tceClipboard, "", ""},
    };
    // One stream serves all the targets, which is enough because the test checks that they are
    // made and does not read what they write.
    TMemoryStream flux;
    for (const Cas& c : cas) {
        cible.SetTypeCible(c.Type);
        EXPECT_EQ(cible.GetExtensionCible(), QString::fromLatin1(c.Extension));
        EXPECT_EQ(cible.GetFiltreCible(), QString::fromLatin1(c.Filtre));
        EXPECT_NE(cible.InitCibleExport(&flux, *vue->ViewTable(), false), nullptr);
    }
    cible.SetTypeCible(TypeCibleExport::tceDBASE);
    // A file target without a stream is answered with none rather than with an exception, so
    // callers must test the result.
    EXPECT_EQ(cible.InitCibleExport(nullptr, *vue->ViewTable(), false), nullptr);
    // A preview of a dBase file shows fixed columns; the export preview keeps its own target.
    Possede<TCibleExport> apercu = cible.InitCibleExport(&flux, *vue->ViewTable(), true);
    EXPECT_NE(dynamic_cast<TCibleExportTxtColonnesFixes*>(apercu.get()), nullptr);
    cible.SetTypeCible(TypeCibleExport::tceSimulation);
    // The in-memory preview is the exception to the fixed columns, and it also does without a
    // stream.
    apercu = cible.InitCibleExport(nullptr, *vue->ViewTable(), true);
    EXPECT_NE(dynamic_cast<TCibleExportSimul*>(apercu.get()), nullptr);

    // XML always deploys lists one per column, whatever the saved layout.
    TProprietes arbre;
    // Writing the current options first gives a complete tree. The two values under test are then
    // overwritten, so nothing else differs when it is read back.
    cible.EcrireOptions(arbre);
    arbre.Affecter(QStringLiteral("MODEDEPLOIEMENTLISTE"),
                   TypeValeurProp::DepuisInteger(int32_t(TypeFormatExportListe::tfelEnListe)));
    arbre.Affecter(QStringLiteral("TYPECIBLE"), TypeValeurProp::DepuisInteger(int32_t(TypeCibleExport::tceXML)));
    cible.LireOptions(arbre);
    // Checked before the target is made, to show that the change seen two lines below comes from
    // making an XML target and not from reading the settings.
    ASSERT_EQ(cible.OptionsFormat().OptionListe(), TypeFormatExportListe::tfelEnListe);
    EXPECT_NE(cible.InitCibleExport(&flux, *vue->ViewTable(), false), nullptr);
    EXPECT_EQ(cible.OptionsFormat().OptionListe(), TypeFormatExportListe::tfelUneParColonne);
}

// A preview of tab-separated text shows "»" between the values; the file keeps the tab.
TEST_F(VuesOV, APreviewShowsTheTab)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(ToutActif(), false);
    ASSERT_TRUE(vue->ActiverTable(vue->GetPositionParNomRefTable(QStringLiteral("Salles"))));
    TViewImportExportTable& table = *vue->ViewTable();
    // Two fields are chosen so that the header holds exactly one separator between two known
    // names.
    table.SetChoixTous(false);
    table.SetExportChampParNom(QStringLiteral("MAT_CODE"));
    table.SetExportChampParNom(QStringLiteral("SAL_NOM"));
    // The unchecked cast holds because SetUp registers this class for every export kind.
    auto* exp = static_cast<TExportVuesOVEssai*>(vue->GetTable());
    TViewExportCibleOV cible;
    cible.SetSeparateur(QLatin1Char('\t'));
    // UTF-8 is set because the text is decoded as UTF-8 below and "»" takes two bytes in it.
    cible.SetEncodage(TypeEncodageExport::teeUtf8);
    for (const bool apercu : {true, false}) {
        TMemoryStream flux;
        Possede<TCibleExport> c = cible.InitCibleExport(&flux, table, apercu);
        Possede<TCorrespondanceExport> correspondance = vue->CreerCorrespondanceExport();
        exp->SetNombreTuple(-1);
        // The kind has no lines, so the text examined is the header with the names of the two
        // fields.
        exp->LancerExport(*c, *correspondance, {}, nullptr);
        // The target is lent the stream, so it is released before the bytes are read.
        c.reset();
        const QString texte = QString::fromUtf8(flux.Donnees());
        // The preview character 187 is 0xBB, that is U+00BB. The same settings must give it in the
        // preview and a plain tab in the file.
        EXPECT_TRUE(texte.contains(apercu ? QStringLiteral("MAT_CODE\u00BBSAL_NOM") : QStringLiteral("MAT_CODE\tSAL_NOM")))
            << texte.toStdString();
    }
}

// ---- the log of an import

class JournalImport : public VuesOV
{
protected:
    // A fresh folder for each test, removed with the fixture, so that a file found in it was
    // written by that test.
    QTemporaryDir Dossier;
    QString Chemin(const char* ANom) const { return QDir(Dossier.path()).filePath(QString::fromLatin1(ANom)); }
    static QString Lire(const QString& AChemin)
    {
        QFile f(AChemin);
        // A missing file gives a text that no expectation contains, so it cannot be taken for an
        // empty one.
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<absent>");
        QByteArray octets = f.readAll();
        // The three bytes of a UTF-8 byte order mark are dropped, so the comparisons hold whether
        // or not the writer puts one.
        if (octets.startsWith("\xEF\xBB\xBF"))
            octets.remove(0, 3);
        return QString::fromUtf8(octets);
    }
};

TEST_F(JournalImport, FiveLinesWithARefusedValueAnEmptyMandatoryFieldAndARefusedLine)
{
    ASSERT_TRUE(Dossier.isValid());
    // Files left by an earlier import. The exact content expected of the ".err" at the end shows
    // that they are replaced and not added to.
    for (const char* ancien : {"matieres.log", "matieres.err"}) {
        QFile f(Chemin(ancien));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("un ancien fichier\r\n");
    }
    TMemoryStream flux;
    // After the header, A and E are good, B has a weighting that is no number, C lacks its
    // mandatory text, and REFUS is turned down by the kind. The five lines split into 2 imported,
    // 2 ignored and 1 in error.
    flux.SetDonnees(QByteArrayLiteral("CODE;PONDERATION;TEXTE\r\n"
                                      "A;1/2;x\r\n"
                                      "B;a/2;x\r\n"
                                      "C;1;\r\n"
                                      "REFUS;1;x\r\n"
                                      "E;3/4;x\r\n"));
    Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(ToutActif(), false);
    vue->SetTableActive(vue->GetPositionParNomRefTable(QStringLiteral("Matieres")));
    auto* import = dynamic_cast<TImportOV*>(vue->GetTable());
    ASSERT_NE(import, nullptr);

    TViewImportSimulationOV simulation(TypeSourceImport::tsiTexteAvecSeparateur);
    TProprietes general;
    general.Affecter(QStringLiteral("FICHIERLOG"), TypeValeurProp::DepuisBoolean(true));
    // The separator is saved as the integer code of its character.
    general.Affecter(QStringLiteral("SEPARATEUR"), TypeValeurProp::DepuisInteger(';'));
    simulation.LireOptions(general);
    ASSERT_TRUE(simulation.AvecFichiersLog());
    simulation.SetViewTable(vue->ViewTable());
    // The file itself is not created: the data come from the stream, and the name serves to place
    // "matieres.log" and "matieres.err".
    simulation.SetFichier(&flux, Chemin("matieres.txt"));
    Possede<TSourceImport> source = simulation.InitSourceImport(false);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(simulation.FichiersLogOuverts());
    Possede<TCorrespondanceImport> correspondance;
    source->InitialiserCorrespondance(correspondance);
    correspondance->SetAutoCorrection(false);
    // Source columns are named by their rank, counted from 1.
    correspondance->Associer(QStringLiteral("1"), import->ChercherChampParNomRef(QStringLiteral("CODE")));
    correspondance->Associer(QStringLiteral("2"), import->ChercherChampParNomRef(QStringLiteral("PONDERATION")));
    correspondance->Associer(QStringLiteral("3"), import->ChercherChampParNomRef(QStringLiteral("TEXTE")));
    // Lent before the run, since the handler counts nothing without it.
    simulation.SetImport(import);
    // The result is the number of lines imported, here A and E. The run goes on past the three bad
    // ones, as E is the last.
    EXPECT_EQ(import->LancerImport(*source, *correspondance, simulation.HandlerLog()), 2);
    // The files are read further down, so they must be committed first.
    simulation.CloreFichiersLog();
    EXPECT_FALSE(simulation.FichiersLogOuverts());

    // B could not be read and C is incomplete, which both count as ignored. REFUS was read but
    // refused, and counts as an error.
    EXPECT_EQ(import->NbLigneIgnoree(), 2);
    EXPECT_EQ(import->NbLignesErreurs(), 1);
    const QStringList log = Lire(Chemin("matieres.log")).split(QStringLiteral("\r\n"));
    // Stops the test when lines are missing, since the checks below index the list directly.
    ASSERT_GE(log.size(), 6) << Lire(Chemin("matieres.log")).toStdString();
    // The wording comes from the weighting field, so the test asks only that a reason stands
    // before the line.
    EXPECT_FALSE(log[0].isEmpty()) << "the reason the weighting was refused";
    // Lines are numbered without the header: B is the third line of the text but bears the number
    // 2.
    EXPECT_EQ(log[1], QStringLiteral("2 : B;a/2;x"));
    // The field accepted the empty text and the engine found the line incomplete, so the message
    // speaks of the correspondence and names no field.
    EXPECT_EQ(log[2], QStringLiteral("Un champ obligatoire est vide pour la correspondance définie lors de l'import "
                                     "de cette ligne."));
    EXPECT_EQ(log[3], QStringLiteral("3 : C;1;"));
    EXPECT_EQ(log[4], QStringLiteral("Impossible de trouver ou créer la matière d'identifiant \"\" ou de nom \"REFUS\""));
    EXPECT_EQ(log[5], QStringLiteral("4 : REFUS;1;x"));
    // The header, then the three lines that failed, unchanged and without numbers or reasons,
    // ready to be corrected and imported again.
    EXPECT_EQ(Lire(Chemin("matieres.err")),
              QStringLiteral("CODE;PONDERATION;TEXTE\r\nB;a/2;x\r\nC;1;\r\nREFUS;1;x\r\n"));
}

// An empty mandatory text refused by its field is logged with the field's title.
TEST_F(JournalImport, AnEmptyMandatoryValueNamesItsField)
{
    ASSERT_TRUE(Dossier.isValid());
    TMemoryStream flux;
    // The first value is empty and belongs to CODE, so the field itself refuses it, unlike the
    // empty TEXTE of the test before.
    flux.SetDonnees(QByteArrayLiteral("CODE;PONDERATION;TEXTE\r\n;1;x\r\n"));
    Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(ToutActif(), false);
    vue->SetTableActive(vue->GetPositionParNomRefTable(QStringLiteral("Salles")));
    auto* import = dynamic_cast<TImportOV*>(vue->GetTable());
    ASSERT_NE(import, nullptr);
    TViewImportSimulationOV simulation(TypeSourceImport::tsiTexteAvecSeparateur);
    // No settings are read in this test. The separator is set directly, and the log files are on
    // because that is the initial state of the view.
    simulation.ViewSourceTxt()->SetSeparateur(QLatin1Char(';'));
    simulation.SetViewTable(vue->ViewTable());
    simulation.SetFichier(&flux, Chemin("salles.csv"));
    Possede<TSourceImport> source = simulation.InitSourceImport(false);
    Possede<TCorrespondanceImport> correspondance;
    source->InitialiserCorrespondance(correspondance);
    correspondance->SetAutoCorrection(false);
    // The second column is left unassociated, yet the log still shows the whole line, because the
    // text comes from the source and not from the fields.
    correspondance->Associer(QStringLiteral("1"), import->ChercherChampParNomRef(QStringLiteral("CODE")));
    correspondance->Associer(QStringLiteral("3"), import->ChercherChampParNomRef(QStringLiteral("TEXTE")));
    simulation.SetImport(import);
    // The single line is ignored, so nothing is imported and the count below is 1.
    EXPECT_EQ(import->LancerImport(*source, *correspondance, simulation.HandlerLog()), 0);
    simulation.CloreFichiersLog();
    EXPECT_EQ(import->NbLigneIgnoree(), 1);
    // "Matière" is the title under which SetUp registers CODE. The reason comes first, then the
    // number and the raw line with its empty first value.
    EXPECT_EQ(Lire(Chemin("salles.log")), QStringLiteral("Le champ obligatoire \"Matière\" est vide\r\n1 : ;1;x\r\n"));
    EXPECT_EQ(Lire(Chemin("salles.err")), QStringLiteral("CODE;PONDERATION;TEXTE\r\n;1;x\r\n"));
}

// A preview, a view without log files or the clipboard writes no file; the settings keep the
// choice.
TEST_F(JournalImport, NoLogOutsideARealImportOfAFile)
{
    TMemoryStream flux;
    flux.SetDonnees(QByteArrayLiteral("A;1\r\n"));
    // The log setting is on from the start, so it is the preview argument alone that keeps the
    // files closed in the first case.
    TViewImportSimulationOV simulation(TypeSourceImport::tsiTexteAvecSeparateur);
    simulation.SetFichier(&flux, Chemin("cours.txt"));
    Possede<TSourceImport> apercu = simulation.InitSourceImport(true);
    EXPECT_FALSE(simulation.FichiersLogOuverts());
    // Now the import is a real one and the setting alone keeps the files closed.
    simulation.SetAvecFichiersLog(false);
    Possede<TSourceImport> sansLog = simulation.InitSourceImport(false);
    EXPECT_FALSE(simulation.FichiersLogOuverts());
    EXPECT_FALSE(QFile::exists(Chemin("cours.log")));

    TProprietes arbre;
    simulation.EcrireOptions(arbre);
    // The default passed is the opposite of the value expected, here and below, so a key that had
    // not been written would make the check fail.
    EXPECT_FALSE(arbre.Get(QStringLiteral("FICHIERLOG"), true));
    simulation.SetAvecFichiersLog(true);
    simulation.EcrireOptions(arbre);
    EXPECT_TRUE(arbre.Get(QStringLiteral("FICHIERLOG"), false));
    TViewImportSimulationOV relue(TypeSourceImport::tsiClipboard);
    // An empty tree turns off a setting that is on in a new view, so reading settings is not
    // neutral when the key is missing.
    relue.LireOptions(TProprietes());
    EXPECT_FALSE(relue.AvecFichiersLog()) << "false when absent";
}

} // namespace
} // namespace orv
