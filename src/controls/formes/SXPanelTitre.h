#pragma once
// A title band: a rounded panel with a word-wrapping title, an optional picture at the left,
// the standard title buttons placed from the right edge, buttons added by name, and an
// optional left-to-right gradient. It grows with its text and tells its owner when its
// height changes.
//
// Every button is a flat picture button of 18 x 18 showing a strip of six cells. The toggles
// go in groups that allow every button up: pin and course toggle share group 1, photo is 2,
// contact 3, assistant 4, full screen 5; so pressing the pin releases the course toggle.

#include "controls/formes/MonsieurFiche.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXTransmetteurActivation.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class TSXFlatBoutonImage;

// The standard buttons in their order of placement from the right edge.
enum class EnumBoutonTitre : uint8_t
{
    Fermer,
    PleinEcran,
    Maximiser,
    Configuration,
    Aide,
    Punaise,
    Contact,
    Photo,
    Assistant,
    BasculeCours,
};
inline constexpr int NombreBoutonsTitre = 10;

enum class EnumAlignementVertical : uint8_t
{
    Haut,
    Centre,
    Bas,
};

using TChangementHauteurTitreEvent = std::function<void(int AAncienneHauteur, int ANouvelleHauteur)>;

class TSXCustomPanelTitre : public TSXCustomPanelArrondi, public ITransmetteurActivable
{
public:
    explicit TSXCustomPanelTitre(QWidget* AParent = nullptr);
    ~TSXCustomPanelTitre() override;

    QString Caption() const;
    void SetCaption(const QString& ATexte);
    QLabel* LabelTitre() const { return FLabelTitre; }
    const QImage& Image() const { return FGlyph; }
    void SetImage(const QImage& AImage);
    QWidget* ControleImage() const { return FImage; }

    bool Bouton(EnumBoutonTitre ABouton) const;
    // Creates or frees the button, then lays the band out.
    void SetBouton(EnumBoutonTitre ABouton, bool AValeur);
    // The button, or nothing when it is off (for Maximiser: the one of the pair shown).
    TSXFlatBoutonImage* ControleBouton(EnumBoutonTitre ABouton) const;
    TSXFlatBoutonImage* ControleBoutonRestaurer() const { return FBoutonTailleNormal; }
    void SetSurClic(EnumBoutonTitre ABouton, std::function<void()> AEvenement);
    void SetHintBouton(EnumBoutonTitre ABouton, const QString& ATexte);
    // False for a button that is off (for Maximiser: the one of the pair shown); setting acts on
    // both buttons of the maximise pair, and nothing on a button that is off.
    bool BoutonEnabled(EnumBoutonTitre ABouton) const;
    void SetBoutonEnabled(EnumBoutonTitre ABouton, bool AValeur);
    // Only the toggles go down.
    bool BoutonDown(EnumBoutonTitre ABouton) const;
    void SetBoutonDown(EnumBoutonTitre ABouton, bool AValeur);
    // The strip of the course toggle, when the toggle is on.
    void AffecterGraphicBasculeCours(const QImage& AImage);
    // The maximise button when true, the restore button otherwise.
    void SetVisibiliteMaximiser(bool AMaximiserVisible);
    bool AfficherCoursSelection() const { return FCoursSelection; }
    void SetAfficherCoursSelection(bool AValeur);

    // A flat button under that name, appended (negative or too large a position) or inserted
    // among the extra buttons; the caller gives it its picture, hint and click.
    TSXFlatBoutonImage* AjouterUnBouton(int APosition, const QString& ANomBouton);
    void SupprimerUnBouton(const QString& ANomBouton);
    bool BoutonPersoExiste(const QString& ANomBouton) const { return ChercherBoutonPerso(ANomBouton) != nullptr; }
    TSXFlatBoutonImage* ChercherBoutonPerso(const QString& ANomBouton) const;

    // The left of the label's text end + 4; the left of the leftmost button - 8.
    int PositionApresTexte() const;
    int PositionAvantPremierBouton() const;

    QString IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(const QString& AIdentifiant);
    // The form service the help button asks; none by default.
    void SetMonsieurFiche(IMonsieurFiche* AService) { FMonsieurFiche = AService; }
    IMonsieurFiche* MonsieurFiche() const { return FMonsieurFiche; }

    bool VertAutoSize() const { return FVerticalAutoSize; }
    void SetVertAutoSize(bool AValeur);
    EnumAlignementVertical VerticalAlignment() const { return FAlignementVertical; }
    void SetVerticalAlignment(EnumAlignementVertical AValeur);
    bool Degrade() const { return FDegrade; }
    void SetDegrade(bool AValeur);
    void SetCouleursDegrade(int32_t ADebut, int32_t AFin);
    int32_t CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
    int32_t CouleurFinDegrade() const { return FCouleurFinDegrade; }
    // The band's colour (0x00BBGGRR) and the title's font colour.
    void SetCouleur(int32_t ACouleur);
    void SetCouleurPolice(int32_t ACouleur);
    void SetSurHauteurChange(TChangementHauteurTitreEvent AEvenement) { FSurHauteurChange = std::move(AEvenement); }

    TEvenementNotification GetSurActivationB() const override { return FTransmetteurActivation.GetSurActivationB(); }
    void SetSurActivationB(TEvenementNotification AEvenement) override
    {
        FTransmetteurActivation.SetSurActivationB(std::move(AEvenement));
    }
    void MAJActivationDesDescandants(bool AActivation) override
    {
        FTransmetteurActivation.MAJActivationDesDescandants(AActivation);
    }
    // Enables the band and every child control.
    void SetEnabled(bool AValeur);

    // Lays out buttons, picture and label from the band's width; may change its height.
    void Disposer();

protected:
    // The picture of a standard button; the plain band loads the program's picture.
    virtual QImage ImageBouton(EnumBoutonTitre ABouton) const;
    void AffecterImageBouton(EnumBoutonTitre ABouton);
    void PeindreFond(QPainter& APeintre) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void Cliquer(EnumBoutonTitre ABouton);
    TSXFlatBoutonImage* CreerBouton();
    void AjouterBouton(EnumBoutonTitre ABouton);
    QList<TSXFlatBoutonImage*> BoutonsDansLOrdre() const;

    struct TBoutonPerso
    {
        QString Nom;
        TSXFlatBoutonImage* Bouton;
    };

    TSXTransmetteurActivation FTransmetteurActivation;
    QImage FGlyph;
    QWidget* FImage = nullptr;
    QLabel* FLabelTitre;
    std::array<TSXFlatBoutonImage*, NombreBoutonsTitre> FBoutons{};
    TSXFlatBoutonImage* FBoutonTailleNormal = nullptr;
    std::array<std::function<void()>, NombreBoutonsTitre> FSurClic;
    std::array<QString, NombreBoutonsTitre> FHints;
    QList<TBoutonPerso> FListeBoutonPerso; // from right to left
    bool FCoursSelection = true;
    QString FIdentifiantAide;
    IMonsieurFiche* FMonsieurFiche = nullptr;
    bool FVerticalAutoSize = true;
    EnumAlignementVertical FAlignementVertical = EnumAlignementVertical::Haut;
    bool FDegrade = true;
    int32_t FCouleurDebutDegrade = 0x0000FF;
    int32_t FCouleurFinDegrade = 0x008000;
    TChangementHauteurTitreEvent FSurHauteurChange;
    bool FEnDisposition = false;
};

} // namespace orv
