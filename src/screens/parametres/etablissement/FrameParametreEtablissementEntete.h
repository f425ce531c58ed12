#pragma once
// TFrameParametreEtablissementEntete: the settings page of the header printed on letters: the
// logo (chosen from a picture file, removed, sized with two bars in the 252 × 84 header box,
// its proportions kept or not), whether the logo, the text and a frame are shown, the text to the
// right of the logo or below it and its alignment, and five lines with their size and style,
// line 1 in one font and lines 2 to 5 in a second. Every change is written at once through the
// header service, and a preview draws the header as letters do.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

class IMondeEtablissement;
class TRegistreClassesCadres;

// The limits of the page, with their defaults.
struct TLimitesEntete
{
    // Above this many bytes, a logo's bitmap asks for confirmation.
    int64_t TailleLogoSansQuestion = 1000000;
    // The smallest size of a bar, in pixels of the header box.
    int TailleMin = 28;
    int LongueurLigne = 255;
    int TaillePoliceMin = 6;
    int TaillePoliceMax = 14;
};

class TFrameParametreEtablissementEntete : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFrameParametreEtablissementEntete";

    TFrameParametreEtablissementEntete(QWidget* AProprietaire, IMondeEtablissement& AMonde,
                                       const TLimitesEntete& ALimites = {});
    ~TFrameParametreEtablissementEntete() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde);

    // Reads the block and shows it (at creation and after every logo change).
    void ChargerEntete();
    // The bars' limits from the proportions and the logo, then both sizes sent.
    void DeterminerLesMaximas();
    // Compares the controls with the block and sends the first difference.
    void AffichageTexte();
    // Both sizes sent (the page's copies), as a mouse release on a bar does.
    void EnregistrerTailles();
    // "Modifier": a picture file chosen, checked and sent; "Supprimer": the default logo back.
    void ModifierLogo();
    void SupprimerLogo();
    // The in-place editor over line ALigne (1 to 5), as a click on it does.
    void EditerLigne(int ALigne);

    QCheckBox* AffLogoType() const;
    QCheckBox* Proportion() const;
    QCheckBox* AffTexte() const;
    QCheckBox* CBAffichageCadre() const;
    QRadioButton* AffichageTexteDroite() const;
    QRadioButton* AffichageTexteDessous() const;
    QScrollBar* ScrollHoriz() const;
    QScrollBar* ScrollVert() const;
    QPushButton* ButtonModifier() const;
    QPushButton* ButtonSupprimer() const;
    // Lines 1 to 5; fonts 1 and 2; alignment 0 left, 1 centre, 2 right.
    QLineEdit* Ligne(int ALigne) const;
    QComboBox* Taille(int ALigne) const;
    QComboBox* Style(int ALigne) const;
    QComboBox* Police(int APolice) const;
    QLabel* PanelPolice(int ALigne) const;
    QAbstractButton* BoutonAlignement(int AAlignement) const;
    QWidget* CadreCanvas() const;
    uint32_t TailleHorizontale() const;
    uint32_t TailleVerticale() const;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    struct TPrive;
    Possede<TPrive> F;

    void ScrollHorizChange(int APosition);
    void ScrollVertChange(int APosition);
    void AlignementChoisi(int AAlignement);
    void AfficherAlignement();
    void CalculerRatios();
    void Redessiner();
    bool Envoyer(const std::function<void()>& AEcriture);
};

} // namespace orv
