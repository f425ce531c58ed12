// The visibility of the articles of the loaded base: records, owner rule, filtering.

#include "users/visibilite/Visibilites.h"

#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <algorithm>

namespace orv {

// The base is kept by reference and must outlive this object. An empty function is accepted:
// FiltrageActif then gives false and every article passes.
TVisibilites::TVisibilites(TBaseXiOV& ABase, std::function<bool()> AFiltrageActif)
    : FBase(ABase), FFiltrageActif(std::move(AFiltrageActif))
{
}

// The preferences go along with the flags, so they must be set again before InitialiserToutes. The
// loading state and the filtering function are kept.
void TVisibilites::Vider()
{
    Preferences.Vider();
    for (TTable& t : FTables)
        t.clear();
}

// Existence is tested before the ident is asked for, and 0 is the answer for a missing article. A
// resource key also carries the genre: genre value 2 with ident 57 gives 0x200000039.
uint64_t TVisibilites::Cle(TypeArticleVisible AGenre, uint32_t ANumero) const
{
    switch (AGenre) {
    case TypeArticleVisible::Calendrier:
        return FBase.XiCalendrier()->Existe(ANumero) ? FBase.XiCalendrier()->NumeroEnIdent(ANumero) : 0;
    case TypeArticleVisible::ModeleCours:
        return FBase.XiModeleCours()->Existe(ANumero) ? FBase.XiModeleCours()->NumeroEnIdent(ANumero) : 0;
    case TypeArticleVisible::Famille:
        return FBase.XiFamille()->Existe(ANumero) ? FBase.XiFamille()->NumeroEnIdent(ANumero) : 0;
    case TypeArticleVisible::Ressource: {
        TypeRessource r;
        // Number 0 gets no key even if the table holds an article there, so CreerVisibilite and
        // InitialiserVisibilite make no record for it.
        if (ANumero == 0 || !FBase.XiRessource()->TryGet(ANumero, r))
            return 0;
        return CleRessource(r.Genre, r.Ident);
    }
    }
    return 0;
}

uint32_t TVisibilites::NumeroDeCle(TypeArticleVisible AGenre, uint64_t ACle) const
{
    // For a resource the genre in the high half is dropped here and compared further down; the
    // other genres use the low half alone.
    const auto ident = uint32_t(ACle & 0xFFFFFFFFu);
    switch (AGenre) {
    case TypeArticleVisible::Calendrier:
        return FBase.XiCalendrier()->IdentEnNumero(ident);
    case TypeArticleVisible::ModeleCours:
        return FBase.XiModeleCours()->IdentEnNumero(ident);
    case TypeArticleVisible::Famille:
        return FBase.XiFamille()->IdentEnNumero(ident);
    case TypeArticleVisible::Ressource: {
        const uint32_t numero = FBase.XiRessource()->IdentEnNumero(ident);
        // A resource whose genre changed is no longer the article of that record.
        if (numero == 0 || uint8_t(FBase.XiRessource()->Get(numero).Genre) != uint8_t(ACle >> 32))
            return 0;
        return numero;
    }
    }
    return 0;
}

// The article must exist, as Get is called without a test; the callers make sure of it by first
// obtaining a key or a number other than 0.
uint32_t TVisibilites::ProprietaireOriginal(TypeArticleVisible AGenre, uint32_t ANumero) const
{
    uint32_t copie = 0;
    switch (AGenre) {
    case TypeArticleVisible::Calendrier:
        copie = FBase.XiCalendrier()->Get(ANumero).Proprietaire;
        break;
    case TypeArticleVisible::ModeleCours:
        copie = FBase.XiModeleCours()->Get(ANumero).ProprietaireModele;
        break;
    case TypeArticleVisible::Famille:
        copie = FBase.XiFamille()->Get(ANumero).Proprietaire;
        break;
    case TypeArticleVisible::Ressource:
        copie = FBase.XiRessource()->Get(ANumero).Proprietaire;
        break;
    }
    TypeCopieUtilisateur c;
    // No owner and an owner whose copy is gone both give 0, so the caller cannot tell them apart.
    if (copie == 0 || !FBase.XiCopieUtilisateur()->TryGet(copie, c))
        return 0;
    return c.NoOriginal;
}

std::vector<uint32_t> TVisibilites::NumerosArticles(TypeArticleVisible AGenre) const
{
    std::vector<uint32_t> numeros;
    switch (AGenre) {
    case TypeArticleVisible::Calendrier:
        numeros = FBase.XiCalendrier()->NumerosArticles();
        break;
    case TypeArticleVisible::ModeleCours:
        numeros = FBase.XiModeleCours()->NumerosArticles();
        break;
    case TypeArticleVisible::Famille:
        numeros = FBase.XiFamille()->NumerosArticles();
        break;
    case TypeArticleVisible::Ressource:
        numeros = FBase.XiRessource()->NumerosArticles();
        break;
    }
    return numeros;
}

bool TVisibilites::CreerVisibilite(TypeArticleVisible AGenre, uint32_t ANumero, bool AEstVisible)
{
    const uint64_t cle = Cle(AGenre, ANumero);
    if (cle == 0)
        return false;
    // emplace leaves an existing record untouched and reports false, which is how a second
    // creation is refused.
    return TableModifiable(AGenre).emplace(cle, AEstVisible).second;
}

bool TVisibilites::InitialiserVisibilite(TypeArticleVisible AGenre, uint32_t ANumero)
{
    if (FEnChargement)
        return true;
    const uint64_t cle = Cle(AGenre, ANumero);
    if (cle == 0)
        return false;
    // An existing flag wins over the preference, so this can be called again after the user has
    // switched articles by hand. An owner of 0 is passed on as it is, and the preferences decide
    // for it.
    TableModifiable(AGenre).emplace(cle, Preferences.PreferenceDuProprietaire(ProprietaireOriginal(AGenre, ANumero)));
    return true;
}

void TVisibilites::InitialiserVisibilites(TypeArticleVisible AGenre)
{
    std::vector<std::pair<uint64_t, uint32_t>> parCle;
    for (uint32_t n : NumerosArticles(AGenre))
        parCle.emplace_back(Cle(AGenre, n), n);
    // Sorting on the key gives ident order: numbers 4 and 2 with idents 10 and 30 are handled as
    // 4, then 2. Articles without a key sort first with 0 and are passed over by the call below.
    std::sort(parCle.begin(), parCle.end());
    for (const auto& [cle, numero] : parCle)
        (void)InitialiserVisibilite(AGenre, numero);
}

void TVisibilites::InitialiserToutes()
{
    // The cast relies on the enumeration running from 0 without gaps and on NombreArticlesVisibles
    // matching it. A new genre needs that constant raised as well as a case in each switch above.
    for (size_t g = 0; g < NombreArticlesVisibles; ++g)
        InitialiserVisibilites(TypeArticleVisible(g));
}

bool TVisibilites::ModifierVisibilite(TypeArticleVisible AGenre, uint32_t ANumero, bool AEstVisible)
{
    const auto it = TableModifiable(AGenre).find(Cle(AGenre, ANumero));
    if (it == TableModifiable(AGenre).end())
        return false;
    // Hiding the default calendar is reported as done although its flag does not change, so true
    // does not prove that the calendar is hidden. The bulk changes below do not make this
    // exception.
    if (AGenre == TypeArticleVisible::Calendrier && !AEstVisible &&
        ANumero == FBase.XiCalendrier()->NumeroDuCalendrierParDefaut())
        return true;
    it->second = AEstVisible;
    return true;
}

void TVisibilites::ModifierVisibiliteTous(TypeArticleVisible AGenre, bool AEstVisible)
{
    for (auto& [cle, visible] : TableModifiable(AGenre))
        visible = AEstVisible;
}

// Common walk of the two changes by owner: from record to article, from article to original user,
// then the caller's choice. A record keeps its flag when its article is gone, when it has no owner
// or when the owner is not in the users base. Without a users table nothing changes.
template <class F>
void TVisibilites::ModifierSelonProprietaire(TypeArticleVisible AGenre, bool AEstVisible, F ARetenir)
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (utilisateurs == nullptr)
        return;
    for (auto& [cle, visible] : TableModifiable(AGenre)) {
        const uint32_t numero = NumeroDeCle(AGenre, cle);
        if (numero == 0)
            continue;
        const uint32_t proprietaire = ProprietaireOriginal(AGenre, numero);
        // The existence test comes before ARetenir, so the function only receives users it can
        // look up. Its second argument tells whether the owner is the supervisor.
        if (proprietaire != 0 && utilisateurs->Existe(proprietaire) &&
            ARetenir(proprietaire, proprietaire == utilisateurs->FNumeroSuperUtilisateur))
            visible = AEstVisible;
    }
}

