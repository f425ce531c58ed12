// The export of the missed courses over a small base and a display faked in the test: the rows
// the dialogs list and the screen's copy for the display's cumulation levels, the hours missed
// past 24 and no compulsory hours, the date and hours of a lesson missed, the student's fields,
// and no line away from the display.

#include "exchange/genres/affichages/ExportCoursManques.h"

#include "exchange/genres/affichages/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/coursmanques/ecran/IFicheListeCoursManques.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using CCM = TypeColonneCoursManques;

// The display of missed courses as the export reads it: its levels and current level, no day
// boxes (the whole display weeks).
class TFicheCoursManquesEssai : public TObjetInterfacable, public virtual IFicheListeCoursManques
{
public:
    // Lignes hands this object to the export as a bare interface pointer, so the fixture's Fiche
    // member has to keep it alive for the whole run.
    ORV_INTERFACES(TObjetInterfacable, IFicheListeCoursManques)
    TColonnesCumulCoursManques GetColonnesCumul() override { return Cumuls; }
    TSXbsSkinComboBox* GetComboDateDebut() override { return nullptr; }
    TSXbsSkinComboBox* GetComboDateFin() override { return nullptr; }
    int32_t GetNiveauCumul() override { return Niveau; }

    // The tests overwrite both values on the one shared object between calls. The export reads
    // them afresh when a run starts, so a change made after Lignes returns affects the next run
    // alone.
    TColonnesCumulCoursManques Cumuls;
    int32_t Niveau = 1;
};

// Each test gets its own base and its own faked display, so the levels one test sets don't reach
// the next.
class ExportCoursManques : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        InitialiserModule_exchange_genres_affichages();
        Fiche = CreerPartage<TFicheCoursManquesEssai>();
    }
    void TearDown() override
    {
        EnregistrerTypesAffichages();
        BaseAppelsEssai::TearDown();
    }

    // Runs a fresh export over the base and returns the lines the recording target received. Cells
    // come in the order of AChamps, which is what lets the tests cut a line with mid(). A null
    // AFiche plays the part of another display.
    std::vector<QStringList> Lignes(IFicheListeCoursManques* AFiche, const QStringList& AChamps)
    {
        Possede<TExportCoursManques> exp = Creer<TExportCoursManques>();
        exp->SetXiBase(&B);
        exp->SetAffichage(AFiche, &Parametres);
        exp->SetNombreTuple(-1);
        auto colonnes = Creer<TCorrespondanceExport>(QStringLiteral("CoursManques"));
        // The fields are looked up in the export about to run: the columns refer to that object's
        // own fields, which Remplir fills line after line, so another instance's fields would not
        // do.
        for (const QString& nom : AChamps)
            colonnes->AjouterChampAExporter(exp->GetChampParPath(nom));
        test::TCibleExportEnregistreuse cible;
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        return cible.Lignes;
    }

    IPtr<TFicheCoursManquesEssai> Fiche;
};

