#pragma once
// The skin manager as the screens reach it: the registry of extensions answers it under the
// GUID of IGestionSkin (DonnerGestionSkin). It owns the four skin data of the interface:
//   0 lists, grids and their options; 1 forms and dialogs (it follows the window colour set);
//   2 the main window; 3 the course sheet and the colour-preference frame;
// and the catalogue of the colour sets the user picks from.

#include "controls/skin/JeuxCouleurs.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QImage;
class QWidget;

namespace orv {

class TSXbsSkinData;

// A form class: makes a form of that class with that owner (its parent), nothing being a form
// of no owner.
using TClasseFiche = std::function<QWidget*(QWidget* AProprietaire)>;

// The colours of a skinned pop-up menu (0x00BBGGRR), as the manager fills them.
struct TCouleursMenuSkinne
{
    bool Degrade = false;
    int32_t Color = 0;
    int32_t EndGradientColor = 0;
    int32_t BarWidth = 0;
    int32_t BarColor = 0;
    int32_t SelectedColor = 0;
    int32_t SelectedBorderColor = 0;
    int32_t SeparatorColor = 0;
};

struct IGestionSkin : virtual IInterface
{
    ORV_INTERFACE("{963E875E-9014-4F46-8E76-BC030FBE1F9A}")

    // A new skin data, registered nowhere: the skin loaded when the manager has one, skin effects off.
    virtual Possede<TSXbsSkinData> CreerSkinData() = 0;
    virtual void RechargerImagesSkinnees() = 0;
    // Skin data N (0 to 3); EArgumentException "Argument hors limites" outside.
    virtual TSXbsSkinData* GetSkinData(int32_t ANumero) = 0;
    // The form of that class with that owner, given skin data N. A class that makes no window
    // raises EInvalidCast; a form that is not skinnable too (the form is freed first).
    virtual QWidget* CreerFicheSkinnee(const TClasseFiche& AClasse, QWidget* AProprietaire, int32_t ANumero) = 0;
    // The form made by the application's form creation into AReference, given skin data 1.
    virtual void CreerFormulaireSkinne(const TClasseFiche& AClasse, QWidget*& AReference) = 0;
    // Gives skin data N to the form; EInvalidCast when the form is not skinnable.
    virtual void AppliquerSkinData(QWidget* AFiche, int32_t ANumero) = 0;
    virtual void AppliquerCouleursMenu(TCouleursMenuSkinne& AMenu, int32_t ANumero) = 0;
    virtual void AppliquerCouleursMenuDegrade(TCouleursMenuSkinne& AMenu, int32_t ANumero) = 0;
    // Skin data N's skinned picture of that name, nothing when none.
    virtual const QImage* GetImageSkinnee(const QString& ANom, int32_t ANumero) = 0;
    virtual TJeuxCouleurs GetJeuxCouleursSkinData(int32_t ANumero) = 0;
    virtual TSXbsSkinData* GetSkinDataParDefaut() = 0;
    // The default set recorded for N; EListError "Elément introuvable" when none was.
    virtual TJeuxCouleurs GetJeuxCouleursParDefaut(int32_t ANumero) = 0;
    // Records the set for N and gives it to skin data N.
    virtual void SetJeuxCouleursParDefaut(int32_t ANumero, const TJeuxCouleurs& AJeu) = 0;
    // The program's picture of that name recoloured by skin data N from the reference set to its set.
    virtual QImage ChargerImageSkinnee(const QString& ANom, int32_t ANumero, bool ASeulementCouleursDuJeu) = 0;
    // Adds the title band's pictures to the skin data, not recoloured.
    virtual void AjouterImagesBandeauTitre(TSXbsSkinData& ASkinData) = 0;
    virtual int32_t NombreJeuxCouleurs() = 0;
    // Empty at or beyond the end; EArgumentException for a negative position.
    virtual QString NomJeuxCouleurs(int32_t APosition) = 0;
    // The first set of that name, letter case ignored.
    virtual bool ChercherJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeu) = 0;
    // The set "Souris" at or beyond the end; EArgumentException for a negative position.
    virtual TJeuxCouleurs GetJeuxCouleurs(int32_t APosition) = 0;
};

// The registered manager, or nothing.
IPtr<IGestionSkin> DonnerGestionSkin();

} // namespace orv
