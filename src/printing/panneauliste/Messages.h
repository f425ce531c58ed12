/*
 * Declares the French texts of the list print panels, each as a symbol, a numeric identifier and a
 * default text. The symbols are used in two ways: DeclarerResourceStringsPanneauListe registers
 * their addresses once at start-up, and the panels pass them to LoadResString at the moment a
 * caption or label is set. A text is therefore looked up when it is displayed, and a caption
 * already on screen keeps its old wording until the code that sets it runs again.
 */
#pragma once
// The texts of the list print panels: resource strings, so that the current language replaces
// them. The ChainesImpressionVCL ones are shared by every list print dialog.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Identifiers must stay unique. Those used here fill 63720 to 63789 without a gap, though not in
// the order of the lines: the ChainesImpressionVCL group takes 63720 to 63779, then 63787 and
// 63788, while the SXSkin texts take 63780 to 63786 and 63789. A new text needs a number outside
// that range, and its address must also be added to the list in
// DeclarerResourceStringsPanneauListe, which is written by hand and does not follow from the
// declaration. Changing a number changes the key of the text, not just its place.
ORV_RESOURCESTRING(SXSkinListeParametrable_RS_Titre, 63780, "Organisation des colonnes")
ORV_RESOURCESTRING(SXSkinListeParametrable_RS_ZoneImprimee, 63781, "Zone imprimée :")
ORV_RESOURCESTRING(SXSkinListeParametrable_RS_MM, 63782, "mm")
ORV_RESOURCESTRING(SXSkinListeParametrable_RS_InfoHaut, 63783,
                   "Modifiez l'ordre des colonnes en les déplaçant à la souris.")
ORV_RESOURCESTRING(SXSkinListeParametrable_RS_InfoBas, 63784,
                   "Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.")
ORV_RESOURCESTRING(SXSkinImprimanteListeDesign_RS_NomBase, 63785, "Nom de base")
ORV_RESOURCESTRING(SXSkinImprimanteListeDesign_RS_PersonnalisationColonnes, 63786, "Personnalisation des colonnes")

ORV_RESOURCESTRING(ChainesImpressionVCL_RS_RessourceAImprimer, 63720, "Données à imprimer")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Selection, 63721, "Sélection")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Extraction, 63722, "Extraction")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Tout, 63723, "Tout")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Detail, 63724, "Détail :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_TypeDeSortie, 63725, "Type de sortie")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_SortieImprimante, 63726, "Imprimante")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_SortieEmail, 63727, "E-mail")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_SortiePdf, 63728, "PDF")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Nom, 63729, "Nom")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Aucune, 63730, "Aucune")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Format, 63731, "Format")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_NombreDeCopies, 63732, "Nb. de copies :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_ImpressionNoirEtBlanc, 63733, "Impression en noir et blanc")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Configuration, 63734, "Configuration")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_UnDocParRessource, 63735, "Un document par ressource")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Joindre, 63736, "Joindre")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_AvecPDF, 63737, "*.pdf")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_ProtectionPDF, 63738, "Protégé")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_ProtectionPDFHint, 63739, "Empêche toutes modifications du *.pdf")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_PDFImprimable, 63740, "Imprimable")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_PDFImprimableHint, 63741, "Empêche l'impression du *.pdf")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_AvecMhtml, 63742, "*.mhtml")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_ApercuEmail, 63743, "Aperçu (*.png) dans le corps du mail")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_AjusterDansEditeur, 63744,
                   "Ajuster dans l'éditeur de mail du destinataire s'il le permet")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_A5, 63745, "A5")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_A4, 63746, "A4")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_A3, 63747, "A3")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Personnalise, 63748, "Personnalisé")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_L, 63749, "L :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_H, 63750, "H :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_OuvertureDossier, 63751, "Ouvrir le dossier à l'issue de la génération")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_UnDocPDFParRessource, 63752, "Un document *.pdf par ressource")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Miseenpage, 63753, "Mise en page")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Contenu, 63754, "Contenu")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Options, 63755, "Options")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_AutresOptions, 63756, "Autres options")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_ParametreEmail, 63757, "Paramètres e-mail")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Police, 63758, "Police")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_TailleStandard, 63759, "Taille standard")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Orientation, 63760, "Orientation")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Portrait, 63761, "Portrait")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Paysage, 63762, "Paysage")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Margescm, 63763, "Marges (cm)")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Haut, 63764, "Haut :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Bas, 63765, "Bas :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Gauche, 63766, "Gauche :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Droite, 63767, "Droite :")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_TitreDePageEtPiedDePage, 63768, "En-tête et pied de page")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_LabelEntete, 63769, "En-tête")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_TitreDepage, 63770, "Titre de page")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_PiedDepage, 63771, "Pied de page")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_DateEtHeure, 63772, "Date et heure")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_NumeroPage, 63773, "Numéro de page")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_NomEtablissement, 63774, "Nom de l'établissement")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Apercu, 63775, "Aperçu")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Fermer, 63776, "Fermer")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_GestionFormatImpression, 63777, "Gestion des paramètres d'impression")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Imprimer, 63778, "Imprimer")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_Mailer, 63779, "Imprimer / Mailer")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_MailerSeul, 63787, "Mailer")
ORV_RESOURCESTRING(ChainesImpressionVCL_RS_GenererUnPdf, 63788, "Générer")
ORV_RESOURCESTRING(SXSkinImprimanteListe_RS_AucuneSortie, 63789,
                   "Vos droits ne vous permettent ni d'imprimer, ni de générer un PDF, ni d'envoyer un e-mail.")

void DeclarerResourceStringsPanneauListe();

} // namespace orv
