/*
 * Answers which display is shown and moves the window to another one. The tests on the current
 * display start from the composition and are false when it shows none, while the address then
 * falls back on the initial one. A switch is a request to the bars, the work-group bar first and
 * then the tab bar; ChangerAffichage does the change of frame in the composition and sets the
 * state of both bars. The bars come from SetControles, and without the work-group bar a switch
 * returns false.
 */
#include "display/moteur/MoteurAffichage.h"

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

TMoteurAffichage::TMoteurAffichage(Possede<TSXGroupesDeTravail> AGroupesDeTravail, const QString& AAffichageInitial,
                                   TMulticastEventsManager* AGestionnaireEvenements,
                                   Possede<TSXCompositionAffichage> ACompositionAffichage)
    : FGroupesDeTravail(std::move(AGroupesDeTravail)), FCompositionAffichage(std::move(ACompositionAffichage)),
      FAffichageInitial(AAffichageInitial)
{
    // The parameters were moved from in the initialiser list, so the members are the ones to test
    // and connect.
    if (FGroupesDeTravail)
        FGroupesDeTravail->SetGestionnaireEvenements(AGestionnaireEvenements);
    if (FCompositionAffichage)
        FCompositionAffichage->SetGroupesDeTravail(FGroupesDeTravail.get());
}

TMoteurAffichage::~TMoteurAffichage() = default;

void TMoteurAffichage::SetControles(TSXControleOngletsEtAffichages* AControleOngletsEtAffichages,
                                    TSXControleCollectionAffichage* AControleGroupesDeTravail)
{
    FSXControleOngletsEtAffichages = AControleOngletsEtAffichages;
    FSXControleGroupesDeTravail = AControleGroupesDeTravail;
}

TSXControleOngletsEtAffichages* TMoteurAffichage::ControleOngletsEtAffichages() const
{
    // The cast holds because SetControles is the only writer and takes this exact type. The
    // QPointer turns null when the bar is destroyed, so callers must test the result each time.
    return static_cast<TSXControleOngletsEtAffichages*>(FSXControleOngletsEtAffichages.data());
}

TSXControleCollectionAffichage* TMoteurAffichage::ControleGroupesDeTravail() const
{
    return static_cast<TSXControleCollectionAffichage*>(FSXControleGroupesDeTravail.data());
}

TSXAffichage* TMoteurAffichage::AffichageCourant() const
{
    return FCompositionAffichage ? FCompositionAffichage->ObjetAffichage() : nullptr;
}

bool TMoteurAffichage::GroupeDeTravailCourantEst(const QString& AIDGroupe)
{
    return GroupeDeTravailCourantParmi({AIDGroupe});
}

bool TMoteurAffichage::GroupeDeTravailCourantParmi(const QStringList& AIDs)
{
    const TSXAffichage* affichage = AffichageCourant();
    const TGroupeDeTravail* groupe = affichage ? affichage->GroupeDeTravailDeAffichage() : nullptr;
    return groupe && AIDs.contains(groupe->ID(), Qt::CaseSensitive);
}

bool TMoteurAffichage::OngletCourantEst(const QString& AIDGroupe, const QString& AIDOnglet)
{
    const TSXAffichage* affichage = AffichageCourant();
    const TOnglet* onglet = affichage ? affichage->OngletDeAffichage() : nullptr;
    // Compares whole addresses, the group included, so tabs with the same ID in two work groups
    // are told apart.
    return onglet && TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, QString()) == onglet->IDComplet();
}

bool TMoteurAffichage::AffichageCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                           const QString& AIDAffichage)
{
    const TSXAffichage* affichage = AffichageCourant();
    return affichage && affichage->AdresseEst(AIDGroupeDeTravail, AIDOnglet, AIDAffichage);
}

QString TMoteurAffichage::DonnerAdresseAffichageCourant()
{
    const TSXAffichage* affichage = AffichageCourant();
    const QString adresse = affichage ? affichage->IDComplet() : QString();
    // With no display, or one without an address, the initial address stands in; it may itself be
    // empty.
    return adresse.isEmpty() ? FAffichageInitial : adresse;
}

QString TMoteurAffichage::DonnerIDAffichageCourant(int ANiveau)
{
    // Level 0 is the current work group, and each further level goes down to the current child, so
    // 1 is the tab and 2 the display. A collection with no current child ends the walk with null
    // and leads to the fallback below.
    TObjetAffichage* noeud = FGroupesDeTravail ? FGroupesDeTravail->ObjetAffichageCourant() : nullptr;
    for (int i = 0; noeud && i < ANiveau; ++i) {
        // A node without children stays where it is and still counts the level.
        if (const TCollectionAffichage* fils = noeud->CollectionAffichageFils())
            noeud = fils->ObjetAffichageCourant();
    }
    if (noeud && !noeud->ID().isEmpty())
        return noeud->ID();
    // When the work groups name no current node (as after a move to the absences' parents
    // display), the display shown names the levels in its address; a shorter address repeats its
    // last level.
    if (const TSXAffichage* affichage = AffichageCourant())
        if (const std::optional<QStringList> parties = TCollectionAffichage::SplitAdresse(affichage->IDComplet());
            parties && !parties->isEmpty() && ANiveau >= 0)
            return parties->at(std::min<qsizetype>(ANiveau, parties->size() - 1));
    return {};
}

bool TMoteurAffichage::IDAffichageCourantParmi(int ANiveau, const QStringList& AIDs)
{
    return AIDs.contains(DonnerIDAffichageCourant(ANiveau), Qt::CaseSensitive);
}

