#pragma once
// TFicheParametreEtablissementVerrouPeriode: the settings page that locks weeks of the school
// year (courses in them are no longer changed) and switches the automatic closing of elapsed
// weeks on or off. The locked weeks are edited in the week-set editor and written at once
// through the time-grid service; with automatic closing the weeks before the current one are
// frozen in the editor. A refused write is told with the service's reason and the editor shows
// the stored weeks again.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

#include <functional>
#include <cstdint>

class QCheckBox;

namespace orv {

class IMondeParametresTemps;
class TRegistreClassesCadres;
class TSXSkinCustomDomaine;
struct TypeDomaine;

class TFicheParametreEtablissementVerrouPeriode : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreEtablissementVerrouPeriode";

    TFicheParametreEtablissementVerrouPeriode(QWidget* AProprietaire, IMondeParametresTemps& AMonde);
    ~TFicheParametreEtablissementVerrouPeriode() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeParametresTemps*()> AMonde);

    TSXSkinCustomDomaine* CtrlDomaineVerrouillage() const { return FCtrlDomaineVerrouillage; }
    QCheckBox* CheckBoxCloture() const { return FCheckBoxCloture; }
    // The current week counted from the first Monday, at least 1.
    uint32_t SemaineCourante() const;

private:
    void AppliquerMasque();
    void MontrerVerrouillage();
    void ModificationDomaine();
    void ClotureCliquee();

    IMondeParametresTemps& FMonde;
    TSXSkinCustomDomaine* FCtrlDomaineVerrouillage = nullptr;
    QCheckBox* FCheckBoxCloture = nullptr;
};

} // namespace orv
