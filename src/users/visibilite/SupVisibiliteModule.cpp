/*
 * Keeps one visible flag per module in FTable, keyed by ident, while callers speak in module
 * numbers. Ident() turns the number into the key and gives 0 for an unknown module, which the
 * methods treat as "no record", so 0 never becomes a key. Flags enter through Lire, through an
 * explicit creation, or through the computation from the owner, and none of these replaces a flag
 * already there. The bulk methods only change existing records. Ecrire and Lire share one layout
 * and must change together.
 */
#include "users/visibilite/SupVisibiliteModule.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "domain/cursus/Cursus.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The fewest bytes a record takes in a formatter's encoding (a 4-byte ident and a 1-byte
// flag): a count that needs more than the bytes left is corrupt.
constexpr int64_t TailleEncodeeMinimaleModule = 5;

int64_t OctetsRestantsModules(TStream* AStream)
{
    return AStream->GetSize() - AStream->GetPosition();
}

} // namespace

// The base and the preferences are held by reference, so both must outlive this object; the
// filtering function is moved in and called again at each question.
TVisibiliteModules::TVisibiliteModules(TBaseXiOV& ABase, const TPreferencesVisibilite& APreferences,
                                       std::function<bool()> AFiltrageActif)
    : FBase(ABase), FPreferences(APreferences), FFiltrageActif(std::move(AFiltrageActif))
{
}

uint32_t TVisibiliteModules::Ident(uint32_t ANumeroModule) const
{
    return ANumeroModule != 0 && FBase.XiModule()->Existe(ANumeroModule) ? FBase.XiModule()->NumeroEnIdent(ANumeroModule)
                                                                         : 0;
}

// Follows the module to its owner copy in the base, then to the number that copy carries for the
// users base. An unknown module, a module without owner and a missing copy all give 0, so callers
// cannot tell them apart.
uint32_t TVisibiliteModules::ProprietaireOriginal(uint32_t ANumeroModule) const
{
    TypeModule module;
    TypeCopieUtilisateur copie;
    if (!FBase.XiModule()->TryGet(ANumeroModule, module) || module.Proprietaire == 0
        || !FBase.XiCopieUtilisateur()->TryGet(module.Proprietaire, copie))
        return 0;
    return copie.NoOriginal;
}

std::vector<uint32_t> TVisibiliteModules::NumerosParIdent() const
{
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (uint32_t n : FBase.XiModule()->NumerosArticles())
        paires.emplace_back(FBase.XiModule()->NumeroEnIdent(n), n);
    // Pairs sort on the ident first: (7, 2) and (3, 9) come out as numbers 9, 2. The base's own
    // numbering order therefore has no influence on the result.
    std::sort(paires.begin(), paires.end());
    std::vector<uint32_t> numeros;
    numeros.reserve(paires.size());
    for (const auto& p : paires)
        numeros.push_back(p.second);
    return numeros;
}

bool TVisibiliteModules::CreerVisibiliteModule(uint32_t ANumeroModule, bool AVisible)
{
    const uint32_t ident = Ident(ANumeroModule);
    // The second member of emplace's result is false when the key was present, and the old flag is
    // then kept.
    return ident != 0 && FTable.emplace(ident, AVisible).second;
}

bool TVisibiliteModules::CalculerVisibiliteModule(uint32_t ANumeroModule)
{
    // Tested before the module is even looked up, so during a load true does not mean that a
    // record exists.
    if (FEnChargement)
        return true;
    const uint32_t ident = Ident(ANumeroModule);
    if (ident == 0 || FTable.count(ident) != 0)
        return false;
    return FTable.emplace(ident, FPreferences.PreferenceDuProprietaire(ProprietaireOriginal(ANumeroModule))).second;
}

void TVisibiliteModules::CalculerVisibilitesModules()
{
    // Modules that already have a record are refused inside the call, so running this again is
    // harmless; during a load it adds nothing.
    for (uint32_t n : NumerosParIdent())
        (void)CalculerVisibiliteModule(n);
}

bool TVisibiliteModules::SupprimerVisibiliteModule(uint32_t ANumeroModule)
{
    const uint32_t ident = Ident(ANumeroModule);
    return ident != 0 && FTable.erase(ident) > 0;
}

uint32_t TVisibiliteModules::NumeroVisibiliteModule(uint32_t ANumeroModule) const
{
    const uint32_t ident = Ident(ANumeroModule);
    return ident != 0 && FTable.count(ident) != 0 ? ident : 0;
}

bool TVisibiliteModules::ModifierVisibiliteModule(uint32_t ANumeroVisibilite, bool AVisible)
{
    const auto it = FTable.find(ANumeroVisibilite);
    // The 0 given by NumeroVisibiliteModule for a missing module or record ends here, which lets
    // RendreModulesVisibles chain the two calls without a test.
    if (ANumeroVisibilite == 0 || it == FTable.end())
        return false;
    it->second = AVisible;
    return true;
}

bool TVisibiliteModules::ModuleEstVisible(uint32_t ANumeroModule) const
{
    const uint32_t ident = Ident(ANumeroModule);
    if (ident == 0)
        return false;
    const auto it = FTable.find(ident);
    return it != FTable.end() && it->second;
}

bool TVisibiliteModules::ModuleEstVisibleSelonFiltrage(uint32_t ANumeroModule) const
{
    // Without a filtering function FiltrageActif() is false, so even a module without a record
    // passes.
    return !FiltrageActif() || ModuleEstVisible(ANumeroModule);
}

void TVisibiliteModules::RendreModulesVisibles(const std::vector<uint32_t>& AModules, bool AVisible)
{
    for (uint32_t n : AModules)
        (void)ModifierVisibiliteModule(NumeroVisibiliteModule(n), AVisible);
}

