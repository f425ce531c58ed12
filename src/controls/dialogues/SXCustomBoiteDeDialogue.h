#pragma once
// The borderless, rounded, skinnable modal box on which every message box is built: a title
// band at the top, a display panel holding one content frame, and a right-aligned row of
// standard buttons at the bottom. The box sizes itself from its content (ClientWidth and
// ClientHeight are the content's size), remembers which button closed it and turns that button
// into a modal result. It is dragged by its body or its title; Escape stands for the cancel,
// no to all, no or close button, the first of them shown.
//
// Boxes are built in two steps so that the creation steps reach the overrides of the class
// being built: a constructor of a derived class calls CreerBoite (or a creation step built on
// it) in its own body.
//
//   TSXSkinBoiteDeDialogue boite(fenetre, skin, CreerCadre<TMonCadre>(), QStringLiteral("Titre"),
//                                BitBouton(TSXBDBouton::SXBOK) | BitBouton(TSXBDBouton::SXBCancel));
//   if (boite.Afficher(true) == mrOk) ...

#include "controls/dialogues/BoutonsDialogue.h"
#include "controls/formes/MonsieurFiche.h"
#include "controls/formes/SXArrondi.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinData;
class TSXCustomPanelArrondi;
class TSXCustomPanelTitre;
class TSXFrame;

// Makes the content frame of a box inside the given parent.
using TClasseCadre = std::function<TSXFrame*(QWidget* AParent)>;

template <class T>
TClasseCadre CreerCadre()
{
    return [](QWidget* AParent) -> TSXFrame* { return FairePossede<T>(AParent).release(); };
}

using TEvenementBoite = std::function<void()>;

class TSXCustomBoiteDeDialogue : public QDialog, public IArrondissable, public TSkinnableParLien
{
public:
    // A box without buttons, skin data, picture, frame or caption.
    explicit TSXCustomBoiteDeDialogue(QWidget* AOwner = nullptr);
    ~TSXCustomBoiteDeDialogue() override;

    // IArrondissable, ISkinnable
    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }
    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    // The margin of the window around its client area, where the outline is framed.
    static constexpr int LargeurBord = 8;

    // Shows the box modally (ATraiter is for the boxes that may wait in a queue); answers the
    // modal result of the button that closed it.
    virtual int32_t Afficher(bool ATraiter);
    int32_t Montrer();
    // The modal loop; answers the modal result of the last clicked button.
    int exec() override;

    // The content's size: the display area without the title, the button row and the display
    // panel's border.
    int ClientHeight() const;
    void SetClientHeight(int AHauteur);
    int ClientWidth() const;
    void SetClientWidth(int ALargeur);
    // Sizes the box to its frame (300 x 100 without one) and lays it out.
    void RetaillerBoite();

    TSXFrame* Cadre() const { return FCadre; }
    // Frees the frame; with a class, makes the new frame and sizes the box to it.
    void SetClasseCadre(const TClasseCadre& AClasse);
    TSXCustomPanelTitre* Titre() const { return FTitre; }
    TSXCustomPanelArrondi* PanelAffichage() const { return FPanelAffichage; }
    QWidget* PanelBoutons() const { return FPanelBoutons; }

    QString Caption() const;
    void SetCaption(const QString& ACaption);
    TSXBDBoutons Boutons() const { return FBoutonsVisibles; }
    void SetBoutons(TSXBDBoutons ABoutons);
    TSXbsSkinButton* Bouton(TSXBDBouton ABouton) const;
    void SetBoutonActif(TSXBDBouton ABouton, bool AActif);
    bool BoutonActif(TSXBDBouton ABouton) const;
    void SetOnBoutonClick(TSXBDBouton ABouton, TEvenementBoite AEvenement);
    // Clicks the button as the user would (stores it and closes the box).
    void CliquerBouton(TSXBDBouton ABouton);
    TSXBDBouton DernierBoutonClique() const { return FDernierBoutonClique; }
    // The first button, in value order, that has the focus, or SXBAucun; writing focuses it
    // (the button row when it does not exist).
    TSXBDBouton BoutonFocused() const;
    void SetBoutonFocused(TSXBDBouton ABouton);

    bool AvecTitre() const { return FTitreVisible; }
    // Keeps the content's size: the box grows or shrinks by the title.
    void SetAvecTitre(bool AValeur);
    bool Aide() const;
    void SetAide(bool AValeur);
    bool Configuration() const;
    void SetConfiguration(bool AValeur);
    bool BoutonFermerTitre() const;
    void SetBoutonFermerTitre(bool AValeur);
    void SetImage(const QImage& AImage);
    QString IdentifiantAide() const { return FIdentifiantAide; }
    // With a registered form assistant, the help button's hint becomes the help's title.
    void SetIdentifiantAide(const QString& AIdentifiant);
    void AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton);
    void SupprimerUnBoutonDansTitre(const QString& ANomBouton);

    // The box's colour and its title's (0x00BBGGRR).
    int32_t Couleur() const { return FCouleur; }
    void SetCouleur(int32_t ACouleur);
    void SetCouleurTitre(int32_t ACouleur);

    TEvenementBoite OnBoutonAideTitreClick;
    TEvenementBoite OnBoutonFermerTitreClick;
    TEvenementBoite OnBoutonConfigurationTitreClick;

    // The nearest dialog box among the parents of a widget, or nothing.
    static TSXCustomBoiteDeDialogue* GetBoiteDeDialogueParent(QObject* AObjet);

