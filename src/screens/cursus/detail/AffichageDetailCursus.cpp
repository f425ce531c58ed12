#include "screens/cursus/detail/AffichageDetailCursus.h"

#include "data/lignes/CleTriTexte.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "platform/rtl/FloatText.h"
#include "presentation/cellules/ParametresListes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/OutilsLignesDetail.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "screens/cursus/textes/TextesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ChampsTri.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orv {

namespace {

using CT = TypeParamChampTri;

} // namespace

// The collation keys of a line's texts, made once per line for the sort.
struct TAffichageDetailCursus::TCles : TClesMatiereDetail
{
    QByteArray Module, NomModule, CodeModule, NomMatiere, NomDesCursus;
};

// One building of the lines: the merge of equal lines and the reuse of label lines go through
// hashes of their content, so each line is found in constant time.
class TAffichageDetailCursus::TConstruction
{
public:
    explicit TConstruction(TAffichageDetailCursus& ATable) : T(ATable), B(ATable.C.Base) {}

    void AjouterCursus(uint32_t ACursus)
    {
        TXiMatiereCursus* entrees = B.XiMatiereCursus();
        std::vector<std::pair<uint32_t, uint32_t>> rassemblees;  // (entry, module or 0)
        for (const uint32_t e : entrees->NumerosArticlesDElementNumeroEtGenre(ACursus, TypeGenreApport::ApportCursus))
            rassemblees.emplace_back(e, 0);
        for (const uint32_t r : B.XiRelationCursusModule()->NumerosArticlesDeCursusNumero(ACursus)) {
            TypeRelationCursusModule relation;
            if (!B.XiRelationCursusModule()->TryGet(r, relation))
                continue;
            const std::vector<uint32_t> duModule =
                entrees->NumerosArticlesDElementNumeroEtGenre(relation.NumeroModule, TypeGenreApport::ApportModule);
            if (duModule.empty())
                AjouterLigneModule(relation.NumeroModule, ACursus);
            for (const uint32_t e : duModule)
                rassemblees.emplace_back(e, relation.NumeroModule);
        }
        for (const auto& [e, module] : rassemblees)
            AjouterLigneMatiere(e, ACursus);
    }

    // Adds the entry to the cursus's lines, if it still exists and belongs to the cursus.
    void AjouterLigneMatiere(uint32_t AEntree, uint32_t ACursus)
    {
        TypeMatiereCursus e;
        if (!B.XiMatiereCursus()->TryGet(AEntree, e))
            return;
        TypeAffichageDetailCursus L;
        const TContexteCursus& C = T.C;
        L.ParamsAffMatiere = LireChampsLibelleAffichage(C.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                                        TypeGenreAffichage::GA_Liste);
        RenseignerMatiereDetail(B, L, e.NumeroMatiere);
        L.NumeroMatiere = e.NumeroMatiere;
        L.EstApportHorsModule = e.GenreApport == TypeGenreApport::ApportCursus;
        L.Cursus = {ACursus};
        L.NomDesCursus = TStrCursus(C).StrNomCursusSelonConfig(ACursus, TypeGenreAffichage::GA_Liste);
        L.Nature = TStrMatiereCursus::StrNatureDuMatiereCursus(C, AEntree);
        L.NatureApport = e.Nature;
        if (e.NumeroLibelle != 0)
            L.NumerosLibelles = {e.NumeroLibelle};
        L.ECTS = TexteECTS(e.ECTS);
        const uint32_t module = L.EstApportHorsModule ? 0 : e.NumeroElement;
        if (module != 0)
            RenseignerModule(L, module);
        if (e.NumeroLibelle != 0)
            if (const TypeAffichageDetailCursus* libelle = LigneLibelle(e.NumeroLibelle, ACursus, module)) {
                L.EstMatiereAuChoix = true;
                L.LibelleMatiereCursus = libelle->LibelleMatiereCursus;
            }
        if (module != 0)
            L.EstCommunATsCursus = ModuleCommun(module);
        else
            L.EstCommunATsCursus = MatiereCommune(e.NumeroMatiere, e.Nature, L.LibelleMatiereCursus);
        LireApportsDetail(B, L, AEntree);
        Fusionner(std::move(L), ACursus, AEntree);
    }

