/*
 * Ties each text of the parents' kind to an identifier, a number and its French default. Two
 * parallel series cover the same 21 fields, one for the headers in files and one for the titles on
 * screen, and a few single texts follow them. Module.cpp takes the address of every entry to
 * declare it at start-up and uses the titles and the category to build the rows of the dialogs. A
 * text added here therefore has to be added to that list as well.
 */
#pragma once
// The texts of the parents' kind: the column headers written to files, the titles the dialogs
// show, the category of the field selection and the reason of a refused line, resource strings
// so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The headers run from 61200 to 61220 and the titles from 61230 to 61250 in the same order, so a
// title's number is its header's plus 30: ColVille is 61211 and AffVille 61241. A header is not
// the field's reference name: the field "AD1" has the header "ADRESSE1", and "Bureau" has
// "TELBUREAU". In the last two texts %1 is replaced at run time, so a translation has to keep it.
ORV_RESOURCESTRING(GenresParents_RS_ColNUMERO, 61200, "NUMERO")
ORV_RESOURCESTRING(GenresParents_RS_ColCivilite, 61201, "CIVILITE")
ORV_RESOURCESTRING(GenresParents_RS_ColNom, 61202, "NOM")
ORV_RESOURCESTRING(GenresParents_RS_ColPrenom, 61203, "PRENOM")
ORV_RESOURCESTRING(GenresParents_RS_ColProfession, 61204, "PROFESSION")
ORV_RESOURCESTRING(GenresParents_RS_ColSituation, 61205, "SITUATION")
ORV_RESOURCESTRING(GenresParents_RS_ColAD1, 61206, "ADRESSE1")
ORV_RESOURCESTRING(GenresParents_RS_ColAD2, 61207, "ADRESSE2")
ORV_RESOURCESTRING(GenresParents_RS_ColAD3, 61208, "ADRESSE3")
ORV_RESOURCESTRING(GenresParents_RS_ColAD4, 61209, "ADRESSE4")
ORV_RESOURCESTRING(GenresParents_RS_ColCP, 61210, "CP")
ORV_RESOURCESTRING(GenresParents_RS_ColVille, 61211, "VILLE")
ORV_RESOURCESTRING(GenresParents_RS_ColProvince, 61212, "PROVINCE")
ORV_RESOURCESTRING(GenresParents_RS_ColPays, 61213, "PAYS")
ORV_RESOURCESTRING(GenresParents_RS_ColEmail, 61214, "EMAIL")
ORV_RESOURCESTRING(GenresParents_RS_ColFixe, 61215, "FIXE")
ORV_RESOURCESTRING(GenresParents_RS_ColPortable, 61216, "PORTABLE")
ORV_RESOURCESTRING(GenresParents_RS_ColIndPort, 61217, "PORTINDIC")
ORV_RESOURCESTRING(GenresParents_RS_ColBureau, 61218, "TELBUREAU")
ORV_RESOURCESTRING(GenresParents_RS_ColSMS, 61219, "SMS")
ORV_RESOURCESTRING(GenresParents_RS_ColCourrier, 61220, "COURRIER")
ORV_RESOURCESTRING(GenresParents_RS_AffNUMERO, 61230, "N° d'enregistrement")
ORV_RESOURCESTRING(GenresParents_RS_AffCivilite, 61231, "Civilité")
ORV_RESOURCESTRING(GenresParents_RS_AffNom, 61232, "Nom")
ORV_RESOURCESTRING(GenresParents_RS_AffPrenom, 61233, "Prénom")
ORV_RESOURCESTRING(GenresParents_RS_AffProfession, 61234, "Profession")
ORV_RESOURCESTRING(GenresParents_RS_AffSituation, 61235, "Situation professionnelle")
ORV_RESOURCESTRING(GenresParents_RS_AffAD1, 61236, "Adresse 1")
ORV_RESOURCESTRING(GenresParents_RS_AffAD2, 61237, "Adresse 2")
ORV_RESOURCESTRING(GenresParents_RS_AffAD3, 61238, "Adresse 3")
ORV_RESOURCESTRING(GenresParents_RS_AffAD4, 61239, "Adresse 4")
ORV_RESOURCESTRING(GenresParents_RS_AffCP, 61240, "Code postal")
ORV_RESOURCESTRING(GenresParents_RS_AffVille, 61241, "Ville")
ORV_RESOURCESTRING(GenresParents_RS_AffProvince, 61242, "Province")
ORV_RESOURCESTRING(GenresParents_RS_AffPays, 61243, "Pays")
ORV_RESOURCESTRING(GenresParents_RS_AffEmail, 61244, "Adresse e-mail")
ORV_RESOURCESTRING(GenresParents_RS_AffFixe, 61245, "Téléphone fixe")
ORV_RESOURCESTRING(GenresParents_RS_AffPortable, 61246, "Téléphone portable")
ORV_RESOURCESTRING(GenresParents_RS_AffIndPort, 61247, "Téléphone portable avec indicatif")
ORV_RESOURCESTRING(GenresParents_RS_AffBureau, 61248, "Téléphone du bureau")
ORV_RESOURCESTRING(GenresParents_RS_AffSMS, 61249, "Accepte les SMS")
ORV_RESOURCESTRING(GenresParents_RS_AffCourrier, 61250, "Destinataires des courriers")
ORV_RESOURCESTRING(GenresParents_RS_CatCoordonnees, 61260, "Coordonnées")
ORV_RESOURCESTRING(GenresParents_RS_CreationRefusee, 61261, "Le parent %1 n'a pas pu être créé.")
ORV_RESOURCESTRING(GenresParents_RS_ModificationRefusee, 61262, "Le parent n'a pas pu être modifié : %1")

} // namespace orv
