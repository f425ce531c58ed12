/*
 * Keeps a map from item ident to a visible flag for one kind of item, and turns it into answers
 * about what may be shown. Callers speak in item numbers; each access converts the number to an
 * ident through the base, so the map stays right when numbers change. Records come from the owner
 * rule, from an explicit creation or from a stored block, and these three ways all keep a record
 * that is already there. The bulk changes touch existing records without adding any. Reading
 * checks sizes against the bytes left and drops idents the base no longer knows.
 */
#include "rules/ressources/VisibiliteElements.h"

#include "core/outils/LimitesLecture.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <cstring>

namespace orv {

namespace {

// The fewest bytes a record takes in a formatter's encoding (a 4-byte ident and a 1-byte
// flag): a count that needs more than the bytes left is corrupt.
constexpr int64_t TailleEncodeeMinimale = 5;

int64_t OctetsRestants(TStream* AStream)
{
    return AStream->GetSize() - AStream->GetPosition();
}

// Leaves the stream at the block's end when it lies in the stream, else at the stream's end.
void SauterBloc(TStream* AStream, uint32_t ANombre, uint32_t ATaille)
{
    // Both values come from the file: they are compared with the bytes left before any product.
    if (!EnregistrementsDansLeReste(ANombre, ATaille, OctetsRestants(AStream))) {
        AStream->Seek(AStream->GetSize(), TSeekOrigin::soBeginning);
        return;
    }
    // The product is taken on 64 bits because two 32-bit values can overflow 32 bits; the check
    // above has shown that it fits in the rest of the stream.
    AStream->Seek(AStream->GetPosition() + int64_t(uint64_t(ANombre) * ATaille), TSeekOrigin::soBeginning);
}

} // namespace

// The base and the preferences are held by reference and must outlive this object. The filter
// function may be empty, which counts as filtering off.
TVisibiliteElements::TVisibiliteElements(TBaseXiOV& ABase, TypeElementVisible AGenre,
                                         const TPreferencesVisibilite& APreferences,
                                         std::function<bool()> AFiltrageActif)
    : FBase(ABase), FGenre(AGenre), FPreferences(APreferences), FFiltrageActif(std::move(AFiltrageActif))
{
}

// Gives 0 for a number the base does not hold, which the methods that create records take as a
// refusal.
uint32_t TVisibiliteElements::Ident(uint32_t ANumero) const
{
    switch (FGenre) {
    case TypeElementVisible::Eleve:
        return FBase.XiEleve()->Existe(ANumero) ? FBase.XiEleve()->NumeroEnIdent(ANumero) : 0;
    case TypeElementVisible::Matiere:
        return FBase.XiMatiere()->Existe(ANumero) ? FBase.XiMatiere()->NumeroEnIdent(ANumero) : 0;
    case TypeElementVisible::Cursus:
        return FBase.XiCursus()->Existe(ANumero) ? FBase.XiCursus()->NumeroEnIdent(ANumero) : 0;
    }
    return 0;
}

// The way back from ident to number; AjouterLu takes 0 as an item gone from the base.
uint32_t TVisibiliteElements::Numero(uint32_t AIdent) const
{
    switch (FGenre) {
    case TypeElementVisible::Eleve:
        return FBase.XiEleve()->IdentEnNumero(AIdent);
    case TypeElementVisible::Matiere:
        return FBase.XiMatiere()->IdentEnNumero(AIdent);
    case TypeElementVisible::Cursus:
        return FBase.XiCursus()->IdentEnNumero(AIdent);
    }
    return 0;
}

// Goes from the item to its owner in two steps: the item holds the number of a user copy kept in
// the base, and that copy holds the user's number in the users base. Gives 0 when there is no
// owner or the copy is missing. The item is read without an existence test, so callers pass
// numbers from Numeros() or ones that Ident has accepted.
uint32_t TVisibiliteElements::ProprietaireOriginal(uint32_t ANumero) const
{
    uint32_t copie = 0;
    switch (FGenre) {
    case TypeElementVisible::Eleve:
        copie = FBase.XiEleve()->Get(ANumero).Proprietaire;
        break;
    case TypeElementVisible::Matiere:
        copie = FBase.XiMatiere()->Get(ANumero).Proprietaire;
        break;
    case TypeElementVisible::Cursus:
        copie = FBase.XiCursus()->Get(ANumero).Proprietaire;
        break;
    }
    TypeCopieUtilisateur c;
    if (copie == 0 || !FBase.XiCopieUtilisateur()->TryGet(copie, c))
        return 0;
    return c.NoOriginal;
}

std::vector<uint32_t> TVisibiliteElements::Numeros() const
{
    switch (FGenre) {
    case TypeElementVisible::Eleve:
        return FBase.XiEleve()->NumerosArticles();
    case TypeElementVisible::Matiere:
        return FBase.XiMatiere()->NumerosArticles();
    case TypeElementVisible::Cursus:
        return FBase.XiCursus()->NumerosArticles();
    }
    return {};
}

// emplace leaves an existing record as it was and reports false in second, so this cannot be used
// to change a flag.
bool TVisibiliteElements::CreerVisibilite(uint32_t ANumero, bool AEstVisible)
{
    const uint32_t ident = Ident(ANumero);
    return ident != 0 && FTable.emplace(ident, AEstVisible).second;
}

bool TVisibiliteElements::InitialiserVisibilite(uint32_t ANumero)
{
    if (FEnChargement)
        return true;
    const uint32_t ident = Ident(ANumero);
    if (ident == 0)
        return false;
    // An item that already has a record keeps its flag, so a choice made earlier is not replaced
    // by the owner's preference.
    FTable.emplace(ident, FPreferences.PreferenceDuProprietaire(ProprietaireOriginal(ANumero)));
    return true;
}

void TVisibiliteElements::Reconstruire()
{
    // Clearing comes first because InitialiserVisibilite would otherwise keep the old flags. If
    // loading is on, the table ends up empty.
    FTable.clear();
    for (uint32_t n : Numeros())
        (void)InitialiserVisibilite(n);
}

bool TVisibiliteElements::ModifierVisibilite(uint32_t ANumero, bool AEstVisible)
{
    const auto it = FTable.find(Ident(ANumero));
    if (it == FTable.end())
        return false;
    it->second = AEstVisible;
    return true;
}

void TVisibiliteElements::ModifierVisibiliteTous(bool AEstVisible)
{
    // Walks the records and not the base: an item without a record gets none here and stays hidden
    // under filtering.
    for (auto& [ident, visible] : FTable)
        visible = AEstVisible;
}

void TVisibiliteElements::ModifierVisibiliteSelection(const std::vector<uint32_t>& ANumeros, bool AEstVisible)
{
    for (uint32_t n : ANumeros)
        (void)ModifierVisibilite(n, AEstVisible);
}

// Decides whether changes by owner or by group may apply to an owner. 0 (no owner) is refused; a
// student's owner is accepted without looking him up, while the other kinds need the users table
// to be there and to hold him.
bool TVisibiliteElements::ProprietaireRetenu(uint32_t AProprietaire) const
{
    if (AProprietaire == 0)
        return false;
    if (FGenre == TypeElementVisible::Eleve)
        return true;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs != nullptr && utilisateurs->Existe(AProprietaire);
}

// AUtilisateur is a number of the users base, compared with the original behind the copy and not
// with the copy's own number.
void TVisibiliteElements::ModifierVisibiliteDuProprietaire(uint32_t AUtilisateur, bool AEstVisible)
{
    if (!ProprietaireRetenu(AUtilisateur))
        return;
    for (uint32_t n : Numeros())
        if (ProprietaireOriginal(n) == AUtilisateur)
            (void)ModifierVisibilite(n, AEstVisible);
}

void TVisibiliteElements::ModifierVisibiliteDuGroupe(const QString& ANomGroupe, bool AEstVisible)
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    if (utilisateurs == nullptr || groupes == nullptr)
        return;
    // Stays 0 when nobody is connected; the items equal to it are then those without an owner,
    // which ProprietaireRetenu refuses anyway.
    uint32_t connecte = 0;
    if (IGestionUtilisateurConnecte* c = FBase.InfosUtilisateurConnecte())
        connecte = utilisateurs->IdentEnNumero(c->GetIdent());
    for (uint32_t n : Numeros()) {
        const uint32_t proprietaire = ProprietaireOriginal(n);
        if (proprietaire == connecte || !ProprietaireRetenu(proprietaire))
            continue;
        const uint32_t groupe = GroupeDeLUtilisateurPourLeProfilCourant(proprietaire);
        if (groupe != 0 && groupes->Existe(groupe) && groupes->Get(groupe).Nom == ANomGroupe)
            (void)ModifierVisibilite(n, AEstVisible);
    }
}

