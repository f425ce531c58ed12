/*
 * Works on the built row table through its sort keys: the rows of a rubric occupy one block of
 * 100000 keys, so opening, closing and finding them are range walks on
 * FIndexParValeurTriSelection. EstExtrait carries whether a row is shown, and changing it shifts
 * the display ranks, so rows are gathered by number before they are rewritten. The last functions
 * work out which resources remain available and turn typed text into a display rank.
 */
#include "rules/selection/RubriquesSelection.h"

#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/XiSelection.h"

#include <algorithm>

namespace orv {

namespace {

// Width of a rubric's key block; dividing a key by it gives the rubric, so 1100030 belongs to
// rubric 11.
constexpr int32_t TailleRubriqueOuverte = 100000;
using RG = TypeGenreRessource;
using GS = TypeGenreSelection;

bool EstPartieOuverte(RG AGenre) { return AGenre == RG::TD || AGenre == RG::Option; }

// The rows of a rubric: [debut, fin) of sort keys, and the title's rank in its family.
std::pair<int32_t, int32_t> PlageRubrique(TContexteSelection& ACtx, const TypeSelection& ATitre)
{
    // Sorted by family, the block comes from the rank of the title's sub-family and not from the
    // title's key. The first sub-family has k = 1, hence [100001, 200000); one that is not found
    // gets k = 0.
    if (ACtx.Etat.FamilleDuTri > 0) {
        if (ATitre.NumeroPointeur == 0)
            return {2, TailleRubriqueOuverte};
        const std::vector<uint32_t> sf = ACtx.Source.SousFamilles(uint32_t(ACtx.Etat.FamilleDuTri));
        const auto it = std::find(sf.begin(), sf.end(), ATitre.NumeroPointeur);
        const int32_t k = it == sf.end() ? 0 : int32_t(it - sf.begin()) + 1;
        return {k * TailleRubriqueOuverte + 1, k * TailleRubriqueOuverte + TailleRubriqueOuverte};
    }
    // A title keyed 1100000 gives [1100001, 1200000): the + 1 leaves the title itself out, and the
    // end stops short of the next title.
    const int32_t debut = ATitre.ValeurTriSelection / TailleRubriqueOuverte * TailleRubriqueOuverte + 1;
    return {debut, debut + TailleRubriqueOuverte - 1};
}


} // namespace

void BasculerRubrique(TContexteSelection& ACtx, uint32_t ANumeroTitre)
{
    TXiSelection& table = ACtx.Etat.Table();
    TypeSelection titre;
    if (!table.TryGet(ANumeroTitre, titre) || !titre.EstInfo)
        return;
    const auto [debut, fin] = PlageRubrique(ACtx, titre);
    TypeSelection masque;
    masque.ValeurTriSelection = debut;
    std::vector<uint32_t> numeros;
    // The search is given only its starting key, so the loop must stop at fin itself. Numbers are
    // collected before any row is written, so the index is not walked while it changes.
    for (auto it = table.FIndexParValeurTriSelection->InitSearch(masque); it.Avancer();) {
        if (it.FArticle->Contenu.ValeurTriSelection >= fin)
            break;
        numeros.push_back(it.FArticle->FNumero);
    }
    if (numeros.empty())
        return;
    // The first row decides for all, so a rubric with mixed rows comes out uniform.
    const bool ouvrir = !table.Get(numeros.front()).EstExtrait;
    for (uint32_t n : numeros) {
        TypeSelection l = table.Get(n);
        l.EstExtrait = ouvrir;
        table.ModifierArticle(n, l);
    }
}

void OuvrePremierCumul(TContexteSelection& ACtx)
{
    uint32_t n = 0;
    const TypeSelection l = ACtx.Etat.Table().LigneDeRang(1, &n);
    // The work is a toggle, so this suits a table whose first rubric is still closed.
    if (n != 0 && l.EstInfo)
        BasculerRubrique(ACtx, n);
}

void MemoriserRubriquesOuvertes(TContexteSelection& ACtx)
{
    TXiSelection& table = ACtx.Etat.Table();
    ACtx.Etat.RubriquesOuvertes.clear();
    TypeSelection masque;
    masque.EstInfo = true;
    for (uint32_t n : table.FIndexParEstInfo_NumeroPointeur->TrouverNumeros(masque, 1)) {
        const TypeSelection titre = table.Get(n);
        const uint32_t rang = table.RangDeNumero(n);
        uint32_t suivant = 0;
        const TypeSelection l = table.LigneDeRang(rang + 1, &suivant);
        // A rubric counts as open when the line right after its title is a shown ordinary row;
        // another title, or no line at all, means closed.
        if (suivant == 0 || l.EstInfo || !l.EstExtrait)
            continue;
        // A family sort stores the sub-family plus 1, so the title with pointer 0 is kept as 1.
        // Otherwise the rubric's number is kept, 1100010 giving 11. The stored values therefore
        // mean something only together with the sort they were taken under.
        ACtx.Etat.RubriquesOuvertes.insert(ACtx.Etat.FamilleDuTri > 0 ? titre.NumeroPointeur + 1
                                                                       : uint32_t(l.ValeurTriSelection / TailleRubriqueOuverte));
    }
}

void BasculerPartiesDeLaLigne(TContexteSelection& ACtx, uint32_t ANumeroLigne)
{
    TXiSelection& table = ACtx.Etat.Table();
    TypeSelection ligne;
    if (!table.TryGet(ANumeroLigne, ligne))
        return;
    // The partition rows of a class and the part rows of a partition share the class's key range.
    if (ligne.EstClasse) {
        // Rounds down to the start of the block: any class key from 300000 to 399999 gives 300000,
        // and the search then begins at 300001.
        const int32_t debut = ligne.ValeurTriSelection / TailleRubriqueOuverte * TailleRubriqueOuverte;
        std::vector<uint32_t> partitions;
        TypeSelection masque;
        masque.ValeurTriSelection = debut + 1;
        for (auto it = table.FIndexParValeurTriSelection->InitSearch(masque); it.Avancer();) {
            if (it.FArticle->Contenu.ValeurTriSelection >= debut + TailleRubriqueOuverte)
                break;
            if (it.FArticle->Contenu.EstPartition)
                partitions.push_back(it.FArticle->FNumero);
        }
        for (uint32_t n : partitions) {
            TypeSelection p = table.Get(n);
            // Each partition flips from its own state, so a mixed set comes out inverted, not
            // uniform.
            p.EstExtrait = !p.EstExtrait;
            table.ModifierArticle(n, p);
            if (!p.EstExtrait) {
                // Its parts close with it.
                TypeSelection m;
                // A partition keyed 300100 has its parts at 300101 to 300199. They are closed
                // here, not flipped, and reopening the partition does not show them again.
                m.ValeurTriSelection = p.ValeurTriSelection + 1;
                std::vector<uint32_t> parties;
                for (auto it = table.FIndexParValeurTriSelection->InitSearch(m); it.Avancer();) {
                    if (it.FArticle->Contenu.ValeurTriSelection >= p.ValeurTriSelection + 100)
                        break;
                    parties.push_back(it.FArticle->FNumero);
                }
                for (uint32_t x : parties) {
                    TypeSelection l = table.Get(x);
                    l.EstExtrait = false;
                    table.ModifierArticle(x, l);
                }
            }
        }
        return;
    }
    if (ligne.EstPartition) {
        TypeSelection m;
        m.ValeurTriSelection = ligne.ValeurTriSelection + 1;
        std::vector<uint32_t> parties;
        for (auto it = table.FIndexParValeurTriSelection->InitSearch(m); it.Avancer();) {
            if (it.FArticle->Contenu.ValeurTriSelection >= ligne.ValeurTriSelection + 100)
                break;
            parties.push_back(it.FArticle->FNumero);
        }
        for (uint32_t x : parties) {
            TypeSelection l = table.Get(x);
            // On a partition row the partition itself is left alone and only its parts flip.
            l.EstExtrait = !l.EstExtrait;
            table.ModifierArticle(x, l);
        }
    }
}

void RecalculerDisponibilitesComposantes(TContexteSelection& ACtx, const std::vector<uint32_t>& ALignesChoisies)
{
    TXiSelection& table = ACtx.Etat.Table();
    ISourceSelection& s = ACtx.Source;
    const uint32_t affichees = table.NombreLignesAffichees();
    const auto modifier = [&](uint32_t ANumero, bool ADispo) {
        TypeSelection l = table.Get(ANumero);
        // A row already in the wanted state is not written again.
        if (l.EstDispo != ADispo) {
            l.EstDispo = ADispo;
            table.ModifierArticle(ANumero, l);
        }
    };
    std::vector<uint32_t> numeros;
    for (uint32_t i = 1; i <= affichees; ++i) {
        uint32_t n = 0;
        table.LigneDeRang(i, &n);
        numeros.push_back(n);
    }
    // The displayed rows go back to EstLibre before any is marked; in the other order the reset
    // would wipe the marks.
    for (uint32_t n : numeros)
        modifier(n, table.Get(n).EstLibre);
    // Every row of a resource (its rows per sub-family too), titles and partitions left aside.
    const auto indisponible = [&](uint32_t ARessource) {
        TypeSelection masque;
        masque.NumeroPointeur = ARessource;
        for (uint32_t n : table.FIndexParNumeroPointeur_EstPartition->TrouverNumeros(masque, 1)) {
            const TypeSelection l = table.Get(n);
            if (!l.EstInfo && !l.EstPartition)
                modifier(n, false);
        }
    };
    for (uint32_t ligne : ALignesChoisies) {
        uint32_t n = 0;
        const TypeSelection l = table.LigneDeRang(ligne, &n);
        if (n == 0 || l.EstInfo || l.EstPartition)
            continue;
        const uint32_t r = l.NumeroPointeur;
        const std::vector<uint32_t> liees = s.RessourcesLiees(r);
        if (!l.EstClasse) {
            // For a TD or an option, the class it is part of becomes unavailable as well.
            if (EstPartieOuverte(s.GenreRessource(r)))
                indisponible(s.ClasseDePartie(r));
            for (uint32_t x : liees)
                if (s.GenreRessource(x) == RG::Classe)
                    indisponible(x);
        }
        for (uint32_t x : liees)
            if (x != r)
                indisponible(x);
    }
}

TypeRechercheSaisie DefinirRechercheSaisie(TContexteSelection& ACtx)
{
    // SelectionSimple is tested first, so its options are not read. Sorting by a family, a
    // RangDuTri other than 0, turns the typed search off.
    if (ACtx.Genre == GS::SelectionSimple || ACtx.Options().RangDuTri != 0)
        return TypeRechercheSaisie::Aucune;
    return ACtx.Genre == GS::SelectionMatieres ? TypeRechercheSaisie::Matiere : TypeRechercheSaisie::Ressource;
}

int32_t ChercherMatiereSaisie(TContexteSelection& ACtx, const QString& ATexte)
{
    TXiSelection& table = ACtx.Etat.Table();
    const std::vector<uint32_t> matieres = ACtx.Source.MatieresAPartirDe(ATexte, RangDuTri2Effectif(ACtx) != 0);
    // Without a match the answer is the last displayed line, or 0 when none is displayed.
    const int32_t apres = int32_t(table.NombreLignesAffichees());
    if (matieres.empty())
        return apres;
    // Only the first subject returned is tried; if it has no row, the search ends.
    const uint32_t n = table.NumeroLigneDe(matieres.front());
    if (n == 0)
        return apres;
    TypeSelection l = table.Get(n);
    if (!l.EstExtrait) {
        // Open its letter rubric through its title row.
        TypeSelection masque;
        // A subject keyed 1100030 has its title at 1100000. Other rows could carry that key, hence
        // the EstInfo test before toggling.
        masque.ValeurTriSelection = l.ValeurTriSelection / TailleRubriqueOuverte * TailleRubriqueOuverte;
        for (uint32_t t : table.FIndexParValeurTriSelection->TrouverNumeros(masque))
            if (table.Get(t).EstInfo) {
                BasculerRubrique(ACtx, t);
                break;
            }
    }
    // The rank is asked after the opening, which adds the rubric's rows to the display.
    return int32_t(table.RangDeNumero(n));
}

int32_t ChercherRessourceSaisie(TContexteSelection& ACtx, const QString& ATexte)
{
    TXiSelection& table = ACtx.Etat.Table();
    const GS g = ACtx.Genre;
    // For TD, options and both component kinds, the typed text is looked up among the classes.
    const RG genre = (g == GS::SelectionTD || g == GS::SelectionOptions || g == GS::SelectionComposantes
                     || g == GS::SelectionComposantesPourEleves)
                        ? RG::Classe
                        : GenreRessourceDeSelection(g);
    const int32_t apres = int32_t(table.NombreLignesAffichees());
    // Unlike the subject search, this one passes over resources without a row: if the source
    // returns 5 then 8 and only 8 is in the table, the rank of 8 is returned. No rubric is opened.
    for (uint32_t r : ACtx.Source.RessourcesAPartirDe(genre, ATexte))
        if (const uint32_t n = table.NumeroLigneDe(r); n != 0)
            return int32_t(table.RangDeNumero(n));
    return apres;
}

} // namespace orv
