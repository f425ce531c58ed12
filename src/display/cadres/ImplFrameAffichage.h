#pragma once
// The base of the display frames: a skinned frame the composition reaches through an interface,
// shown in a parent with AfficherDansParent and taken out with Retirer. It carries its own
// reference count: the last reference dropped frees it, but only once its construction is
// complete (a count that falls to 0 inside a constructor frees nothing), and a frame nobody
// referenced stays until its owner frees it. Frames are made with Construire, which completes
// their construction:
//
//   auto* cadre = TImplFrameAffichage::Construire<TMonCadre>(panneau);

#include "controls/formes/SXSkinFrame.h"
#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QPointer>

#include <atomic>
#include <memory>
#include <utility>

namespace orv {

class TImplFrameAffichage : public TSXSkinFrame, public virtual IInterface
{
public:
    explicit TImplFrameAffichage(QWidget* AProprietaire);
    ~TImplFrameAffichage() override;

    template <class T, class... A>
    static T* Construire(A&&... AArguments)
    {
        T* cadre = FairePossede<T>(std::forward<A>(AArguments)...).release(); // owned by its Qt owner
        cadre->AfterConstruction();
        return cadre;
    }

    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override;
    // At 0, once constructed, the frame goes at the next pass of the event loop (it may be
    // inside its own handlers).
    int32_t _Release() override;
    int32_t CompteurReferences() const { return FCompteurRef.load(); }
    bool Construit() const { return FConstruit; }
    bool DestructionEnCours() const { return FDestructionEnCours; }
    void AfterConstruction() { FConstruit = true; }

    // Hides the frame, puts it in AParent, enters the display and shows it.
    void AfficherDansParent(QWidget* AParent);
    // Hides the frame, takes it out of the display (back to its owner, who still frees it) and
    // leaves the display.
    void Retirer();

protected:
    virtual void EntrerAffichage() = 0;
    virtual void SortirAffichage() = 0;
    // The interfaces the frame answers besides IInterface.
    virtual bool TrouverInterface(const TGUID& AIID, IInterface** AObjet);

private:
    std::atomic<int32_t> FCompteurRef{0};
    bool FConstruit = false;
    bool FDestructionEnCours = false;
    QPointer<QWidget> FProprietaire;
};

} // namespace orv