// Const as far as the records go, yet it can change the student table of the base. True means the
// student was found, not that something was written.
bool TVisibiliteElements::SynchroniserEstVisualisable(uint32_t ANumero, bool AFiltrage) const
{
    TypeEleve eleve;
    if (FGenre != TypeElementVisible::Eleve || !FBase.XiEleve()->TryGet(ANumero, eleve))
        return false;
    const bool visualisable = !AFiltrage || EstVisible(ANumero);
    if (eleve.EstVisualisable != visualisable) {
        eleve.EstVisualisable = visualisable;
        FBase.XiEleve()->ModifierArticle(ANumero, eleve);
    }
    return true;
}

// Call it while the item is still in the base: once the item is gone, Ident gives 0 and its record
// is no longer found by number.
bool TVisibiliteElements::SupprimerVisibilite(uint32_t ANumero)
{
    return FTable.erase(Ident(ANumero)) > 0;
}

bool TVisibiliteElements::ExisteVisibilite(uint32_t ANumero) const
{
    return FTable.count(Ident(ANumero)) > 0;
}

bool TVisibiliteElements::EstVisible(uint32_t ANumero) const
{
    const auto it = FTable.find(Ident(ANumero));
    return it != FTable.end() && it->second;
}

bool TVisibiliteElements::EstVisibleSelonFiltrage(uint32_t ANumero) const
{
    // The function is tested before it is called because calling an empty std::function throws. It
    // is asked again at each call, so a change of the filtering setting counts at once.
    return !(FFiltrageActif && FFiltrageActif()) || EstVisible(ANumero);
}

