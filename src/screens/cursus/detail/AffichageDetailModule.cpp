/*
 * Turns the subject entries of the chosen modules into sorted lines. Initialiser gathers the entry
 * numbers, an internal builder makes a line from each entry and folds equal ones together, and a
 * label line is appended just before the first subject that needs it. Lines and their sort keys
 * sit in two parallel vectors, so one index must stay valid in both. Module names are written
 * after the last merge and their keys after that, because sorting compares through these keys.
 */
#include "screens/cursus/detail/AffichageDetailModule.h"

#include "data/lignes/CleTriTexte.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/OutilsLignesDetail.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "screens/cursus/textes/TextesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/visu/LibellesAffichage.h"

#include <algorithm>
#include <unordered_map>

namespace orv {

namespace {

// Keeps the fields of a key apart: without it, subject 1 with nature "2x" and subject 12 with
// nature "x" would both read "12x" and be merged.
constexpr QChar SeparateurCle(0x1F);

} // namespace

// The collation keys of a line's texts, made once per line for the sort.
struct TAffichageDetailModule::TCles : TClesMatiereDetail
{
    // Filled by Initialiser after the build, since a later merge can still add a module to a line
    // whose other keys are already made.
    QByteArray NomModules;
};

// One building of the lines: the merge of equal lines and the reuse of label lines go through
// hashes of their content, so each line is found in constant time.
class TAffichageDetailModule::TConstruction
{
public:
    explicit TConstruction(TAffichageDetailModule& ATable) : T(ATable), B(ATable.C.Base)
    {
        FParamsAffMatiere = LireChampsLibelleAffichage(T.C.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                                       TypeGenreAffichage::GA_Liste);
    }

    void AjouterMatiereCursus(uint32_t AEntree)
    {
        TypeMatiereCursus e;
        // An entry that can no longer be read gives no line, and the build goes on with the next
        // one.
        if (!B.XiMatiereCursus()->TryGet(AEntree, e))
            return;
        TypeAffichageDetailModule L;
        L.ParamsAffMatiere = FParamsAffMatiere;
        RenseignerMatiereDetail(B, L, e.NumeroMatiere);
        L.NumeroMatiere = e.NumeroMatiere;
        // A new line holds exactly one module; Fusionner relies on this when it takes the front
        // one.
        L.Modules = {e.NumeroElement};
        L.Nature = TStrMatiereCursus::StrNatureDuMatiereCursus(T.C, AEntree);
        L.NatureApport = e.Nature;
        if (e.NumeroLibelle != 0) {
            L.NumerosLibelles = {e.NumeroLibelle};
            L.EstMatiereAuChoix = true;
            // The pointer aims into FLignes and the next append may move the lines, so the text is
            // copied at once. It is the label line's spelling that is taken: a subject labelled
            // "LANGUES" reads "Langues" if that came first. When the label is gone the subject
            // stays optional with an empty label text.
            if (const TypeAffichageDetailModule* libelle = LigneLibelle(e.NumeroLibelle, e.NumeroElement))
                L.LibelleMatiereCursus = libelle->LibelleMatiereCursus;
        }
        // Comes after the label text is known, because that text is one of the criteria of the
        // query.
        L.EstCommunATsModules = B.RequetesCursus()->LaMatiereEstDansTousLesElementsDuGenre(
            e.NumeroMatiere, TypeGenreApport::ApportModule, e.Nature, L.LibelleMatiereCursus, T.FTableModules, false);
        L.ECTS = TexteECTS(e.ECTS);
        LireApportsDetail(B, L, AEntree);
        // Has to be last: the merge key is made from the fields filled above, and L is given away
        // here.
        Fusionner(std::move(L), AEntree);
    }