void TVisibilites::ModifierVisibiliteDuGroupe(TypeArticleVisible AGenre, const QString& ANomGroupe, bool AEstVisible)
{
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    if (groupes == nullptr)
        return;
    ModifierSelonProprietaire(AGenre, AEstVisible, [&](uint32_t AUtilisateur, bool ASuperviseur) {
        // Tested before the group is looked up, so the supervisor is refused even when he belongs
        // to the named group.
        if (ASuperviseur)
            return false;
        const uint32_t groupe = GroupeDeLUtilisateurPourLeProfilCourant(AUtilisateur);
        // A user without a group for the current profile matches no name, not even an empty one.
        return groupe != 0 && groupes->Existe(groupe) && groupes->Get(groupe).Nom == ANomGroupe;
    });
}

void TVisibilites::ModifierVisibiliteDuProprietaire(TypeArticleVisible AGenre, uint32_t AUtilisateur, bool AEstVisible)
{
    ModifierSelonProprietaire(AGenre, AEstVisible,
                              [&](uint32_t AProprietaire, bool) { return AProprietaire == AUtilisateur; });
}

// The key is computed from the article, so this must be called before the article is deleted;
// afterwards there is no ident to find the record by. For a resource the present genre is used, so
// a record made under an earlier genre is not reached.
void TVisibilites::SupprimerVisibilite(TypeArticleVisible AGenre, uint32_t ANumero)
{
    TableModifiable(AGenre).erase(Cle(AGenre, ANumero));
}

