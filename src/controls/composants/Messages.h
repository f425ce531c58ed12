/*
 * Holds the French captions and messages of the dialogs and of the tree's move buttons as small
 * inline functions, so that each screen takes its text from one place and several sources can
 * include the header without clashing definitions. Each call returns a QString; the two failure
 * messages also insert the folder or file name they are given.
 */
#pragma once
// The texts of the file and folder dialogs and of their failures.

#include <QString>

namespace orv::composants {

inline QString MsgEnregistrerFichiers() { return QStringLiteral("Enregistrer les fichiers"); }
inline QString MsgSous() { return QStringLiteral("sous"); }
inline QString MsgFichiers() { return QStringLiteral("Fichiers"); }
inline QString MsgEnregistrerDans() { return QStringLiteral("Enregistrer dans"); }
inline QString MsgValider() { return QStringLiteral("Valider"); }
inline QString MsgTitreEchecEnregistrement() { return QStringLiteral("Enregistrement"); }
inline QString MsgDossierInaccessible(const QString& ADossier)
{
    // The name replaces %1 in a single pass, so a folder itself called "a%1" is shown as it is.
    return QStringLiteral("Impossible d'enregistrer dans le dossier « %1 » : il n'existe pas ou n'accepte pas de "
                          "nouveau fichier.")
        .arg(ADossier);
}
inline QString MsgFichierInaccessible(const QString& AFichier)
{
    return QStringLiteral("Impossible d'enregistrer le fichier « %1 » : il ne peut pas être remplacé.").arg(AFichier);
}

} // namespace orv::composants

namespace orv::composants {

inline QString MsgTitreChoixCouleur() { return QStringLiteral("Choix de la couleur"); }
inline QString MsgCouleursDeBase() { return QStringLiteral("Couleurs de base"); }
inline QString MsgCouleursPersonnalisees() { return QStringLiteral("Couleurs personnalisées"); }
inline QString MsgAjouterCouleurPersonnalisee() { return QStringLiteral("Ajouter aux couleurs personnalisées"); }
inline QString MsgAnnuler() { return QStringLiteral("Annuler"); }

} // namespace orv::composants

namespace orv::composants {

// The tree of choices sets this and the next text as the tooltips of its two move buttons.
inline QString MsgMonterSelection() { return QStringLiteral("Monter l'élément sélectionné"); }
inline QString MsgDescendreSelection() { return QStringLiteral("Descendre l'élément sélectionné"); }

} // namespace orv::composants
