#pragma once
// TFicheParamServices: the small modal dialog of the services screen's configuration button. Each
// box writes one of the user's settings for the services at once; the box of the extracted
// courses also keeps the model's action restricted to extracted courses in line with it. Closing
// the dialog (its destruction) runs the handed refresh, which recomputes the services.
//
//   TFicheParamServices fiche({parametres, modele, TypeGenreService::ServiceProf, true, [&] { ecran.Actualiser(); }});
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "values/numerique/Type_GenreService.h"

#include <functional>

namespace orv {

class TModeleServices;
class TParametresUtilisateur;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

struct TContexteParamServices
{
    TParametresUtilisateur& Parametres;
    TModeleServices& Modele;
    TypeGenreService Genre = TypeGenreService::ServiceProf;
    // The families of the services' family genre have at least one sub-family.
    bool AvecSousFamilles = true;
    // Run when the dialog is destroyed.
    std::function<void()> Actualiser;
};

class TFicheParamServices : public TSXSkinFormArrondie
{
public:
    explicit TFicheParamServices(const TContexteParamServices& AContexte, QWidget* AParent = nullptr);
    ~TFicheParamServices() override;

    TSXSkinCheckBox* CBCompterCoursnonPlaces() const { return FCBCompterCoursnonPlaces; }
    TSXSkinCheckBox* CheckBoxUniquementDesCoursExtraits() const { return FCheckBoxUniquementDesCoursExtraits; }
    TSXSkinCheckBox* CheckBoxComptabiliserJoursFeries() const { return FCheckBoxComptabiliserJoursFeries; }
    TSXSkinCheckBox* CheckBoxPasSansRubrique() const { return FCheckBoxPasSansRubrique; }
    TSXSkinCheckBox* CheckBoxSansColonneMatiere() const { return FCheckBoxSansColonneMatiere; }
    TSXSkinGroupBox* GB_Options() const { return FGB_Options; }
    TSXSkinGroupBox* GB_Options2() const { return FGB_Options2; }
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    void Disposer();

    TContexteParamServices FContexte;
    TSXSkinGroupBox* FGB_Options;
    TSXSkinGroupBox* FGB_Options2;
    TSXSkinCheckBox* FCBCompterCoursnonPlaces;
    TSXSkinCheckBox* FCheckBoxUniquementDesCoursExtraits;
    TSXSkinCheckBox* FCheckBoxComptabiliserJoursFeries;
    TSXSkinCheckBox* FCheckBoxPasSansRubrique;
    TSXSkinCheckBox* FCheckBoxSansColonneMatiere;
    TSXbsSkinButton* FBtnFermer;
};

} // namespace orv