protected:
    struct TDifferee
    {
    };
    // The window only; the derived constructor calls CreerBoite.
    TSXCustomBoiteDeDialogue(QWidget* AOwner, TDifferee);

    void CreerBoite(TSXBDBoutons ABoutons, TSXbsSkinData* ASkinData, const QImage& AImage,
                    const TClasseCadre& AClasseCadre, const QString& ACaption);
    virtual void InitialiserBoite(TSXBDBoutons ABoutons, const QString& ACaption, TSXbsSkinData* ASkinData,
                                  const QImage& AImage, const TClasseCadre& AClasseCadre);
    // Makes the title band and sets it up.
    TSXCustomPanelTitre* CreerTitre();
    // The title band's class: the plain band here.
    virtual TSXCustomPanelTitre* NouveauTitre(QWidget* AParent);
    // The layout after a change of size; also run by resizeEvent.
    virtual void Disposer();
    // The handler of the skin data given after creation; the base recomputes the button row.
    virtual void SurInitialisationSkin(TSXbsSkinData* ASkinData);
    // The border width of the display panel (inside its outline).
    int BordurePanelAffichage() const { return FBordurePanelAffichage; }
    void SetBordurePanelAffichage(int ALargeur);
    // The display panel stops taking the box's colour and takes this one.
    void SetCouleurPanelAffichage(int32_t ACouleur);
    void InstallerGestionnaireSkin(TEventInitSkinData AGestionnaire);
    void RecalculerBoutons();
    void PlacerBoutons();
    bool EnConversion() const { return FInClientHeight || FInClientWidth; }

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    // Escape and the window's close both stand for the Escape button.
    void reject() override;

private:
    void ClicBouton(TSXBDBouton ABouton);
    void ClicEchap();
    void ClicFermerTitre();
    void ClicAideTitre();
    void Fermer();
    int MargeHauteur() const;
    int MargeLargeur() const;
    void AppliquerTailleClient(int ALargeur, int AHauteur);

    TSXCustomArrondi FArrondi;
    TSXCustomSkinnable FSXSkinnable;
    QWidget* FClient = nullptr;
    TSXCustomPanelTitre* FTitre = nullptr;
    bool FTitreVisible = true;
    TSXCustomPanelArrondi* FPanelAffichage = nullptr;
    int FBordurePanelAffichage = 0;
    bool FPanelCouleurParent = true;
    TSXFrame* FCadre = nullptr;
    TSXBDBoutons FBoutonsVisibles = 0;
    QWidget* FPanelBoutons = nullptr;
    std::array<TSXbsSkinButton*, NombreBoutonsDialogue> FBoutons{};
    std::array<int, NombreBoutonsDialogue> FTailleBoutons{};
    std::array<TEvenementBoite, NombreBoutonsDialogue> FOnBoutonsClick;
    std::array<bool, NombreBoutonsDialogue> FBoutonsActifs{};
    TSXBDBouton FDernierBoutonClique = TSXBDBouton::SXBAucun;
    QString FIdentifiantAide;
    IPtr<IMonsieurFiche> FMonsieurFiche;
    int32_t FCouleur = 0;
    bool FInClientHeight = false;
    bool FInClientWidth = false;
    bool FEnDisposition = false;
    bool FGlisse = false;
    bool FPlacee = false;
    QPoint FDepartGlisser;
};

} // namespace orv
