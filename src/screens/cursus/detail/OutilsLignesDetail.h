#pragma once
// What the cursus and module details share to build their lines: the credits written as the
// user reads numbers, the user's main sort field of a category in lists, small sorted sets of
// numbers, and the order of the subjects' lines within one record (ComparerMatieresDetail).
//
//   TexteECTS(2.5);                                              // "2,5" with a French format
//   ChampTriPrincipal(parametres, TypeCategorieRessource::CR_Matieres);
//
// Threads: the user-interface thread only.

#include "data/lignes/CleTriTexte.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IParametresUtilisateurClient;
struct TypeLigneMatiereDetail;
enum class TypeCategorieRessource : uint8_t;

QString TexteECTS(double AECTS);
// The highest sort field the user set for that category in lists; by name when none.
TypeParamChampTri ChampTriPrincipal(const IParametresUtilisateurClient& AParametres, TypeCategorieRessource ACategorie);

// AEnsemble stays sorted, each value once.
void AjouterDansEnsemble(std::vector<uint32_t>& AEnsemble, uint32_t AValeur);
bool EnsembleContient(const std::vector<uint32_t>& AEnsemble, uint32_t AValeur);

// The collation keys of a subject line that both details sort on (each detail's keys add those of
// the records holding the line).
struct TClesMatiereDetail
{
    QByteArray Libelle, Code, Nom, LibelleLong, NomAffiche;
    // Keeps apart lines the sort finds equal: the first entry, or the first label of a label line.
    uint32_t Departage = 0;
};

// The keys of the line's subject and label, ADepartage the tie-break.
void RemplirClesMatiereDetail(TClesMatiereDetail& ACles, const TypeLigneMatiereDetail& ALigne, uint32_t ADepartage);

inline int32_t ComparerEntiersTriDetail(int64_t A, int64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// The order of two subject lines by the user's subject sort field AChamp, over their collation
// keys (TCles, a TClesMatiereDetail, and the keys ANomMatiere and ANomElements name: the subject's own name, the names of the records holding the line):
// by code or colour, the compulsory subjects first and the label groups after them by label
// text; by name or long name, a label group among the subjects by its label text; under one
// label text the label line before its subjects; then by nature, names, subject, and the
// tie-break.
template <auto ANomMatiere, auto ANomElements, class TLigne, class TCles>
int32_t ComparerMatieresDetail(TypeParamChampTri AChamp, const TLigne& A, const TCles& KA, const TLigne& B, const TCles& KB)
{
    using CT = TypeParamChampTri;
    int32_t r = 0;
    const bool groupeA = A.EstLigneLibelleAuChoix || A.EstMatiereAuChoix;
    const bool groupeB = B.EstLigneLibelleAuChoix || B.EstMatiereAuChoix;
    if (AChamp == CT::CT_Couleur || AChamp == CT::CT_Code) {
        const auto champ = [AChamp](const TLigne& L, const TCles& K, const TLigne& L2, const TCles& K2) {
            return AChamp == CT::CT_Code ? ComparerClesTri(K.Code, K2.Code)
                                         : ComparerEntiersTriDetail(L.NomEtCouleurMatiere.Couleur, L2.NomEtCouleurMatiere.Couleur);
        };
        if (groupeA != groupeB)
            return groupeA ? 1 : -1;
        if (!groupeA) {
            if ((r = champ(A, KA, B, KB)) != 0)
                return r;
        } else {
            if ((r = ComparerClesTri(KA.Libelle, KB.Libelle)) != 0)
                return r;
            if (A.EstLigneLibelleAuChoix != B.EstLigneLibelleAuChoix)
                return A.EstLigneLibelleAuChoix ? -1 : 1;
            if (!A.EstLigneLibelleAuChoix && (r = champ(A, KA, B, KB)) != 0)
                return r;
        }
    } else if (AChamp == CT::CT_LibelleLong || AChamp == CT::CT_Nom) {
        const auto cle = [AChamp](const TLigne& L, const TCles& K) -> const QByteArray& {
            if (L.EstLigneLibelleAuChoix || L.EstMatiereAuChoix)
                return K.Libelle;
            return AChamp == CT::CT_Nom ? K.Nom : K.LibelleLong;
        };
        if ((r = ComparerClesTri(cle(A, KA), cle(B, KB))) != 0)
            return r;
        if (groupeA && groupeB && A.EstLigneLibelleAuChoix != B.EstLigneLibelleAuChoix)
            return A.EstLigneLibelleAuChoix ? -1 : 1;
    }
    if ((r = ComparerEntiersTriDetail(int32_t(A.NatureApport), int32_t(B.NatureApport))) != 0)
        return r;
    if (AChamp != CT::CT_Nom && (r = ComparerClesTri(KA.*ANomMatiere, KB.*ANomMatiere)) != 0)
        return r;
    if ((r = ComparerClesTri(KA.NomAffiche, KB.NomAffiche)) != 0
        || (r = ComparerClesTri(KA.*ANomElements, KB.*ANomElements)) != 0
        || (r = ComparerEntiersTriDetail(A.NumeroMatiere, B.NumeroMatiere)) != 0)
        return r;
    if (A.EstLigneLibelleAuChoix != B.EstLigneLibelleAuChoix)
        return A.EstLigneLibelleAuChoix ? -1 : 1;
    return ComparerEntiersTriDetail(KA.Departage, KB.Departage);
}

} // namespace orv