std::vector<uint32_t> TVisibiliteModules::SelectionPubliee() const
{
    return InfosListes()[size_t(TypeGenreListe::GL_Module)].Selection.CopierVersTableau();
}

void TVisibiliteModules::RendreModulesSelectionnesVisibles(bool AVisible)
{
    RendreModulesVisibles(SelectionPubliee(), AVisible);
}

void TVisibiliteModules::RendreTousModulesVisibles(bool AVisible)
{
    // Goes through the records without consulting the base, so a record whose module has since
    // disappeared is changed too.
    for (auto& [ident, visible] : FTable)
        visible = AVisible;
}

// Shared loop of the two owner-based commands: ARetenir receives the users table and an owner
// already known to exist there, and decides whether the flag is set. Nothing changes when the
// users table is unavailable.
template <class F>
void TVisibiliteModules::RendreSelonProprietaire(bool AVisible, F ARetenir)
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (utilisateurs == nullptr)
        return;
    for (auto& [ident, visible] : FTable) {
        const uint32_t module = FBase.XiModule()->IdentEnNumero(ident);
        if (module == 0)
            continue;
        const uint32_t proprietaire = ProprietaireOriginal(module);
        if (proprietaire != 0 && utilisateurs->Existe(proprietaire) && ARetenir(*utilisateurs, proprietaire))
            visible = AVisible;
    }
}

void TVisibiliteModules::RendreModulesDuProfilVisibles(bool AVisible, const QString& ANomProfil)
{
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    if (groupes == nullptr)
        return;
    RendreSelonProprietaire(AVisible, [&](TXiUtilisateur& AUtilisateurs, uint32_t AProprietaire) {
        if (AProprietaire == AUtilisateurs.FNumeroSuperUtilisateur)
            return false;
        const uint32_t groupe = GroupeDeLUtilisateurPourLeProfilCourant(AProprietaire);
        // The name is compared only once the group is known to exist, since Get is called on it.
        return groupe != 0 && groupes->Existe(groupe) && groupes->Get(groupe).Nom == ANomProfil;
    });
}

void TVisibiliteModules::RendreModulesDeLUtilisateurVisibles(bool AVisible, uint32_t ANumeroUtilisateur)
{
    RendreSelonProprietaire(AVisible,
                            [&](TXiUtilisateur&, uint32_t AProprietaire) { return AProprietaire == ANumeroUtilisateur; });
}

bool TVisibiliteModules::UnModuleSelectionneEstVisible() const
{
    if (GenreListeCourant() != TypeGenreListe::GL_Module)
        return false;
    const std::vector<uint32_t> selection = SelectionPubliee();
    return std::any_of(selection.begin(), selection.end(), [this](uint32_t n) { return ModuleEstVisible(n); });
}

bool TVisibiliteModules::UnModuleSelectionneEstCache() const
{
    if (GenreListeCourant() != TypeGenreListe::GL_Module)
        return false;
    const std::vector<uint32_t> selection = SelectionPubliee();
    // A selected module without a record counts as hidden; an empty selection answers false here
    // and in UnModuleSelectionneEstVisible.
    return std::any_of(selection.begin(), selection.end(), [this](uint32_t n) { return !ModuleEstVisible(n); });
}

bool TVisibiliteModules::UnModuleEstCache() const
{
    if (GenreListeCourant() != TypeGenreListe::GL_Module)
        return false;
    const std::vector<uint32_t> modules = NumerosParIdent();
    // A single module is never said hidden: the command would show or hide the whole list.
    if (modules.size() == 1)
        return false;
    return std::any_of(modules.begin(), modules.end(), [this](uint32_t n) { return !ModuleEstVisible(n); });
}

void TVisibiliteModules::Ecrire(IFormatter* AFormatter) const
{
    AFormatter->WriteCardinal(uint32_t(FTable.size()));
    // This 8 is the mark Lire compares, not the encoded length: three records announce 8 each but
    // may take only 15 bytes.
    AFormatter->WriteCardinal(TailleEnregistrement);
    for (const auto& [ident, visible] : FTable) {
        AFormatter->WriteCardinal(ident);
        AFormatter->WriteBool(visible);
    }
}

bool TVisibiliteModules::Lire(IFormatter* AFormatter)
{
    TStream* flux = AFormatter->GetStream();
    uint32_t nombre = 0;
    uint32_t taille = 0;
    AFormatter->ReadCardinal(nombre);
    AFormatter->ReadCardinal(taille);
    // For size 8 this is a minimum used to check the count, 3 records needing 15 bytes; for
    // another size it is also the distance to skip, 3 records of 12 giving 36.
    const int64_t octets =
        int64_t(nombre) * (taille == TailleEnregistrement ? TailleEncodeeMinimaleModule : int64_t(taille));
    if (octets > OctetsRestantsModules(flux)) {
        // The count cannot be true: where the next section starts is unknown.
        flux->Seek(flux->GetSize(), TSeekOrigin::soBeginning);
        return false;
    }
    if (taille != TailleEnregistrement) {
        // Records of a form this program never writes: passed over, so that the next
        // section is read at its place.
        flux->Seek(flux->GetPosition() + octets, TSeekOrigin::soBeginning);
        return false;
    }
    // The table is not emptied first and emplace keeps what it finds: a flag already present wins
    // over the file's, and the first of two records with the same ident counts.
    for (uint32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        bool visible = false;
        AFormatter->ReadCardinal(ident);
        AFormatter->ReadBool(visible);
        // A record whose module was deleted from the base is dropped.
        if (ident != 0 && FBase.XiModule()->IdentEnNumero(ident) != 0)
            FTable.emplace(ident, visible);
    }
    // Dropped records do not make the block refused: true means that its form was accepted, even
    // if no flag was added.
    return true;
}

} // namespace orv
