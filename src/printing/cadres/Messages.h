/*
 * Supplies the French captions, hints and messages of the dialogs as small inline functions, so
 * that several sources can include the header without clashing definitions. The texts are returned
 * by value from a QStringLiteral, whose characters are laid out at compile time, so a repeated
 * call costs little and no caller can alter the text for another. The two helpers at the top
 * decorate a text they are given; the other functions take no argument.
 */
#pragma once
// Texts of the frames of the grid print dialogs.

#include <QString>

namespace orv::cadres {

// Group-box captions are framed by one blank on each side.
inline QString EntreBlancs(const QString& ATexte) { return QLatin1Char(' ') + ATexte + QLatin1Char(' '); }
// French typography puts a blank before the colon: "Format" becomes "Format :". A text that
// already ends in a colon, such as TxtSouhaitee, must not pass through here or it would show two.
inline QString AvecDeuxPoints(const QString& ATexte) { return ATexte + QStringLiteral(" :"); }

// The accents need the compiler to read this source as UTF-8; under another encoding "é" would
// turn into two wrong characters.
inline QString TxtInserer() { return QStringLiteral("Insérer..."); }
inline QString TxtMaterialiserPeriode() { return QStringLiteral("Matérialiser la période sur une réglette"); }

inline QString TxtTailleDansLesCours() { return QStringLiteral("Taille dans les cours"); }
inline QString TxtSouhaitee() { return QStringLiteral("Souhaitée :"); }
inline QString TxtMinimaleAutorisee() { return QStringLiteral("Minimale autorisée :"); }
inline QString TxtTailleNomRessources() { return QStringLiteral("Taille pour le nom des ressources"); }
inline QString TxtLargeurMaxAxeVertical() { return QStringLiteral("Largeur maximale sur l'axe vertical :"); }
// The unit stands alone, without a leading blank. MsgLargeurMaxTranche spells the same unit inside
// its sentence, so a change of unit concerns both.
inline QString TxtCm() { return QStringLiteral("cm"); }
inline QString TxtTailleTitreGrille() { return QStringLiteral("Taille pour le titre de grille"); }
inline QString TxtInfosEtPiedDeGrille() { return QStringLiteral("Info. compl. et pied de grille :"); }
// The quotation marks belong to the caption, hence the escapes. The tab name inside them has to
// follow any renaming of that tab.
inline QString TxtInfosComplementaires() { return QStringLiteral("Informations complémentaires (onglet \"Contenu\")"); }
inline QString TxtPiedDePage() { return QStringLiteral("Pied de page :"); }
inline QString MsgLargeurMaxTranche()
{
    // The caller must fill %1 and %2 with QString::arg, lower bound first: 2 and 8 give "comprise
    // entre 2 et 8 cm.". The compiler joins the two literals, so the blank that closes the first
    // one is what separates "l'axe" from "vertical".
    return QStringLiteral("En tenant compte du format d'impression et des marges, la largeur maximale sur l'axe "
                          "vertical doit être comprise entre %1 et %2 cm.");
}
inline QString TxtValeurImpossible() { return QStringLiteral("Valeur impossible !"); }

inline QString TxtHeures() { return QStringLiteral("Heures"); }
inline QString TxtJours() { return QStringLiteral("Jours"); }
inline QString TxtHorizontal() { return QStringLiteral("Horizontal :"); }
inline QString TxtVertical() { return QStringLiteral("Vertical :"); }
inline QString TxtAGauche() { return QStringLiteral("A gauche"); }
inline QString TxtADroite() { return QStringLiteral("A droite"); }
inline QString TxtEnHaut() { return QStringLiteral("En haut"); }
inline QString TxtEnBas() { return QStringLiteral("En bas"); }
inline QString TxtDates() { return QStringLiteral("Dates :"); }
inline QString TxtDebutEtFinDeSemaine() { return QStringLiteral("Début et de fin de semaine"); }
inline QString TxtJourParJour() { return QStringLiteral("Jour par jour"); }

inline QString TxtTypeDeSortie() { return QStringLiteral("Type de sortie"); }
inline QString TxtImprimante() { return QStringLiteral("Imprimante"); }
inline QString TxtEmail() { return QStringLiteral("E-mail"); }
inline QString TxtPDF() { return QStringLiteral("PDF"); }
inline QString TxtICal() { return QStringLiteral("iCal"); }
inline QString TxtUnDocParRessource() { return QStringLiteral("Un document par ressource"); }
inline QString TxtJoindre() { return QStringLiteral("Joindre"); }
// The asterisk is plain text, as in TxtAvecICAL and TxtAvecMhtml. Code that needs the extension
// itself should not take it from these captions.
inline QString TxtAvecPDF() { return QStringLiteral("*.pdf"); }
inline QString TxtApercuDansLeCorps() { return QStringLiteral("Aperçu (*.png) dans le corps du mail"); }
inline QString TxtAjusterImage()
{
    return QStringLiteral("Ajuster dans l'éditeur de mail du destinataire s'il le permet");
}
inline QString TxtAvecICAL() { return QStringLiteral("*.ics (iCal)"); }
inline QString TxtAvecMhtml() { return QStringLiteral("*.mhtml"); }
inline QString TxtFormat() { return QStringLiteral("Format"); }
inline QString TxtPersonnalise() { return QStringLiteral("Personnalisé"); }
// Blank and colon are already in the text, here and in TxtH; the units TxtMm and TxtPx carry
// neither.
inline QString TxtL() { return QStringLiteral("L :"); }
inline QString TxtH() { return QStringLiteral("H :"); }
inline QString TxtMm() { return QStringLiteral("mm"); }
inline QString TxtPx() { return QStringLiteral("px"); }
inline QString TxtProtege() { return QStringLiteral("Protégé"); }
inline QString TxtBulleProtege() { return QStringLiteral("Empêche toutes modifications du *.pdf"); }
inline QString TxtImprimable() { return QStringLiteral("Imprimable"); }
inline QString TxtBulleImprimable() { return QStringLiteral("Empêche l'impression du *.pdf"); }
inline QString TxtNomDuFichier() { return QStringLiteral("Nom du fichier:"); }
inline QString TxtAjoutDate() { return QStringLiteral("Ajouter la date au nom du fichier"); }
inline QString TxtBulleAjoutDate() { return QStringLiteral("Chaque nouvel export n'écrasera pas le précédent"); }
inline QString TxtAvecUID() { return QStringLiteral("UID - Identifiant"); }
inline QString TxtAvecCleUnique() { return QStringLiteral("Champs d'identification (nom, code ...)"); }
// Words the opposite choice to TxtSansFuseau, so rewording one has to keep the contrast with the
// other.
inline QString TxtAvecFuseau() { return QStringLiteral("Utiliser le fuseau horaire des paramètres Windows"); }
inline QString TxtSansFuseau() { return QStringLiteral("Ne pas se référer au fuseau horaire"); }
inline QString TxtSujet() { return QStringLiteral("Objet :"); }
inline QString TxtTexteDuMessage() { return QStringLiteral("Message :"); }
inline QString TxtOuvertureDossier() { return QStringLiteral("Ouvrir le dossier à l'issue de la génération"); }

} // namespace orv::cadres
