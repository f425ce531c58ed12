// The export of the students' absences over the absence list's world faked in the test: one line
// per absence of the display's period, the student's fields, the dates the absence spans, hours
// past 24 and no compulsory hours, whether it is justified, the fields of the list's columns,
// and no line away from the display.

#include "exchange/genres/affichages/ExportAbsencesEtudiant.h"

#include "exchange/genres/affichages/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "screens/absences/AffichageInfosAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The absence display as the export reads it: the places of its period.
class TEcranAbsencesEssai : public TObjetInterfacable, public virtual IAffichageInfosAbsenceEleve
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAffichageInfosAbsenceEleve)
    std::vector<uint32_t> ListeAbsencesSelectionnees() override { return {}; }
    TypeSemaineEtPlace SemaineEtPlaceDebut() override { return Debut; }
    TypeSemaineEtPlace SemaineEtPlaceFin() override { return Fin; }

    TypeSemaineEtPlace Debut;
    TypeSemaineEtPlace Fin;
};

class ExportAbsencesEtudiant : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_affichages();
        Ecran = CreerPartage<TEcranAbsencesEssai>();
        Ecran->Fin.Place = 99;
        // The days of the places and their hours: 8h00, then half an hour a place.
        TParametresTemps* g = &const_cast<TParametresTemps&>(Monde.Grille());
        Monde.Contexte.FuncPlaceDansLaGrilleEnJourOV = [g](uint32_t APlace) {
            return g->JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(APlace / g->PlacesParJour()));
        };
        Monde.Contexte.LibelleHeures = [g](TypePositionPlage APosition, uint32_t APlace) {
            const uint32_t place = APlace % g->PlacesParJour() + (APosition == TypePositionPlage::H_Fin ? 1 : 0);
            const uint32_t minutes = 8 * 60 + 30 * place;
            return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
    }
    void TearDown() override { EnregistrerTypesAffichages(); }

    std::vector<QStringList> Lignes(bool ASurAffichage, const QStringList& AChamps)
    {
        Possede<TExportAbsencesEtudiant> exp = Creer<TExportAbsencesEtudiant>();
        exp->SetAffichage(ASurAffichage ? Ecran.get() : nullptr, ASurAffichage ? &Monde : nullptr);
        exp->SetNombreTuple(-1);
        auto colonnes = Creer<TCorrespondanceExport>(QStringLiteral("ABSEtudiant"));
        for (const QString& nom : AChamps)
            colonnes->AjouterChampAExporter(exp->GetChampParPath(nom));
        test::TCibleExportEnregistreuse cible;
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        return cible.Lignes;
    }

    test::TMondeListeAbsenceEleveEssai Monde;
    IPtr<TEcranAbsencesEssai> Ecran;
};

TEST_F(ExportAbsencesEtudiant, OneLinePerAbsenceWithItsStudentDatesAndHours)
{
    const uint32_t dupont = Monde.Etudiants.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
    TypeEleve eleve;
    ASSERT_TRUE(Monde.Etudiants.Eleve(dupont, eleve));
    Monde.Etudiants.Eleves[dupont].Eleve.NumeroNational = QStringLiteral("123456789AB");
    Monde.Etudiants.Eleves[dupont].Promotions = QStringLiteral("L1 Info");
    // Tuesday 8 September 2026 (week 2) all day, justified: 30 hours of courses, none compulsory.
    const uint32_t a = Monde.Etudiants.AjouterAbsence(dupont, 2, 20, 39, true);
    Monde.Etudiants.Heures[a] = {TDateTime(30.0 / 24), TDateTime(0)};
    // Out of the period: week 5.
    Monde.Etudiants.AjouterAbsence(dupont, 5, 0, 19);

    const std::vector<QStringList> lignes =
        Lignes(true, {"ETU_NOM", "ETU_PRENOM", "ETU-NNI", "PROMO", "DTDEBUT", "DTFIN", "CUMULTOUS", "CUMULOBLIG", "JUSTIFIE",
                      "HRDEBUT", "HRFIN"});
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].mid(0, 4), QStringList({"Dupont", "Léa", "123456789AB", "L1 Info"}));
    EXPECT_EQ(lignes[0].mid(4, 2), QStringList({"08/09/2026", "08/09/2026"}));
    EXPECT_EQ(lignes[0].mid(6, 2), QStringList({"30h00", "0h00"})) << "hours past 24 as such, no compulsory hours 0";
    EXPECT_FALSE(lignes[0][8].isEmpty());
    EXPECT_EQ(lignes[0].mid(9), QStringList({"8h00", "18h00"}));

    EXPECT_TRUE(Lignes(false, {"ETU_NOM"}).empty()) << "away from the display";
}

TEST_F(ExportAbsencesEtudiant, TheFieldsOfTheListsColumnsAndTheDialogsRows)
{
    struct Cas
    {
        TypeColonneAbsenceEleve Colonne;
        const char* Champ;
    };
    using CA = TypeColonneAbsenceEleve;
    const Cas cas[] = {{CA::ColAbsenceEleveEtudiant, "ETU_PERSO"},  {CA::ColAbsenceElevePromotion, "PROMO"},
                       {CA::ColAbsenceEleveDateEtHeure, "DATEHERURE"}, {CA::ColAbsenceEleveHCours, "CUMULTOUS"},
                       {CA::ColAbsenceEleveHOblig, "CUMULOBLIG"},   {CA::ColAbsenceEleveCourrier, "COURRIER"},
                       {CA::ColAbsenceEleveSms, "SMS"},             {CA::ColAbsenceEleveJustif, "JUSTIFIE"},
                       {CA::ColAbsenceEleveBidon, ""}};
    for (const Cas& c : cas)
        EXPECT_EQ(TExportAbsencesEtudiant::NomRefDeColonne(int32_t(c.Colonne)), QString::fromLatin1(c.Champ));

    const std::vector<TypeViewImportExportPRS> catalogue = TExportAbsencesEtudiant::CatalogueChamps();
    ASSERT_EQ(catalogue.size(), 15u);
    EXPECT_STREQ(catalogue.front().NomRef, "ETU_NOM");
    EXPECT_STREQ(catalogue.back().NomRef, "JUSTIFIE");
    EXPECT_EQ(catalogue[3].TailleFixe, 16);
}

} // namespace
} // namespace orv