// An item without a record counts as not visible, so it matches AVisible = false. An empty
// selection gives false for both values.
bool TVisibiliteElements::SelectionContient(const std::vector<uint32_t>& ANumeros, bool AVisible) const
{
    for (uint32_t n : ANumeros)
        if (EstVisible(n) == AVisible)
            return true;
    return false;
}

bool TVisibiliteElements::ExisteInvisible() const
{
    const std::vector<uint32_t> numeros = Numeros();
    if (FGenre != TypeElementVisible::Eleve && numeros.size() <= 1)
        return false;
    for (uint32_t n : numeros)
        if (!EstVisible(n))
            return true;
    return false;
}

// With a repeated ident the first record read wins, and a record already in the table wins over
// the one read; call Vider first to take the stored flags.
void TVisibiliteElements::AjouterLu(uint32_t AIdent, bool AEstVisible)
{
    // A record whose item was deleted from the base is dropped.
    if (Numero(AIdent) != 0)
        FTable.emplace(AIdent, AEstVisible);
}

void TVisibiliteElements::Ecrire(IFormatter* AFormatter) const
{
    // The size written is the nominal 8, although the formatter encodes a record in 5 bytes; Lire
    // tests for this 8 before it trusts the layout.
    AFormatter->WriteCardinal(uint32_t(FTable.size()));
    AFormatter->WriteCardinal(TailleEnregistrement);
    for (const auto& [ident, visible] : FTable) {
        AFormatter->WriteCardinal(ident);
        AFormatter->WriteBool(visible);
    }
}

bool TVisibiliteElements::Lire(IFormatter* AFormatter)
{
    TStream* flux = AFormatter->GetStream();
    uint32_t nombre = 0;
    uint32_t taille = 0;
    AFormatter->ReadCardinal(nombre);
    AFormatter->ReadCardinal(taille);
    if (taille != TailleEnregistrement) {
        SauterBloc(flux, nombre, taille);
        return false;
    }
    // Bounds the loop before it starts: a count of 1000000 needs 5000000 bytes, so a short stream
    // is refused with no record added.
    if (int64_t(nombre) * TailleEncodeeMinimale > OctetsRestants(flux)) {
        flux->Seek(flux->GetSize(), TSeekOrigin::soBeginning);
        return false;
    }
    for (uint32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        bool visible = false;
        AFormatter->ReadCardinal(ident);
        AFormatter->ReadBool(visible);
        AjouterLu(ident, visible);
    }
    return true;
}

bool TVisibiliteElements::LireAncien(TStream* AStream)
{
    if (FGenre == TypeElementVisible::Cursus)
        return false;
    uint32_t entete[2] = {0, 0};
    // The raw form is copied straight into memory, so the header and idents are in the machine's
    // own byte order.
    if (AStream->Read(entete, sizeof entete) != int64_t(sizeof entete))
        return false;
    const uint32_t nombre = entete[0];
    const uint32_t taille = entete[1];
    if (taille != TailleEnregistrement) {
        SauterBloc(AStream, nombre, taille);
        return false;
    }
    uint8_t octets[TailleEnregistrement];
    for (uint32_t i = 0; i < nombre; ++i) {
        // The count is not checked beforehand here, so the whole records read before a cut stay in
        // the table even though the answer is false.
        if (AStream->Read(octets, TailleEnregistrement) != int64_t(TailleEnregistrement)) {
            AStream->Seek(AStream->GetSize(), TSeekOrigin::soBeginning);
            return false;
        }
        uint32_t ident = 0;
        // memcpy because a byte buffer need not be aligned for a uint32_t. Byte 4 is the flag, and
        // bytes 5 to 7 are ignored.
        std::memcpy(&ident, octets, 4);
        AjouterLu(ident, octets[4] != 0);
    }
    return true;
}

} // namespace orv
