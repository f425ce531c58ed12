#pragma once
// What the sources of the comparison share: a text of Messages.h as a string, and errors made
// and gathered.

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"

#include <QString>

namespace orv::comparaison {

inline QString Texte(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

inline IPtr<IErreur> NouvelleErreur(const QString& AMessage)
{
    return IPtr<IErreur>(CreerPartage<TErreur>(AMessage));
}

// ASousErreur, when there is one, under AErreur (made with ATitre at the first one).
inline void AjouterSousErreur(const IPtr<IErreur>& ASousErreur, IPtr<IErreur>& AErreur, const QString& ATitre)
{
    if (ASousErreur)
        ASousErreur->AjouterDansErreur(AErreur, ATitre);
}

} // namespace orv::comparaison
