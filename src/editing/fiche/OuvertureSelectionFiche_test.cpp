// Opening the dialog for a sheet's rubric, offscreen: from an extraction form it offers the row
// of no resource; from a one-course sheet the caller's families and protections become the
// genre's; the caption follows the genre.

#include "editing/fiche/OuvertureSelectionFiche.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/MessagesEssai.h"
#include "editing/fiche/ChoixRessourcesFiche.h"
#include "rules/dialogues/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace orv;
using R = TypeGenreRessource;

namespace {

// Gives each test a dialog wired to a fake base with two rooms and a fake sheet. The selection
// options and the sheet-editing state live outside the fixture, so they are reset both before and
// after a test; otherwise one test's families or resource to replace would leak into the next.
class OuvertureDialogueFiche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserOptionsSelection();
        EtatEditionFiche() = TEtatEditionFiche();
        Fiche.DefinirSource(&Base);
        Fiche.DefinirEntreeFiche(&Sheet);
        Base.Salle(QStringLiteral("101"), 30);
        Base.Salle(QStringLiteral("102"), 20);
    }
    void TearDown() override
    {
        ReinitialiserOptionsSelection();
        EtatSelection().RecreerTable();
        EtatEditionFiche() = TEtatEditionFiche();
    }
    // Opens, notes the first displayed row and the caption, and leaves.
    int32_t Ouvrir(const TParametresOuvertureFiche& AP)
    {
        // The timer must be posted before the opening call, which returns only once the dialog is
        // left: the lambda runs from the dialog's own event loop, reads what is displayed and
        // clicks Cancel. Posted afterwards, it would come too late and the test would hang.
        QTimer::singleShot(0, Fiche.Fenetre(), [this] {
            Premiere = EtatSelection().Table().LigneDeRang(1);
            Caption = Fiche.Caption();
            Fiche.BoutonAnnuler()->click();
        });
        return OuvrirSelectionPourFiche(Fiche, AP);
    }

    // Members are destroyed in reverse order, so the dialog goes before the base and the sheet it
    // was given by address.
    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    test::TEnregistreurMessages Messages;
    TFicheSelection Fiche;
    TypeSelection Premiere;
    QString Caption;
};

} // namespace

TEST_F(OuvertureDialogueFiche, LeFormulaireDExtractionOffreAucune)
{
    Sheet.Mode = ModeFicheExtraction;
    // Index 1 is the entry after the empty room, which stands at the front of the list. The row
    // expected first is therefore the empty room and not the one set free here.
    Sheet.Libre[Base.RessourcesDuGenre(R::Salle)[1]] = {1};
    TParametresOuvertureFiche p;
    p.Genre = R::Salle;
    p.Mode = ModeFicheExtraction;
    EXPECT_EQ(Ouvrir(p), mrCancel);
    EXPECT_FALSE(Premiere.EstInfo);
    EXPECT_EQ(Premiere.NumeroPointeur, Base.RessourcesDuGenre(R::Salle).front()); // the empty room
    EXPECT_EQ(Caption, Txt_(u"SupConstSalles1"));
}

TEST_F(OuvertureDialogueFiche, FicheDUnCoursPreselectionneLesFamilles)
{
    TParametresOuvertureFiche p;
    p.Genre = R::Salle;
    p.Mode = ModeFicheCoursExistants;
    p.NombreCoursFiche = 1;
    p.Familles = {12, 14};
    p.Selectionnable = Protection(TypeParamProtection::pp_NonProteger);
    // A value other than 0 is put in first, so that the 0 expected after the opening proves the
    // reset.
    EtatEditionFiche().RessourceARemplacer = 9;
    p.ReinitialiserRessource = true;
    Ouvrir(p);
    const TypeSelectionDuGenre& salles = EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)];
    EXPECT_EQ(salles.ListeFamille, (std::vector<uint32_t>{12, 14}));
    EXPECT_EQ(salles.ParamProtectionSelectionnable, Protection(TypeParamProtection::pp_NonProteger));
    EXPECT_EQ(EtatEditionFiche().RessourceARemplacer, 0u);

    // Two courses: no preselection.
    EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].ListeFamille.clear();
    // The families 12 and 14 are still in the parameters, so the teachers' empty list comes from
    // the opening and not from a lack of input. Changing the genre also shows that the same dialog
    // takes a new caption when opened again.
    p.NombreCoursFiche = 2;
    p.Genre = R::Professeur;
    Ouvrir(p);
    EXPECT_TRUE(EtatSelection().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionProfesseurs)].ListeFamille.empty());
    EXPECT_EQ(Fiche.Caption(), Txt_(u"SupConstEnseignants1"));
}
