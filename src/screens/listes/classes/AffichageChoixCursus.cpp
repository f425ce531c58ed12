/*
 * Fills a sorted table with one empty choice and the visible cursus, then lets a modal box show it
 * and return one number. The table is filled once, when the box's content is constructed, and the
 * box then calls that content for the row count, the texts and the validation. Rows of the box
 * become lines of the table by adding 1. The choice stays in the content object until the box is
 * validated, and only then reaches the caller.
 */
#include "screens/listes/classes/AffichageChoixCursus.h"

#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Locale.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ChampsTri.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// The box: one column, at most ten rows shown.
constexpr int32_t LargeurColonneCursus = 300;
constexpr int32_t NombreLignesMaxCursus = 10;

// Brings a text comparison of any size down to -1, 0 or 1, the values the other branches of the
// index's comparison return.
int32_t Signe(int32_t A)
{
    return A < 0 ? -1 : (A > 0 ? 1 : 0);
}

// The text of the cursus that the user's sort field of cursus compares.
QString CleTriCursus(const TypeCursus& ACursus, TypeParamChampTri AChamp)
{
    // Every sort field other than the code falls back on the label.
    return AChamp == TypeParamChampTri::CT_Code ? ACursus.Code : ACursus.Libelle;
}

} // namespace

// The context is kept by reference, so it must outlive this table.
TAffichageChoixCursus::TAffichageChoixCursus(const TContexteCursus& AContexte) : C(AContexte)
{
    // The number decides last, so two lines compare equal only when they hold the same cursus
    // number.
    FIndexTri = FTable.CreerIndex(true, [](const TypeAffChoixCursus& A, const TypeAffChoixCursus& B) {
        // The empty choice first.
        if ((A.NoCursus == 0) != (B.NoCursus == 0))
            return A.NoCursus == 0 ? -1 : 1;
        // ValeurTri already sums up the user's sort field as an integer. The displayed name is
        // compared only between cursus that share a rank, since it can differ from the sort field.
        if (A.ValeurTri != B.ValeurTri)
            return A.ValeurTri < B.ValeurTri ? -1 : 1;
        if (const int32_t c = Signe(CompareTextFr(A.Cursus, B.Cursus)); c != 0)
            return c;
        return A.NoCursus < B.NoCursus ? -1 : (A.NoCursus > B.NoCursus ? 1 : 0);
    });
}

TAffichageChoixCursus::~TAffichageChoixCursus() = default;

void TAffichageChoixCursus::Initialiser()
{
    // Clearing first lets a second call rebuild the list without doubling its lines.
    FTable.Clear();
    // Created before the table of cursus is tested, so the list has this line even when there is
    // no such table. Its number and sort value keep their default of 0.
    TypeAffChoixCursus vide;
    vide.Cursus = Txt_(u"SupConstAucun1");
    FTable.CreerArticle(vide);
    TXiCursus* table = C.Base.XiCursus();
    if (!table)
        return;

    // The sort value is the cursus's rank under the user's sort field (equal fields share it).
    struct TCursusVisible
    {
        uint32_t Numero;
        QString Cle;
    };
    const TypeParamChampTri champ = ChampTriCursus(C.Parametres.ChampsTri(), TypeGenreAffichage::GA_Liste);
    std::vector<TCursusVisible> visibles;
    for (auto it = table->Numeros(); it.Suivant();) {
        const uint32_t n = it.Courant();
        TypeCursus cursus;
        // Number 0 is kept for the empty choice, so a cursus can't use it. TryGet comes before the
        // sort text below, which reads the record it fills.
        if (n == 0 || !table->TryGet(n, cursus) || !CursusEstVisibleSelonFiltrage(C, n))
            continue;
        visibles.push_back({n, CleTriCursus(cursus, champ)});
    }
    // Brings equal sort texts next to each other, which the ranking loop needs because it compares
    // each entry with the previous one only.
    std::sort(visibles.begin(), visibles.end(), [](const TCursusVisible& A, const TCursusVisible& B) {
        const int32_t c = CompareTextFr(A.Cle, B.Cle);
        return c != 0 ? c < 0 : A.Numero < B.Numero;
    });
    const TStrCursus textes(C);
    int32_t rang = 0;
    for (size_t i = 0; i < visibles.size(); ++i) {
        // Sort texts A, B, B, C get ranks 1, 2, 2, 3. Starting at 1 leaves 0 to the empty choice,
        // and testing i first avoids reading before the start of the vector.
        if (i == 0 || CompareTextFr(visibles[i - 1].Cle, visibles[i].Cle) != 0)
            ++rang;
        TypeAffChoixCursus ligne;
        ligne.NoCursus = visibles[i].Numero;
        ligne.ValeurTri = rang;
        ligne.Cursus = textes.StrNomCursusSelonConfig(visibles[i].Numero, TypeGenreAffichage::GA_Liste);
        FTable.CreerArticle(ligne);
    }
}

