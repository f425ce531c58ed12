#pragma once
// TActionneurGrille: the controller of a grid. The view turns mouse and keyboard input into its
// calls; it changes the model (marks, markers, temporary courses), tells the subscribers, and
// answers a refresh code (TypeMajGrille): it never redraws. The base links the grid to the
// object that receives its posted messages (the view) and answers the zone-drag protocol as
// inactive.
//
// The grid owns its controller:
//   auto* a = InstallerActionneur<TActionneurGrilleSelec>(grille, TypeModeSelection::cSelecBloc);

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/CurseursApplication.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/MajGrille.h"
#include "platform/rtl/Possede.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

namespace orv {

class TInfoCommuneGrille;

// The state of the keys and buttons at a mouse press (bit flags).
using TypeEtatShift = uint8_t;
inline constexpr TypeEtatShift ssShift = 1;
inline constexpr TypeEtatShift ssAlt = 2;
inline constexpr TypeEtatShift ssCtrl = 4;
inline constexpr TypeEtatShift ssGauche = 8;
inline constexpr TypeEtatShift ssDroit = 16;
inline constexpr TypeEtatShift ssMilieu = 32;
inline constexpr TypeEtatShift ssDouble = 64;

// The answer to a zone request.
enum class TypeModeSelectionZone : uint8_t {
    cZoneInactive,
    cZoneActive,      // drag a zone over cells
    cZoneActiveCadre, // drag a rubber-band frame
    cZoneOnce
};

class TActionneurGrille
{
public:
    explicit TActionneurGrille(TInfoGrille* AInfoGrille);
    virtual ~TActionneurGrille();
    TActionneurGrille(const TActionneurGrille&) = delete;
    TActionneurGrille& operator=(const TActionneurGrille&) = delete;

    // A drag starts on ACelluleInitiale (ABlocDepart: the block under the mouse, if any); may set
    // the cursor, the drag threshold in pixels and a hint.
    virtual TypeModeSelectionZone DemandeSelectionZone(TypeEtatShift AShift, const TypeCelluleMaster& ACelluleInitiale,
                                                       TInfoBloc* ABlocDepart, TypeCurseur& ACursor, int32_t& ASeuil,
                                                       QString& AHint);
    // The zone was dragged from one master cell to another (AFinaliser on release).
    virtual TypeMajGrille SelectionZone(bool AFinaliser, const TypeCelluleMaster& ACelluleInitiale,
                                        const TypeCelluleMaster& ACelluleFinale, int32_t ASens);

    void SetCibleMessage(QObject* ACible) { FCibleMessage = ACible; }
    QObject* CibleMessage() const { return FCibleMessage.data(); }
    // Posts the message to the target, when there is one; it arrives once the caller returned.
    void PosterMessage(uint32_t AMsg, intptr_t AWParam, intptr_t ALParam) const;

    TInfoGrille* InfoGrille() const { return FInfoGrille; }
    TInfoCommuneGrille* InfoCommune() const { return FInfoGrille->InfoCommune(); }

protected:
    IContexteGrille* Contexte() const { return FInfoGrille; }

    TInfoGrille* FInfoGrille;
    QPointer<QObject> FCibleMessage;
};

// Makes a controller of class T for the grid and hands it to the grid, which owns it.
template <class T, class... A>
T* InstallerActionneur(TInfoGrille& AGrille, A&&... AArgs)
{
    auto a = FairePossede<T>(&AGrille, std::forward<A>(AArgs)...);
    T* r = a.get();
    AGrille.SetActionneur(std::move(a));
    return r;
}

} // namespace orv
