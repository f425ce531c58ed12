/*
 * Builds and serves the rows from which the user picks the cursus of a set of courses. Initialiser
 * counts how many selected courses serve each cursus, gathers the candidates, and lets
 * AjouterCursus create their lines and headings in FTable. Two indexes read that table: FIndexTri
 * sorts the display and leaves out the lines of folded headings, and ranks given by callers refer
 * to it; FIndexNumeroCursusEtRubrique has no filter, so CursusModifies also sees folded lines.
 * FRubriques leads from a heading's value to its line and must be cleared and filled together with
 * the table.
 */
#include "screens/cursus/AffichageSelecCursusDuCours.h"

#include "business/textes/RequetesCoursTextes.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "platform/rtl/Locale.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <set>

namespace orv {

namespace {

using TLigneCursus = TypeAffichageSelecCursusDuCours;

int32_t Signe(int AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

// Case is ignored, so "math" and "MATH" give 0 and the callers go on to their next criterion.
int32_t ComparerSansCasse(const QString& A, const QString& B) { return Signe(AnsiCompareText(A, B)); }

// The first character, upper-cased.
QString PremiereLettre(const QString& ATexte) { return ATexte.left(1).toUpper(); }

} // namespace

TAffichageSelecCursusDuCours::TAffichageSelecCursusDuCours(const TContexteCursus& AContexte) : C(AContexte)
{
    // Both functions read FColTri, FRubriques and the headings' state when called, so a change to
    // any of these leaves the index out of date until it is recalculated. They also hold this,
    // which stays valid because the class cannot be copied.
    FIndexTri = FTable.CreerIndexPartiel(
        false, [this](const TLigneCursus& A, const TLigneCursus& B) { return ComparerTri(A, B); },
        [this](const TLigneCursus& A) { return EstVisible(A); });
    // Headings (number 0) first, then the cursus ascending, each cursus's lines by rubric: the
    // order in which the changes are gathered.
    FIndexNumeroCursusEtRubrique = FTable.CreerIndex(false, [](const TLigneCursus& A, const TLigneCursus& B) {
        if (A.NumeroCursus != B.NumeroCursus)
            return A.NumeroCursus < B.NumeroCursus ? -1 : 1;
        return ComparerSansCasse(A.Rubrique, B.Rubrique);
    });
}

TAffichageSelecCursusDuCours::~TAffichageSelecCursusDuCours() = default;

const QString& TAffichageSelecCursusDuCours::ChampDuTri(const TLigneCursus& ALigne) const
{
    switch (FColTri) {
    case TypeColonneCursus::ColCursusCode: return ALigne.Code;
    case TypeColonneCursus::ColCursusFamille: return ALigne.Rubrique;
    default: return ALigne.Nom;
    }
}

uint32_t TAffichageSelecCursusDuCours::LigneRubrique(const QString& AValeur)
{
    // Headings are found by their value (exactly), never by reading an index: the display
    // index's filter asks this while the table is placing a line.
    return FRubriques.value(AValeur, 0);
}

// Headings always show; a cursus line shows when its heading is unfolded. A line whose heading
// cannot be found or read stays visible rather than disappearing.
bool TAffichageSelecCursusDuCours::EstVisible(const TLigneCursus& ALigne)
{
    if (ALigne.NiveauCumul == 1)
        return true;
    TLigneCursus rubrique;
    const uint32_t n = LigneRubrique(ALigne.ValeurLigneTri);
    return n == 0 || !FTable.TryGet(n, rubrique) || rubrique.EstDeploye;
}

// Orders headings and lines in one sequence. When a heading is involved and the group values
// differ, the groups decide, with the group without value first; otherwise the sort field decides,
// then the name, then the code.
int32_t TAffichageSelecCursusDuCours::ComparerTri(const TLigneCursus& A, const TLigneCursus& B) const
{
    const bool rubriqueA = A.NiveauCumul == 1, rubriqueB = B.NiveauCumul == 1;
    if ((rubriqueA || rubriqueB) && A.ValeurLigneTri != B.ValeurLigneTri) {
        if (A.EstValeurAucun == B.EstValeurAucun)
            return ComparerSansCasse(A.ValeurLigneTri, B.ValeurLigneTri);
        return A.EstValeurAucun ? -1 : 1;
    }
    // The heading of the group without value before its lines (their field is empty).
    if (rubriqueA && A.EstValeurAucun && !(rubriqueB && B.EstValeurAucun))
        return -1;
    if (rubriqueB && B.EstValeurAucun && !(rubriqueA && A.EstValeurAucun))
        return 1;
    // A heading carries its value in the sort field, so it naturally precedes its lines: sorted by
    // name, heading "M" comes before "Maths". For a cursus named just "M" the names tie, and the
    // heading's empty code still puts it no later.
    int32_t r = 0;
    switch (FColTri) {
    case TypeColonneCursus::ColCursusCode: r = ComparerSansCasse(A.Code, B.Code); break;
    case TypeColonneCursus::ColCursusFamille: r = ComparerSansCasse(A.Rubrique, B.Rubrique); break;
    default:
        r = ComparerSansCasse(A.Nom, B.Nom);
        return r != 0 ? r : ComparerSansCasse(A.Code, B.Code);
    }
    if (r == 0)
        r = ComparerSansCasse(A.Nom, B.Nom);
    return r != 0 ? r : ComparerSansCasse(A.Code, B.Code);
}

// Starts over from an empty table. The sort column, the family and the course counts must be set
// before the first AjouterCursus, which reads them to choose headings and check states.
void TAffichageSelecCursusDuCours::Initialiser(const std::vector<uint32_t>& AElementsSelectionnes,
                                               TypeColonneCursus AColTri, uint32_t ANumeroFamille,
                                               bool AAvecNonExtrait, bool AUniquementCursusDuPublic)
{
    // The display index waits for the end of the fill: a heading unfolded by a later cursus
    // shows the lines added before it.
    FIndexTri->SetEnabled(false);
    FTable.Clear();
    FRubriques.clear();
    FColTri = AColTri;
    FNumeroFamilleTri = ANumeroFamille;
    FElementsSelectionnes = AElementsSelectionnes;
    CompterCoursParCursus();

    // Sets, because several courses or resources can lead to the same cursus, which must be added
    // only once.
    std::set<uint32_t> extraits, autres;
    if (AUniquementCursusDuPublic) {
        // The public of a course is looked up over the display domain of the user's settings, so
        // changing that domain can change the cursus offered.
        const TypeDomaine semaines = C.Parametres.DomaineAffichage();
        for (const uint32_t cours : FElementsSelectionnes)
            for (const uint32_t ressource : TCours::ListePublic(C.Base, cours, semaines))
                for (const uint32_t cursus : C.Base.XiRessourceCursus()->NumerosCursusDeRessourceNumero(ressource)) {
                    if (!CursusEstVisibleSelonFiltrage(C, cursus))
                        continue;
                    if (C.Parametres.EstExtrait(TypeEnsembleExtraits::Cursus, cursus))
                        extraits.insert(cursus);
                    else
                        autres.insert(cursus);
                }
    } else {
        for (const uint32_t n : ListerCursusSelonFiltre(C, 0))
            extraits.insert(n);
        for (const uint32_t n : ListerCursusSelonFiltre(C, 1))
            autres.insert(n);
    }
    for (const uint32_t n : extraits)
        AjouterCursus(n);
    if (AAvecNonExtrait)
        for (const uint32_t n : autres)
            AjouterCursus(n);
    FIndexTri->SetEnabled(true);
}

void TAffichageSelecCursusDuCours::CompterCoursParCursus()
{
    // A course named twice in the selection, or linked twice to a cursus, counts once.
    FCoursParCursus.clear();
    // A selection of 12, 14, 12 gives two distinct courses. A cursus linked only to 12 then counts
    // 1 of 2 and will show as mixed; counting the duplicate would distort that comparison.
    const std::set<uint32_t> cours(FElementsSelectionnes.begin(), FElementsSelectionnes.end());
    FNombreCoursDistincts = uint32_t(cours.size());
    TXiRelationCoursCursus* relations = C.Base.XiRelationCoursCursus();
    for (const uint32_t n : cours) {
        const std::vector<uint32_t> cursusDuCours = relations->NumerosCursusDuCours(n);
        for (const uint32_t cursus : std::set<uint32_t>(cursusDuCours.begin(), cursusDuCours.end()))
            ++FCoursParCursus[cursus];
    }
}

// Creates one line per heading the cursus stands under, and each missing heading just before its
// first line. A cursus that cannot be read adds nothing.
void TAffichageSelecCursusDuCours::AjouterCursus(uint32_t ANumeroCursus)
{
    TypeCursus cursus;
    if (!C.Base.XiCursus()->TryGet(ANumeroCursus, cursus))
        return;
    std::vector<uint32_t> sousFamilles;
    if (FColTri == TypeColonneCursus::ColCursusFamille && FNumeroFamilleTri != 0)
        sousFamilles = C.Base.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
            FNumeroFamilleTri, ANumeroCursus, TypeGenreFamilles::GF_Cursus);
    // The zero entry makes the loop below run once when there is no sub-family to use: another
    // sort column, no family chosen, or a cursus not classified in that family.
    if (sousFamilles.empty())
        sousFamilles.push_back(0);