void TAffichageChoixCursus::GetArticleDeLigne(uint32_t ALigne, TypeAffChoixCursus& AArticle)
{
    if (ALigne == 0 || ALigne > FIndexTri->Count())
        return;
    if (const TArticle<TypeAffChoixCursus>* a = FIndexTri->ArticleDuRang(ALigne))
        AArticle = a->Contenu;
}

uint32_t TAffichageChoixCursus::GetNoCursusDeLigne(uint32_t ALigne)
{
    // A missing line leaves this record at its defaults, hence the answer 0, the same as for the
    // empty choice.
    TypeAffChoixCursus ligne;
    GetArticleDeLigne(ALigne, ligne);
    return ligne.NoCursus;
}

uint32_t TAffichageChoixCursus::NombreLignes()
{
    return FIndexTri->Count();
}

// ---- the content of the box

TContenuSelecCursus::TContenuSelecCursus(const TContexteCursus& AContexte) : FTableAffichage(AContexte)
{
    FTableAffichage.Initialiser();
}

TContenuSelecCursus::~TContenuSelecCursus() = default;

bool TContenuSelecCursus::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus, const TTableauEntiers&)
{
    FSelection = ASelectionPlus.empty() || ASelectionPlus.front() < 0
                     ? 0
                     : FTableAffichage.GetNoCursusDeLigne(uint32_t(ASelectionPlus.front()) + 1);
    return true;
}

int32_t TContenuSelecCursus::RangeeDuChoix()
{
    for (uint32_t l = 1; l <= FTableAffichage.NombreLignes(); ++l)
        if (FTableAffichage.GetNoCursusDeLigne(l) == FSelection)
            return int32_t(l) - 1;
    return 0;
}

bool TContenuSelecCursus::RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers&,
                                          int32_t& ANbChoix, bool AConserverSelection)
{
    ANbChoix = int32_t(FTableAffichage.NombreLignes());
    int32_t rangee = RangeeDuChoix();
    // The box's own selection replaces the stored one only when it must be kept and exists;
    // otherwise the row found from FSelection stands.
    if (AConserverSelection && ASender) {
        const TTableauEntiers selection = ASender->GetSelectionAbsolue();
        if (!selection.empty() && selection.front() >= 0) {
            rangee = selection.front();
            // Keeps Selection() in step with the row handed back to the box.
            FSelection = FTableAffichage.GetNoCursusDeLigne(uint32_t(rangee) + 1);
        }
    }
    ASelectionPlus.assign(1, rangee);
    if (ASender)
        ASender->ConfigurerParseurDefaut(true, 0, 0);
    return false;
}

QString TContenuSelecCursus::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&,
                                      int32_t)
{
    // A negative row asks for the column's title. A row past the last line gives an empty text, as
    // the record below stays at its defaults.
    if (ARow < 0)
        return Txt_(u"SupConstCursus1");
    TypeAffChoixCursus ligne;
    FTableAffichage.GetArticleDeLigne(uint32_t(ARow) + 1, ligne);
    return ligne.Cursus;
}

bool SelectionnerUnCursus(const TContexteCursus& AContexte, uint32_t& ANumeroCursus)
{
    // Cleared before anything else, so a closed box leaves 0 whatever the caller had put there.
    ANumeroCursus = 0;
    TSXbsSkinData* skin = nullptr;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        skin = gestion->GetSkinDataParDefaut();
    // Declared before the box, so it is destroyed after it.
    TContenuSelecCursus contenu(AContexte);
    TSXSelec boite(nullptr, QRect(), skin, Txt_(u"SupSelectionCursusSelectionnerUnCursus"));
    boite.SetLargeursColonnes({-LargeurColonneCursus});
    boite.SetNbLignesMax(NombreLignesMaxCursus);
    boite.SetTaillesLignesTitre({0});
    using O = TypeOptionSelec;
    if (boite.ExecuterSaisie(&contenu, {O::cSelecModale, O::cSelecSansSeparateurColonne, O::cSelecResizeable})
        != SelecResultatOk)
        return false;
    ANumeroCursus = contenu.Selection();
    return true;
}

} // namespace orv
