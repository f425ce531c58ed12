/*
 * Links three screen classes to their names in the program-wide registry, so that a display's
 * class name is enough to build its screen. The registry is given factories that take the future
 * parent, and each factory hands its new screen the context found by climbing from that parent.
 */
#include "app/administration/EcransAdministration.h"

#include "app/administration/FicheAdministrationUtilisateurs.h"
#include "app/administration/FicheGestionConflitsBase.h"
#include "app/administration/FicheListesAffectationUtilisateurs.h"
#include "app/administration/FicheProfilsUtilisateurs.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <memory>

namespace orv {

namespace {

// The collaborators of the administration window that holds AProprietaire.
TContexteAdministrationUtilisateurs ContexteDe(QWidget* AProprietaire)
{
    // The nearest administration window wins; a null or unrelated parent falls through to the
    // program's context.
    for (QWidget* w = AProprietaire; w; w = w->parentWidget())
        if (auto* fenetre = dynamic_cast<TFicheAdministrationUtilisateurs*>(w))
            return fenetre->Contexte();
    return TContexteAdministrationUtilisateurs::Programme();
}

template <class TFiche>
QWidget* CreerFiche(QWidget* AProprietaire)
{
    // The smart pointer lets go here: the screen belongs to its Qt parent, or to the caller when
    // the parent is null.
    return FairePossede<TFiche>(AProprietaire, ContexteDe(AProprietaire)).release();
}

} // namespace

void EnregistrerEcransAdministrationUtilisateurs()
{
    TRegistreClassesCadres& registre = TRegistreClassesCadres::Programme();
    registre.Enregistrer(ClasseFicheProfilsUtilisateurs, &CreerFiche<TFicheProfilsUtilisateurs>);
    registre.Enregistrer(ClasseFicheListesAffectationUtilisateurs, &CreerFiche<TFicheListesAffectationUtilisateurs>);
    registre.Enregistrer(ClasseFicheGestionConflitsBase, &CreerFiche<TFicheGestionConflitsBase>);
}

} // namespace orv
