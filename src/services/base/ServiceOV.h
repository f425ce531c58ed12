#pragma once
// TServiceOV: the base of the data services of the timetable base. A service is a stateless set
// of operations over the base, made counted over the base's service list (it registers its
// proxies as it is constructed, DefinirProxies) and handed the base's two objects and where the
// connected user's rights come from:
//
//   class TServiceMatiere : public TServiceOV, public virtual IServiceMatiere
//   {
//       void DefinirProxies() override { EnregistrerServiceLocal(IServiceMatiere::IID); }
//       void ModifierCode(uint32_t n, const QString& code) override
//       {
//           ModifierArticleSiDifferent(*this, matieres, n, [&](TypeMatiere& m) { return Changer(m.Code, code); },
//                                      [&](const TypeMatiere&) { VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeMatiere); });
//       }
//   };
//
// The shapes of one operation and of an array operation are in OperationsService.h. Every call
// checks the connected user's rights (Droits() is computed afresh at each call).
// Threads: services run on the user-interface thread, one call at a time.
//
// The data services of the timetable base:
// `services/base` gives every service of the timetable base its base (`TServiceOV`: the base's two
// objects and the source of the connected user's rights, handed in;
// `SourceDroitsUtilisateurConnecte` by default) and its shapes (`OperationsService.h`): a setter
// that finds the value already there returns before the rights are asked and opens no transaction;
// the rights are checked at every call, by genre for resources (`DroitsParGenre.h`: a group needs
// none); a change runs in a transaction of its own, undone when it raises. An array operation under
// `OOT_AnnulerSiErreur` always opens one enclosing transaction, nested in the caller's, so that its
// first failure undoes the articles done before; the two other options keep each article's own
// outcome. The refusals of the services are `ResultatsBaseOV.h`, known by name; the room service's
// are those of `business/ressources`.
//
// Services register their interface with a local proxy (`EnregistrerProxy`); the list answers the
// service object itself.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/services/ServicesBase.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

class TBaseXiOV;
class TNetBase;

// Where a service takes the connected user's rights from.
struct ISourceDroitsUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{FA1E1B08-4C6A-4F5D-9C53-2D7E11B0C4A9}")
    virtual TypeDroitsFonctionnels DroitsUtilisateurConnecte() = 0;
};

// The rights of the connected user of ABase as the users base derives them; over no timetable
// base (none handed in), no rights.
IPtr<ISourceDroitsUtilisateur> SourceDroitsUtilisateurConnecte(const TBaseXiOV* ABase);

class TServiceOV : public TServicesBaseTransactionnel
{
public:
    // ABaseXi: the in-memory base (a timetable base in the program); ANetBase: its database
    // object; ADroits: none for the rights of the base's connected user.
    TServiceOV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
               IPtr<ISourceDroitsUtilisateur> ADroits = {});

    // The base as the timetable base, none when it is another kind of base.
    TBaseXiOV* BaseXiOV() const { return FBaseXiOV; }
    TNetBase* NetBase() const { return FNetBase; }
    // The connected user's rights, afresh.
    TypeDroitsFonctionnels Droits() const { return FDroits->DroitsUtilisateurConnecte(); }

protected:
    // Registers this service under its interface's GUID with a local proxy, visible to the
    // clients of the data services (the list answers the service object itself).
    void EnregistrerServiceLocal(const TGUID& AService);

    TBaseXiOV* FBaseXiOV;   // not owned
    TNetBase* FNetBase;     // not owned
    IPtr<ISourceDroitsUtilisateur> FDroits;
};

} // namespace orv