// With both arguments null the address must be read before ChangeAffichage, which replaces the
// display it is read from. If nothing is shown, the read returns the initial address itself, so it
// stays as it was.
void TMoteurAffichage::ChangerAffichage(TSXAffichage* AAffichage, QWidget* AZoneClient)
{
    if (!FCompositionAffichage)
        return;
    // The window closes: the next switch to an empty address comes back to this display.
    if (!AAffichage && !AZoneClient)
        FAffichageInitial = DonnerAdresseAffichageCourant();
    FCompositionAffichage->ChangeAffichage(AAffichage, AZoneClient);
    TSXControleCollectionAffichage* groupes = ControleGroupesDeTravail();
    if (groupes)
        groupes->setEnabled(AZoneClient != nullptr);
    // In Qt isEnabled is also false when a parent widget is disabled, so the tabs follow the real
    // state of the work-group bar and not just the value set above.
    if (TSXControleOngletsEtAffichages* onglets = ControleOngletsEtAffichages())
        onglets->setVisible(groupes ? groupes->isEnabled() : AZoneClient != nullptr);
}

// Returns whether one of the bars reached a tab for the address. An empty address means the
// initial one, and if that is empty too nothing is tried.
bool TMoteurAffichage::PermuterSurAdresse(const QString& AAdresse, bool AForcePermuterSurCourant)
{
    const QString adresse = AAdresse.isEmpty() ? FAffichageInitial : AAdresse;
    if (adresse.isEmpty())
        return false;
    TSXControleCollectionAffichage* groupes = ControleGroupesDeTravail();
    if (!groupes)
        return false;
    TGraphicTab* atteint = groupes->PermuterSurAffichage(adresse, AForcePermuterSurCourant);
    if (!atteint) {
        // Within the current work group (or an unknown one), the tab bar takes the rest.
        const std::optional<QStringList> parties = TCollectionAffichage::SplitAdresse(adresse);
        TSXControleOngletsEtAffichages* onglets = ControleOngletsEtAffichages();
        if (parties && parties->size() >= 2 && onglets) {
            // The tab bar knows nothing of the work group, so the first part is cut off: "G.O.A"
            // becomes "O.A". An address with a single part has nothing left for the tabs and is
            // not tried.
            const QString sousAdresse = parties->mid(1).join(QLatin1Char('.'));
            // Forced as soon as the full address differs from the current one: going from "G.O.B"
            // to "G.O.A" is forced, while asking again for "G.O.A" is forced only if the caller
            // wants it.
            const bool forcer = AForcePermuterSurCourant || DonnerAdresseAffichageCourant() != adresse;
            atteint = onglets->PermuterSurAffichage(sousAdresse, forcer);
        }
    }
    return atteint != nullptr;
}

// The group alone gives "G", and a group with a tab gives the address of those two. Once a display
// is given, the tab and display are joined first and the group is put in front, even when the tab
// is empty.
QString TMoteurAffichage::AdressePermutation(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                             const QString& AIDAffichage)
{
    if (AIDOnglet.isEmpty() && AIDAffichage.isEmpty())
        return AIDGroupeDeTravail;
    if (AIDAffichage.isEmpty())
        return TCollectionAffichage::FabriqueAdresse(AIDGroupeDeTravail, AIDOnglet);
    return AIDGroupeDeTravail + QLatin1Char('.') + TCollectionAffichage::FabriqueAdresse(AIDOnglet, AIDAffichage);
}

bool TMoteurAffichage::PermuterSur(const QString& AIDGroupeDeTravail, const QString& AIDOnglet, const QString& AIDAffichage,
                                   bool AForcePermuterSurCourant)
{
    return PermuterSurAdresse(AdressePermutation(AIDGroupeDeTravail, AIDOnglet, AIDAffichage), AForcePermuterSurCourant);
}

// Returns whether the tree changed, not whether a switch took place. The label refresh is reached
// only when nothing changed; after a change the work-group bar is brought up to date instead.
bool TMoteurAffichage::MettreAJour(bool ASelectionnerAccessible, bool AActualiserLibelles)
{
    if (!FGroupesDeTravail)
        return false;
    bool change = false;
    // Must come first: the accessibility tested below is read from the updated tree.
    FGroupesDeTravail->Update(nullptr, change);
    if (change) {
        // The engine's own display: the settings window never moves the main window's.
        TSXAffichage* affichage = AffichageCourant();
        if (affichage && !affichage->EstAccessible() && ASelectionnerAccessible)
            if (TObjetAffichage* proche = affichage->TrouveAffichageAccessible(false))
                PermuterSurAdresse(proche->IDComplet(), false);
        if (TSXControleCollectionAffichage* groupes = ControleGroupesDeTravail())
            groupes->Actualiser(false);
        return true;
    }
    if (AActualiserLibelles) {
        if (TSXControleCollectionAffichage* groupes = ControleGroupesDeTravail())
            groupes->ActualiserLibelles();
        if (TSXControleOngletsEtAffichages* onglets = ControleOngletsEtAffichages())
            onglets->ActualiserLibelles();
    }
    return false;
}

void TMoteurAffichage::Rafraichir()
{
    TSXControleCollectionAffichage* groupes = ControleGroupesDeTravail();
    if (!groupes)
        return;
    groupes->update();
    groupes->Actualiser(true);
}

} // namespace orv
