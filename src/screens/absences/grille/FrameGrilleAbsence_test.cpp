// The month grid frame of the absence entry over the relations test base (first date Monday 31
// August 2026, 20 places a day): its tabs, the message alone without a student, the two brushes (inert
// in consultation, where nothing can be painted) and a range painted with each brush reaching the
// absence service with its justification.
#include "screens/absences/grille/FrameGrilleAbsence.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillemodele/CelluleGrille.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/InfoGrilleCoursEmploiDate.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// The periods asked of the service, none written.
class TServicePeriodesMoisEssai : public TObjetInterfacable, public virtual IServiceAbsenceEleve
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)
    struct Appel
    {
        uint32_t Eleve = 0;
        bool Reglee = false;
    };
    void AjouterPeriode(uint32_t AEleve, uint32_t, uint32_t, uint32_t, uint32_t, bool AReglee) override
    {
        Appels.push_back({AEleve, AReglee});
    }
    void SupprimerPeriode(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    std::vector<Appel> Appels;
};

class TCadresMoisEssai : public IMondeCadresGrille
{
};

class FrameGrilleAbsenceEssai : public ::testing::Test
{
protected:
    TFrameGrilleAbsence* Frame(bool AConsultation)
    {
        Ecran.resize(900, 600);
        auto* ensemble = test::CreerEnfant<TFrameEnsembleGrille>(
            &Ecran, FairePossede<TInfoCommuneGrilleCoursEmploiDate>(f.Base, TypeAbonnes{}, nullptr), f.Base,
            &Parametres, Cadres);
        ensemble->resize(900, 600);
        auto* frame = test::CreerEnfant<TFrameGrilleAbsence>(ensemble, TypeGenreElementGrille::geg_Eleve, Service.get(),
                                                             AConsultation);
        Ensemble = ensemble;
        return frame;
    }
    void Montrer(TFrameGrilleAbsence& AFrame, int32_t AOnglet)
    {
        AFrame.SetNumeroOnglet(AOnglet);
        Ensemble->ActualiserRessourcesEtDomaine({CreerRessourceEx(TypeGenreRessourceEx::EleveEx, Anne)}, {}, DomainePlein);
    }
    // Paints two places of the first date of the tab shown.
    void Peindre(TFrameGrilleAbsence& AFrame)
    {
        auto* modele = dynamic_cast<TInfoGrilleCoursEmploiDate*>(&AFrame.Grille()->InfoGrille());
        ASSERT_NE(modele, nullptr);
        ASSERT_FALSE(modele->Tranches().empty());
        const int32_t date = modele->Tranches().front();
        modele->ModifierZone(CelluleMaster(date, 0, 0, 2), CelluleMaster(date, 0, 0, 3), false, false, AFrame.CodeActif());
        modele->ModifierZone(CelluleMaster(date, 0, 0, 2), CelluleMaster(date, 0, 0, 3), true, false, AFrame.CodeActif());
    }

    test::TBaseEssaiRelations f;
    TParametresUtilisateur Parametres{*f.Base};
    TCadresMoisEssai Cadres;
    IPtr<TServicePeriodesMoisEssai> Service{CreerPartage<TServicePeriodesMoisEssai>()};
    uint32_t Anne = f.Eleve(QStringLiteral("Anne"));
    QWidget Ecran;
    TFrameEnsembleGrille* Ensemble = nullptr;
};

TEST_F(FrameGrilleAbsenceEssai, UnOngletParMoisEtLeMessageSansEtudiant)
{
    TFrameGrilleAbsence* frame = Frame(false);
    // From 31 August 2026 to 29 August 2027: both ends in August.
    EXPECT_EQ(frame->NombreMoisDansLaBase(), 13);
    Ensemble->ActualiserRessourcesEtDomaine({}, {}, DomainePlein);
    EXPECT_TRUE(frame->AucuneSelection());
    // Only the message shows: the brushes go with the grid.
    EXPECT_FALSE(frame->LabelMessageAucuneSelection()->isHidden());
    EXPECT_TRUE(frame->PanelBouton()->isHidden());
    Montrer(*frame, 1);
    EXPECT_FALSE(frame->AucuneSelection());
    EXPECT_TRUE(frame->LabelMessageAucuneSelection()->isHidden());
    EXPECT_FALSE(frame->PanelBouton()->isHidden());
    ASSERT_EQ(frame->ListeOnglet()->count(), 13);
    EXPECT_EQ(frame->GetNumeroOnglet(), 1);
    // September 2026 without its Sundays.
    auto* modele = dynamic_cast<TInfoGrilleCoursEmploiDate*>(&frame->Grille()->InfoGrille());
    ASSERT_NE(modele, nullptr);
    EXPECT_EQ(modele->Tranches().size(), 26u);
    EXPECT_EQ(modele->Tranches().front(), 20260901);
}

TEST_F(FrameGrilleAbsenceEssai, LesPinceauxChoisissentLaJustificationPeinte)
{
    struct Cas
    {
        const char* Nom;
        bool Consultation;
        bool ClicJustifie;
        int32_t Code;
        bool BoutonJustifieEnfonce;
        size_t Appels;
    };
    const Cas cas[] = {
        {"injustifiée", false, false, 0, false, 1},
        {"justifiée", false, true, 1, true, 1},
        // In consultation the brush stays up and nothing is painted.
        {"consultation", true, true, -1, false, 0},
    };
    for (const Cas& c : cas) {
        Service->Appels.clear();
        TFrameGrilleAbsence* frame = Frame(c.Consultation);
        Montrer(*frame, 1);
        // The screen on show, as the host shows it, the grids of the earlier cases under this one.
        Ecran.show();
        Ensemble->show();
        QApplication::processEvents();
        test::CliquerBouton(*(c.ClicJustifie ? frame->BtnAbsenceJust() : frame->BtnAbsenceInjust()));
        EXPECT_EQ(frame->CodeActif(), c.Code) << c.Nom;
        EXPECT_EQ(frame->BtnAbsenceJust()->Down(), c.BoutonJustifieEnfonce) << c.Nom;
        EXPECT_EQ(frame->BtnAbsenceInjust()->Down(), !c.BoutonJustifieEnfonce) << c.Nom;
        if (c.Code >= 0)
            Peindre(*frame);
        ASSERT_EQ(Service->Appels.size(), c.Appels) << c.Nom;
        if (c.Appels != 0) {
            EXPECT_EQ(Service->Appels.front().Eleve, Anne) << c.Nom;
            EXPECT_EQ(Service->Appels.front().Reglee, c.ClicJustifie) << c.Nom;
        }
    }
}

TEST_F(FrameGrilleAbsenceEssai, LePinceauChoisiVautPourLesOngletsOuvertsEnsuite)
{
    TFrameGrilleAbsence* frame = Frame(false);
    Montrer(*frame, 2);
    frame->ChoisirPinceau(true);
    EXPECT_EQ(frame->CodeActif(), 1);
    frame->ChoisirPinceau(false);
    EXPECT_EQ(frame->CodeActif(), 0);
    // A tab made later paints with the brush chosen.
    frame->ChoisirPinceau(true);
    frame->ActiverOnglet(5);
    EXPECT_EQ(frame->CodeActif(), 1);
}

} // namespace
} // namespace orv
