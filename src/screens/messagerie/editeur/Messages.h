/*
 * Each text is an inline function, so several sources can include the header without duplicate
 * definitions, and no QString is built during static initialisation, where order between sources
 * is not fixed. The literals hold accented letters, so the file has to stay in the encoding the
 * compiler expects. Most functions return a fixed text; two choose or complete theirs from an
 * argument.
 */
#pragma once
// Texts of the letter editor: its toolbar's hints and the interactive spell check.

#include <QString>

namespace orv::editeurcourrier {

// Hints of the toolbar, in French as shown to the user. They are plain literals that do not go
// through any translation lookup here, so a change of wording is made in this place.
inline QString TxtPolice() { return QStringLiteral("Police"); }
inline QString TxtTaille() { return QStringLiteral("Taille"); }
inline QString TxtCouleurTexte() { return QStringLiteral("Couleur du texte"); }
inline QString TxtCouleurFond() { return QStringLiteral("Couleur de fond"); }
inline QString TxtGras() { return QStringLiteral("Gras"); }
inline QString TxtItalique() { return QStringLiteral("Italique"); }
inline QString TxtSouligne() { return QStringLiteral("Souligné"); }
inline QString TxtAligneGauche() { return QStringLiteral("Aligné à gauche"); }
inline QString TxtAligneDroite() { return QStringLiteral("Aligné à droite"); }
inline QString TxtJustifie() { return QStringLiteral("Justifié"); }
inline QString TxtCentre() { return QStringLiteral("Centré"); }
inline QString TxtZoomAvant() { return QStringLiteral("Zoom avant"); }
inline QString TxtZoomArriere() { return QStringLiteral("Zoom arrière"); }
inline QString TxtAnnuler() { return QStringLiteral("Annuler"); }
inline QString TxtRetablir() { return QStringLiteral("Rétablir"); }
inline QString TxtCopier() { return QStringLiteral("Copier"); }
inline QString TxtCouper() { return QStringLiteral("Couper"); }
inline QString TxtColler() { return QStringLiteral("Coller"); }
inline QString TxtCreerTableau() { return QStringLiteral("Insérer un tableau"); }
inline QString TxtSelectionnerLigne() { return QStringLiteral("Sélectionner la ligne"); }
inline QString TxtInsererLigne() { return QStringLiteral("Insérer une ligne"); }
inline QString TxtSupprimerLigne() { return QStringLiteral("Supprimer la ligne"); }
inline QString TxtInsererColonne() { return QStringLiteral("Insérer une colonne"); }
inline QString TxtSupprimerColonne() { return QStringLiteral("Supprimer la colonne"); }
inline QString TxtScinderCellule() { return QStringLiteral("Scinder la cellule"); }
inline QString TxtFusionnerCellules() { return QStringLiteral("Fusionner les cellules"); }
inline QString TxtCorrecteur() { return QStringLiteral("Vérifier l'orthographe"); }
inline QString TxtInsererImage() { return QStringLiteral("Insérer une image"); }
inline QString TxtOrientation() { return QStringLiteral("Changer l'orientation de la page"); }
inline QString TxtPiedDePage() { return QStringLiteral("Modifier le pied de page"); }
// AGenre 1 gives the centred tab and 2 the right one. Any other value, 0 or a negative one
// included, falls through to the left tab, so an unknown kind still gets a hint.
inline QString TxtTabulation(int AGenre)
{
    return AGenre == 1 ? QStringLiteral("Tabulation centrée")
                       : AGenre == 2 ? QStringLiteral("Tabulation à droite") : QStringLiteral("Tabulation à gauche");
}

// From here on, the texts of the interactive check: the labels and buttons of its dialog, then its
// messages.
inline QString TxtTitreOrthographe() { return QStringLiteral("Orthographe"); }
inline QString TxtMotInconnu() { return QStringLiteral("Mot inconnu :"); }
inline QString TxtRemplacerPar() { return QStringLiteral("Remplacer par :"); }
inline QString TxtSuggestions() { return QStringLiteral("Suggestions :"); }
inline QString TxtRemplacer() { return QStringLiteral("Remplacer"); }
inline QString TxtIgnorer() { return QStringLiteral("Ignorer"); }
inline QString TxtIgnorerTout() { return QStringLiteral("Ignorer tout"); }
inline QString TxtFermer() { return QStringLiteral("Fermer"); }
inline QString TxtVerificationTerminee() { return QStringLiteral("La vérification de l'orthographe est terminée."); }
inline QString TxtDictionnaireAbsent(const QString& AChemin)
{
    // arg() puts the path in place of %1: with /nulle/part/fr_FR the message begins "Le
    // dictionnaire /nulle/part/fr_FR est introuvable". The marker must survive any rewording, or
    // the user would no longer learn which dictionary is absent.
    return QStringLiteral("Le dictionnaire %1 est introuvable : l'orthographe ne peut pas être vérifiée.").arg(AChemin);
}

} // namespace orv::editeurcourrier
