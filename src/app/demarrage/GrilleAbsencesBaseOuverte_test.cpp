// The monthly absence entry on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the student of the base's absence selected in the
// student list, the "GRILLEABSENCES" display frame made through the class the program registered:
// the month of the absence lists it, and a range painted on a free day of that month creates an
// absence of the student in the base, which the list then shows; justified from the list's pop-up
// menu, it is justified in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/InfoGrilleCoursEmploiDate.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"
#include "screens/absences/grille/FrameGrilleAbsence.h"
#include "screens/absences/grille/MoisAbsences.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace orv;

TEST(GrilleAbsencesBaseOuverte, LeMoisDeLAbsenceLaListeEtUnePeriodePeinteEntreDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const std::vector<uint32_t> absences = ABase.XiAbsenceEleve()->NumerosArticles();
        ASSERT_FALSE(absences.empty()) << "the reference base has an absence";
        const TypeAbsenceEleve absence = ABase.XiAbsenceEleve()->Get(absences.front());
        TypeInfosListe& eleves = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
        const TEMPLATE_ENSEMBLE<uint32_t> ancienne = eleves.Selection;
        eleves.Selection.AffecterValeurs(std::vector<uint32_t>{absence.NumeroEleve});

        QWidget ecran;
        ecran.resize(1200, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageGrilleAbsence::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageGrilleAbsence*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder";
        fiche->resize(ecran.size());
        ecran.show();
        fiche->show();
        fiche->ActualiserCadre(true);

        // The tab of the absence's month lists it.
        const TParametresTemps& temps = *ABase.ParametresTemps();
        const TDateTime jourAbsence =
            ABase.FactoryTypeSemaineEtPlace()
                ->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(absence.SemaineDebut), absence.PlaceDebut)
                .EnDateHeure(TypePositionPlage::H_Debut);
        const int32_t onglet = OngletMoisInitial(temps.PremiereDate(), jourAbsence, fiche->Frame()->NombreMoisDansLaBase());
        // Chosen on the tab bar, as the user does: the list follows the tab shown, also after a
        // change is committed (whatever month today falls in).
        test::CliquerOnglet(*fiche->Frame()->ListeOnglet(), onglet);
        ASSERT_EQ(fiche->Frame()->GetNumeroOnglet(), onglet);
        TAffichageListeGrilleAbsenceEleve* table = fiche->TableAffichage();
        ASSERT_NE(table, nullptr);
        EXPECT_NE(table->RangDuNumero(absences.front()), 0u) << "the month lists the student's absence";
        EXPECT_LE(fiche->SemaineEtPlaceDebut().Semaine, absence.SemaineDebut);

        // A free day of the month, its first two places painted with the unjustified brush.
        ASSERT_NE(fiche->Frame()->Grille(), nullptr);
        auto* modele = dynamic_cast<TInfoGrilleCoursEmploiDate*>(&fiche->Frame()->Grille()->InfoGrille());
        ASSERT_NE(modele, nullptr);
        ASSERT_EQ(modele->GetRessources().size(), 1u);
        int32_t libre = 0;
        for (int32_t date : modele->Tranches())
            if (modele->GetIndispo(CelluleMaster(date, 0, 0, 0)) == cAbsenceAucune
                && modele->GetIndispo(CelluleMaster(date, 0, 0, 1)) == cAbsenceAucune) {
                libre = date;
                break;
            }
        ASSERT_NE(libre, 0) << "a day of the month without absence";
        const std::set<uint32_t> avant(absences.begin(), absences.end());
        modele->ModifierZone(CelluleMaster(libre, 0, 0, 0), CelluleMaster(libre, 0, 0, 1), false, false,
                             fiche->Frame()->CodeActif());
        modele->ModifierZone(CelluleMaster(libre, 0, 0, 0), CelluleMaster(libre, 0, 0, 1), true, false,
                             fiche->Frame()->CodeActif());
        modele->NotifierCommit();
        uint32_t nouvelle = 0;
        for (uint32_t n : ABase.XiAbsenceEleve()->NumerosArticlesDEleveNumero(absence.NumeroEleve))
            if (avant.count(n) == 0)
                nouvelle = n;
        ASSERT_NE(nouvelle, 0u) << "the painted range is an absence of the base";
        EXPECT_FALSE(ABase.XiAbsenceEleve()->Get(nouvelle).Reglee);
        EXPECT_NE(fiche->TableAffichage()->RangDuNumero(nouvelle), 0u) << "the list shows the new absence";

        // The new absence selected in the month list and justified from its menu.
        test::CliquerLigne(*fiche->Liste(), fiche->TableAffichage()->RangDuNumero(nouvelle));
        EXPECT_EQ(fiche->ListeAbsencesSelectionnees(), std::vector<uint32_t>{nouvelle});
        fiche->Justifier(true);
        EXPECT_TRUE(ABase.XiAbsenceEleve()->Get(nouvelle).Reglee) << "the justification reaches the base";
        cadre.reset();
        eleves.Selection = ancienne;
        verifie = true;
    });
    EXPECT_TRUE(verifie);
}
