#pragma once
// TOptionsGrille: the sizes, colours and switches of one grid view. The colours come in three
// copies, one per display theme (standard, diagnosis, permutation); the theme in force selects
// the copy Paint answers. Colours are 0x00BBGGRR values; the system highlight and button-face
// colours are kept as system colour markers (CouleurSystemeSurbrillance,
// CouleurSystemeFaceBouton) that the view resolves from its palette.

#include "platform/rtl/Possede.h"

#include <QtCore/qnamespace.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

using TypeCouleurGrille = int32_t;

// System colours: the high byte set, the low byte the index of a colour of the desktop scheme.
inline constexpr TypeCouleurGrille CouleurSystemeSurbrillance = int32_t(0xFF00000Du);
inline constexpr TypeCouleurGrille CouleurSystemeFaceBouton = int32_t(0xFF00000Fu);
constexpr bool EstCouleurSysteme(TypeCouleurGrille ACouleur) { return ACouleur < 0; }

enum class TypeThemeGrille : uint8_t { cThemeStd, cThemeDiag, cThemePermutation };

// A flat fill: a colour and a brush style.
struct TypeAplat
{
    TypeCouleurGrille Couleur = 0;
    Qt::BrushStyle Style = Qt::SolidPattern;
    friend bool operator==(const TypeAplat&, const TypeAplat&) = default;
};
// One fill per unavailability code.
using TypeCouleursIndispo = std::vector<TypeAplat>;

TypeAplat FaireAplat(TypeCouleurGrille ACouleur, Qt::BrushStyle AStyle);

struct TypeOptionsGrilleTaille
{
    int32_t MARGE_CELLULE = 1;
    int32_t BORDURE_CADRE_MAX = 4;
    int32_t BORDURE_CADRE_MIN = 1;
    int32_t MARGE_LIGNES_SPECIALES = 1;
    int32_t SCROLLBAR_SIZE = 19;
    int32_t MIN_TAILLE_TRANCHE = 40;
    int32_t MAX_TAILLE_TRANCHE = 60;
    int32_t MIN_TAILLE_HORAIRE = 11;
    int32_t MAX_TAILLE_HORAIRE = 20;
    int32_t MIN_PLAGES_VISIBLES = 0;
    int32_t MIN_TRANCHES_VISIBLES = 0;
    int32_t MAX_TAILLE_LEGENDE_TRANCHE = 120;
    int32_t PROPORTION_LIGNES_GRILLE = 50;
    int32_t PROPORTION_LIGNES_GRILLE_SECONDAIRE = 25;
    int32_t EPAISSEUR_MARQUE_BLOC_PARTIEL = 1;
    int32_t EPAISSEUR_SEPARATEUR_PLAGES = 6;
    int32_t MARGE_SUPP_LEGENDE_PLAGE = 5;
    int32_t PROPORTION_ONGLET_TRANCHE = 15;
    int32_t MIN_ONGLET = 12;
    int32_t MAX_ONGLET = 20;
    int32_t ROGNER_MEILLEURE_PLACE = 0;
    friend bool operator==(const TypeOptionsGrilleTaille&, const TypeOptionsGrilleTaille&) = default;
};

struct TypeOptionsGrillePaint
{
    int32_t TAILLE_POLICE_BLOC = 7;
    int32_t TAILLE_POLICE_LIBELLE = 7;
    int32_t MIN_TAILLE_POLICE_GRILLE = 6;
    int32_t DECALAGE_LIBELLE_HORAIRE = 4;
    TypeCouleurGrille COULEUR_FOND_PANEL = 0xFFFFFF;
    TypeCouleurGrille COULEUR_FOND_GRILLE = 0x808080;
    TypeCouleurGrille COULEUR_LIGNES_GRILLE = 0xFFFFFF;
    TypeCouleurGrille COULEUR_LIGNES_GRILLE_SECONDAIRE = 0x000000;
    TypeCouleurGrille COULEUR_MARQUE_BLOC_PARTIEL = 0x0000FF;
    TypeCouleurGrille COULEUR_CADRE_SELECTION = CouleurSystemeSurbrillance;
    TypeCouleurGrille COULEUR_DEFAUT_BLOC = 0xE1E1E1;
    TypeCouleursIndispo COULEURS_INDISPOS;
    TypeCouleurGrille COULEUR_ONGLET_SELECTIONNE_COURANT = 0x00FFFF;
    TypeCouleurGrille COULEUR_ONGLET_SELECTIONNE_CACHE = 0xB0FFFF;
    TypeCouleurGrille COULEUR_ONGLET_COURANT = 0xFFFFFF;
    TypeCouleurGrille COULEUR_ONGLET_CACHE = CouleurSystemeFaceBouton;
    TypeCouleurGrille COULEUR_FOND_ONGLET = 0x808080;
    TypeCouleurGrille COULEUR_HACHURE_ONGLET = 0x808080;
    TypeCouleurGrille COULEUR_SOUS_ONGLET = 0xD8D8D8;
    TypeCouleurGrille COULEUR_LEGENDE_HORAIRE = 0x000000;
    TypeCouleurGrille COULEUR_LEGENDE_TRANCHE = 0x000000;
    TypeCouleurGrille COULEUR_LEGENDE_PLAGE = 0x000000;
    TypeCouleurGrille FOND_LEGENDE_PLAGE = 0xC0C0C0;
    TypeCouleurGrille COULEUR_MIJOURNEE = 0x9540B5;
    TypeCouleurGrille COULEUR_PAUSEDEJEUNER = 0x52E252;
    TypeCouleurGrille COULEUR_PAUSE = 0x17D2F4;
    bool TRANSPARENCE_LIGNES_SPECIALES = true;
    int32_t ROGNER_MARGE_DIAGNOSTIC = 0;
    TypeCouleurGrille CELLULE_PERMUTABLE = 0xFF00FF;
    friend bool operator==(const TypeOptionsGrillePaint&, const TypeOptionsGrillePaint&) = default;
};