    // The names of the modules of the merged lines, once every line is made.
    void NommerModules()
    {
        for (TypeAffichageDetailModule& L : T.FLignes)
            L.NomModules = L.Modules.size() == 1
                               ? NomModuleSelonParametres(T.C, L.Modules.front(), TypeGenreAffichage::GA_Liste)
                               : NomsModulesSelonParametres(T.C, L.Modules, TypeGenreAffichage::GA_Liste);
    }

private:
    // The label line of one text and credits, made when needed; null when the label no longer
    // exists.
    const TypeAffichageDetailModule* LigneLibelle(uint32_t ALibelle, uint32_t AModule)
    {
        TypeLibelleMatiereCursus libelle;
        if (!B.XiLibelleMatiereCursus()->TryGet(ALibelle, libelle))
            return nullptr;
        const QString ects = TexteECTS(libelle.ECTS);
        const QString texte = libelle.Libelle.toCaseFolded();
        // "Langues" and "LANGUES" with 3 credits share one key and so one line; with 6 credits the
        // key differs and a second line is made.
        const QString cle = texte + SeparateurCle + ects;
        if (const auto it = FLignesLibelles.find(cle); it != FLignesLibelles.end()) {
            TypeAffichageDetailModule& L = T.FLignes[it->second];
            AjouterDansEnsemble(L.NumerosLibelles, ALibelle);
            // The hint of the line names every module holding one of its labels.
            AjouterDansEnsemble(L.Modules, AModule);
            return &L;
        }
        TypeAffichageDetailModule L;
        // Label lines of one text read alike: the first spelling met is kept.
        const auto dejaVu = FTextesLibelles.find(texte);
        L.LibelleMatiereCursus = dejaVu != FTextesLibelles.end() ? dejaVu->second : libelle.Libelle;
        // emplace leaves an existing entry as it is, so the first spelling survives later
        // variants.
        FTextesLibelles.emplace(texte, L.LibelleMatiereCursus);
        L.NumerosLibelles = {ALibelle};
        L.Modules = {AModule};
        // The label text takes the place of a subject name. The subject number and the nature are
        // left unset, which is why two label lines in a row compare as one merged cell.
        L.NomEtCouleurMatiere.Nom = L.LibelleMatiereCursus;
        L.NatureApport = TypeNatureApport::NA_AuChoix;
        L.ECTS = ects;
        L.EstLigneLibelleAuChoix = true;
        L.EstCommunATsModules = B.RequetesCursus()->LeLibelleMatCursusEstDansTsLesElements(
            libelle.Libelle, T.FTableModules, TypeGenreApport::ApportModule, false);
        // The current size is the index the line is about to take, so it must be recorded before
        // the append.
        FLignesLibelles.emplace(cle, T.FLignes.size());
        return &Ajouter(std::move(L), ALibelle);
    }

    // A subject line equal to one already made (subject, nature, label, credits and every
    // duration) only adds its module and entry to it.
    void Fusionner(TypeAffichageDetailModule&& L, uint32_t AEntree)
    {
        QString cle = QString::number(L.NumeroMatiere) + SeparateurCle + L.Nature + SeparateurCle
                      + L.LibelleMatiereCursus.toCaseFolded() + SeparateurCle + L.ECTS;
        // Two Maths entries of 1500 share a key, while 1500 and 3000 give two lines. The module is
        // left out of the key, as it is what a merge gathers.
        cle += CleApportsDetail(L.Apports, false);
        if (const auto it = FLignesFusion.find(cle); it != FLignesFusion.end()) {
            TypeAffichageDetailModule& existante = T.FLignes[it->second];
            AjouterDansEnsemble(existante.Modules, L.Modules.front());
            AjouterDansEnsemble(existante.NumerosMatiereCursus, AEntree);
            return;
        }
        L.NumerosMatiereCursus = {AEntree};
        FLignesFusion.emplace(cle, T.FLignes.size());
        (void)Ajouter(std::move(L), AEntree);
    }

    // Appends the line and its keys together so that both vectors keep the same indices. The keys
    // are made before L is moved from, and the returned reference holds until the next append.
    TypeAffichageDetailModule& Ajouter(TypeAffichageDetailModule&& L, uint32_t ADepartage)
    {
        TCles k;
        RemplirClesMatiereDetail(k, L, ADepartage);
        T.FCles.push_back(std::move(k));
        T.FLignes.push_back(std::move(L));
        return T.FLignes.back();
    }

