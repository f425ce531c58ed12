// The rows of the families list.

#include "users/visibilite/AffichageListeFamille.h"

#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/visibilite/Visibilites.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using GF = TypeGenreFamilles;

// The kinds in the order the list shows them, with their translation keys.
constexpr std::pair<GF, const char16_t*> LibellesGenres[] = {
    {GF::GF_Matieres, u"SupConstMatieres1"},   {GF::GF_Modules, u"SupConstModules"},
    {GF::GF_Cursus, u"SupConstCursus1"},       {GF::GF_Professeurs, u"SupConstEnseignants1"},
    {GF::GF_Classes, u"SupConstDiplomes2"},    {GF::GF_Eleves, u"EcrOngletDonneeEleves"},
    {GF::GF_Salles, u"SupConstSalles1"},       {GF::GF_Cours, u"SupConstCours1"},
};

// Rows are ordered by name without regard to case, then by number, so two families of the same
// name keep a fixed order: "Arts" numbered 3 comes before "arts" numbered 8. Inserer relies on
// FLignes being sorted by this very rule.
bool Avant(const TypeAffichageListeFamille& A, const TypeAffichageListeFamille& B)
{
    const int c = CompareTextFr(A.Nom, B.Nom);
    return c != 0 ? c < 0 : A.NumeroFamille < B.NumeroFamille;
}

} // namespace

QString TAffichageListeFamille::TexteGenresFamille(uint32_t AFamille) const
{
    TypeFamille f;
    if (AFamille == 0 || !FVisibilites.Base().XiFamille()->TryGet(AFamille, f))
        return {};
    // The label table drives the loop, not the family's set: a family holding Cours and Matieres
    // gives Matieres, then Cours. A family without a kind gives an empty text.
    QStringList textes;
    for (const auto& [genre, cle] : LibellesGenres)
        if (f.Genres.Contient(genre))
            textes << Txt_(QStringView(cle));
    return textes.join(QStringLiteral(", "));
}

