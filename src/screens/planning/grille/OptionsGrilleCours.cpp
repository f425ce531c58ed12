/*
 * Computes what a course grid is drawn with, from the skin's colour set or from the texts of the
 * debug record. The constructor sets the sizes and then calls Actualiser, which can be called
 * again later with another colour set. Actualiser works as a chain: it fills the standard set,
 * copies it to the diagnosis set, overrides part of that copy, and copies the result to the
 * permutation set. A field that is not overridden therefore comes from the set before it, and the
 * order of the steps must be kept.
 */
#include "screens/planning/grille/OptionsGrilleCours.h"

#include "screens/planning/grille/OptionsGrilleDebug.h"

#include "controls/skin/JeuxCouleurs.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

constexpr TypeCouleurGrille cGrisLignesStd = 0x474747;
constexpr TypeCouleurGrille cGrisMoyen = 0x808080;
constexpr TypeCouleurGrille cNoir = 0x000000;
constexpr TypeCouleurGrille cBlanc = 0xFFFFFF;
constexpr TypeCouleurGrille cCadreDiagnosticInactif = 0xFFB793;

// The five fills of the unavailability codes when the developers' colours are off.
TypeCouleursIndispo IndisposParDefaut()
{
    // The position in the list carries the meaning. Entries 0 to 3 follow the order of the
    // INDISPO_ keys in Actualiser, solid for the TOTALE ones and crossed for the PARTIELLE ones;
    // entry 4 has no such key.
    return {FaireAplat(0x7979D4, Qt::SolidPattern), FaireAplat(0x7979D4, Qt::DiagCrossPattern),
            FaireAplat(0x84C984, Qt::SolidPattern), FaireAplat(0x84C984, Qt::DiagCrossPattern),
            FaireAplat(0xC0C0C0, Qt::BDiagPattern)};
}

// One colour of the debug record, its built-in text standing in for a text that is no number.
#define ORV_COULEUR_DEBUG(champ) CouleurOptionGrilleDebug(QStringLiteral(#champ), d.champ, TypeOptionsGrilleDebug().champ)

} // namespace

TOptionsGrilleCours::TOptionsGrilleCours(const TJeuxCouleurs& AJeu)
{
    const TypeOptionsGrilleDebug& d = OptionsGrilleDebug();
    Taille.PROPORTION_LIGNES_GRILLE = 25;
    Taille.PROPORTION_LIGNES_GRILLE_SECONDAIRE = 12;
    Taille.BORDURE_CADRE_MAX = 2;
    Taille.BORDURE_CADRE_MIN = 2;
    // These two sizes come from the debug record even when its colours are switched off. They are
    // read at construction only: Actualiser does not refresh them.
    Taille.MARGE_LIGNES_SPECIALES = d.MARGE_LIGNES_SPECIALES;
    Taille.ROGNER_MEILLEURE_PLACE = d.ROGNER_MEILLEURE_PLACE;
    Comportement.LibellesHorairesEditables = true;
    Actualiser(AJeu);
}

Possede<TOptionsGrille> TOptionsGrilleCours::Cloner() const
{
    // A plain new, because the copy constructor is protected and a helper function outside the
    // class could not call it.
    Possede<TOptionsGrilleCours> c(new TOptionsGrilleCours(*this));
    // The copy shows the standard theme whatever theme the original is on; its paint sets stay as
    // copied.
    c->SetTheme(TypeThemeGrille::cThemeStd);
    return c;
}

