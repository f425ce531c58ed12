#pragma once
// The dialog of the promotions of students answered over the open base: its year and families,
// the connected user's settings (extracted-only box, display weeks, unfolded rubrics of the
// promotions), the connection's mode, the student service and the application's alert.
// Made for one showing of the dialog, over a base that outlives it.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiant.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TRubriquesDeployeesParametres;
class TSourcePromosEtudiantBase;

class TMondeSelectionPromoEtudiantBase : public IMondeSelectionPromoEtudiant
{
public:
    // AParametres: the connected user's settings (none: the defaults, nothing kept).
    TMondeSelectionPromoEtudiantBase(TBaseXiOV& ABase, TParametresUtilisateur* AParametres);
    ~TMondeSelectionPromoEtudiantBase() override;

    ISourcePromosEtudiant& Source() override;
    TDateTime PremiereDate() override;
    TDateTime DerniereDate() override;
    TDateTime Aujourdhui() override;
    bool UniquementExtraits() override;
    void DefinirUniquementExtraits(bool AValeur) override;
    bool Consultation() override;
    std::vector<std::pair<uint32_t, QString>> FamillesDePromotions() override;
    bool ModifierPromotions(const TypeChangementsPromosEleves& AChangements) override;
    void Alerte(const QString& ATexte) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur* FParametres;
    Possede<TRubriquesDeployeesParametres> FRubriques;
    Possede<TSourcePromosEtudiantBase> FSource;
};

} // namespace orv
