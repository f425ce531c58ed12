/*
 * Turns the base's subjects into a flat list of rows, FLignes, with one heading row for each sort
 * key, and shows them through FIndexTri, a sorted list of positions that leaves out the subjects
 * of folded headings. Initialiser must run first: it sets the sort, adds the rows, then computes
 * the index. Folding a heading computes the index again, while a click on a subject changes only
 * the mark of its row. Methods that take or give ranks go through FIndexTri; the lists of subject
 * numbers read FLignes, so a mark under a folded heading still counts.
 */
#include "screens/cursus/choix/AffichageSelecMatieres.h"

#include "data/lignes/CleTriTexte.h"
#include "domain/matieres/Matiere.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"

#include <algorithm>

namespace orv {

namespace {

int32_t ComparerTextesSelec(const QString& A, const QString& B)
{
    return ComparerClesTri(CleTriTexte(A), CleTriTexte(B));
}

} // namespace

TAffichageSelecMatieres::TAffichageSelecMatieres(const TContexteSelecMatieres& AContexte) : C(AContexte) {}

void TAffichageSelecMatieres::Initialiser(const std::vector<uint32_t>& AElementsSelectionnes,
                                          const std::vector<uint32_t>& ANumsLibelles, TypeGenreApport AGenre,
                                          TypeColonneSelecMatiere AColTri, uint32_t AFamille, bool AAvecNonExtrait)
{
    // The three are emptied together: FRubriques and FIndexTri hold positions in FLignes, which
    // mean nothing once its rows are gone.
    FLignes.clear();
    FRubriques.clear();
    FIndexTri.clear();
    // The arguments are stored before the loop because AjouterMatiere and AjouterLigne read the
    // labels, the sort and the family from the members.
    FElementsSelectionnes = AElementsSelectionnes;
    FNumsLibelles = ANumsLibelles;
    FGenre = AGenre;
    FColTri = AColTri;
    FNumeroFamilleTri = AFamille;
    FAvecNonExtrait = AAvecNonExtrait;
    const TRequetesCursus::TEnsembleCardinal communes =
        C.Base.RequetesCursus()->MatieresCommunesAuxElementsDuGenre(FElementsSelectionnes, FGenre);
    for (int32_t genre = 0; genre <= (FAvecNonExtrait ? 1 : 0); ++genre)
        for (const uint32_t m : C.MatieresSelonExtraction(genre))
            // Subjects are added only to the elements that lack them; labels choose among all.
            if (!FNumsLibelles.empty() || !communes.Contient(m))
                AjouterMatiere(m);
    CalculerIndexTri();
}

void TAffichageSelecMatieres::ReinitialiserSelonExtraction(bool AAvecNonExtrait)
{
    // The vectors are copied so that the arguments stay apart from the members Initialiser
    // overwrites. Rows are rebuilt from the base, so marks changed by clicks and opened headings
    // are lost.
    Initialiser(std::vector<uint32_t>(FElementsSelectionnes), std::vector<uint32_t>(FNumsLibelles), FGenre,
                TypeColonneSelecMatiere::Libelle, FNumeroFamilleTri, AAvecNonExtrait);
}

void TAffichageSelecMatieres::AjouterMatiere(uint32_t AMatiere)
{
    TypeMatiere m;
    if (AMatiere == C.Base.XiMatiere()->FNumeroArticleVide || !C.Base.XiMatiere()->TryGet(AMatiere, m))
        return;
    // With no labels the mark stays unchecked. With two labels of which one holds the subject, the
    // first test fails and the second gives the mixed mark.
    TypeEtatCocheOV etat = TypeEtatCocheOV::Decoche;
    if (!FNumsLibelles.empty()) {
        if (C.Base.RequetesCursus()->TousLesLibellesOntLaMatiere(FNumsLibelles, AMatiere))
            etat = TypeEtatCocheOV::Coche;
        else if (C.Base.RequetesCursus()->AuMoinsUnLibelleALaMatiere(FNumsLibelles, AMatiere))
            etat = TypeEtatCocheOV::Mixte;
    }
    std::vector<uint32_t> sousFamilles;
    if (FColTri == TypeColonneSelecMatiere::Famille && C.SousFamillesDeMatiere)
        sousFamilles = C.SousFamillesDeMatiere(FNumeroFamilleTri, AMatiere);
    // 0 stands for "no sub-family", so the loop below runs at least once and the subject still
    // gets a row. A subject in two sub-families gets two rows, both starting with the same mark.
    if (sousFamilles.empty())
        sousFamilles.push_back(0);
    for (const uint32_t s : sousFamilles) {
        TypeAffichageSelecMatiere L;
        L.NumeroMatiere = AMatiere;
        L.Code = m.CodeMatiere;
        L.Nom = m.Libelle;
        // Without the callback the stored name and colour serve. The heading letter of the name
        // sort comes from Nom, the stored name, while the order under a heading uses the name kept
        // here.
        L.NomEtCouleur = C.NomEtCouleurMatiere ? C.NomEtCouleurMatiere(AMatiere) : TypeNomEtCouleur{m.Libelle, m.CouleurMatiere};
        L.Rubrique = s != 0 && C.NomSousFamille ? C.NomSousFamille(s) : QString();
        L.EtatInitialCoche = etat;
        L.EtatCoche = etat;
        switch (FColTri) {
        case TypeColonneSelecMatiere::Code:
            // A code "ma101" goes under "M"; an empty code goes under the translated "none" text,
            // and the flag lets Comparer put that heading first.
            L.EstValeurAucun = L.Code.isEmpty();
            L.ValeurLigneTri = L.EstValeurAucun ? Txt_(u"SupConstAucun1") : L.Code.left(1).toUpper();
            break;
        case TypeColonneSelecMatiere::Libelle:
            L.ValeurLigneTri = L.Nom.left(1).toUpper();
            break;
        case TypeColonneSelecMatiere::Famille:
            L.EstValeurAucun = L.Rubrique.isEmpty();
            L.ValeurLigneTri = L.EstValeurAucun ? Txt_(u"SupConstSans_rubrique2") : L.Rubrique;
            break;
        }
        AjouterLigne(std::move(L));
    }
}

// The heading is created by the first row that needs its key. If "Maths" comes first, heading "M"
// takes position 0 and Maths 1; "Musique" then finds the key and takes position 2.
void TAffichageSelecMatieres::AjouterLigne(TypeAffichageSelecMatiere&& ALigne)
{
    // A mixed mark counts as chosen here, so it opens the heading too.
    const bool coche = ALigne.EtatInitialCoche != TypeEtatCocheOV::Decoche;
    const auto it = FRubriques.find(ALigne.ValeurLigneTri);
    if (it == FRubriques.end()) {
        TypeAffichageSelecMatiere R;
        R.NiveauCumul = 1;
        R.ValeurLigneTri = ALigne.ValeurLigneTri;
        R.EstValeurAucun = ALigne.EstValeurAucun;
        R.EstDeploye = coche;
        R.EtatCoche = ALigne.EtatInitialCoche;
        switch (FColTri) {
        case TypeColonneSelecMatiere::Code: R.Code = R.ValeurLigneTri; break;
        case TypeColonneSelecMatiere::Libelle: R.NomEtCouleur.Nom = R.ValeurLigneTri; break;
        case TypeColonneSelecMatiere::Famille: R.Rubrique = R.ValeurLigneTri; break;
        }
        // The size before the push is the position the heading is about to take. A position stays
        // valid when later pushes move the rows in memory, as a pointer would not.
        FRubriques.emplace(R.ValeurLigneTri, FLignes.size());
        FLignes.push_back(std::move(R));
    } else if (coche) {
        // A heading opens on the subjects already chosen.
        FLignes[it->second].EstDeploye = true;
    }
    FLignes.push_back(std::move(ALigne));
}

// The reference points into the row, so it holds only as long as the row does. For the name sort
// the field is the displayed name, not Nom.
const QString& TAffichageSelecMatieres::ChampDeTri(const TypeAffichageSelecMatiere& L) const
{
    switch (FColTri) {
    case TypeColonneSelecMatiere::Code: return L.Code;
    case TypeColonneSelecMatiere::Famille: return L.Rubrique;
    case TypeColonneSelecMatiere::Libelle: break;
    }
    return L.NomEtCouleur.Nom;
}

int32_t TAffichageSelecMatieres::RubriqueDe(const TypeAffichageSelecMatiere& L) const
{
    const auto it = FRubriques.find(L.ValeurLigneTri);
    return it == FRubriques.end() ? -1 : int32_t(it->second);
}

int32_t TAffichageSelecMatieres::Comparer(const TypeAffichageSelecMatiere& A, const TypeAffichageSelecMatiere& B) const
{
    int32_t r = 0;
    // Rows of two headings: by key, the "none" heading first.
    if (A.ValeurLigneTri != B.ValeurLigneTri) {
        if (A.EstValeurAucun != B.EstValeurAucun)
            return A.EstValeurAucun ? -1 : 1;
        if ((r = ComparerTextesSelec(A.ValeurLigneTri, B.ValeurLigneTri)) != 0)
            return r;
    }
    // Under one heading: the heading first, then the subjects by the sort.
    if (A.EstRubrique() != B.EstRubrique())
        return A.EstRubrique() ? -1 : 1;
    switch (FColTri) {
    case TypeColonneSelecMatiere::Code:
        r = ComparerTextesSelec(A.Code, B.Code);
        break;
    case TypeColonneSelecMatiere::Libelle:
        if ((r = ComparerTextesSelec(A.NomEtCouleur.Nom, B.NomEtCouleur.Nom)) == 0)
            r = ComparerTextesSelec(A.Code, B.Code);
        break;
    case TypeColonneSelecMatiere::Famille:
        r = ComparerTextesSelec(A.Rubrique, B.Rubrique);
        break;
    }
    // The name sort has already compared name and code; the other two sorts fall back on them
    // here.
    if (r == 0 && FColTri != TypeColonneSelecMatiere::Libelle
        && ((r = ComparerTextesSelec(A.NomEtCouleur.Nom, B.NomEtCouleur.Nom)) == 0))
        r = ComparerTextesSelec(A.Code, B.Code);
    // The subject number settles what is left: of two subjects with the same name and code,
    // numbers 12 and 7, number 7 comes first whatever order they were added in.
    if (r == 0)
        r = A.NumeroMatiere < B.NumeroMatiere ? -1 : (A.NumeroMatiere > B.NumeroMatiere ? 1 : 0);
    return r;
}

void TAffichageSelecMatieres::CalculerIndexTri()
{
    FIndexTri.clear();
    // Heading rows are kept whatever their state, and a subject row only when its heading is open.
    // With [B] folded and [C] open, the rows shown are [B], [C] and the subjects of C.
    for (size_t i = 0; i < FLignes.size(); ++i) {
        const TypeAffichageSelecMatiere& L = FLignes[i];
        const int32_t rubrique = L.EstRubrique() ? -1 : RubriqueDe(L);
        if (rubrique < 0 || FLignes[size_t(rubrique)].EstDeploye)
            FIndexTri.push_back(i);
    }
    std::stable_sort(FIndexTri.begin(), FIndexTri.end(),
                     [this](size_t A, size_t B) { return Comparer(FLignes[A], FLignes[B]) < 0; });
}

bool TAffichageSelecMatieres::GetElementDeRang(int32_t ARang, TypeAffichageSelecMatiere& ALigne) const
{
    // The lower bound is tested before the conversion to size_t, where rank 0 would become a huge
    // index. Rank 3 reads FIndexTri[2].
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return false;
    ALigne = FLignes[FIndexTri[size_t(ARang - 1)]];
    return true;
}

// 0 answers both for a heading and for a rank outside the rows shown.
uint32_t TAffichageSelecMatieres::NumeroDuRang(int32_t ARang) const
{
    return ARang >= 1 && ARang <= NombreArticlesVisibles() ? FLignes[FIndexTri[size_t(ARang - 1)]].NumeroMatiere : 0;
}

void TAffichageSelecMatieres::PloyerOuDeployerLaRubriqueDeRang(int32_t ARang)
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return;
    TypeAffichageSelecMatiere& L = FLignes[FIndexTri[size_t(ARang - 1)]];
    if (!L.EstRubrique())
        return;
    L.EstDeploye = !L.EstDeploye;
    // Only FIndexTri is rebuilt, so marks are kept. Ranks after this heading shift, those up to it
    // do not.
    CalculerIndexTri();
}