    // Checked when every course serves it (so also for no course at all), mixed when some do.
    const uint32_t servis = FCoursParCursus.value(ANumeroCursus, 0);
    // With three distinct courses, 3 gives checked, 1 or 2 mixed, and 0 unchecked.
    const TypeEtatCocheOV etat = servis == FNombreCoursDistincts ? TypeEtatCocheOV::Coche
                                 : servis > 0                    ? TypeEtatCocheOV::Mixte
                                                                 : TypeEtatCocheOV::Decoche;
    const QString nom = TStrCursus(C).StrNomCursusSelonConfig(ANumeroCursus, TypeGenreAffichage::GA_Liste);
    for (const uint32_t sousFamille : sousFamilles) {
        TLigneCursus ligne;
        ligne.NumeroCursus = ANumeroCursus;
        ligne.NiveauCumul = 2;
        ligne.Code = cursus.Code;
        ligne.Nom = nom;
        TypeSousFamille sf;
        if (sousFamille != 0 && C.Base.XiSousFamille()->TryGet(sousFamille, sf))
            ligne.Rubrique = sf.Nom;
        ligne.EtatInitialCoche = etat;
        ligne.EtatCoche = etat;
        // Chooses the heading value. An empty code or a missing sub-family gets a translated
        // label, and EstValeurAucun marks it so that ComparerTri places the group first instead of
        // sorting it by that label.
        switch (FColTri) {
        case TypeColonneCursus::ColCursusCode:
            if (ligne.Code.isEmpty()) {
                ligne.ValeurLigneTri = Txt_(u"SupConstAucun1");
                ligne.EstValeurAucun = true;
            } else {
                ligne.ValeurLigneTri = PremiereLettre(ligne.Code);
            }
            break;
        case TypeColonneCursus::ColCursusFamille:
            if (sousFamille == 0) {
                ligne.ValeurLigneTri = Txt_(u"SupConstSans_rubrique2");
                ligne.EstValeurAucun = true;
            } else {
                ligne.ValeurLigneTri = ligne.Rubrique;
            }
            break;
        default: ligne.ValeurLigneTri = PremiereLettre(ligne.Nom); break;
        }

        const uint32_t numeroRubrique = LigneRubrique(ligne.ValeurLigneTri);
        if (numeroRubrique == 0) {
            TLigneCursus rubrique;
            rubrique.NiveauCumul = 1;
            rubrique.ValeurLigneTri = ligne.ValeurLigneTri;
            // The value also goes into the field being sorted, where ComparerTri looks for it; the
            // other two text fields stay empty.
            switch (FColTri) {
            case TypeColonneCursus::ColCursusCode: rubrique.Code = ligne.ValeurLigneTri; break;
            case TypeColonneCursus::ColCursusFamille: rubrique.Rubrique = ligne.ValeurLigneTri; break;
            default: rubrique.Nom = ligne.ValeurLigneTri; break;
            }
            rubrique.EstValeurAucun = ligne.EstValeurAucun;
            // A mixed cursus unfolds its heading as much as a checked one.
            rubrique.EstDeploye = etat != TypeEtatCocheOV::Decoche;
            if (const TArticle<TLigneCursus>* a = FTable.CreerArticle(rubrique))
                FRubriques.insert(rubrique.ValeurLigneTri, a->FNumero);
        } else if (etat != TypeEtatCocheOV::Decoche) {
            TLigneCursus rubrique;
            // The heading may have been created folded by an unchecked cursus; the first one
            // served by a course unfolds it, and later ones find nothing to change.
            if (FTable.TryGet(numeroRubrique, rubrique) && !rubrique.EstDeploye) {
                rubrique.EstDeploye = true;
                FTable.ModifierArticle(numeroRubrique, rubrique);
            }
        }
        FTable.CreerArticle(ligne);
    }
}

// The record is returned by value, so changing it does not touch the table.
TypeAffichageSelecCursusDuCours TAffichageSelecCursusDuCours::GetElementDeRang(uint32_t ARang)
{
    const TArticle<TLigneCursus>* a = FIndexTri->ArticleDuRang(ARang);
    return a ? a->Contenu : TLigneCursus{};
}

// Gives 0 for a heading as well as for a rank without line, so 0 alone does not tell them apart.
uint32_t TAffichageSelecCursusDuCours::NumeroDuRang(uint32_t ARang) { return GetElementDeRang(ARang).NumeroCursus; }

uint32_t TAffichageSelecCursusDuCours::NombreArticlesVisibles() { return FIndexTri->Count(); }

// Builds a model line from the typed text, filling the sort field and the heading value as
// AjouterCursus would, and asks the display index where it stands. Sorted by name, "mat" gets
// heading value "M".
int32_t TAffichageSelecCursusDuCours::GetRangPourParseur(const QString& AChaine)
{
    TLigneCursus masque;
    switch (FColTri) {
    case TypeColonneCursus::ColCursusCode:
        masque.Code = AChaine;
        masque.ValeurLigneTri = PremiereLettre(AChaine);
        break;
    case TypeColonneCursus::ColCursusLibelle:
        masque.Nom = AChaine;
        masque.ValeurLigneTri = PremiereLettre(AChaine);
        break;
    case TypeColonneCursus::ColCursusFamille:
        masque.Rubrique = AChaine;
        masque.ValeurLigneTri = AChaine;
        break;
    default: return -1;
    }
    // The typed text stands among the lines of its heading, as a cursus line would.
    masque.NiveauCumul = 2;
    const uint32_t rang = FIndexTri->RangDuContenu(masque);
    return rang >= 1 && rang <= FIndexTri->Count() ? int32_t(rang) : int32_t(FTable.NombreArticles());
}

// Works on a copy of the heading and writes it back; ranks below it may shift, so a caller must
// read them again afterwards.
void TAffichageSelecCursusDuCours::PloyerOuDeployerLaRubriqueDeRang(uint32_t ARang)
{
    const TArticle<TLigneCursus>* a = FIndexTri->ArticleDuRang(ARang);
    if (a == nullptr || a->Contenu.NiveauCumul != 1)
        return;
    TLigneCursus rubrique = a->Contenu;
    rubrique.EstDeploye = !rubrique.EstDeploye;
    FTable.ModifierArticle(a->FNumero, rubrique);
    // Only the heading was modified, but the visibility of its lines depends on it, so the whole
    // index has to be filtered again.
    FIndexTri->Recalculer();
}

// Mixed can only be a starting state: after a first click the line alternates between checked and
// unchecked and never returns to mixed.
void TAffichageSelecCursusDuCours::CocherOuDecocherElement(uint32_t ARang)
{
    const TArticle<TLigneCursus>* a = FIndexTri->ArticleDuRang(ARang);
    if (a == nullptr || a->Contenu.NiveauCumul != 2)
        return;
    TLigneCursus ligne = a->Contenu;
    ligne.EtatCoche = ligne.EtatCoche == TypeEtatCocheOV::Coche ? TypeEtatCocheOV::Decoche : TypeEtatCocheOV::Coche;
    // The check state plays no part in the sort or the filter, so the line keeps its rank and no
    // recalculation is needed.
    FTable.ModifierArticle(a->FNumero, ligne);
}

// Compares each line with the state it started in. A mixed line clicked once is added; clicked
// twice it is unchecked, which still differs from mixed, so it is removed. A checked line clicked
// twice is back where it began and is left out.
void TAffichageSelecCursusDuCours::CursusModifies(std::vector<uint32_t>& AAjoutes, std::vector<uint32_t>& AEnleves)
{
    std::set<uint32_t> ajoutes, enleves;
    for (uint32_t rang = 1; rang <= FIndexNumeroCursusEtRubrique->Count(); ++rang) {
        const TLigneCursus& l = FIndexNumeroCursusEtRubrique->ArticleDuRang(rang)->Contenu;
        // Headings carry number 0 and are passed over. The sets then merge the lines of a cursus
        // changed the same way under several headings.
        if (l.NumeroCursus == 0 || l.EtatCoche == l.EtatInitialCoche)
            continue;
        (l.EtatCoche == TypeEtatCocheOV::Coche ? ajoutes : enleves).insert(l.NumeroCursus);
    }
    // assign replaces whatever the caller's vectors held, and the sets supply the ascending order.
    AAjoutes.assign(ajoutes.begin(), ajoutes.end());
    AEnleves.assign(enleves.begin(), enleves.end());
}

} // namespace orv
