/*
 * Keeps one sort state per kind of resource and turns it into an actual sort of the lists. An
 * Appliquer call first settles the column and marks the kind, then goes through the matching
 * TrierSiNecessaire call, which does the work and clears the mark. That second call can also be
 * made alone, and costs nothing while the kind is unmarked. The four kinds share two templates and
 * differ by column type and by the sort called. The cursus rank at the end stands apart: it reads
 * the user's sort fields and touches no sort state.
 */
#include "rules/tri/EtatTrisRessources.h"

#include "domain/cursus/Cursus.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/tri/ClesTriRessources.h"
#include "rules/tri/TriRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <functional>

namespace orv {

namespace {

template <class E> void Choisir(TEtatTri<E>& AEtat, int32_t AMode, E AParametre)
{
    // Mode 0 leaves DernierChoisi alone, so a later mode 1 still returns to the column picked in
    // the list.
    if (AMode == 0)
        AEtat.EnVigueur = AParametre;
    else if (AMode == 1)
        AEtat.EnVigueur = AEtat.DernierChoisi;
    // Marked even when the column stays the same, since the keys may have changed under it.
    AEtat.ATrier = true;
}

// The sort, behind the caller's waiting box when one is handed in.
template <class E>
bool TrierMarque(TEtatTri<E>& AEtat, const TAvecPatience& APatience, const std::function<void(E)>& ATrier)
{
    if (!AEtat.ATrier)
        return false;
    // The lambda captures by reference and the mark is cleared just below, so the sort has to be
    // finished when this call returns.
    ExecuterSousPatience(APatience, Txt_(u"SupTriTriEnCours"), [&] { ATrier(AEtat.EnVigueur); });
    // Cleared after the sort, so an exception that leaves the line above keeps the kind marked for
    // the next call.
    AEtat.ATrier = false;
    return true;
}

} // namespace

bool TrierProfsSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& c, const TAvecPatience& APatience)
{
    return TrierMarque<TypeColonneProf>(AEtat.Profs, APatience, [&](TypeColonneProf k) { TrierProfs(c, k); });
}

bool TrierClassesSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& c, const TAvecPatience& APatience)
{
    return TrierMarque<TypeColonneClasse>(AEtat.Classes, APatience, [&](TypeColonneClasse k) { TrierClasses(c, k); });
}

bool TrierGroupesSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& c, const TAvecPatience& APatience)
{
    return TrierMarque<TypeColonneGroupe>(AEtat.Groupes, APatience, [&](TypeColonneGroupe k) { TrierGroupes(c, k); });
}

bool TrierSallesSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& c, const TAvecPatience& APatience)
{
    return TrierMarque<TypeColonneSalle>(AEtat.Salles, APatience, [&](TypeColonneSalle k) { TrierSalles(c, k); });
}

void AppliquerTriProfs(TEtatTrisRessources& AEtat, TContexteCleTri& c, int32_t AMode, const TAvecPatience& APatience)
{
    // The setting is read in every mode, but Choisir uses it in mode 0 only.
    Choisir(AEtat.Profs, AMode, c.Parametres.TriAffichage().ColonneProf());
    (void)TrierProfsSiNecessaire(AEtat, c, APatience);
}

void AppliquerTriClasses(TEtatTrisRessources& AEtat, TContexteCleTri& c, int32_t AMode, const TAvecPatience& APatience)
{
    Choisir(AEtat.Classes, AMode, c.Parametres.TriAffichage().ColonneClasse());
    (void)TrierClassesSiNecessaire(AEtat, c, APatience);
}

void AppliquerTriGroupes(TEtatTrisRessources& AEtat, TContexteCleTri& c, int32_t AMode, const TAvecPatience& APatience)
{
    Choisir(AEtat.Groupes, AMode, c.Parametres.TriAffichage().ColonneGroupe());
    (void)TrierGroupesSiNecessaire(AEtat, c, APatience);
}

void AppliquerTriSalles(TEtatTrisRessources& AEtat, TContexteCleTri& c, int32_t AMode, const TAvecPatience& APatience)
{
    Choisir(AEtat.Salles, AMode, c.Parametres.TriAffichage().ColonneSalle());
    (void)TrierSallesSiNecessaire(AEtat, c, APatience);
}

uint32_t RangCursusSelonChampTri(const TContexteCleTri& c, uint32_t ACursus)
{
    const TypeParamsChampTri champs =
        DonnerChampsTri(c.Parametres.ChampsTri(), TypeCategorieRessource::CR_Cursus, TypeGenreAffichage::GA_Liste);
    TypeParamChampTri champ = TypeParamChampTri::CT_Nom;
    bool trouve = false;
    // Goes down from the highest field and stops at the first one present. With CT_Site and CT_Nom
    // both chosen, CT_Site wins and the result is 0, not the rank by name.
    for (int v = int(TypeParamChampTri::CT_Site); v >= 0 && !trouve; --v)
        if (champs.Contient(TypeParamChampTri(v))) {
            champ = TypeParamChampTri(v);
            trouve = true;
        }
    TXiCursus* cursus = c.Base.XiCursus();
    if (champ == TypeParamChampTri::CT_Code)
        return cursus->FIndexParCodeEtLibelle->RangDuNumero(ACursus);
    if (champ == TypeParamChampTri::CT_Nom)
        return cursus->FIndexParLibelleEtCode->RangDuNumero(ACursus);
    return 0;
}

} // namespace orv