void TAffichageSelecMatieres::CocherOuDecocherLElementDeRang(int32_t ARang)
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return;
    TypeAffichageSelecMatiere& L = FLignes[FIndexTri[size_t(ARang - 1)]];
    if (L.EstRubrique())
        return;
    // Clicks never bring the mixed mark back: mixed becomes unchecked, then checked. The index
    // needs no update, as neither the order nor what is shown depends on marks.
    L.EtatCoche = L.EtatCoche == TypeEtatCocheOV::Decoche ? TypeEtatCocheOV::Coche : TypeEtatCocheOV::Decoche;
}

// Subjects that started checked are included here, unlike in NumerosMatieresCochees; mixed ones
// are not.
std::vector<int32_t> TAffichageSelecMatieres::GetRangElementsCoches() const
{
    std::vector<int32_t> r;
    for (size_t i = 0; i < FIndexTri.size(); ++i)
        if (const TypeAffichageSelecMatiere& L = FLignes[FIndexTri[i]]; !L.EstRubrique() && L.EtatCoche == TypeEtatCocheOV::Coche)
            r.push_back(int32_t(i));
    return r;
}

std::vector<int32_t> TAffichageSelecMatieres::GetRangElementsDecoches() const
{
    std::vector<int32_t> r;
    for (size_t i = 0; i < FIndexTri.size(); ++i)
        if (const TypeAffichageSelecMatiere& L = FLignes[FIndexTri[i]];
            !L.EstRubrique() && L.EtatCoche == TypeEtatCocheOV::Decoche && L.EtatInitialCoche != TypeEtatCocheOV::Decoche)
            r.push_back(int32_t(i));
    return r;
}

