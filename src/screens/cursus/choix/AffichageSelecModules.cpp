/*
 * Builds a flat list of rows, FLignes, where a module row is followed by rows for its subjects and
 * choice labels, and shows it through FIndexTri, a sorted list of positions without the subjects
 * of folded modules. Initialiser first sorts the modules by the user's setting and stores the
 * resulting rank in each row; Comparer then uses that rank to keep a module and its subjects
 * together. Folding computes the index again, while a mark changes only its module row. Ranks are
 * read through FIndexTri, so they hold until the next fold or Initialiser.
 */
#include "screens/cursus/choix/AffichageSelecModules.h"

#include "data/lignes/CleTriTexte.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ChampsTri.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

constexpr TColor BlancLibelleModule = 0x00FFFFFF;

int32_t ComparerTextesModules(const QString& A, const QString& B)
{
    return ComparerClesTri(CleTriTexte(A), CleTriTexte(B));
}

} // namespace

TAffichageSelecModules::TAffichageSelecModules(const TContexteCursus& AContexte, std::function<bool(uint32_t)> AModuleVisible)
    : C(AContexte), FModuleVisible(std::move(AModuleVisible))
{
}

// Rebuilds everything, so marks and open modules are lost, also when called through
// ReinitialiserSelonExtraction.
void TAffichageSelecModules::Initialiser(const std::vector<uint32_t>& ACursus, bool AAvecNonExtrait)
{
    FLignes.clear();
    FIndexTri.clear();
    FCursus = ACursus;
    const TRequetesCursus::TEnsembleCardinal communs = C.Base.RequetesCursus()->ModulesCommunsAuxCursus(FCursus);
    std::vector<uint32_t> modules;
    for (int32_t genre = 0; genre <= (AAvecNonExtrait ? 1 : 0); ++genre)
        for (const uint32_t m : NumerosModulesSelonExtraction(C, FModuleVisible, genre))
            if (!communs.Contient(m))
                modules.push_back(m);
    // The sort value: the rank by the user's module sort (code or name); none for another sort.
    const TypeParamsChampTri champs =
        DonnerChampsTri(C.Parametres.ChampsTri(), TypeCategorieRessource::CR_Modules, TypeGenreAffichage::GA_Liste);
    // Code decides only when the setting has code without name. With both, or with an empty
    // setting, modules sort by name.
    const bool parCode = champs.Contient(TypeParamChampTri::CT_Code) && !champs.Contient(TypeParamChampTri::CT_Nom);
    const bool parNom = champs.Contient(TypeParamChampTri::CT_Nom) || champs == TypeParamsChampTri{};
    std::vector<std::pair<uint32_t, TypeModule>> lus;
    for (const uint32_t m : modules) {
        TypeModule module;
        if (C.Base.XiModule()->TryGet(m, module))
            lus.emplace_back(m, module);
    }
    std::vector<std::pair<uint32_t, TypeModule>> tries = lus;
    // Being stable, the sort leaves modules with equal texts in the order they were listed,
    // extracted ones first.
    std::stable_sort(tries.begin(), tries.end(), [parCode](const auto& A, const auto& B) {
        return parCode ? ComparerTextesModules(A.second.Code, B.second.Code) < 0
                       : ComparerTextesModules(A.second.Libelle, B.second.Libelle) < 0;
    });
    // Each module gets a rank of its own: two modules both named "Stage" get, say, 4 and 5, so
    // their rows cannot mix. When the setting has neither code nor name, all get 0 and Comparer
    // falls back on the module name.
    for (size_t i = 0; i < tries.size(); ++i)
        AjouterModule(tries[i].first, parCode || parNom ? int32_t(i) : 0);
    CalculerIndexTri();
}

// Each subject row starts as a copy of the module row, so it carries the module's number, name and
// rank. Comparer needs the number and rank to place it under its module.
void TAffichageSelecModules::AjouterModule(uint32_t AModule, int32_t AValeurTri)
{
    TypeAffichageSelecModule M;
    M.NumeroModule = AModule;
    M.NomModule = NomModuleSelonParametres(C, AModule, TypeGenreAffichage::GA_Liste);
    M.ValeurTriModule = AValeurTri;
    FLignes.push_back(M);
    // One row per distinct text under the module: the optional subjects of one label are one row.
    std::set<QString> textes;
    for (const uint32_t e : C.Base.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(AModule, TypeGenreApport::ApportModule)) {
        TypeMatiereCursus entree;
        if (!C.Base.XiMatiereCursus()->TryGet(e, entree))
            continue;
        TypeAffichageSelecModule L = M;
        L.EstLigneMatiereDuModule = true;
        if (entree.Nature == TypeNatureApport::NA_AuChoix) {
            TypeLibelleMatiereCursus libelle;
            if (!C.Base.XiLibelleMatiereCursus()->TryGet(entree.NumeroLibelle, libelle))
                break;
            L.NomEtCouleurMatiere = {libelle.Libelle, BlancLibelleModule};
            L.EstLibelleMatiereCursus = true;
        } else {
            TypeMatiere matiere;
            if (!C.Base.XiMatiere()->TryGet(entree.NumeroMatiere, matiere))
                break;
            L.NomEtCouleurMatiere = {matiere.Libelle, matiere.CouleurMatiere};
        }
        // The texts are compared without case: "Langues" and "LANGUES" make one row, spelled as
        // the first one met. Labels and subjects share the set, so a label with the text of a
        // subject adds no second row.
        if (textes.insert(L.NomEtCouleurMatiere.Nom.toCaseFolded()).second)
            FLignes.push_back(std::move(L));
    }
}