    void AjouterLigneModule(uint32_t AModule, uint32_t ACursus)
    {
        TypeAffichageDetailCursus L;
        L.NomEtCouleurMatiere.Nom = Txt_(u"SupConstAucune1");
        L.NomMatiere = L.NomEtCouleurMatiere.Nom;
        L.ParamsAffMatiere = TypeParametresAffichage{TypeParametreAffichage::PAI_Nom};
        L.Cursus = {ACursus};
        L.NomDesCursus = TStrCursus(T.C).StrNomCursusSelonConfig(ACursus, TypeGenreAffichage::GA_Liste);
        RenseignerModule(L, AModule);
        L.EstCommunATsCursus = ModuleCommun(AModule);
        Fusionner(std::move(L), ACursus, 0);
    }

    // The label line of the label for the cursus, at cursus level (AModule 0) or in the module,
    // made when needed; null when the label no longer exists.
    const TypeAffichageDetailCursus* LigneLibelle(uint32_t ALibelle, uint32_t ACursus, uint32_t AModule)
    {
        TypeLibelleMatiereCursus libelle;
        if (!B.XiLibelleMatiereCursus()->TryGet(ALibelle, libelle))
            return nullptr;
        const QString ects = TexteECTS(libelle.ECTS);
        const QString cle = QString::number(AModule) + QChar(0x1F) + libelle.Libelle.toCaseFolded() + QChar(0x1F) + ects;
        if (const auto it = FLignesLibelles.find(cle); it != FLignesLibelles.end()) {
            TypeAffichageDetailCursus& L = T.FLignes[it->second];
            AjouterDansEnsemble(L.NumerosLibelles, ALibelle);
            AjouterCursusALaLigne(L, ACursus);
            return &L;
        }
        TypeAffichageDetailCursus L;
        const QString texte = libelle.Libelle.toCaseFolded();
        const auto dejaVu = FTextesLibelles.find(texte);
        L.LibelleMatiereCursus = dejaVu != FTextesLibelles.end() ? dejaVu->second : libelle.Libelle;
        FTextesLibelles.emplace(texte, L.LibelleMatiereCursus);
        L.NumerosLibelles = {ALibelle};
        L.EstApportHorsModule = AModule == 0;
        if (AModule != 0)
            RenseignerModule(L, AModule);
        L.NomDesCursus = TStrCursus(T.C).StrNomCursusSelonConfig(ACursus, TypeGenreAffichage::GA_Liste);
        L.NomEtCouleurMatiere.Nom = L.LibelleMatiereCursus;
        L.NatureApport = TypeNatureApport::NA_AuChoix;
        L.Cursus = {ACursus};
        L.ECTS = ects;
        L.EstLigneLibelleAuChoix = true;
        L.EstCommunATsCursus =
            AModule == 0 ? B.RequetesCursus()->LeLibelleMatCursusEstDansTsLesElements(
                               libelle.Libelle, T.FCursusSelectionnes, TypeGenreApport::ApportCursus, true)
                         : ModuleCommun(AModule);
        FLignesLibelles.emplace(cle, T.FLignes.size());
        return &Ajouter(std::move(L), ALibelle);
    }

    // The names of the cursus of every line that more than one cursus shares, made once the
    // lines are complete (and their sort key with them): naming them at each cursus added would
    // sort the line's cursus once per cursus, a square in the cursus a line gathers.
    void NommerCursusDesLignes()
    {
        for (const size_t i : FLignesARenommer) {
            TypeAffichageDetailCursus& L = T.FLignes[i];
            L.NomDesCursus = TStrCursus(T.C).StrNomTableauCursusSelonConfig(L.Cursus, TypeGenreAffichage::GA_Liste);
            T.FCles[i].NomDesCursus = CleTriTexte(L.NomDesCursus);
        }
        FLignesARenommer.clear();
    }

private:
    // Whether every selected cursus holds the module, asked once per module: each question
    // walks the selected cursus, and the lines of a module are as many as its subjects.
    bool ModuleCommun(uint32_t AModule)
    {
        const auto it = FModulesCommuns.find(AModule);
        if (it != FModulesCommuns.end())
            return it->second;
        const bool r = B.RequetesCursus()->LeModuleEstDansTousLesCursus(AModule, T.FCursusSelectionnes);
        FModulesCommuns.emplace(AModule, r);
        return r;
    }

