// The students' absence list on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the "ABSENCEELEVE" display's primary list made
// through the class the program registered, over every week of the year: it lists the base's
// absences and follows the display weeks as they change; the justification cell turns an
// absence's justification over in the base; deleting it after the confirmation (answered Yes)
// removes it from the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/eleves/AbsenceEleve.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/InfoColonneOVListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

TEST(AbsencesBaseOuverte, LaListeJustifieEtSupprimeLesAbsencesDeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        parametres->SetDomaineAffichage(annee);
        parametres->SetAffichageParCumulFamilleCourante(TypeGenreFamilles::GF_Eleves, false);

        QWidget ecran;
        ecran.resize(1200, 600);
        Possede<QWidget> cadre(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheListeAbsenceEleve::NomClasse), &ecran));
        auto* liste = dynamic_cast<TFicheListeAbsenceEleve*>(cadre.get());
        ASSERT_NE(liste, nullptr) << "the display still shows the placeholder";
        liste->InitialiserListe();
        QRect r = ecran.rect();
        liste->RetaillerAffichage(nullptr, r);
        liste->ActualiserListe();
        TAffichageListeAbsenceEleve* table = liste->TableAffichage();
        ASSERT_NE(table, nullptr);
        const std::vector<uint32_t> absences = table->GetAbsencesAffichees();
        const std::vector<uint32_t> base = ABase.XiAbsenceEleve()->NumerosArticles();
        ASSERT_FALSE(base.empty()) << "the reference base has an absence";
        EXPECT_EQ(absences.size(), base.size()) << "every absence of the year is listed";
        ASSERT_FALSE(absences.empty());
        // The list follows the user's display weeks as they change.
        const QString premierJour = liste->ComboDateDebut()->itemText(0);
        TypeDomaine semaines;
        semaines.AjouterIntervalle(10, 12);
        parametres->SetDomaineAffichage(semaines);
        EXPECT_NE(liste->ComboDateDebut()->itemText(0), premierJour) << "the boxes list the new first week";
        EXPECT_EQ(liste->SemaineEtPlaceDebut().Semaine, 10u);
        parametres->SetDomaineAffichage(annee);
        EXPECT_EQ(liste->ComboDateDebut()->itemText(0), premierJour);

        const uint32_t absence = absences.front();
        const bool avant = ABase.XiAbsenceEleve()->Get(absence).Reglee;

        // The justification cell of its row.
        TOzMStringList* grille = liste->Liste()->Liste();
        const int32_t rangee = int32_t(table->RangDuNumero(absence)) + grille->FixedRows() - 1;
        TInfoColonneOVListeAbsenceEleve* justif = liste->Colonne(TypeColonneAbsenceEleve::ColAbsenceEleveJustif);
        ASSERT_NE(justif, nullptr);
        TypeToucheDeValidation touche{};
        bool continuer = true;
        justif->AppliquerProcedureEdition(grille->PositionAfficheeColonne(int32_t(justif->Numero)) - 1, rangee, touche,
                                          continuer);
        EXPECT_EQ(ABase.XiAbsenceEleve()->Get(absence).Reglee, !avant) << "the base holds the new justification";

        // Deleted once confirmed.
        table->SetSelectionSelonAbsenceEleves({absence});
        liste->SurSuppression();
        EXPECT_FALSE(ABase.XiAbsenceEleve()->Existe(absence)) << "the absence is deleted";
        EXPECT_EQ(table->RangDuNumero(absence), 0u);
        verifie = true;
    });
    EXPECT_TRUE(verifie);
    EXPECT_TRUE(programme.BaseOuverte);
}
