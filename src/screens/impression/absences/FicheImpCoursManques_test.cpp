// The missed courses' dialog over a small world of its own on the small base of the calls: the
// caption and the page box named by the display's first level, nothing to print without rows,
// the page box kept in the settings, and the road to a PDF read back with pdftotext.

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/absences/FicheImpCoursManques.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/MondeImpCoursManques.h"
#include "screens/impression/absences/testing/FicheImpAbsencesEssai.h"

#include <QApplication>

namespace orv {

namespace {

using CCM = TypeColonneCoursManques;

// Fake world that builds its display table from two public fields, so a test shapes the rows by
// changing Semaines or Niveaux before it opens the dialog. Changing them afterwards has no effect
// on a dialog already made, which took its table in its constructor.
class TMondeCoursManquesEssai : public test::TServicesImpressionRapportEssai<IMondeImpCoursManques>
{
public:
    TMondeCoursManquesEssai(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
        : FBase(ABase), FParametres(AParametres)
    {
    }
    // Makes a new table at each call, initialised from the fields as they stand at that moment.
    // The two dates are fixed texts that the PDF test looks for again in the printed period.
    TTableImpCoursManques CreerTable() override
    {
        TTableImpCoursManques t;
        t.Table = FairePossede<TAffichageListeCoursManques>(TContexteCoursManques{FBase, FParametres, {}});
        t.Table->Initialiser(Semaines, 0, 119, Niveaux, 3);
        t.DateDebut = QStringLiteral("lundi 14");
        t.DateFin = QStringLiteral("samedi 19");
        return t;
    }

    TypeDomaine Semaines;
    // Subject first, then student: the dialogs are named by matière unless a test replaces the
    // levels.
    TColonnesCumulCoursManques Niveaux{CCM::ColCoursManquesMatiere, CCM::ColCoursManquesEtudiant};

private:
    // Both references are borrowed from the fixture and must outlive this world.
    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
};

// Fixture with one student, one Maths course and one absence, enough to give the display rows in
// week 3 and none in week 5.
class FicheImpCoursManquesEssai : public test::TFicheImpAbsencesEssai<TFicheImpCoursManques, test::BaseAppelsEssai>
{
protected:
    void SetUp() override
    {
        TFicheImpAbsencesEssai::SetUp();
        const uint32_t martin = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
        const uint32_t c = Cours(Prof, Classe, TypeEtatCours::Pose, 0, 2, Semaines(3, 3));
        // The subject is set afterwards: the course is read, changed and written back under the
        // same number.
        TypeCours cours = B.XiCours()->Get(c);
        cours.NumeroMatiere = F.Matiere(QStringLiteral("Maths"));
        B.XiCours()->ModifierCS(c, cours);
        Absence(martin, 3, 0, 3, 19, false);
        // The displayed weeks must meet those of the course, otherwise the table is empty.
        Monde.Semaines = Semaines(3, 3);
    }
    TFicheImpCoursManques& Ouvrir()
    {
        return OuvrirSur(Monde, {QStringLiteral("ETUDIANTS"), QStringLiteral("COURSMANQUES")},
                         QStringLiteral("ImpCoursManques"));
    }

    // Built from members of the base fixture, which exist before this one; its weeks stay unset
    // until SetUp fills them.
    TMondeCoursManquesEssai Monde{B, Parametres};
};

} // namespace

// Opens one dialog for each first level and checks the word in the caption together with the
// article in the box, "Une" for matière and promotion, "Un" for étudiant and type.
TEST_F(FicheImpCoursManquesEssai, LePremierNiveauNommeLaFicheEtLaCase)
{
    struct TCas
    {
        CCM Premier;
        const char* Titre;
        const char* Case;
    };
    for (const TCas& c : {TCas{CCM::ColCoursManquesMatiere, "Impression de la liste des cours manqués par matière",
                               "Une matière par page"},
                          TCas{CCM::ColCoursManquesEtudiant, "Impression de la liste des cours manqués par étudiant",
                               "Un étudiant par page"},
                          TCas{CCM::ColCoursManquesPromotion, "Impression de la liste des cours manqués par promotion",
                               "Une promotion par page"},
                          TCas{CCM::ColCoursManquesType, "Impression de la liste des cours manqués par type",
                               "Un type par page"}}) {
        SCOPED_TRACE(c.Titre);
        // Must come before Ouvrir, because the caption and the box are worded during construction.
        Monde.Niveaux = {c.Premier};
        TFicheImpCoursManques& fiche = Ouvrir();
        EXPECT_EQ(fiche.Caption(), QString::fromUtf8(c.Titre));
        EXPECT_EQ(fiche.CBListeParPage->Caption(), QString::fromUtf8(c.Case));
        Fermer();
    }
}

// Week 5 holds no course, as the only one is in week 3, so the table exists but shows no row.
TEST_F(FicheImpCoursManquesEssai, SansLigneRienAImprimer)
{
    Monde.Semaines = Semaines(5, 5);
    TFicheImpCoursManques& fiche = Ouvrir();
    EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

// Two dialogs in turn: the first ticks the box and closes, the second must find it ticked from the
// settings and then prints.
TEST_F(FicheImpCoursManquesEssai, LaCaseParPageGardeeEtUnPdf)
{
    {
        TFicheImpCoursManques& fiche = Ouvrir();
        EXPECT_FALSE(fiche.CBListeParPage->Checked());
        // The click goes through the box's handler, which stores the choice in the report's
        // options; setting the box alone would not test that path.
        test::CliquerCase(*fiche.CBListeParPage);
        EXPECT_TRUE(fiche.CBListeParPage->Checked());
        Fermer();
    }
    TFicheImpCoursManques& fiche = Ouvrir();
    EXPECT_TRUE(fiche.CBListeParPage->Checked());
    QString texte;
    // Stops the test if the PDF cannot be read, since the checks below would then only search an
    // empty text.
    ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte));
    // Folds line breaks and runs of spaces into single spaces, so a phrase split by the page
    // layout is still found.
    texte = texte.simplified();
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des cours manqués des étudiants"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Du lundi 14 au samedi 19"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Maths"))) << texte.toStdString();
    // Case is ignored so that the check does not depend on how the printed name is capitalised.
    EXPECT_TRUE(texte.contains(QStringLiteral("Martin"), Qt::CaseInsensitive)) << texte.toStdString();
}

} // namespace orv