    // Whether every selected cursus holds the subject of that nature under that label, out of
    // its modules, asked once per subject, nature and label for the same reason: one subject
    // makes a line in each cursus that holds it.
    bool MatiereCommune(uint32_t AMatiere, TypeNatureApport ANature, const QString& ALibelle)
    {
        const QString cle = QString::number(AMatiere) + QChar(0x1F) + QString::number(int32_t(ANature)) + QChar(0x1F) + ALibelle;
        const auto it = FMatieresCommunes.find(cle);
        if (it != FMatieresCommunes.end())
            return it->second;
        const bool r = B.RequetesCursus()->LaMatiereEstDansTousLesElementsDuGenre(
            AMatiere, TypeGenreApport::ApportCursus, ANature, ALibelle, T.FCursusSelectionnes, true);
        FMatieresCommunes.emplace(cle, r);
        return r;
    }

    void RenseignerModule(TypeAffichageDetailCursus& L, uint32_t AModule)
    {
        L.NumeroModule = AModule;
        L.Module = NomModuleSelonParametres(T.C, AModule, TypeGenreAffichage::GA_Liste);
        TypeModule m;
        if (B.XiModule()->TryGet(AModule, m)) {
            L.NomModule = m.Libelle;
            L.CodeModule = m.Code;
        }
    }

    void AjouterCursusALaLigne(TypeAffichageDetailCursus& L, uint32_t ACursus)
    {
        if (EnsembleContient(L.Cursus, ACursus))
            return;
        AjouterDansEnsemble(L.Cursus, ACursus);
        FLignesARenommer.insert(size_t(&L - T.FLignes.data()));
    }

    // A line equal to one already made (module, subject, nature, credits, label and hours) only
    // adds its cursus and entry to it. Modules are told apart by number, not by their shown
    // name, which two modules may share.
    void Fusionner(TypeAffichageDetailCursus&& L, uint32_t ACursus, uint32_t AEntree)
    {
        QString cle = QString::number(L.NumeroModule) + QChar(0x1F) + QString::number(L.NumeroMatiere) + QChar(0x1F) + L.Nature + QChar(0x1F)
                      + L.ECTS + QChar(0x1F) + L.LibelleMatiereCursus.toCaseFolded() + QChar(0x1F)
                      + (L.NumeroMatiere == 0 ? QStringLiteral("M") : QStringLiteral("S"));
        cle += CleApportsDetail(L.Apports, true);
        if (const auto it = FLignesFusion.find(cle); it != FLignesFusion.end()) {
            TypeAffichageDetailCursus& existante = T.FLignes[it->second];
            AjouterCursusALaLigne(existante, ACursus);
            if (AEntree != 0)
                AjouterDansEnsemble(existante.NumerosMatiereCursus, AEntree);
            for (const uint32_t l : L.NumerosLibelles)
                AjouterDansEnsemble(existante.NumerosLibelles, l);
            return;
        }
        if (AEntree != 0)
            L.NumerosMatiereCursus = {AEntree};
        FLignesFusion.emplace(cle, T.FLignes.size());
        (void)Ajouter(std::move(L), AEntree);
    }

    TypeAffichageDetailCursus& Ajouter(TypeAffichageDetailCursus&& L, uint32_t ADepartage)
    {
        TCles k;
        RemplirClesMatiereDetail(k, L, ADepartage);
        k.Module = CleTriTexte(L.Module);
        k.NomModule = CleTriTexte(L.NomModule);
        k.CodeModule = CleTriTexte(L.CodeModule);
        k.NomMatiere = k.Nom;
        k.NomDesCursus = CleTriTexte(L.NomDesCursus);
        T.FCles.push_back(std::move(k));
        T.FLignes.push_back(std::move(L));
        return T.FLignes.back();
    }

    TAffichageDetailCursus& T;
    TBaseXiOV& B;
    std::unordered_map<QString, size_t> FLignesFusion;
    std::unordered_map<QString, size_t> FLignesLibelles;
    // The first spelling met of each label text (case ignored): label lines of one text read alike.
    std::unordered_map<QString, QString> FTextesLibelles;
    std::unordered_map<uint32_t, bool> FModulesCommuns;
    std::unordered_map<QString, bool> FMatieresCommunes;
    // The lines whose cursus grew since they were made.
    std::unordered_set<size_t> FLignesARenommer;
};

TAffichageDetailCursus::TAffichageDetailCursus(const TContexteCursus& AContexte) : C(AContexte) {}

TAffichageDetailCursus::~TAffichageDetailCursus() = default;

