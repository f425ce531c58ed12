/*
 * Answers the selection list's and promotion students' questions by forwarding them to the open
 * base, the user's settings, the display engine and the student service. It adds little state of
 * its own: two references, with everything else looked up at each call. Where the base or the
 * display has nothing to offer, queries fall back to an empty or default value and display updates
 * do nothing. Confirmation, waiting box and removal are separate calls, which the screen has to
 * put in order.
 */
#include "app/mondes/listeeleves/MondeElevesDePromotionsProgramme.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/StatutException.h"
#include "presentation/confirmations/EcrConfi.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ClientsServiceEleve.h"
#include "runtime/application/ProceduresAttente.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// The pointer returned is not owned. Callers look it up again each time instead of keeping it, as
// the current display can change.
TSXCompositionAffichage* CompositionCourante()
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->GetCompositionAffichage() : nullptr;
}

} // namespace

// The base and the settings also go to the parent class; both levels refer to the same objects, so
// a setting changed through one is seen by the other.
TMondeElevesDePromotionsProgramme::TMondeElevesDePromotionsProgramme(TBaseXiOV& ABase,
                                                                     TParametresUtilisateur& AParametres,
                                                                     IMondeListesEtudiants& ALignes, TFicheSelection& ASelection)
    : TMondeFicheListeEtudiantsProgramme(ABase, AParametres, ALignes, ASelection), FBaseEleves(ABase), FParametresEleves(AParametres)
{
}

std::vector<uint32_t> TMondeElevesDePromotionsProgramme::RessourcesDesRelations(const std::vector<uint32_t>& ARelations)
{
    // Without a query object the relations give no resources, which a caller can't tell from
    // relations that have none.
    const TRequetesRessources* requetes = FBaseEleves.RequetesRessources();
    return requetes ? requetes->RelationsEnRessources(ARelations) : std::vector<uint32_t>();
}

QString TMondeElevesDePromotionsProgramme::NomRessource(uint32_t ARessource)
{
    // Existence is checked before Get, so a resource that is gone has an empty name.
    return FBaseEleves.XiRessource()->Existe(ARessource) ? FBaseEleves.XiRessource()->Get(ARessource).Nom : QString();
}

QString TMondeElevesDePromotionsProgramme::TexteNombreElements(TypeGenreListe AGenre,
                                                               const std::vector<uint32_t>& ARessources)
{
    // Collects one kind per resource found. Missing resources are left out and duplicates count
    // twice: for three numbers of which one is gone, the text is made from two kinds.
    std::vector<TypeGenreRessource> genres;
    for (uint32_t r : ARessources)
        if (FBaseEleves.XiRessource()->Existe(r))
            genres.push_back(FBaseEleves.XiRessource()->Get(r).Genre);
    return TexteNombreElementsDuGenreListe(AGenre, genres);
}

void TMondeElevesDePromotionsProgramme::MettreAJourListePrimaire(const std::vector<uint32_t>&)
{
    // The list's own entry holds those relations: it brings them up to date.
    TSXCompositionAffichage* composition = CompositionCourante();
    // The cast gives null both when there is no primary list and when that list is not an
    // IAffichageListeOV; nothing is updated then.
    if (auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr)
        liste->MettreAJourLignes();
}

bool TMondeElevesDePromotionsProgramme::GestionParEleves()
{
    // A base without configuration parameters counts as not managed by student.
    return FBaseEleves.ParametresConfiguration() && FBaseEleves.ParametresConfiguration()->FGestionParEleves;
}

TypeDomaine TMondeElevesDePromotionsProgramme::DomaineAffichage()
{
    return FParametresEleves.DomaineAffichage();
}

TDateTime TMondeElevesDePromotionsProgramme::PremiereDate()
{
    // A base without time parameters yields a default TDateTime, here and in DerniereDate.
    return FBaseEleves.ParametresTemps() ? FBaseEleves.ParametresTemps()->PremiereDate() : TDateTime();
}

TDateTime TMondeElevesDePromotionsProgramme::DerniereDate()
{
    return FBaseEleves.ParametresTemps() ? FBaseEleves.ParametresTemps()->DerniereDateCorrecte() : TDateTime();
}

bool TMondeElevesDePromotionsProgramme::ListeSelectionElevesDeployee()
{
    return FParametresEleves.ListeSelectionElevesDeployee();
}

void TMondeElevesDePromotionsProgramme::DefinirListeSelectionElevesDeployee(bool AValeur)
{
    FParametresEleves.SetListeSelectionElevesDeployee(AValeur);
}

void TMondeElevesDePromotionsProgramme::RetaillerAffichageCourant()
{
    // The orv:: prefix is needed: without it the name would find this method and call itself
    // without end.
    orv::RetaillerAffichageCourant();
}

void TMondeElevesDePromotionsProgramme::RafraichirCadreCourant()
{
    if (TSXCompositionAffichage* composition = CompositionCourante())
        composition->ActualiserAffichageCourant(false, false);
}

bool TMondeElevesDePromotionsProgramme::ConfirmerSortie(TDateTime& ADate, bool& ASortir)
{
    // Only mrYes is agreement; any other answer returns false.
    return ConfirmerSortiePromotion(FBaseEleves, ADate, ASortir, QString()) == mrYes;
}

void TMondeElevesDePromotionsProgramme::ExecuterSousAttente(const std::function<void()>& ATravail)
{
    ExecuterAvecAttente(ATravail);
}

TStatut TMondeElevesDePromotionsProgramme::SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                                               const std::vector<uint32_t>& ARessources)
{
    // Neither asks nor shows a wait: ConfirmerSortie and ExecuterSousAttente do that. The
    // service's status goes back unchanged, as it does from RetirerEleves.
    return SortirElevesDesRessourcesALaDate(FBaseEleves, AEleves, ADate, ARessources);
}

TStatut TMondeElevesDePromotionsProgramme::RetirerEleves(const std::vector<uint32_t>& AEleves,
                                                         const std::vector<uint32_t>& ARessources)
{
    return RetirerElevesDesRessources(FBaseEleves, AEleves, ARessources);
}

} // namespace orv
