// The per-subject detail of the absence report drawn offscreen over a small base: its two header
// rows (group titles across their pairs, "Matière" across both rows) and its rows, compared with
// the reference picture; the header texts by column.

#include "screens/coursmanques/releve/InfoColonneOVAbsenceEleveMatiere.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"

#include <memory>

namespace orv {
namespace {

using CDM = TypeColonneAbsenceEleveMatiere;

// Gives the tests a base with a teacher, a class and a way to create pupils, courses and absences,
// plus translations that live as long as the fixture.
class DetailParMatiere : public test::BaseAppelsEssai
{
protected:
    // Creates the course first, then reads its record back, sets the subject and writes it with
    // ModifierCS. The local record is a copy, so without that write the base would keep the former
    // subject.
    uint32_t CoursMatiere(uint32_t AMatiere, uint32_t APlace, bool AOblig)
    {
        const uint32_t c = Cours(Prof, Classe, E::Pose, APlace, 4, Semaines(3, 4), AOblig);
        TypeCours cours = B.XiCours()->Get(c);
        cours.NumeroMatiere = AMatiere;
        B.XiCours()->ModifierCS(c, cours);
        return c;
    }
    test::TTraductionsEssai Traductions;
};

TEST_F(DetailParMatiere, EntetesEtLignes)
{
    // Loaded before drawing because the result is compared as a picture, in which a different text
    // would show.
    ASSERT_TRUE(Traductions.Charger({{"SupConstH", "h"}}));
    const uint32_t e = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
    CoursMatiere(F.Matiere(QStringLiteral("Maths")), 22, true);
    CoursMatiere(F.Matiere(QStringLiteral("Anglais")), 42, false);
    // The Maths course at place 22 falls within 20 to 39 and the Anglais one at 42 within 40 to
    // 59, so the two absences concern different subjects.
    const uint32_t mardi = Absence(e, 3, 20, 3, 39, false);
    Absence(e, 3, 40, 3, 59, true);
    TAffichageListeAbsenceEleveMatiere table(B, CDM::ColAbsenceEleveMatiereMatiere);
    table.Initialiser(e, 3, 0, 4, 119, CDM::ColAbsenceEleveMatiereMatiere, {});
    // Just the first absence is made active, which lets the selected-absence columns differ from
    // the period columns.
    table.SetAbsencesActives({mardi}, true);

    auto liste = FairePossede<TSXSkinListe>();
    liste->SetDefaultRowHeight(19);
    // Two fixed rows, to match rows 0 and 1 for which TitreEntete has texts.
    liste->SetFixedRows(2);
    liste->SetFixedCols(0);
    liste->AjouterColonne(FairePossede<TInfoColonneOVAbsenceEleveMatiere>(table, CDM::ColAbsenceEleveMatiereMatiere, 158, QString()));
    // Walks the duration columns by numeric value, so the enumerators must stay contiguous and in
    // display order between these two bounds.
    for (uint8_t g = uint8_t(CDM::ColAbsenceEleveMatiereAbsenceCours); g <= uint8_t(CDM::ColAbsenceEleveMatiereCoursObligPrevuPeriode); ++g)
        liste->AjouterColonne(FairePossede<TInfoColonneOVAbsenceEleveMatiere>(table, CDM(g), 55, QString()));
    liste->InitialiserNombreLignes(int32_t(table.NombreArticlesVisibles()), 2);
    // The size is set before the grab, as the picture's dimensions depend on it.
    liste->resize(liste->LargeurTotale() + 20, 120);
    liste->show();
    EXPECT_TRUE(test::ComparerAvecReference(liste->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("detail_par_matiere")));
}

// TitreEntete is static, so no table, list or base is needed here.
TEST(TitresDetailParMatiere, ParColonneEtRang)
{
    struct Cas
    {
        CDM Genre;
        const char* Haut;
        const char* Bas;
    };
    const Cas cas[] = {
        {CDM::ColAbsenceEleveMatiereMatiere, "Matière", "Matière"},
        {CDM::ColAbsenceEleveMatiereAbsenceCours, "", "Tous"},
        {CDM::ColAbsenceEleveMatiereAbsenceMatiereOblig, "Abs. selec", "Oblig."},
        {CDM::ColAbsenceEleveMatiereAbsenceCoursPeriode, "", "Tous"},
        {CDM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode, "Abs. total", "Oblig."},
        {CDM::ColAbsenceEleveMatiereCoursPrevuPeriode, "", "Tous"},
        {CDM::ColAbsenceEleveMatiereCoursObligPrevuPeriode, "Cours prévus", "Oblig."},
    };
    for (const Cas& k : cas) {
        // The expected titles hold accented letters, hence the explicit UTF-8 decoding.
        EXPECT_EQ(TInfoColonneOVAbsenceEleveMatiere::TitreEntete(k.Genre, 0), QString::fromUtf8(k.Haut));
        EXPECT_EQ(TInfoColonneOVAbsenceEleveMatiere::TitreEntete(k.Genre, 1), QString::fromUtf8(k.Bas));
    }
}

} // namespace
} // namespace orv