namespace {

// Compares the mark with the one at the start, so a subject clicked twice from checked is in
// neither list, while one that went from mixed to checked counts as newly checked.
std::vector<uint32_t> MatieresSelonEtat(const std::vector<TypeAffichageSelecMatiere>& ALignes, TypeEtatCocheOV AEtat)
{
    std::vector<uint32_t> r;
    for (const TypeAffichageSelecMatiere& L : ALignes)
        if (!L.EstRubrique() && L.EtatCoche == AEtat && L.EtatInitialCoche != AEtat)
            r.push_back(L.NumeroMatiere);
    // A subject may have a row in several sub-families. std::unique removes only neighbours, hence
    // the sort first: {9, 4, 9} gives {4, 9}.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

} // namespace

std::vector<uint32_t> TAffichageSelecMatieres::NumerosMatieresCochees() const
{
    return MatieresSelonEtat(FLignes, TypeEtatCocheOV::Coche);
}

std::vector<uint32_t> TAffichageSelecMatieres::NumerosMatieresDecochees() const
{
    return MatieresSelonEtat(FLignes, TypeEtatCocheOV::Decoche);
}

int32_t TAffichageSelecMatieres::GetRangPourParseur(const QString& AChaine) const
{
    // Rows are tried in the order shown. Headings are skipped but still count in the rank
    // returned.
    for (size_t i = 0; i < FIndexTri.size(); ++i)
        if (const TypeAffichageSelecMatiere& L = FLignes[FIndexTri[i]];
            !L.EstRubrique() && ChampDeTri(L).startsWith(AChaine, Qt::CaseInsensitive))
            return int32_t(i) + 1;
    return NombreArticlesVisibles();
}

} // namespace orv
