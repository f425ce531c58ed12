/*
 * Turns line texts into sort keys once, so that ComparerMatieresDetail compares ready keys instead
 * of raw texts, and supplies the sort field and the sorted number sets used around that ordering.
 */
#include "screens/cursus/detail/OutilsLignesDetail.h"

#include "screens/cursus/detail/LigneMatiereDetail.h"

#include "platform/rtl/FloatText.h"
#include "presentation/cellules/ParametresListes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "users/parametres/ChampsTri.h"

#include <algorithm>

namespace orv {

// The keys are a snapshot: a line whose texts change must be filled again before the next sort.
void RemplirClesMatiereDetail(TClesMatiereDetail& ACles, const TypeLigneMatiereDetail& ALigne, uint32_t ADepartage)
{
    ACles.Libelle = CleTriTexte(ALigne.LibelleMatiereCursus);
    ACles.Code = CleTriTexte(ALigne.CodeMatiere);
    ACles.Nom = CleTriTexte(ALigne.NomMatiere);
    ACles.LibelleLong = CleTriTexte(ALigne.LibelleLongMatiere);
    ACles.NomAffiche = CleTriTexte(ALigne.NomEtCouleurMatiere.Nom);
    ACles.Departage = ADepartage;
}

QString TexteECTS(double AECTS)
{
    return FloatToStr(static_cast<long double>(AECTS), FormatNombresUtilisateur());
}

TypeParamChampTri ChampTriPrincipal(const IParametresUtilisateurClient& AParametres, TypeCategorieRessource ACategorie)
{
    using CT = TypeParamChampTri;
    const TypeParamsChampTri champs = DonnerChampsTri(AParametres.ChampsTri(), ACategorie, TypeGenreAffichage::GA_Liste);
    // Walks the enumerators downwards, so their declared order sets the priority: with both
    // CT_Site and CT_Couleur set, CT_Site wins.
    for (int32_t c = int32_t(CT::CT_Site); c >= int32_t(CT::CT_Couleur); --c)
        if (champs.Contient(CT(c)))
            return CT(c);
    return CT::CT_Nom;
}

void AjouterDansEnsemble(std::vector<uint32_t>& AEnsemble, uint32_t AValeur)
{
    const auto it = std::lower_bound(AEnsemble.begin(), AEnsemble.end(), AValeur);
    // The end test comes first because the iterator may not be dereferenced there. With {3, 7}, 5
    // goes before 7, 9 at the end, and 7 changes nothing.
    if (it == AEnsemble.end() || *it != AValeur)
        AEnsemble.insert(it, AValeur);
}

bool EnsembleContient(const std::vector<uint32_t>& AEnsemble, uint32_t AValeur)
{
    // Binary search needs the ascending order AjouterDansEnsemble keeps; an unsorted vector could
    // miss a value it holds.
    return std::binary_search(AEnsemble.begin(), AEnsemble.end(), AValeur);
}

} // namespace orv
