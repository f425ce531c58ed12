#pragma once
// The base of the frames of the main window's displays: the composition asks the room the frame
// needs (a fixed frame makes its display fixed, without separator), lays it out in the room it
// gets and refreshes it; the frame reaches the current display through the main engine.
//
// Bars, engines and frames:
// - A screen made over the world of the open base registers through `EnregistrerEcranMonde`
//   (`display/cadres/EnregistrementEcranMonde.h`): with no world (no base open) the display gets the
//   registry's labelled placeholder (`TRegistreClassesCadres::CreerProvisoire`), never an empty
//   area.

#include "display/arbre/InterfacesAffichage.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "display/composition/SXCompositionAffichage.h"

#include "core/objet/IPtr.h"

#include <QColor>

namespace orv {

struct IMoteurAffichage;

class TImplFrameAffichageClientGraphique : public TImplFrameAffichage, public IAffichage
{
public:
    using TImplFrameAffichage::TImplFrameAffichage;

    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { TImplFrameAffichage::AfficherDansParent(AParent); }
    void Retirer() override { TImplFrameAffichage::Retirer(); }
    // Also sets the split of the current display: none and a bounded width for a fixed frame,
    // the separator otherwise.
    void CalculerTailleNecessaire(uint16_t AIndices, QPoint& ATaille) override;
    void Redimensionner(uint16_t AIndices, QPoint ATaille, TRectangle ARect) override;
    void Actualiser() override { ActualiserCadre(false); }

    bool GroupeDeTravailCourantEst(const QString& AIDGroupeDeTravail);
    bool OngletCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet);
    bool AffichageCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet, const QString& AIDAffichage);
    void ActualiserAffichageCourant(bool AActualiserListePrimaire, bool AActualiserListeSecondaire);
    // The current work group's colour; black without one.
    QColor CouleurGroupeDeTravail();
    const TypeInfoRetaillage& InfoRetaillageCourante() const { return FInfoRetaillage; }

protected:
    // The main window's engine.
    virtual IPtr<IMoteurAffichage> Moteur() const;

    void EntrerAffichage() override { Entrer(); }
    void SortirAffichage() override { Sortir(); }
    // ATaille comes in as the room offered and leaves as the room needed.
    virtual void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) = 0;
    virtual void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) = 0;
    virtual void Entrer() = 0;
    virtual void Sortir() = 0;
    virtual void ActualiserCadre(bool AActualiserListeSecondaire) = 0;

private:
    TypeInfoRetaillage FInfoRetaillage;
};

} // namespace orv