bool TVisibilites::ExisteVisibilite(TypeArticleVisible AGenre, uint32_t ANumero) const
{
    // Tells a missing record from a hidden article, which EstVisible reports alike.
    const uint64_t cle = Cle(AGenre, ANumero);
    return cle != 0 && Table(AGenre).contains(cle);
}

bool TVisibilites::EstVisible(TypeArticleVisible AGenre, uint32_t ANumero) const
{
    const auto it = Table(AGenre).find(Cle(AGenre, ANumero));
    return it != Table(AGenre).end() && it->second;
}

bool TVisibilites::EstVisibleSelonFiltrage(TypeArticleVisible AGenre, uint32_t ANumero) const
{
    return !FiltrageActif() || EstVisible(AGenre, ANumero);
}

// Looks at records only: an article without one is not counted, while a false flag whose article
// is gone still is.
bool TVisibilites::ExisteInvisible(TypeArticleVisible AGenre) const
{
    return std::any_of(Table(AGenre).begin(), Table(AGenre).end(), [](const auto& e) { return !e.second; });
}

// The key is resolved first, so a record is dropped when its article is gone or its resource has
// changed genre. Of two records with the same key the first read stays.
bool TVisibilites::AjouterEnregistrementLu(TypeArticleVisible AGenre, uint64_t ACle, bool AEstVisible)
{
    if (NumeroDeCle(AGenre, ACle) == 0)
        return false;
    return TableModifiable(AGenre).emplace(ACle, AEstVisible).second;
}

std::vector<uint32_t> TVisibilites::CalendriersVisiblesParLibelle() const
{
    std::vector<uint32_t> numeros;
    for (uint32_t n : FBase.XiCalendrier()->NumerosArticles())
        if (EstVisibleSelonFiltrage(TypeArticleVisible::Calendrier, n))
            numeros.push_back(n);
    // The stable sort keeps calendars with equal labels in table order, so a rank means the same
    // from one call to the next as long as labels, flags and filtering do not change.
    std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
        return CompareTextFr(FBase.XiCalendrier()->Get(a).Libelle, FBase.XiCalendrier()->Get(b).Libelle) < 0;
    });
    return numeros;
}

uint32_t TVisibilites::NombreCalendriersVisibles() const
{
    // Builds and sorts the whole list on each call, as the two rank methods below do, so a loop
    // over the ranks sorts once per step.
    return uint32_t(CalendriersVisiblesParLibelle().size());
}

uint32_t TVisibilites::CalendrierVisibleDeRang(uint32_t ARang) const
{
    const std::vector<uint32_t> numeros = CalendriersVisiblesParLibelle();
    return ARang < numeros.size() ? numeros[ARang] : 0;
}

uint32_t TVisibilites::RangCalendrierVisible(uint32_t ANumero) const
{
    const std::vector<uint32_t> numeros = CalendriersVisiblesParLibelle();
    const auto it = std::find(numeros.begin(), numeros.end(), ANumero);
    // 0 is also the rank of the first calendar. With 7, 3, 9 visible in that order, 3 gives 1,
    // while 7 and an absent 5 both give 0; CalendrierVisibleDeRang(0) tells them apart.
    return it == numeros.end() ? 0 : uint32_t(it - numeros.begin());
}

} // namespace orv
