/*
 * Links the planning grid frames to the program: it installs the grid's actors, gives a view its
 * block source and popup, and serves the drop, printing and skin requests of the grids. The actors
 * and the creation from a booking request go through MondeProgramme, which answers the world for
 * the current base, user settings and course sheet, or null while one of them is missing. Closures
 * that capture this object look up the base or the world again when they run, so it must outlive
 * them.
 */
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"

#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/absences/ObjetSelectionGrille.h"

#include "screens/planning/cadres/FrameGrille.h"
#include "screens/planning/cadres/SelectionRessourceListe.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"
#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"
#include "screens/planning/grille/SourceBlocsCoursBase.h"
#include "screens/planning/grille/SupTraitementGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "app/mondes/grille/MondeGrilleProgramme.h"

#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/IGestionSkin.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/ecrans/Login.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QTimer>

#include <vector>

namespace orv {

TMondeCadresGrilleProgramme::TMondeCadresGrilleProgramme(TContexteOperationsCoursProgramme& AOperations)
    : FOperations(AOperations)
{
}

// Defined here, where the headers included above make TMondeGrilleProgramme a complete type, so
// that the worlds held in FMondes can be destroyed.
TMondeCadresGrilleProgramme::~TMondeCadresGrilleProgramme() = default;

void TMondeCadresGrilleProgramme::InstallerActionneur(TInfoGrille& AModele)
{
    // Without a world no actor is installed. The orv:: prefix is needed: inside the class the
    // plain name finds this method, not the free template.
    if (TMondeGrilleProgramme* monde = MondeProgramme())
        (void)orv::InstallerActionneur<TActionneurGrilleCours>(AModele, TypeModeSelection::cSelecCours, *monde, *monde);
}

void TMondeCadresGrilleProgramme::InstallerActionneurParBloc(TInfoGrille& AModele)
{
    // Differs from InstallerActionneur in the selection mode alone.
    if (TMondeGrilleProgramme* monde = MondeProgramme())
        (void)orv::InstallerActionneur<TActionneurGrilleCours>(AModele, TypeModeSelection::cSelecBloc, *monde, *monde);
}

void TMondeCadresGrilleProgramme::PreparerVue(TSXGrilleCours& AVue)
{
    // The nearest enclosing TFrameGrille supplies the popup, so the view must already be in its
    // frame's widget tree; otherwise no popup provider is set. This comes before the base check
    // and so applies even between bases.
    for (QWidget* w = AVue.parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* frame = dynamic_cast<TFrameGrille*>(w)) {
            AVue.SetFournisseurPopup(CreerPartage<TFournisseurPopupGrilleCours>(frame));
            break;
        }
    TBaseXiOV* base = FOperations.Base();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    // Without a base or user settings no block source is set on the view.
    if (base == nullptr || parametres == nullptr)
        return;
    TParametresAffichagePlanningUtilisateur affichage(*parametres);
    TypeReglagesSourceBlocs reglages;
    reglages.NumeroOrdreSeance = affichage.AfficherNumeroOrdreSessionCours();
    reglages.GenreCouleur = affichage.GenreAffichageCouleurCours();
    reglages.DomaineAffichage = parametres->DomaineAffichage();
    // The world is looked up at each call instead of being captured, because the base or the sheet
    // may have changed since the view was prepared. With no world the answer is false.
    reglages.CreationParDemande = [this](const std::vector<TypeRessourceEx>& ARessources) {
        TMondeGrilleProgramme* monde = MondeProgramme();
        return monde != nullptr && CreationParDemandeReservation(*monde, ARessources);
    };
    AVue.SetSourceBlocs(std::make_shared<TSourceBlocsCoursBase>(*base, InfosAffichees(), std::move(reglages)));
}

IMondeTraitementGrille* TMondeCadresGrilleProgramme::Monde()
{
    return MondeProgramme();
}

bool TMondeCadresGrilleProgramme::OuvrirConfiguration(const TypeParametrageFicheConfigurationGrille& AParametrage)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(FOperations.Base());
    TXiInfoAfficheePlanning* infos = InfosAffichees();
    if (parametres == nullptr || infos == nullptr)
        return false;
    TParametresAffichagePlanningUtilisateur affichage(*parametres);
    // False means either that there was nothing to configure or that Configurer answered false;
    // the display is refreshed in neither case.
    if (!TFicheConfigurationPlanning::Configurer(affichage, *infos, AParametrage))
        return false;
    orv::RafraichirAffichageCourant(false, true);
    return true;
}

bool TMondeCadresGrilleProgramme::ModificationAutorisee()
{
    // Without orv:: this would call itself without end.
    return orv::ModificationAutorisee();
}

