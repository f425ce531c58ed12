/*
 * Gives the shared curriculum row table what is specific to modules: where a row keeps its record,
 * how a module is read from the base, which modules are listed and what counts as an empty one.
 * Each specialisation of TGenreTableModules answers one question the generic table asks, and the
 * instantiation at the end builds the table from them. CompleterContexte runs before a table uses
 * the context, so that its functions left empty get answers from the open base. A new
 * specialisation belongs above the instantiation, since C++ requires it to be declared before the
 * use that would instantiate it.
 */
#include "screens/cursus/modules/AffichageListeModule.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/enums/Enumerations.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursusModulesCorps.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"

namespace orv {

namespace {

// The modules' visibility table of the base the list shows, none when that base has no user's
// settings in the list of open bases.
TVisibiliteModules* VisibiliteModulesDeLaBase(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteModules(*net) : nullptr;
}

} // namespace

// The shared places of the columns are the enumeration's.
static_assert(TGenreTableModules::ColCode == TypeColonneModule::ColModuleCode
              && TGenreTableModules::ColAutre == TypeColonneModule::ColModuleCursus
              && TGenreTableModules::ColVisible == TypeColonneModule::ColModuleVisible);

template <>
void TGenreTableModules::CompleterContexte(TContexte& C)
{
    // The functions below keep a reference to this base, not to the context: the context may be
    // copied, but the base must outlive every copy.
    TBaseXiOV& base = C.Cursus.Base;
    CompleterContexteFamillesListe(C, base, TypeGenreFamilles::GF_Modules);
    // Fills the family part; like the two tests below, the fields given by the caller are meant to
    // take precedence.
    if (!C.ModuleVisibleSelonFiltrage)
        C.ModuleVisibleSelonFiltrage = [&base](uint32_t AModule) {
            // Looked up again at each call, so a visibility table that appears or goes after the
            // context is filled is taken into account.
            const TVisibiliteModules* v = VisibiliteModulesDeLaBase(base);
            // Without a visibility table the filter lets every module through, so the list is not
            // emptied.
            return v == nullptr || v->ModuleEstVisibleSelonFiltrage(AModule);
        };
    if (!C.Visible)
        C.Visible = [&base](uint32_t AModule) {
            const TVisibiliteModules* v = VisibiliteModulesDeLaBase(base);
            // The opposite default from the filter: without a table the module counts as not
            // visible to the user, though it is still listed.
            return v != nullptr && v->ModuleEstVisible(AModule);
        };
}

template <>
const char* TGenreTableModules::NomColonne(TCol AColonne)
{
    return NomColonneModule(AColonne);
}

template <>
TypeModule TypeAffichageListeModule::*TGenreTableModules::MembreElement()
{
    return &TypeAffichageListeModule::Module;
}

template <>
QString TypeAffichageListeModule::*TGenreTableModules::MembreAutre()
{
    return &TypeAffichageListeModule::CursusDuModule;
}

template <>
bool TGenreTableModules::Existe(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.XiModule()->Existe(ANumero);
}

template <>
bool TGenreTableModules::Lire(TBaseXiOV& ABase, uint32_t ANumero, TypeModule& AElement)
{
    return ABase.XiModule()->TryGet(ANumero, AElement);
}

template <>
int32_t TGenreTableModules::DureeTotale(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.RequetesCursus()->DureeTotaleModule(ANumero);
}

template <>
TypeEnsembleExtraits TGenreTableModules::EnsembleExtraits()
{
    return TypeEnsembleExtraits::Modules;
}

template <>
std::vector<uint32_t> TGenreTableModules::NumerosSelonExtraction(const TContexte& AContexte, int32_t AGenreExtraction)
{
    return NumerosModulesSelonExtraction(AContexte.Cursus, AContexte.ModuleVisibleSelonFiltrage, AGenreExtraction);
}

template <>
bool TGenreTableModules::VisibleSelonFiltrage(const TContexte& AContexte, uint32_t ANumero)
{
    // The empty test comes first because calling an empty std::function throws.
    return !AContexte.ModuleVisibleSelonFiltrage || AContexte.ModuleVisibleSelonFiltrage(ANumero);
}

// A module without subject.
template <>
bool TGenreTableModules::EstVide(TBaseXiOV& ABase, uint32_t ANumero)
{
    // The genre matters as much as the number: subjects are counted for the element ANumero of
    // genre ApportModule only.
    return ABase.XiMatiereCursus()->NombreMatiereCursusDeLElementDuGenre(ANumero, TypeGenreApport::ApportModule) == 0;
}

// The cursus the module belongs to.
template <>
QString TGenreTableModules::TexteAutre(const TContexteCursus& AContexte, uint32_t ANumero)
{
    return TStrCursus(AContexte).StrCursusUtilisantLeModule(ANumero);
}

// No owner's hint without the owner's name.
template <>
bool TGenreTableModules::IndiceProprietaireIllisible()
{
    return false;
}

// Matches the extern template declaration of the header: other units rely on this single
// instantiation.
template class TAffichageListeCursusModules<TGenreTableModules>;

} // namespace orv
