/*
 * Supplies what the shared row table asks of a cursus: where the row keeps its record, how it is
 * read, counted, filtered and described, and which defaults complete the context. The table
 * template calls these specialisations from its own members, and the last statement instantiates
 * that table for the cursus. They have to stay ahead of that instantiation, since a member may not
 * be specialised once it has been used implicitly. The header declares the instantiation extern,
 * so other sources link to the one made here.
 */
#include "screens/cursus/listes/AffichageListeCursus.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/enums/Enumerations.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursusModulesCorps.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

// The shared places of the columns are the enumeration's.
static_assert(TGenreTableCursus::ColCode == TypeColonneCursus::ColCursusCode
              && TGenreTableCursus::ColAutre == TypeColonneCursus::ColCursusPromotions
              && TGenreTableCursus::ColVisible == TypeColonneCursus::ColCursusVisible);

// Call it before the table is built, because the table copies the context. A visibility function
// already set is kept.
template <>
void TGenreTableCursus::CompleterContexte(TContexte& C)
{
    TBaseXiOV& base = C.Cursus.Base;
    CompleterContexteFamillesListe(C, base, TypeGenreFamilles::GF_Cursus);
    // The lambda refers to the base itself, not to the local name, so it stays valid after this
    // function returns but must not outlive the base.
    if (!C.Visible)
        C.Visible = [&base](uint32_t ACursus) {
            // Looked up again at each call, so no pointer is kept. Without a user base or a
            // visibility table the cursus counts as hidden.
            auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
            const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
            return v != nullptr && v->EstVisible(ACursus);
        };
}

template <>
const char* TGenreTableCursus::NomColonne(TCol AColonne)
{
    return NomColonneCursus(AColonne);
}

// A member pointer lets the shared code reach the record through Element() without knowing the
// row's field names.
template <>
TypeCursus TypeAffichageListeCursus::*TGenreTableCursus::MembreElement()
{
    return &TypeAffichageListeCursus::Cursus;
}

template <>
QString TypeAffichageListeCursus::*TGenreTableCursus::MembreAutre()
{
    return &TypeAffichageListeCursus::PromotionsDuCursus;
}

template <>
bool TGenreTableCursus::Existe(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.XiCursus()->Existe(ANumero);
}

template <>
bool TGenreTableCursus::Lire(TBaseXiOV& ABase, uint32_t ANumero, TypeCursus& AElement)
{
    return ABase.XiCursus()->TryGet(ANumero, AElement);
}

template <>
int32_t TGenreTableCursus::DureeTotale(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.RequetesCursus()->DureeTotaleCursus(ANumero);
}

template <>
TypeEnsembleExtraits TGenreTableCursus::EnsembleExtraits()
{
    return TypeEnsembleExtraits::Cursus;
}

template <>
std::vector<uint32_t> TGenreTableCursus::NumerosSelonExtraction(const TContexte& AContexte, int32_t AGenreExtraction)
{
    return ListerCursusSelonFiltre(AContexte.Cursus, AGenreExtraction);
}

template <>
bool TGenreTableCursus::VisibleSelonFiltrage(const TContexte& AContexte, uint32_t ANumero)
{
    return CursusEstVisibleSelonFiltrage(AContexte.Cursus, ANumero);
}

// A cursus without module nor subject of its own.
template <>
bool TGenreTableCursus::EstVide(TBaseXiOV& ABase, uint32_t ANumero)
{
    // Both counts must be zero: one module is enough to keep the name out of red, even with no
    // subject entered on the cursus directly.
    TXiMatiereCursus& matieres = *ABase.XiMatiereCursus();
    return NombreModulesDuCursus(ABase, ANumero) == 0
           && matieres.NombreMatiereCursusDeLElementDuGenre(ANumero, TypeGenreApport::ApportCursus) == 0;
}

// The promotions that follow the cursus.
template <>
QString TGenreTableCursus::TexteAutre(const TContexteCursus& AContexte, uint32_t ANumero)
{
    return TStrCursus(AContexte).StrPromotionsUtilisantLeCursus(ANumero);
}

// The hint shows for an owner whose user copy is gone.
template <>
bool TGenreTableCursus::IndiceProprietaireIllisible()
{
    // GetHint then tests the owner's number instead of his name, so a cursus with owner 7 and an
    // unreadable name still gets a hint.
    return true;
}

template class TAffichageListeCursusModules<TGenreTableCursus>;

} // namespace orv
