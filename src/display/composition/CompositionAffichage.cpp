/*
 * Surrounds the base composition's build and tear-down of a display with what the main window
 * adds. A change clears the interruption flag, lets the base build, then replaces the display with
 * a panel if a list raised the flag meanwhile. The size computation at layout restores the
 * separator position, and the tear-down saves it before the base releases the display. Mailing
 * actions live from the end of one build to the next tear-down.
 */
#include "display/composition/CompositionAffichage.h"

#include "core/objet/ObjetInterfacable.h"
#include "core/proprietes/Proprietes.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/ActionsPublipostage.h"
#include "display/composition/Messages.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/AffichageListeParDefaut.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>

namespace orv {

TCompositionAffichage::TCompositionAffichage() = default;

TCompositionAffichage::~TCompositionAffichage()
{
    // The panel is a child of the client zone, not of the composition, so it would otherwise stay
    // on screen.
    LibererPanelInterruption();
}

void TCompositionAffichage::ChangeAffichage(TSXAffichage* ANewAffichage, QWidget* AZoneClient)
{
    // A change asked for during another one is dropped before the panel or the flag is touched.
    if (ChangementAffichageEnCours())
        return;
    LibererPanelInterruption();
    // Cleared before the build, because lists raise it during the build; read afterwards, it
    // speaks of this change alone.
    FConstructionInterrompu = false;
    TSXCompositionAffichage::ChangeAffichage(ANewAffichage, AZoneClient);
    if (!FConstructionInterrompu || !ANewAffichage || !AZoneClient)
        return;
    // A half-built display is not left on screen: a panel says how to build it again.
    LibererAffichage(false);
    auto* panneau = new QLabel(LoadResString(SupCompositionAffichage_RS_ConstructionInterrompue), AZoneClient);
    panneau->setObjectName(QStringLiteral("PanelConstructionInterrompue"));
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setWordWrap(true);
    panneau->setFrameShape(QFrame::NoFrame);
    TRectangle client;
    DonnerRectangleClient(AZoneClient, client);
    panneau->setGeometry(client.Gauche, client.Haut, client.Largeur(), client.Hauteur());
    panneau->show();
    // The guarded pointer becomes null if the client zone frees its child first, so the panel is
    // not freed twice.
    FPanelInterruption = panneau;
}

QWidget* TCompositionAffichage::PanelInterruption() const
{
    return FPanelInterruption;
}

void TCompositionAffichage::LibererPanelInterruption()
{
    // Freed at once, so that the guard clears.
    Possede<QWidget> fin(FPanelInterruption.data());
}

void TCompositionAffichage::ConstruireAffichage(TSXAffichage& AAffichage, QWidget* AZoneClient)
{
    // The base builds first, so the factory receives a display that is already built.
    TSXCompositionAffichage::ConstruireAffichage(AAffichage, AZoneClient);
    if (FFabriquePublipostage) {
        FActionPublipostageCourrier = FFabriquePublipostage->CreerActionCourrier(AAffichage);
        FActionPublipostageSMS = FFabriquePublipostage->CreerActionSMS(AAffichage);
    }
}

void TCompositionAffichage::NoterRectangleListes(uint16_t AIndices, TRectangle& ARect)
{
    const TypeInfoRetaillage info = InfoRetaillage(AIndices);
    TypeMetriquesAffichage& m = MetriquesAffichage();
    m.IndiceLargeur = info.IndiceLargeur;
    m.IndiceHauteur = info.IndiceHauteur;
    m.GenreTailleColonneCourant = info.GenreTailleColonne;
    m.LargeurZoneClient = LargeurPanelClient();
    m.HauteurZoneClient = HauteurPanelClient();
    m.LargeurZoneListe = ARect.Largeur();
    m.HauteurZoneListe = ARect.Hauteur();
    // The room to the right of the lists, less 10: a panel 1000 wide with the lists ending at 300
    // leaves 690.
    m.LargeurZoneAffichage = LargeurPanelClient() - ARect.Droite - 10;
    m.HauteurZoneAffichage = ARect.Hauteur();
}

bool TCompositionAffichage::PublipostageCourrier() const
{
    return FActionPublipostageCourrier && FActionPublipostageCourrier->Active();
}

bool TCompositionAffichage::PublipostageSMS() const
{
    return FActionPublipostageSMS && FActionPublipostageSMS->Active();
}

bool TCompositionAffichage::TraitementPublipostageCourrier()
{
    return FActionPublipostageCourrier && FActionPublipostageCourrier->Traitement();
}

bool TCompositionAffichage::TraitementPublipostageSMS()
{
    return FActionPublipostageSMS && FActionPublipostageSMS->Traitement();
}

bool TCompositionAffichage::TraitementPublipostageEtiquette()
{
    // Labels are printed with the letter action's options: without it there is nothing to print.
    if (!FActionPublipostageCourrier || !FFabriquePublipostage)
        return false;
    // The label action lives for this run only and is freed on return, whatever the result.
    Possede<IActionPublipostage> etiquette = FFabriquePublipostage->CreerActionEtiquette(*FActionPublipostageCourrier);
    return etiquette && etiquette->Traitement();
}

uint16_t TCompositionAffichage::CalculerIndicesTaille(int ALargeur, int AHauteur)
{
    const int largeur = DonnerIndiceTaille(SeuilsLargeur(), ALargeur);
    const int hauteur = DonnerIndiceTaille(SeuilsHauteur(), AHauteur);
    // The panel's width is known here, so the kept position can be bounded to it.
    RestaurerSeparateur();
    // Width class in the low byte, height class in the high one: classes 2 and 1 give 2 + 256 =
    // 258. Each must stay below 256.
    return uint16_t(largeur | (hauteur << 8));
}

void TCompositionAffichage::LibererAffichage(bool ANouvelAffichage)
{
    // Needs the display that is leaving and its separator, so it comes before the base tear-down.
    SauverSeparateur();
    // No kind of list keeps a list of the display that goes: one null display for all.
    const IPtr<IAffichageListeOV> nulle(CreerPartage<TAffichageListeParDefaut>());
    for (TypeInfosListe& entree : SelectionsDesListes())
        entree.FInfosListe = nulle;
    // The actions were made from this display, so they go before it does.
    FActionPublipostageSMS.reset();
    FActionPublipostageCourrier.reset();
    TSXCompositionAffichage::LibererAffichage(ANouvelAffichage);
}

QString TCompositionAffichage::CheminSeparateur(const TSXAffichage& AAffichage)
{
    const TOnglet* onglet = AAffichage.OngletDeAffichage();
    // A tab "T1" and a display "A2" give "T1A2"; the empty path makes both the restoring and the
    // saving give up.
    return onglet ? onglet->ID() + AAffichage.ID() : QString();
}

TProprietes* TCompositionAffichage::PositionsSeparateur() const
{
    return FPositionsSeparateur ? FPositionsSeparateur() : nullptr;
}

void TCompositionAffichage::RestaurerSeparateur()
{
    TSXAffichage* affichage = ObjetAffichage();
    TProprietes* positions = PositionsSeparateur();
    // Only a position still at 0 is filled in. This runs at each size computation, and a position
    // already set must not be overwritten by the stored one.
    if (!affichage || !positions || affichage->AbscisseSeparateur != 0)
        return;
    const QString chemin = CheminSeparateur(*affichage);
    if (chemin.isEmpty())
        return;
    const int32_t lu = positions->Get(chemin, int32_t(0));
    // 0 is also the default passed to Get, so it stands for no stored position.
    if (lu == 0)
        return;
    const int largeur = LargeurPanelClient();
    // Bounded again on reading, as the panel may be narrower than when the position was saved.
    // With a margin of 50 and a panel of 800, a stored 900 becomes 750 and a stored 20 becomes 50.
    affichage->AbscisseSeparateur = std::min(std::max(lu, int32_t(MargeSeparateur)), largeur - MargeSeparateur);
}

void TCompositionAffichage::SauverSeparateur()
{
    TSXAffichage* affichage = ObjetAffichage();
    TProprietes* positions = PositionsSeparateur();
    // A position of 0 or less was never set, and saving it would erase the user's stored one.
    if (!affichage || !positions || affichage->AbscisseSeparateur <= 0)
        return;
    const QString chemin = CheminSeparateur(*affichage);
    if (chemin.isEmpty())
        return;
    const int largeur = LargeurPanelClient();
    const int valeur = std::min(std::max(affichage->AbscisseSeparateur, MargeSeparateur), largeur - MargeSeparateur);
    positions->Affecter(chemin, TypeValeurProp::DepuisInteger(valeur));
}

} // namespace orv
