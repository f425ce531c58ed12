/*
 * Implements, for the cursus and module detail worlds, the calls both answer alike, mostly by
 * handing the open base or the user's settings to free functions. The constructor builds the
 * settings client, then the shared context on top of it. ContexteChoix packs that context with
 * callbacks into this world, and a derived world passes the result to the choice boxes. Services
 * are fetched again on each request and the last one is held in a field, so the raw pointers
 * handed out are borrowed.
 */
#pragma once
// The members of TMondeDetailCursusModulesProgramme<TInterface>, included by each kind's world
// source file (MondeDetailCursusProgramme.cpp, MondeDetailModuleProgramme.cpp) after the kind's
// own headers, which instantiates the world there.
// Threads: the user-interface thread only.

#include "app/mondes/cursus/MondeDetailCursusModulesProgramme.h"
#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "data/acces/ServicesCursus.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <utility>

namespace orv {

template <class TInterface>
TMondeDetailCursusModulesProgramme<TInterface>::TMondeDetailCursusModulesProgramme(TBaseXiOV& ABase,
                                                                                  TParametresUtilisateur& AParametres,
                                                                                  TProprietes& AReglagesColonnes,
                                                                                  std::function<bool(uint32_t)> AFiltre)
    : THoteEcranProgramme<TInterface>(ABase, AParametres), FBase(ABase), FParametres(AParametres),
      FReglagesColonnes(AReglagesColonnes), FClient(ClientParametresUtilisateur(AParametres))
{
    // The context is built from *FClient, so FClient must be set first. The class declares FClient
    // before FContexte, which also makes the context go before the client on destruction; keep
    // that order.
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, std::move(AFiltre)});
}

// Defined here rather than in the header, which only forward-declares the client and service types
// that the fields own or hold.
template <class TInterface>
TMondeDetailCursusModulesProgramme<TInterface>::~TMondeDetailCursusModulesProgramme() = default;

template <class TInterface>
std::vector<uint32_t> TMondeDetailCursusModulesProgramme<TInterface>::SelectionListe(TypeGenreListe AGenre)
{
    // The genre's value is the index into the table of lists. The result is a separate vector, so
    // a later change of the published selection does not alter it.
    return InfosListes()[size_t(AGenre)].Selection.CopierVersTableau();
}

template <class TInterface>
QString TMondeDetailCursusModulesProgramme<TInterface>::TexteNombreListe(TypeGenreListe AGenre, int32_t ANombre)
{
    // The text function counts the entries of a vector of genres, so one default entry is made per
    // item: 2 gives two entries. A negative count is brought to 0 first, because converting -1 to
    // size_t would ask for a huge vector.
    return TexteNombreElementsDuGenreListe(AGenre, std::vector<TypeGenreRessource>(size_t(std::max(0, ANombre))));
}

template <class TInterface>
template <class TFiche>
void TMondeDetailCursusModulesProgramme<TInterface>::MettreAJourLignesListe(TypeGenreListe AGenre,
                                                                           const std::vector<uint32_t>& AElements)
{
    // The local IPtr holds the list's screen during the update. When no screen is registered, or
    // it is not a TFiche, the cast gives null and nothing is updated.
    const IPtr<IAffichageListeOV> liste = InfosListes()[size_t(AGenre)].FInfosListe;
    if (auto* fiche = dynamic_cast<TFiche*>(liste.get()))
        fiche->MettreAJourLignesDe(AElements, true);
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus(FBase);
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::AfficherUniquementTypesUtilises()
{
    return FParametres.AfficherUniquementTypesUtilises();
}

template <class TInterface>
void TMondeDetailCursusModulesProgramme<TInterface>::DefinirAfficherUniquementTypesUtilises(bool AValeur)
{
    FParametres.SetAfficherUniquementTypesUtilises(AValeur);
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut)
{
    return ChoisirColonnesListe(AColonnes, false, ALargeursParDefaut);
}

template <class TInterface>
IServiceMatiereCursus* TMondeDetailCursusModulesProgramme<TInterface>::ServiceMatiereCursus()
{
    // Assigning FService releases the service of the previous call and holds the new one. The
    // caller gets a plain pointer that it must not release, and should ask again rather than keep
    // it.
    FService = DonnerServiceMatiereCursus(FBase.ListeProxies());
    return FService.get();
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                                TypeToucheDeValidation& AToucheFinale, double& AValeur)
{
    // Without a list there is no cell to type in: the answer is false, and AToucheFinale and
    // AValeur stay as the caller passed them.
    if (!AListe)
        return false;
    return orv::SaisirReel(AListe, AListe->CellRect(ACol, ARow), false, 0, ECTSMaxSaisie, 1, true, true, nullptr,
                           AToucheFinale, AValeur, false, QString());
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                                 TypeToucheDeValidation& AToucheFinale, int32_t& AMinutes)
{
    // The free function called below has no final key to report, so the output is set to tvAucune
    // up front, whether the input is accepted, refused or impossible for want of a list.
    AToucheFinale = TypeToucheDeValidation::tvAucune;
    if (!AListe)
        return false;
    // The orv:: prefix is needed: inside the class, the plain name would find this method and hide
    // the free function. The input is given the list's viewport here, while SaisirECTS hands over
    // the list itself.
    return orv::SaisirDuree(AListe->viewport(), AListe->CellRect(ACol, ARow), true, false, 0, 0, DureeMaxSaisie, AMinutes);
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree)
{
    // Qualified for the same reason as in SaisirDuree; both values are passed by reference, so the
    // box can read and change the caller's variables.
    return orv::SaisirDureeMatiere(FBase, ATypologie, ADuree);
}

template <class TInterface>
bool TMondeDetailCursusModulesProgramme<TInterface>::SaisirECTSMatiere(double& AECTS)
{
    return orv::SaisirECTSMatiere(AECTS);
}

template <class TInterface>
TContexteChoixCursus TMondeDetailCursusModulesProgramme<TInterface>::ContexteChoix()
{
    TBaseXiOV& base = FBase;
    IParametresUtilisateurClient& parametres = *FClient;
    // The values are positional and must follow the field order of TContexteChoixCursus; the
    // second one is left empty. The callbacks use this world or its client, so the returned
    // context must not outlive the world. Message needs this-> because it comes from a base class
    // that depends on TInterface.
    return TContexteChoixCursus{
        *FContexte,
        {},
        [&base, &parametres](int32_t AGenre) { return MatieresSelonExtractionUtilisateur(base, parametres, AGenre); },
        [this]() -> IServiceCursus* {
            // Held in its own field, so asking for this service does not release the subject
            // service kept in FService.
            FServiceCursus = DonnerServiceCursus(FBase.ListeProxies());
            return FServiceCursus.get();
        },
        [this]() { return ServiceMatiereCursus(); },
        [this](const QString& AMessage, const QString& ATitre) { this->Message(AMessage, ATitre); }};
}

} // namespace orv
