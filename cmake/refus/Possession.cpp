// Code that must not compile: each case, chosen by a macro, misuses ownership or drops a
// failure; the case without a macro is the control and must compile. Run by the CTest test
// orv_compilation_refusee (cmake/compilation_refusee.cmake).
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <utility>

namespace {
class TEssai : public orv::TObjetInterfacable
{
};
} // namespace

int main()
{
#if defined(CAS_RESULTAT_IGNORE)
    orv::Creer<TEssai>(); // an owned object dropped at once
#elif defined(CAS_POSSEDE_VERS_COMPTE)
    orv::IPtr<TEssai> compte = orv::Creer<TEssai>(); // owned into counted without Partager
#elif defined(CAS_COMPTE_VERS_POSSEDE)
    orv::Possede<TEssai> possede = orv::CreerPartage<TEssai>(); // counted into owned
#elif defined(CAS_POSSEDE_COPIE)
    orv::Possede<TEssai> possede = orv::Creer<TEssai>();
    orv::Possede<TEssai> copie = possede; // two owners of one object
#elif defined(CAS_VERS_POINTEUR_BRUT)
    TEssai* brut = orv::Creer<TEssai>(); // ownership lost in a bare pointer
    (void)brut;
#elif defined(CAS_STATUT_IGNORE)
    orv::TStatut::Echec(QStringLiteral("perdu")); // a failure nobody looks at
#else
    orv::Possede<TEssai> possede = orv::Creer<TEssai>();
    orv::IPtr<TEssai> compte = orv::Partager(std::move(possede));
    if (orv::TStatut statut = orv::TStatut::Succes(); !statut)
        return 1;
    return compte ? 0 : 1;
#endif
}
