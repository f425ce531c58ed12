#pragma once
// For tests and benches: the monthly absence entry's world over a test base (the grid's codes),
// the absence list's recording world for the rows, rights and changes (MondeListeAbsenceEleveEssai.h),
// today 15 September 2026, no absence service (the grid refuses every change), refusals and waiting
// boxes recorded, the grids drawn in the reference colour set,
// the columns named in HorsCatalogue hidden and every catalogue call counted.
//
//   test::TBaseEssaiRelations f;
//   test::TMondeGrilleAbsenceEssai monde(*f.Base);
//   monde.Eleves = {f.Eleve(QStringLiteral("Anne"))};

#include "screens/absences/grille/MondeGrilleAbsence.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"
#include "screens/planning/cadres/MondeCadresGrille.h"

#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "screens/testing/HoteEcranEssai.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <functional>
#include <set>
#include <vector>

namespace orv {
struct IPreferencesGrilleCours;
}

namespace orv::test {

// The reference colour set, as a skinned program gives one, so that pictures show the grid.
class TCadresGrilleAbsenceEssai : public IMondeCadresGrille
{
public:
    TJeuxCouleurs JeuCouleurs() override { return JeuxCouleursReference(); }
};

// The frame's world: the test base for the grid, the absence list's recording world for the rows,
// rights and changes, the columns hidden in HorsCatalogue, every catalogue call counted.
class TMondeGrilleAbsenceEssai : public THoteEcranEssai<IMondeGrilleAbsence>
{
public:
    explicit TMondeGrilleAbsenceEssai(TBaseXiOV& ABase) : FBase(ABase), FParametres(ABase) {}

    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override { return FCadres; }
    IPreferencesGrilleCours* PreferencesGrille() override { return Preferences; }
    IMondeListeAbsenceEleve& Absences() override { return Liste; }
    IPtr<IServiceAbsenceEleve> ServiceAbsences() override { return {}; }
    std::vector<uint32_t> ElevesSelectionnes() override { return Eleves; }
    TDateTime Aujourdhui() override { return EncodeDate(2026, 9, 15); }
    int32_t& OngletMoisCourant() override { return Onglet; }
    void DireRefus(const QString& ARefus) override { Refus.push_back(ARefus); }
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override
    {
        Patiences.push_back(ATexte);
        ++PatiencesOuvertes;
        AAction();
        --PatiencesOuvertes;
    }
    TEnsembleColonnesLignes ColonnesVisibles() override
    {
        TEnsembleColonnesLignes r;
        for (int32_t c = 1; c < TColonnesGrilleAbsenceEleve::Nombre; ++c)
            if (HorsCatalogue.count(TypeColonneGrilleAbsenceEleve(c)) == 0)
                r.Inclure(c);
        return r;
    }
    void AppliquerColonnes(TSXSkinListe&) override { ++Applications; }
    void EnregistrerColonnes(TSXSkinListe&) override { ++Enregistrements; }
    void PersonnaliserColonnes(TSXSkinListe&) override { GenreDuDialogue = GenreListeCourant(); }

    test::TMondeListeAbsenceEleveEssai Liste;
    // Null: the grids' defaults.
    IPreferencesGrilleCours* Preferences = nullptr;
    std::vector<uint32_t> Eleves;
    int32_t Onglet = -1;
    std::vector<QString> Refus;
    // The texts of the waiting boxes shown, and how many are open now.
    std::vector<QString> Patiences;
    int PatiencesOuvertes = 0;
    std::set<TypeColonneGrilleAbsenceEleve> HorsCatalogue;
    int Applications = 0;
    int Enregistrements = 0;
    TypeGenreListe GenreDuDialogue = TypeGenreListe::GL_Aucune;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur FParametres;
    TCadresGrilleAbsenceEssai FCadres;
};

} // namespace orv::test
