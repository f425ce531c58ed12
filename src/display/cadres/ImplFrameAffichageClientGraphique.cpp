/*
 * Links a display frame to the main engine, from which the current display, work group and colours
 * are reached anew at each call. Sizing takes two steps: CalculerTailleNecessaire decodes the size
 * indices, asks the frame for its room and sets the display's split, then Redimensionner lays the
 * frame out with the decoded figures kept from the first step. Without an engine or a composition,
 * the queries answer false or black and the actions do nothing.
 */
#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include "controls/socle/Couleurs.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"

namespace orv {

IPtr<IMoteurAffichage> TImplFrameAffichageClientGraphique::Moteur() const
{
    return DonnerMoteurAffichage();
}

void TImplFrameAffichageClientGraphique::CalculerTailleNecessaire(uint16_t AIndices, QPoint& ATaille)
{
    // Kept in the field because Redimensionner ignores its own indices and reads this one: the
    // sizing call must come first.
    FInfoRetaillage = InfoRetaillage(AIndices);
    // False by default, so a frame that leaves the flag alone gets a separator.
    bool fixe = false;
    GetTailleNecessaire(FInfoRetaillage, ATaille, fixe);
    IPtr<IMoteurAffichage> moteur = Moteur();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    TSXAffichage* affichage = composition ? composition->ObjetAffichage() : nullptr;
    // ATaille is already filled in here; only the display's split is left unset.
    if (!affichage)
        return;
    // Once fixed, the display keeps its bounded width even when the frame no longer is.
    if (fixe) {
        affichage->GenreSplitAffichage = TypeGenreSplitAffichage::gsaAucun;
        affichage->LargeurAffichageFixe = true;
    } else {
        affichage->GenreSplitAffichage = TypeGenreSplitAffichage::gsaSimple;
    }
}

void TImplFrameAffichageClientGraphique::Redimensionner(uint16_t, QPoint ATaille, TRectangle ARect)
{
    RedimensionnerCadre(FInfoRetaillage, ATaille, ARect);
}

bool TImplFrameAffichageClientGraphique::GroupeDeTravailCourantEst(const QString& AIDGroupeDeTravail)
{
    IPtr<IMoteurAffichage> moteur = Moteur();
    return moteur && moteur->GroupeDeTravailCourantEst(AIDGroupeDeTravail);
}

bool TImplFrameAffichageClientGraphique::OngletCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet)
{
    IPtr<IMoteurAffichage> moteur = Moteur();
    return moteur && moteur->OngletCourantEst(AIDGroupeDeTravail, AIDOnglet);
}

bool TImplFrameAffichageClientGraphique::AffichageCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                                             const QString& AIDAffichage)
{
    IPtr<IMoteurAffichage> moteur = Moteur();
    return moteur && moteur->AffichageCourantEst(AIDGroupeDeTravail, AIDOnglet, AIDAffichage);
}

void TImplFrameAffichageClientGraphique::ActualiserAffichageCourant(bool AActualiserListePrimaire,
                                                                    bool AActualiserListeSecondaire)
{
    IPtr<IMoteurAffichage> moteur = Moteur();
    // The engine pointer is held in a local for the whole call, as the composition is reached
    // through it.
    if (TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr)
        composition->ActualiserAffichageCourant(AActualiserListePrimaire, AActualiserListeSecondaire);
}

QColor TImplFrameAffichageClientGraphique::CouleurGroupeDeTravail()
{
    IPtr<IMoteurAffichage> moteur = Moteur();
    TSXGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
    const TGroupeDeTravail* groupe = groupes ? groupes->GroupeDeTravailCourant() : nullptr;
    return groupe ? QColorDeCouleur(groupe->Couleur()) : QColor(Qt::black);
}

} // namespace orv
