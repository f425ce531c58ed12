#pragma once
// The skin manager: creates the skin data of the interface, each with its list of the program's
// pictures that follow the colour set, holds the catalogue of colour sets and the default set of
// each skin data, and recolours skin data 1 (forms and dialogs) when the user picks another
// window colour set. Which skin data exist is the subclasses' choice:
//   TGestionSkinOV                skin data 0 (lists) and 1 (forms)
//   TGestionSkinClientGraphique   those, then 2 (main window) and 3 (course sheet)
//
//   IPtr<TGestionSkinClientGraphique> g = CreerPartage<TGestionSkinClientGraphique>(
//       QStringLiteral("OVSkin2011.skn"), &gestionnaireEvenements);
//   TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(g));

#include "controls/skin/IGestionSkin.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QList>

#include <vector>

namespace orv {

class TMulticastEventsManager;

// The application's creation of a form (CreerFormulaireSkinne). Each manager takes, when it is
// made, the creation the program has in place then: the forms library puts its own in place
// when it starts (its module initialiser); with none, the form is made without owner.
using TCreationFormulaire = std::function<QWidget*(const TClasseFiche& AClasse)>;
// Puts the creation managers made from now on take; answers the one in place before.
TCreationFormulaire DefinirCreationFormulaireParDefaut(TCreationFormulaire ACreation);
const TCreationFormulaire& CreationFormulaireParDefaut();

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionSkin)

    // ANomFichierSkin: the skin compiled into the program under that name; a program built
    // without it says so and goes on with the plain look. AGestionnaireEvenements may be null;
    // when given it must outlive the manager, which unsubscribes from it when it goes.
    TGestionSkin(const QString& ANomFichierSkin, TMulticastEventsManager* AGestionnaireEvenements);
    ~TGestionSkin() override;

    void AfterConstruction() override;

    // The skin's name; empty when the program has no skin of the name given.
    const QString& NomFichierSkin() const { return FNomFileSkin; }
    // Replaces this manager's creation of forms.
    void DefinirCreationFormulaire(TCreationFormulaire ACreation);

    Possede<TSXbsSkinData> CreerSkinData() override;
    void RechargerImagesSkinnees() override;
    TSXbsSkinData* GetSkinData(int32_t ANumero) override;
    QWidget* CreerFicheSkinnee(const TClasseFiche& AClasse, QWidget* AProprietaire, int32_t ANumero) override;
    void CreerFormulaireSkinne(const TClasseFiche& AClasse, QWidget*& AReference) override;
    void AppliquerSkinData(QWidget* AFiche, int32_t ANumero) override;
    void AppliquerCouleursMenu(TCouleursMenuSkinne& AMenu, int32_t ANumero) override;
    void AppliquerCouleursMenuDegrade(TCouleursMenuSkinne& AMenu, int32_t ANumero) override;
    const QImage* GetImageSkinnee(const QString& ANom, int32_t ANumero) override;
    TJeuxCouleurs GetJeuxCouleursSkinData(int32_t ANumero) override;
    TSXbsSkinData* GetSkinDataParDefaut() override;
    TJeuxCouleurs GetJeuxCouleursParDefaut(int32_t ANumero) override;
    void SetJeuxCouleursParDefaut(int32_t ANumero, const TJeuxCouleurs& AJeu) override;
    QImage ChargerImageSkinnee(const QString& ANom, int32_t ANumero, bool ASeulementCouleursDuJeu) override;
    void AjouterImagesBandeauTitre(TSXbsSkinData& ASkinData) override;
    int32_t NombreJeuxCouleurs() override;
    QString NomJeuxCouleurs(int32_t APosition) override;
    bool ChercherJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeu) override;
    TJeuxCouleurs GetJeuxCouleurs(int32_t APosition) override;

    // The handler of the window colour-set change: skin data 1 takes the set, and the light
    // colour of the current skin follows it. The recorded default set is left as it is.
    void SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeu);

protected:
    // Creates the skin data, in number order; run once the object is built.
    virtual void CreerLesSkinData() = 0;
    // A picture to add to a skin data: its resource, the name it is registered under, and
    // whether it is recoloured at once.
    struct TImageASkinner
    {
        const char* Ressource;
        const char* Nom = nullptr; // the resource's name when null
        bool Recolorier = false;
    };
    // Creates a skin data with those pictures and puts it at number N.
    void CreerSkinDataAvecImages(int32_t ANumero, std::initializer_list<TImageASkinner> AImages);
    // Puts D at number N (replacing the one there): title band pictures added, then the
    // reference set given so that D keeps reference copies of its pictures from now on.
    void DefinirSkinData(int32_t ANumero, Possede<TSXbsSkinData> ASkinData);

private:
    void VerifierFichierSkin();
    void VerifierNumero(int32_t ANumero) const;

    QString FNomFileSkin;
    std::vector<Possede<TSXbsSkinData>> FListSkinData;
    QList<TJeuxCouleurs> FListeCouleurs;
    QHash<int32_t, TJeuxCouleurs> FJeuxCouleursParDefaut;
    TMulticastEventsManager* FGestionnaireEvenements;
    TCreationFormulaire FCreationFormulaire;
};

// Skin data 0 (lists and grids) and 1 (forms and dialogs).
class TGestionSkinOV : public TGestionSkin
{
public:
    using TGestionSkin::TGestionSkin;

protected:
    void CreerLesSkinData() override;
    void CreerSkinDataPrincipale();
    void CreerSkinDataFiches();
};

// Skin data 0 to 3: the lists', the forms', the main window's and the course sheet's.
class TGestionSkinClientGraphique : public TGestionSkinOV
{
public:
    using TGestionSkinOV::TGestionSkinOV;

protected:
    void CreerLesSkinData() override;
    void CreerSkinDataEcranPrincipal();
    void CreerSkinDataFicheCours();
};

// The application's manager: skin data 0 to 3 from the skin "OVSkin2011.skn", the default sets
// recorded and applied (0 "Azur"; 1, 3 and 2 "Souris"), registered in the extension registry
// under IGestionSkin, where it lives until the registry lets it go.
IPtr<IGestionSkin> InstallerGestionSkinApplication(TMulticastEventsManager* AGestionnaireEvenements);

} // namespace orv
