#pragma once
// TBoiteIdentiteResponsable: the modal box "Identité du parent 1" (or 2) that hosts the parent
// form with "Valider" and "Annuler". "Valider", allowed only with a name and a first name, saves
// the form; when a service refuses, the box stays open on the values typed and tells the
// service's reason. "Annuler" closes without writing.
//
//   PromptIdentiteResponsable(monde, demande);   // the caller refreshes its display afterwards
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QWidget;

namespace orv {

class TCadreEditIdentiteResponsable;
class TSXbsSkinButton;
struct IMondeParents;
struct TypeDemandeSaisieResponsable;

class TBoiteIdentiteResponsable : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the box.
    TBoiteIdentiteResponsable(IMondeParents& AMonde, const TypeDemandeSaisieResponsable& ADemande,
                              QWidget* AParent = nullptr);
    ~TBoiteIdentiteResponsable() override;

    // Shows the box modally; true when the form was saved.
    bool Executer();

    // ---- what the buttons run (public so that tests reach them)
    void BtnValiderClick();
    void BtnAnnulerClick();

    TCadreEditIdentiteResponsable* Cadre = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    IMondeParents& FMonde;
    bool FValide = false;
};

void PromptIdentiteResponsable(IMondeParents& AMonde, const TypeDemandeSaisieResponsable& ADemande);

} // namespace orv