void TOptionsGrilleCours::Actualiser(const TJeuxCouleurs& AJeu)
{
    const TypeOptionsGrilleDebug& d = OptionsGrilleDebug();
    const bool actif = d.AACouleurDebugActif;

    // The set is updated in place, not rebuilt. TAILLE_POLICE_BLOC is not assigned here, so a size
    // given through SetTAILLE_POLICE_BLOC outlives a skin change, and the copies below carry it to
    // the other two sets.
    TypeOptionsGrillePaint& s = PaintTheme(TypeThemeGrille::cThemeStd);
    s.TAILLE_POLICE_LIBELLE = 8;
    s.DECALAGE_LIBELLE_HORAIRE = 9;
    s.MIN_TAILLE_POLICE_GRILLE = 6;
    s.COULEUR_FOND_PANEL = AJeu.CouleurLight;
    s.COULEUR_LEGENDE_HORAIRE = AJeu.CouleurFoncee;
    s.COULEUR_LEGENDE_TRANCHE = AJeu.CouleurFoncee;
    s.COULEUR_LEGENDE_PLAGE = AJeu.CouleurFoncee;
    s.FOND_LEGENDE_PLAGE = AJeu.CouleurClaire;
    // Gives entries 0 to 3 a place to be written by index in the debug branch, where entry 4 stays
    // an empty fill. The other branch replaces the whole list.
    s.COULEURS_INDISPOS.assign(5, TypeAplat{});
    if (actif) {
        s.COULEUR_FOND_GRILLE = ORV_COULEUR_DEBUG(COULEUR_FOND_GRILLE);
        s.COULEUR_LIGNES_GRILLE = ORV_COULEUR_DEBUG(COULEUR_LIGNES_GRILLE);
        s.COULEUR_LIGNES_GRILLE_SECONDAIRE = ORV_COULEUR_DEBUG(COULEUR_LIGNES_GRILLE_SECONDAIRE);
        s.COULEUR_FOND_ONGLET = ORV_COULEUR_DEBUG(COULEUR_FOND_ONGLET);
        s.COULEUR_HACHURE_ONGLET = ORV_COULEUR_DEBUG(COULEUR_HACHURE_ONGLET);
        s.COULEUR_SOUS_ONGLET = ORV_COULEUR_DEBUG(COULEUR_SOUS_ONGLET);
        s.COULEUR_MIJOURNEE = ORV_COULEUR_DEBUG(COULEUR_MIJOURNEE);
        s.COULEUR_PAUSEDEJEUNER = ORV_COULEUR_DEBUG(COULEUR_PAUSEDEJEUNER);
        s.COULEUR_PAUSE = ORV_COULEUR_DEBUG(COULEUR_PAUSE);
        s.ROGNER_MARGE_DIAGNOSTIC = d.ROGNER_MARGE_DIAGNOSTIC;
        s.COULEURS_INDISPOS[0] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_PERIODETOTALE), Qt::SolidPattern);
        s.COULEURS_INDISPOS[1] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_PERIODEPARTIELLE), Qt::DiagCrossPattern);
        s.COULEURS_INDISPOS[2] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_VOEUXTOTALE), Qt::SolidPattern);
        s.COULEURS_INDISPOS[3] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_VOEUXPARTIELLE), Qt::DiagCrossPattern);
    } else {
        s.COULEUR_FOND_GRILLE = AJeu.CouleurLight;
        s.COULEUR_LIGNES_GRILLE = cGrisLignesStd;
        s.COULEUR_LIGNES_GRILLE_SECONDAIRE = cGrisLignesStd;
        s.COULEUR_FOND_ONGLET = AJeu.CouleurLight;
        s.COULEUR_HACHURE_ONGLET = cGrisMoyen;
        s.ROGNER_MARGE_DIAGNOSTIC = 25;
        s.COULEURS_INDISPOS = IndisposParDefaut();
    }

    // The diagnosis set starts as a copy of the standard one (the vector copies its fills).
    TypeOptionsGrillePaint& g = PaintTheme(TypeThemeGrille::cThemeDiag);
    // Has to come before the overrides, which it would otherwise wipe out. The legend colours and
    // ROGNER_MARGE_DIAGNOSTIC, among others, are kept from the standard set.
    g = s;
    if (actif) {
        // The tab colours are not overridden in this branch, so the diagnosis set keeps the
        // standard debug ones.
        g.COULEUR_FOND_GRILLE = ORV_COULEUR_DEBUG(COULEUR_FOND_GRILLE_DIAG);
        g.COULEUR_LIGNES_GRILLE = ORV_COULEUR_DEBUG(COULEUR_LIGNES_GRILLE_DIAG);
        g.COULEUR_LIGNES_GRILLE_SECONDAIRE = ORV_COULEUR_DEBUG(COULEUR_LIGNES_GRILLE_SECONDAIRE_DIAG);
        g.COULEURS_INDISPOS[0] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_PERIODETOTALE_DIAG), Qt::SolidPattern);
        g.COULEURS_INDISPOS[1] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_PERIODEPARTIELLE_DIAG), Qt::DiagCrossPattern);
        g.COULEURS_INDISPOS[2] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_VOEUXTOTALE_DIAG), Qt::SolidPattern);
        g.COULEURS_INDISPOS[3] = FaireAplat(ORV_COULEUR_DEBUG(INDISPO_VOEUXPARTIELLE_DIAG), Qt::DiagCrossPattern);
    } else {
        g.COULEUR_FOND_GRILLE = cGrisMoyen;
        g.COULEUR_LIGNES_GRILLE = cNoir;
        g.COULEUR_LIGNES_GRILLE_SECONDAIRE = cNoir;
        // The tab background and its hatching exchange the two colours they have in the standard
        // set.
        g.COULEUR_FOND_ONGLET = cGrisMoyen;
        g.COULEUR_HACHURE_ONGLET = AJeu.CouleurLight;
        g.COULEURS_INDISPOS = IndisposParDefaut();
    }

    // Taken after the overrides, so that permutation looks like diagnosis and not like the
    // standard set.
    PaintTheme(TypeThemeGrille::cThemePermutation) = g;

    Diagnostic.COULEUR_EVAL_CRITIQUE = AJeu.CouleurLight;
    Diagnostic.COULEUR_CADRE_DIAGNOSTIC_INACTIF = cCadreDiagnosticInactif;
    Diagnostic.AVEC_MARGE_DIAGNOSTIC = false;
    // Of the diagnosis colours set here, only this one depends on the debug switch.
    Diagnostic.COULEUR_MEILLEURE_PLACE = actif ? ORV_COULEUR_DEBUG(COULEUR_MEILLEURE_PLACE) : cBlanc;
}

void TOptionsGrilleCours::SetTAILLE_POLICE_BLOC(int32_t ATaille)
{
    // Writes to the sets themselves, so the size holds whichever theme is current. A set left out
    // of this list would keep its old size until the next Actualiser.
    for (TypeThemeGrille t : {TypeThemeGrille::cThemeStd, TypeThemeGrille::cThemeDiag, TypeThemeGrille::cThemePermutation})
        PaintTheme(t).TAILLE_POLICE_BLOC = ATaille;
}

#undef ORV_COULEUR_DEBUG

} // namespace orv