    TAffichageDetailModule& T;
    TBaseXiOV& B;
    TypeParametresAffichage FParamsAffMatiere;
    // Holds indices, not pointers, because FLignes moves its lines when it grows.
    std::unordered_map<QString, size_t> FLignesFusion;
    std::unordered_map<QString, size_t> FLignesLibelles;
    std::unordered_map<QString, QString> FTextesLibelles;
};

TAffichageDetailModule::TAffichageDetailModule(const TContexteCursus& AContexte) : C(AContexte) {}

// Defined here because destroying the vector of TCles needs the complete type, which the header
// only declares.
TAffichageDetailModule::~TAffichageDetailModule() = default;

void TAffichageDetailModule::Initialiser(const std::vector<uint32_t>& ATabModules)
{
    FLignes.clear();
    FCles.clear();
    FOrdre.clear();
    FSelection.clear();
    FTableModules = ATabModules;
    // std::unique drops neighbours only, hence the sort first: {7, 3, 7} becomes {3, 7}.
    std::sort(FTableModules.begin(), FTableModules.end());
    FTableModules.erase(std::unique(FTableModules.begin(), FTableModules.end()), FTableModules.end());
    FParamChampTri = ChampTriPrincipal(C.Parametres, TypeCategorieRessource::CR_Matieres);
    // Counted after the duplicates are gone, so {5, 5} is a single module and gets no hints.
    FSurMultiSelection = FTableModules.size() >= 2;
    std::vector<uint32_t> entrees;
    for (const uint32_t module : FTableModules)
        for (const uint32_t e :
             C.Base.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(module, TypeGenreApport::ApportModule))
            entrees.push_back(e);
    // Sorted entries make the order of building, and with it the label spelling kept, independent
    // of the order in which the modules were read.
    std::sort(entrees.begin(), entrees.end());
    entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
    {
        TConstruction construction(*this);
        for (const uint32_t e : entrees)
            construction.AjouterMatiereCursus(e);
        construction.NommerModules();
    }
    for (size_t i = 0; i < FLignes.size(); ++i)
        FCles[i].NomModules = CleTriTexte(FLignes[i].NomModules);
    Ordonner([this](size_t A, size_t B) { return Comparer(A, B); });
}

int32_t TAffichageDetailModule::Comparer(size_t IA, size_t IB) const
{
    const TypeAffichageDetailModule& A = FLignes[IA];
    const TypeAffichageDetailModule& B = FLignes[IB];
    const TCles& KA = FCles[IA];
    const TCles& KB = FCles[IB];
    return ComparerMatieresDetail<&TCles::Nom, &TCles::NomModules>(FParamChampTri, A, KA, B, KB);
}

QString TAffichageDetailModule::GetHint(int32_t ALigne) const
{
    const TypeAffichageDetailModule* L = GetElementDeLigne(ALigne);
    return L && FSurMultiSelection ? L->NomModules : QString();
}

bool TAffichageDetailModule::ContientDesElementsDeType(uint32_t ANumeroType) const
{
    for (const TypeAffichageDetailModule& L : FLignes)
        if (!L.EstLigneLibelleAuChoix && ValeurApportDeTypologie(L, ANumeroType) > 0)
            return true;
    return false;
}

QString TAffichageDetailModule::ApportDeTypologie(const TypeAffichageDetailModule& ALigne, uint32_t ANumeroType)
{
    // The loop runs to its end, so the last match would win if a type occurred twice.
    QString r;
    for (const TypeApportTypologie& a : ALigne.Apports)
        if (a.Typologie == ANumeroType)
            r = a.Apport;
    return r;
}

int32_t TAffichageDetailModule::ValeurApportDeTypologie(const TypeAffichageDetailModule& ALigne, uint32_t ANumeroType)
{
    // A result of 0 means either no duration or a duration of 0; ApportDeTypologie tells them
    // apart, being empty for the first.
    int32_t r = 0;
    for (const TypeApportTypologie& a : ALigne.Apports)
        if (a.Typologie == ANumeroType)
            r = a.ValeurApport;
    return r;
}

void TAffichageDetailModule::MettreAJourAffichageSelection()
{
    // Initialiser clears the selection, so it runs inside the helper that keeps it. The argument
    // is a copy because Initialiser rewrites FTableModules.
    RelireEnGardantSelection([this] { Initialiser(std::vector<uint32_t>(FTableModules)); });
}

} // namespace orv