struct TypeOptionsGrilleDiagnostic
{
    bool AVEC_MARGE_DIAGNOSTIC = true;
    TypeCouleurGrille COULEUR_CADRE_DIAGNOSTIC = 0x00BF00;
    TypeCouleurGrille COULEUR_CADRE_DIAGNOSTIC_INACTIF = 0x00FFFF;
    TypeCouleurGrille COULEUR_EVAL_CRITIQUE = 0x808080;
    TypeCouleurGrille COULEUR_EVAL_EXCLUE = 0xFFFF80;
    TypeCouleurGrille COULEUR_EVAL_PEDAGOGIQUE = 0xFFFF80;
    TypeCouleurGrille COULEUR_EVAL_POSSIBLE = 0xFFFFFF;
    TypeCouleurGrille COULEUR_MEILLEURE_PLACE = 0xFFFF00;
    TypeCouleurGrille COULEUR_MEILLEURE_PLACE_PARTIEL = 0x00CCCC;
    friend bool operator==(const TypeOptionsGrilleDiagnostic&, const TypeOptionsGrilleDiagnostic&) = default;
};

struct TypeOptionsGrilleComportement
{
    // Dropping a stretched template places the course at once.
    bool RetaillerSurDrop = true;
    // A template that was moved can no longer be stretched.
    bool RetaillerIncompatibleDeplacer = true;
    // Every grid scrolls to show a moved template.
    bool RecentrerGabaritPartout = true;
    bool LibellesHorairesEditables = false;
    // Least drag threshold of a zone selection, in pixels.
    int32_t SeuilCoursManuel = 10;
    // Ctrl-click adds unmarked blocks to the selection.
    bool AutoriserMultiMarques = true;
    bool AvecNotifSurvolSouris = false;
    // Odd: a plain click drags a move template and Ctrl-click toggles its slice; even: both toggle.
    uint8_t MethodeChoixGabarits = 1;
    friend bool operator==(const TypeOptionsGrilleComportement&, const TypeOptionsGrilleComportement&) = default;
};

class TOptionsGrille
{
public:
    TOptionsGrille() = default;
    virtual ~TOptionsGrille();

    // A new options object with the values of this one and the standard theme.
    virtual Possede<TOptionsGrille> Cloner() const;
    // Copies every value but the theme.
    virtual void Assign(const TOptionsGrille& ASource);

    TypeThemeGrille Theme() const { return FTheme; }
    void SetTheme(TypeThemeGrille ATheme) { FTheme = ATheme; }
    // A copy of the paint values of the theme in force.
    void Paint(TypeOptionsGrillePaint& APaint) const { APaint = PaintTheme(FTheme); }
    TypeOptionsGrillePaint& PaintTheme(TypeThemeGrille ATheme) { return FPaint[size_t(ATheme)]; }
    const TypeOptionsGrillePaint& PaintTheme(TypeThemeGrille ATheme) const { return FPaint[size_t(ATheme)]; }

    TypeOptionsGrilleTaille Taille;
    TypeOptionsGrilleComportement Comportement;
    TypeOptionsGrilleDiagnostic Diagnostic;

protected:
    TOptionsGrille(const TOptionsGrille&) = default;
    TOptionsGrille& operator=(const TOptionsGrille&) = default;

private:
    TypeThemeGrille FTheme = TypeThemeGrille::cThemeStd;
    std::array<TypeOptionsGrillePaint, 3> FPaint{};
};

} // namespace orv