int32_t TAffichageSelecModules::Comparer(const TypeAffichageSelecModule& A, const TypeAffichageSelecModule& B) const
{
    // Rows of two modules are told apart by rank, then name, then number. The number makes sure
    // that two different modules never compare equal, which would let their subjects mix.
    if (A.NumeroModule != B.NumeroModule) {
        if (A.ValeurTriModule != B.ValeurTriModule)
            return A.ValeurTriModule < B.ValeurTriModule ? -1 : 1;
        if (const int32_t r = ComparerTextesModules(A.NomModule, B.NomModule); r != 0)
            return r;
        return A.NumeroModule < B.NumeroModule ? -1 : 1;
    }
    // The module row comes before its subjects, which then sort by their text.
    if (A.EstLigneMatiereDuModule != B.EstLigneMatiereDuModule)
        return A.EstLigneMatiereDuModule ? 1 : -1;
    return ComparerTextesModules(A.NomEtCouleurMatiere.Nom, B.NomEtCouleurMatiere.Nom);
}

void TAffichageSelecModules::CalculerIndexTri()
{
    FIndexTri.clear();
    // A subject row knows its module only by number, and its own EstDeploye stays false. The open
    // modules are therefore collected first, then the rows are filtered: module rows are always
    // shown, subject rows only when their module is in the set.
    std::set<uint32_t> deployes;
    for (const TypeAffichageSelecModule& L : FLignes)
        if (!L.EstLigneMatiereDuModule && L.EstDeploye)
            deployes.insert(L.NumeroModule);
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (!FLignes[i].EstLigneMatiereDuModule || deployes.count(FLignes[i].NumeroModule) != 0)
            FIndexTri.push_back(i);
    std::stable_sort(FIndexTri.begin(), FIndexTri.end(),
                     [this](size_t A, size_t B) { return Comparer(FLignes[A], FLignes[B]) < 0; });
}

bool TAffichageSelecModules::GetElementDeRang(int32_t ARang, TypeAffichageSelecModule& ALigne) const
{
    // Ranks start at 1, so 0 and negative values are refused before the conversion to an unsigned
    // index.
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return false;
    ALigne = FLignes[FIndexTri[size_t(ARang - 1)]];
    return true;
}

// On a subject or label row this gives the number of the module above it; 0 means the rank is
// outside the rows shown.
uint32_t TAffichageSelecModules::NumeroDuRang(int32_t ARang) const
{
    return ARang >= 1 && ARang <= NombreArticlesVisibles() ? FLignes[FIndexTri[size_t(ARang - 1)]].NumeroModule : 0;
}

void TAffichageSelecModules::PloyerOuDeployerLaRubriqueDeRang(int32_t ARang)
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return;
    TypeAffichageSelecModule& L = FLignes[FIndexTri[size_t(ARang - 1)]];
    if (L.EstLigneMatiereDuModule)
        return;
    // The change is made in FLignes and reaches the screen rows only through the new index. Ranks
    // after this module shift by the number of its subject rows.
    L.EstDeploye = !L.EstDeploye;
    CalculerIndexTri();
}

void TAffichageSelecModules::CocherOuDecocherLElementDeRang(int32_t ARang)
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return;
    TypeAffichageSelecModule& L = FLignes[FIndexTri[size_t(ARang - 1)]];
    // No new index is needed, as neither the order nor the rows shown depend on the mark.
    if (!L.EstLigneMatiereDuModule)
        L.EstCoche = !L.EstCoche;
}

// Module rows are never hidden, so no checked module is missed, but the positions change when a
// module above is folded or opened.
std::vector<int32_t> TAffichageSelecModules::GetRangElementsCoches() const
{
    std::vector<int32_t> r;
    for (size_t i = 0; i < FIndexTri.size(); ++i)
        if (const TypeAffichageSelecModule& L = FLignes[FIndexTri[i]]; !L.EstLigneMatiereDuModule && L.EstCoche)
            r.push_back(int32_t(i));
    return r;
}

std::vector<uint32_t> TAffichageSelecModules::NumerosModulesCochees() const
{
    std::vector<uint32_t> r;
    for (const TypeAffichageSelecModule& L : FLignes)
        if (!L.EstLigneMatiereDuModule && L.EstCoche)
            r.push_back(L.NumeroModule);
    // FLignes follows the user's sort, so the numbers are put in ascending order here.
    std::sort(r.begin(), r.end());
    return r;
}

int32_t TAffichageSelecModules::GetRangPourParseur(const QString& AChaine) const
{
    // Subject rows carry the module's name too, but their module row comes before them, so the
    // search stops on the module row.
    for (size_t i = 0; i < FIndexTri.size(); ++i)
        if (FLignes[FIndexTri[i]].NomModule.startsWith(AChaine, Qt::CaseInsensitive))
            return int32_t(i) + 1;
    return NombreArticlesVisibles();
}

} // namespace orv