void TAffichageDetailCursus::Initialiser(const std::vector<uint32_t>& ATabCursus)
{
    FLignes.clear();
    FCles.clear();
    FOrdre.clear();
    FSelection.clear();
    FCursusSelectionnes = ATabCursus;
    std::sort(FCursusSelectionnes.begin(), FCursusSelectionnes.end());
    FCursusSelectionnes.erase(std::unique(FCursusSelectionnes.begin(), FCursusSelectionnes.end()),
                              FCursusSelectionnes.end());
    FParamChampTriMatiere = ChampTriPrincipal(C.Parametres, TypeCategorieRessource::CR_Matieres);
    FParamChampTriModule = ChampTriPrincipal(C.Parametres, TypeCategorieRessource::CR_Modules);
    FSurMultiSelection = FCursusSelectionnes.size() >= 2;
    {
        TConstruction construction(*this);
        for (const uint32_t cursus : FCursusSelectionnes)
            if (C.Base.XiCursus()->Existe(cursus))
                construction.AjouterCursus(cursus);
        construction.NommerCursusDesLignes();
    }
    Ordonner([this](size_t A, size_t B) { return Comparer(A, B); });
}

int32_t TAffichageDetailCursus::Comparer(size_t IA, size_t IB) const
{
    const TypeAffichageDetailCursus& A = FLignes[IA];
    const TypeAffichageDetailCursus& B = FLignes[IB];
    const TCles& KA = FCles[IA];
    const TCles& KB = FCles[IB];
    int32_t r = 0;
    // Lines of a module first, modules by the user's module sort.
    if (A.Module.isEmpty() != B.Module.isEmpty())
        return A.Module.isEmpty() ? 1 : -1;
    if (FParamChampTriModule == CT::CT_Code) {
        if ((r = ComparerClesTri(KA.CodeModule, KB.CodeModule)) != 0 || (r = ComparerClesTri(KA.NomModule, KB.NomModule)) != 0)
            return r;
    } else if (FParamChampTriModule == CT::CT_Nom) {
        if ((r = ComparerClesTri(KA.NomModule, KB.NomModule)) != 0 || (r = ComparerClesTri(KA.CodeModule, KB.CodeModule)) != 0)
            return r;
    }
    // Lines of different modules that sort alike stay apart, each module's lines together.
    if ((r = ComparerEntiersTriDetail(A.NumeroModule, B.NumeroModule)) != 0)
        return r;
    return ComparerMatieresDetail<&TCles::NomMatiere, &TCles::NomDesCursus>(FParamChampTriMatiere, A, KA, B, KB);
}

QString TAffichageDetailCursus::GetHint(int32_t ALigne) const
{
    const TypeAffichageDetailCursus* L = GetElementDeLigne(ALigne);
    return L && FSurMultiSelection ? L->NomDesCursus : QString();
}

bool TAffichageDetailCursus::ContientDesElementsDeType(uint32_t ANumeroType) const
{
    for (const TypeAffichageDetailCursus& L : FLignes)
        if (!L.EstLigneLibelleAuChoix)
            if (const TypeApportTypologie* a = L.ApportDeType(ANumeroType); a && a->ValeurApport > 0)
                return true;
    return false;
}

void TAffichageDetailCursus::MettreAJourAffichageSelection()
{
    RelireEnGardantSelection([this] { Initialiser(std::vector<uint32_t>(FCursusSelectionnes)); });
}


std::vector<uint32_t> TAffichageDetailCursus::GetModulesSelectionnes() const
{
    return UnionSurSelection(
        [](const TypeAffichageDetailCursus& L) { return !L.EstApportHorsModule; },
        [](const TypeAffichageDetailCursus& L) { return std::vector<uint32_t>{L.NumeroModule}; });
}

std::vector<uint32_t> TAffichageDetailCursus::GetCursusSelectionnes() const
{
    return UnionSurSelection(
        [](const TypeAffichageDetailCursus&) { return true; },
        [](const TypeAffichageDetailCursus& L) { return L.Cursus; });
}

std::vector<uint32_t> TAffichageDetailCursus::GetMatiereCursusHMSelectionnes() const
{
    return UnionSurSelection(
        [](const TypeAffichageDetailCursus& L) { return L.EstApportHorsModule; },
        [](const TypeAffichageDetailCursus& L) { return L.NumerosMatiereCursus; });
}

std::vector<uint32_t> TAffichageDetailCursus::GetLibellesHMSelectionnes() const
{
    return UnionSurSelection(
        [](const TypeAffichageDetailCursus& L) { return L.EstLigneLibelleAuChoix && L.EstApportHorsModule; },
        [](const TypeAffichageDetailCursus& L) { return L.NumerosLibelles; });
}

} // namespace orv