// Builds the row from the base as it stands now; nullopt for 0 or a number the table does not
// hold. The filter is not looked at here: Initialiser and MettreAJourLignes test it before they
// call.
std::optional<TypeAffichageListeFamille> TAffichageListeFamille::LigneDeFamille(uint32_t AFamille) const
{
    TBaseXiOV& base = FVisibilites.Base();
    TypeFamille f;
    if (AFamille == 0 || !base.XiFamille()->TryGet(AFamille, f))
        return std::nullopt;
    TypeAffichageListeFamille l;
    l.NumeroFamille = AFamille;
    l.Nom = f.Nom;
    l.Genre = TexteGenresFamille(AFamille);
    l.Publiable = f.EstPublie;
    TypeCopieUtilisateur copie;
    // The owner is reached in two steps, family to user copy, then copy to group copy. A link that
    // is 0 or not found leaves its text empty but keeps the row: an owner without a group has
    // Proprietaire filled and Profil empty.
    if (f.Proprietaire != 0 && base.XiCopieUtilisateur()->TryGet(f.Proprietaire, copie)) {
        l.Proprietaire = copie.Nom;
        TypeCopieGroupeUtilisateur groupe;
        if (copie.NoCopieGroupe != 0 && base.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
            l.Profil = groupe.Nom;
    }
    // The family's own flag, not the filtered answer: with filtering off, a hidden family has a
    // row whose EstVisible is false.
    l.EstVisible = FVisibilites.EstVisible(TypeArticleVisible::Famille, AFamille);
    return l;
}

void TAffichageListeFamille::Inserer(TypeAffichageListeFamille ALigne)
{
    // Inserting at the upper bound keeps FLignes sorted. The caller must have removed an earlier
    // row of the same family, as nothing here looks for one.
    FLignes.insert(std::upper_bound(FLignes.begin(), FLignes.end(), ALigne, Avant), std::move(ALigne));
}

int32_t TAffichageListeFamille::IndiceDeFamille(uint32_t AFamille) const
{
    const auto it = std::find_if(FLignes.begin(), FLignes.end(),
                                 [&](const TypeAffichageListeFamille& l) { return l.NumeroFamille == AFamille; });
    return it == FLignes.end() ? -1 : int32_t(it - FLignes.begin());
}

void TAffichageListeFamille::Initialiser()
{
    FLignes.clear();
    for (uint32_t n : FVisibilites.Base().XiFamille()->NumerosArticles())
        if (FVisibilites.EstVisibleSelonFiltrage(TypeArticleVisible::Famille, n))
            if (auto ligne = LigneDeFamille(n))
                Inserer(std::move(*ligne));
    // Done last, once the new rows are in: a selected family that lost its row leaves the
    // selection, the others stay selected whatever their new rank.
    std::erase_if(FSelection, [&](uint32_t f) { return IndiceDeFamille(f) < 0; });
}

void TAffichageListeFamille::MettreAJourLignes(const std::vector<uint32_t>& AFamilles)
{
    for (uint32_t famille : AFamilles) {
        // The old row goes first even if it will come back: a new name can change its place, and
        // Inserer would otherwise add a second row.
        const int32_t indice = IndiceDeFamille(famille);
        if (indice >= 0)
            FLignes.erase(FLignes.begin() + indice);
        std::optional<TypeAffichageListeFamille> ligne;
        if (FVisibilites.EstVisibleSelonFiltrage(TypeArticleVisible::Famille, famille))
            ligne = LigneDeFamille(famille);
        // ligne is empty when the filter rejects the family or the base no longer holds it; both
        // cases also end its selection.
        if (ligne)
            Inserer(std::move(*ligne));
        else
            FSelection.erase(famille);
    }
}

std::optional<TypeAffichageListeFamille> TAffichageListeFamille::GetElementDeRang(int32_t ARang) const
{
    // Ranks start at 1: with two rows, 1 and 2 answer, 0 and 3 give nullopt.
    if (ARang < 1 || ARang > int32_t(FLignes.size()))
        return std::nullopt;
    return FLignes[size_t(ARang - 1)];
}

uint32_t TAffichageListeFamille::NumeroDuRang(int32_t ARang) const
{
    const auto ligne = GetElementDeRang(ARang);
    return ligne ? ligne->NumeroFamille : 0;
}

QString TAffichageListeFamille::GetHint(const QString& AColonne, int32_t ARang) const
{
    const auto ligne = GetElementDeRang(ARang);
    if (!ligne)
        return {};
    if (AColonne == QLatin1String("Nom"))
        return ligne->Nom;
    if (AColonne == QLatin1String("Genre"))
        return ligne->Genre;
    if (AColonne == QLatin1String("Profil"))
        return ligne->Profil;
    if (AColonne == QLatin1String("Proprietaire"))
        return ligne->Proprietaire;
    return {};
}

int32_t TAffichageListeFamille::GetRangPourParseur(const QString& ATexte) const
{
    // Rows are tried in rank order, so the lowest rank wins among families of the same name.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (CompareTextFr(FLignes[i].Nom, ATexte) == 0)
            return int32_t(i + 1);
    return -1;
}

std::set<int32_t> TAffichageListeFamille::GetSelection() const
{
    std::set<int32_t> rangs;
    for (uint32_t f : FSelection)
        if (const int32_t i = IndiceDeFamille(f); i >= 0)
            rangs.insert(i + 1);
    return rangs;
}

void TAffichageListeFamille::SetSelection(const std::vector<int32_t>& ARangs)
{
    FSelection.clear();
    for (int32_t rang : ARangs)
        if (const uint32_t f = NumeroDuRang(rang); f != 0)
            FSelection.insert(f);
}

std::set<uint32_t> TAffichageListeFamille::GetFamillesSelectionnes() const
{
    return FSelection;
}

// A family without a row is left out, which keeps FSelection within the rows on show.
void TAffichageListeFamille::SetSelectionSelonFamilles(const std::vector<uint32_t>& AFamilles)
{
    FSelection.clear();
    for (uint32_t f : AFamilles)
        if (IndiceDeFamille(f) >= 0)
            FSelection.insert(f);
}

} // namespace orv
