#pragma once
// The heading rows of the lists grouped under the sub-families (rubrics) of a student family —
// the student list's rows (TAffichageListeEtudiant) and the absence list's
// (TAffichageListeAbsenceEleve) — over their world (IMondeListesEtudiants): the rubrics of a
// student, a new heading, what an existing heading becomes when rows come under it, the index
// of levels, rubrics and numbers, and the rows of a rubric found on it.
//
//   for (uint32_t r : RubriquesDEleveCumule(FMonde, FNumeroFamillePourCumul, eleve)) ...
//   T entete = NouvelleEnteteRubrique<T>(FMonde, rubrique);
//   IndexNiveau = CreerIndex(false, &ComparerNiveauRubriqueNumero<T>);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "data/lignes/CleTriTexte.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv {

// The student's rubrics in the family (its number) the list cumulates by; the rubric 0, the
// heading of the students without one, when he has none.
inline std::vector<uint32_t> RubriquesDEleveCumule(const IMondeListesEtudiants& AMonde, uint32_t AFamille, uint32_t AEleve)
{
    std::vector<uint32_t> r = AMonde.SousFamillesDEleve(AFamille, AEleve);
    if (r.empty())
        r.push_back(0);
    return r;
}

// A heading row of that rubric: shown, folded as the user left it, named after the rubric
// ("Sans rubrique" for none).
template <class T>
T NouvelleEnteteRubrique(const IMondeListesEtudiants& AMonde, uint32_t ARubrique)
{
    T entete;
    entete.Numero = 0;
    entete.FNiveauCumul = NiveauEnteteRubrique;
    entete.FNumeroRubrique = ARubrique;
    entete.FVisible = true;
    entete.FRubriqueDeployee = AMonde.RubriqueDeployee(ARubrique);
    entete.Rubriques = AMonde.NomSousFamille(ARubrique);
    if (entete.Rubriques.isEmpty())
        entete.Rubriques = Txt_(u"SupConstSans_rubrique2");
    entete.CleRubrique = CleTriTexte(entete.Rubriques);
    return entete;
}

// What an existing heading becomes when rows come under it (ASurModification: rows read again,
// which unfold a folded heading): a renamed rubric takes its new name, the heading without
// rubric is unfolded (in the user's settings too). False when the heading stays as it is;
// ANomChange tells a new name.
template <class T>
bool EnteteRubriqueAJour(IMondeListesEtudiants& AMonde, const T& AEntete, uint32_t ARubrique, bool ASurModification,
                         T& ACopie, bool& ANomChange)
{
    const QString nom = ARubrique != 0 ? AMonde.NomSousFamille(ARubrique) : QString();
    ANomChange = ARubrique != 0 && nom != AEntete.Rubriques;
    if (!(ASurModification && !AEntete.FRubriqueDeployee) && !ANomChange)
        return false;
    ACopie = AEntete;
    ACopie.EstCalcule = false;
    if (ARubrique != 0) {
        ACopie.Rubriques = nom;
        ACopie.CleRubrique = CleTriTexte(nom);
    } else {
        ACopie.FRubriqueDeployee = true;
        AMonde.DefinirDeployee(0, true);
    }
    return true;
}

// The order of the index that finds a row by level, rubric and number.
template <class T>
int32_t ComparerNiveauRubriqueNumero(const T& A, const T& B)
{
    const auto comparer = [](auto X, auto Y) { return X < Y ? -1 : (Y < X ? 1 : 0); };
    if (A.FNiveauCumul != B.FNiveauCumul)
        return comparer(A.FNiveauCumul, B.FNiveauCumul);
    if (A.FNumeroRubrique != B.FNumeroRubrique)
        return comparer(A.FNumeroRubrique, B.FNumeroRubrique);
    return comparer(A.Numero, B.Numero);
}

// The row of that level, rubric and number on that index; none when there is none.
template <class T>
TArticle<T>* ArticleDeNiveauRubrique(TIndexTable<T>& AIndex, uint8_t ANiveau, uint32_t ARubrique, uint32_t ANumero)
{
    T masque;
    masque.FNiveauCumul = ANiveau;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = ANumero;
    return AIndex.TrouverArticle(masque);
}

// The rows under the heading of that rubric (their article numbers), in the index's order.
template <class T>
std::vector<uint32_t> LignesDeRubrique(TIndexTable<T>& AIndex, uint32_t ARubrique)
{
    std::vector<uint32_t> r;
    T masque;
    masque.FNiveauCumul = NiveauLigneDeRubrique;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = 0;
    for (uint32_t rang = std::max<uint32_t>(1, AIndex.RangDuContenu(masque)); rang <= AIndex.Count(); ++rang) {
        const TArticle<T>* a = AIndex.ArticleDuRang(rang);
        if (!a || a->Contenu.FNiveauCumul != NiveauLigneDeRubrique || a->Contenu.FNumeroRubrique != ARubrique)
            break;
        r.push_back(a->FNumero);
    }
    return r;
}

} // namespace orv
