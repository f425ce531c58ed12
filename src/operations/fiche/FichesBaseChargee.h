#pragma once
// TGestionObjetGraphiqueBaseCharge: the four process-wide course sheets of the graphical
// client (the sheet of existing courses, the creation form's, the extraction form's and a
// fourth one), rebuilt empty whenever a base finishes loading, so that no sheet keeps course
// numbers of a previous base.
//
// It listens to the list of open bases: for each base added by creation (simulation bases of
// a rank other than 0 aside) it follows that base's events until the base goes; the end of the
// base's reading rebuilds the sheets over that base, and the base's removal from the list frees
// the sheets made over it (no sheet outlives its base). TFabriqueGestionObjetGraphiqueBaseCharge
// is what start-up registers as IFabriqueGestionObjetGraphiqueBaseCharge.
//
//   TGestionObjetGraphiqueBaseCharge g(*DonnerListeNetBases().Publisher(), contexte);
//   g.Fiche(TypeFicheBaseChargee::Cours)->AjouterLesCours(...);
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/ServicesClient.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace orv {

class TBaseXiOV;
class TNetBase;
class TPublisher;
class TPublisherListeBases;
class TypeFicheCours;
struct IContexteFicheCours;
enum class TypeEvenementNetBase : uint8_t;

enum class TypeFicheBaseChargee : uint8_t
{
    Cours,      // the sheet of the main window, shared by the lists, grids and operations
    Creation,   // the course creation form's
    Extraction, // the extraction form's
    Autre,
};

class TGestionObjetGraphiqueBaseCharge : public TObjetInterfacable
{
public:
    // The loaded base the sheets are rebuilt over; by default the base whose reading ended.
    using TFonctionBase = std::function<TBaseXiOV*()>;

    // The publisher and the context outlive this object.
    TGestionObjetGraphiqueBaseCharge(TPublisherListeBases& APublisher, const IContexteFicheCours& AContexte,
                                     TFonctionBase ABase = {});
    ~TGestionObjetGraphiqueBaseCharge() override;

    // Null while no base was loaded.
    TypeFicheCours* Fiche(TypeFicheBaseChargee AFiche) const { return FFiches[size_t(AFiche)].get(); }

    void OnEvenementListeNetBase(TPublisher* ASender, const QStringList& AEvenement, void* AArg);
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

private:
    void LibererFiches();
    void ReconstruireFiches(TBaseXiOV* ABase);

    TPublisherListeBases& FPublisher;
    const IContexteFicheCours& FContexte;
    TFonctionBase FBase;
    // The bases followed, by their database object, and the one the sheets were made over.
    std::map<TNetBase*, TBaseXiOV*> FBasesSuivies;
    TBaseXiOV* FBaseDesFiches = nullptr;
    std::array<Possede<TypeFicheCours>, 4> FFiches;
};

class TFabriqueGestionObjetGraphiqueBaseCharge : public TObjetInterfacable,
                                                 public virtual IFabriqueGestionObjetGraphiqueBaseCharge
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFabriqueGestionObjetGraphiqueBaseCharge)

    // ABase: the base the managers it makes rebuild their sheets over (none: the base whose
    // reading ended).
    explicit TFabriqueGestionObjetGraphiqueBaseCharge(const IContexteFicheCours& AContexte,
                                                      TGestionObjetGraphiqueBaseCharge::TFonctionBase ABase = {})
        : FContexte(AContexte), FBase(std::move(ABase))
    {
    }
    IPtr<IInterface> CreerGestionObjetGraphiqueBaseCharge() override;

private:
    const IContexteFicheCours& FContexte;
    TGestionObjetGraphiqueBaseCharge::TFonctionBase FBase;
};

} // namespace orv