TContexteDepotRessource TMondeCadresGrilleProgramme::ContexteDepot()
{
    TContexteDepotRessource c;
    // With no display engine the three identifiers keep their defaults, but the callbacks below
    // are still set.
    if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage()) {
        c.GroupeCourant = moteur->DonnerIDAffichageCourant(0);
        c.OngletCourant = moteur->DonnerIDAffichageCourant(1);
        c.AffichageCourant = moteur->DonnerIDAffichageCourant(2);
    }
    // The switch frees the current display, whose list or grid is still handling the drop: it
    // runs once the event loop turns.
    c.PermuterSurAdresse = [](const QString& AAdresse) {
        // The address is copied into the closure because the caller's reference may be gone when
        // the timer fires, and the engine is asked for again at that moment. With qApp as context,
        // a pending switch is dropped once the application object is destroyed.
        QTimer::singleShot(0, qApp, [AAdresse] {
            if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
                (void)moteur->PermuterSurAdresse(AAdresse, false);
        });
    };
    c.SelectionnerRessourceCourante = [this](const TypeRessourceEx& ARessource) {
        TBaseXiOV* base = FOperations.Base();
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
        if (base == nullptr)
            return;
        // Missing user settings count as partitions not shown in the list; the selection still
        // goes ahead.
        SelectionnerRessourceCourante({*base, SelectionsDesListes(), GenreListeCourante(),
                                       parametres != nullptr && parametres->AfficherPartitionDansListe()},
                                      ARessource);
    };
    c.NumeroClasseDeRessource = [this](uint32_t APartie) -> uint32_t {
        TBaseXiOV* base = FOperations.Base();
        return base != nullptr && base->RequetesRessources() ? base->RequetesRessources()->NumeroMere(APartie) : 0;
    };
    return c;
}

void TMondeCadresGrilleProgramme::AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources,
                                                         const TypeDomaine& ADomaine)
{
    FOperations.AfficherCoursNonPlaces(ARessources, ADomaine);
}

void TMondeCadresGrilleProgramme::ImprimerFeuillePresence(const TDetailSelectionGrille& ADetail)
{
    // Nothing is printed without a catalogue. The print object takes the address of the caller's
    // selection, so it is built for this call and goes away with it.
    if (IPtr<IDefinitionImpressionOV> catalogue = FOperations.Catalogue()) {
        TObjetSelectionGrille objet(&ADetail);
        (void)catalogue->Imprimer({QStringLiteral("SPECIAL"), QStringLiteral("FEUILLEPRESENCE")}, &objet);
    }
}

void TMondeCadresGrilleProgramme::AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources,
                                                                 uint32_t APlace, const TypeDomaine& ADomaine)
{
    FOperations.AfficherCoursPlacablesALaPlace(ARessources, APlace, ADomaine);
}

QImage TMondeCadresGrilleProgramme::ImageSkin(const QString& ANom)
{
    // The image is returned by value, so the caller does not depend on the skin's pointer. No
    // skin, or no image of that name, gives a null QImage.
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        if (const QImage* image = skin->GetImageSkinnee(ANom, 0))
            return *image;
    return {};
}

TJeuxCouleurs TMondeCadresGrilleProgramme::JeuCouleurs()
{
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        return skin->GetJeuxCouleursSkinData(0);
    return {};
}

// The user's table of block information lines of the operations' base; none between bases.
TXiInfoAfficheePlanning* TMondeCadresGrilleProgramme::InfosAffichees()
{
    const TBaseXiOV* base = FOperations.Base();
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
    return net != nullptr ? InfosAfficheesPlanning(*net) : nullptr;
}

// The world over the open base and the course sheet of the moment; a new one when either changed.
TMondeGrilleProgramme* TMondeCadresGrilleProgramme::MondeProgramme()
{
    TBaseXiOV* base = FOperations.Base();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    if (base == nullptr || parametres == nullptr || FOperations.FicheCours() == nullptr)
        return nullptr;
    const TContexteOperationsCours contexte = FOperations.Contexte();
    // Base, sheet and settings are compared by address, and only with the newest world. Going from
    // base A to B and back to A therefore builds a third world instead of finding the first.
    if (!FMondes.empty() && &FMondes.back()->Base() == base && &FMondes.back()->Fiche() == contexte.Fiche
        && FParametres == parametres)
        return FMondes.back().get();
    FParametres = parametres;
    auto* net = NetBaseDeLaBaseEn<TNetBase>(*base);
    // Earlier worlds stay in FMondes rather than being replaced, so the references already given
    // to actors and the pointers returned by Monde still lead to existing worlds after a change of
    // base or sheet. A base without a TNetBase gives a null work session.
    FMondes.push_back(FairePossede<TMondeGrilleProgramme>(*base, contexte, *parametres,
                                                          net != nullptr ? net->SessionDeTravail() : nullptr));
    return FMondes.back().get();
}

} // namespace orv