// Compares the static lists alone, with no run and no lesson in the base: the result depends on
// the levels in Fiche and on the screen copy flag.
TEST_F(ExportCoursManques, TheFieldsFollowTheDisplaysLevels)
{
    struct Cas
    {
        const char* Nom;
        bool SurAffichage;
        TColonnesCumulCoursManques Cumuls;
        bool PourCopieEcran;
        // Compared as a whole list, so the order counts as much as the names.
        QStringList Attendu;
    };
    // The first two cases share their levels to show what the screen's copy drops: eleven names
    // fall to five, losing the student's two names, the national number, and the date and two
    // hours apart. In the teacher case Prof_NOM stays in the copy. The last case leaves the levels
    // empty because a null display gives the fixed list of four.
    const Cas cas[] = {
        {"student then promotion", true, {CCM::ColCoursManquesEtudiant, CCM::ColCoursManquesPromotion}, false,
         {"ETU_NOM", "ETU_PRENOM", "ETU-NNI", "ETU_PERSO", "PROMO", "DATEHERURE", "DTDEBUT", "HRDEBUT", "HRFIN", "CUMULTOUS",
          "CUMULOBLIG"}},
        {"student then promotion, screen's copy", true, {CCM::ColCoursManquesEtudiant, CCM::ColCoursManquesPromotion}, true,
         {"ETU_PERSO", "PROMO", "DATEHERURE", "CUMULTOUS", "CUMULOBLIG"}},
        {"teacher, subject, type", true, {CCM::ColCoursManquesEnseignant, CCM::ColCoursManquesMatiere, CCM::ColCoursManquesType},
         true, {"Prof_NOM", "Prof_PERSO", "MATIERE", "TYPE", "DATEHERURE", "CUMULTOUS", "CUMULOBLIG"}},
        {"away from the display", false, {}, false, {"PROMO", "MATIERE", "Prof_PERSO", "ETU_PERSO"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Fiche->Cumuls = c.Cumuls;
        IFicheListeCoursManques* fiche = c.SurAffichage ? Fiche.get() : nullptr;
        EXPECT_EQ(TExportCoursManques::GetNomRefChampsParNomRef(c.PourCopieEcran, fiche), c.Attendu);
        // DefinirChampsSelonAffichage has no screen copy variant, so its rows are comparable with
        // the full lists alone.
        if (!c.PourCopieEcran) {
            QStringList lignes;
            for (const TypeViewImportExportChamp& champ : TExportCoursManques::DefinirChampsSelonAffichage(fiche))
                lignes << champ.NomRef;
            EXPECT_EQ(lignes, c.Attendu);
        }
    }
    // A single teacher level puts Prof_NOM first, which gives a known row for checking the title
    // and the width as well as the name.
    Fiche->Cumuls = {CCM::ColCoursManquesEnseignant};
    const TListeViewImportExportChamps champs = TExportCoursManques::DefinirChampsSelonAffichage(Fiche.get());
    ASSERT_FALSE(champs.empty());
    EXPECT_EQ(champs[0].NomRef, QStringLiteral("Prof_NOM"));
    EXPECT_EQ(champs[0].NomAffichage, QStringLiteral("Enseignant - Nom"));
    EXPECT_EQ(champs[0].TailleFixe, 255);
}

// Traces one student from the base to the written text: the total of a heading, one lesson under
// it, and the texts of its date and hours.
TEST_F(ExportCoursManques, HoursPast24AndNoCompulsoryHours)
{
    const uint32_t e = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
    TypeEleve eleve = B.XiEleve()->Get(e);
    eleve.NumeroNational = QStringLiteral("123456789AB");
    // The record was changed in a local variable, so it has to be stored back before the run for
    // the national number to reach the export.
    B.XiEleve()->ModifierCS(e, eleve);
    // A whole Monday (ten hours) over three weeks, attendance free: 30 hours missed.
    Cours(Prof, Classe, E::Pose, 0, 20, Semaines(3, 5), false);
    Absence(e, 3, 0, 5, 119, true);
    // The period must be set before Lignes is called, since the display's table is built over it
    // when the run starts. It covers the same three weeks as the lesson.
    Parametres.Semaines = Semaines(3, 5);
    // Hour texts come from the base's labels. With the first place at 8h00 and twenty places
    // making ten hours, the end falls at 18h00; the export writes the start with two digits,
    // 08h00.
    B.LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
    Fiche->Cumuls = {CCM::ColCoursManquesEtudiant};
    // With one cumulation level, the second level opens the heading and shows the lessons beneath
    // it.
    Fiche->Niveau = 2;
    // The column order fixes the cuts below: cells 0 to 2 identify the student, 3 and 4 are the
    // hours, 5 to 7 the date and the two hours.
    const std::vector<QStringList> lignes =
        Lignes(Fiche.get(), {"ETU_NOM", "ETU_PRENOM", "ETU-NNI", "CUMULTOUS", "CUMULOBLIG", "DTDEBUT", "HRDEBUT", "HRFIN"});
    ASSERT_EQ(lignes.size(), 4u) << "the student's heading and his three lessons";
    // Three lessons of ten hours add up to 30h00, where a time of day would have wrapped to 6h00.
    // Compulsory hours are written as 0h00 and not left blank.
    EXPECT_EQ(lignes[0].mid(0, 5), QStringList({"Martin", "Paul", "123456789AB", "30h00", "0h00"}));
    EXPECT_EQ(lignes[1].mid(3, 2), QStringList({"10h00", "0h00"}));
    // The first lesson missed: Monday 14 September 2026 from the first to the last place.
    EXPECT_EQ(lignes[1].mid(5), QStringList({"14/09/2026", "08h00", "18h00"}));
    EXPECT_EQ(lignes[0].mid(5), QStringList({"", "", ""})) << "a heading carries no date";

    EXPECT_TRUE(Lignes(nullptr, {"ETU_NOM"}).empty()) << "away from the display";
}

// Follows the same table through two contexts: listed but refused from the student list, then
// accepted from the display of missed courses.
TEST_F(ExportCoursManques, RefusedAwayFromItsDisplay)
{
    // A base managed by students: the absence kinds are offered.
    TContexteTypesOV contexte = TContexteTypesOV::DepuisBase(B, false, false);
    // Set before the view is created, because the view receives the context in its constructor.
    contexte.GestionParEleves = true;
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(contexte, false);
    vue->ChoisirTableSelonContexte(QStringLiteral("ETUDIANTS"), QStringLiteral("LISTE"), false);
    const int32_t position = vue->GetPositionParNomRefTable(QStringLiteral("CoursManques"));
    // Being offered and being usable are separate: the row has to be in the list even though
    // activating it is refused next.
    ASSERT_EQ(vue->ListeDescTable()[size_t(position)].NomRef, QStringLiteral("CoursManques"));
    const TStatut refus = vue->ActiverTable(position);
    EXPECT_FALSE(refus);
    // The refusal carries the sentence shown to the user, so rewording it means changing this text
    // too.
    EXPECT_EQ(refus.Message(), QStringLiteral("Vous devez être dans l'affichage \"Liste des cours manqués\" pour accéder à cet export !"));
    EXPECT_TRUE(vue->ActiverTable(vue->ChoisirTableSelonContexte(QStringLiteral("ETUDIANTS"), QStringLiteral("COURSMANQUES"), false)));
    EXPECT_EQ(vue->GetNomRefTableCourante(), QStringLiteral("CoursManques"));
}

} // namespace
} // namespace orv
