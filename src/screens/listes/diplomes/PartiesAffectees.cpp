/*
 * Rows are appended to one flat table and never moved, so the lookup map, the class-order walk and
 * the shown list all work by positions in FLignes. Remplir fills the table, Trier gives each class
 * group one sort key, and clicks change flags on the rows. All three end in Reordonner, which
 * rebuilds FVisibles; a direct AjouterPartie does not, so the shown list waits for the next
 * reorder. TDs and options are tied to their class by RangClasse alone, as their NumeroClasse
 * stays 0.
 */
#include "screens/listes/diplomes/PartiesAffectees.h"

#include "screens/listes/diplomes/SourcePartiesDiplome.h"

#include <QStringLiteral>

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Class order: the class row first, then its TDs by partition and part rank, then its options.
bool AvantParClasse(const TypePartieAffecte& a, const TypePartieAffecte& b)
{
    return std::make_tuple(a.RangClasse, !a.EstClasse(), a.EstOption, a.RangPartition, a.RangPartie, a.NumeroInfo) <
           std::make_tuple(b.RangClasse, !b.EstClasse(), b.EstOption, b.RangPartition, b.RangPartie, b.NumeroInfo);
}

bool AvantAffichage(const TypePartieAffecte& a, const TypePartieAffecte& b)
{
    // Extracted rows come first, and shown rows first among them, so the rows to show form an
    // unbroken prefix; Reordonner relies on this to stop early.
    if (a.EstExtrait != b.EstExtrait)
        return a.EstExtrait;
    if (a.EstDeploye != b.EstDeploye)
        return a.EstDeploye;
    if (const int c = QString::compare(a.RangDuTri, b.RangDuTri, Qt::CaseInsensitive); c != 0)
        return c < 0;
    // A rubric row and its classes share a key; the rubric keeps RangClasse 0 and so comes ahead
    // of classes with a higher rank.
    return std::make_tuple(a.RangClasse, !a.EstClasse(), a.EstOption, a.RangPartition, a.RangPartie) <
           std::make_tuple(b.RangClasse, !b.EstClasse(), b.EstOption, b.RangPartition, b.RangPartie);
}

} // namespace

TypePartieAffecte& TXiPartieAffecte::Creer(const TypePartieAffecte& ALigne)
{
    // Class 5 is keyed (5, 0, -1), part 12 (0, 12, -1) and rubric 3 (0, 0, 3), so the three kinds
    // stay apart.
    const TCle cle{ALigne.NumeroClasse, ALigne.NumeroPartieDivision, ALigne.NumeroInfo};
    if (const auto it = FIndex.find(cle); it != FIndex.end()) {
        TypePartieAffecte& l = FLignes[it->second];
        l.EstGrise = true;
        ++l.NbGrise;
        // With two elements, a row from Remplir starts at 0, the first AjouterPartie makes it 1
        // and grey, the second 2 and full. With one element the first call fills it at once.
        if (l.NbGrise == FNombreElementSelectionne) {
            l.EstCoche = true;
            l.EstGrise = false;
        }
        return l;
    }
    FIndex.emplace(cle, FLignes.size());
    FLignes.push_back(ALigne);
    // The reference holds only until another row is appended, since the vector may reallocate.
    return FLignes.back();
}

void TXiPartieAffecte::AjouterPartie(uint32_t AClasse, uint32_t APartie, bool AEstOption)
{
    TypePartieAffecte l;
    // A part is keyed without its class, as in Remplir and Ligne; storing AClasse here would miss
    // the existing row and append a second one.
    l.NumeroClasse = APartie == 0 ? AClasse : 0;
    l.NumeroPartieDivision = APartie;
    l.EstOption = AEstOption;
    (void)Creer(l);
}

void TXiPartieAffecte::Remplir(const std::function<void(const TClasseDiplome&)>& AInitialiser)
{
    FLignes.clear();
    FIndex.clear();
    std::vector<uint32_t> classes;
    for (const TClasseDiplome& c : FSource.Classes()) {
        TypePartieAffecte classe;
        classe.NumeroClasse = c.Numero;
        classe.RangClasse = c.Rang;
        classe.EstDeploye = true;
        classe.NbEtudiant = c.NbEtudiant;
        (void)Creer(classe);
        for (const TPartieDiplome& p : c.Parties) {
            TypePartieAffecte partie;
            partie.NumeroPartieDivision = p.Numero;
            partie.RangClasse = c.Rang;
            partie.RangPartition = p.EstOption ? 0 : p.RangPartition;
            partie.RangPartie = p.Rang;
            partie.EstOption = p.EstOption;
            partie.NbEtudiant = p.NbEtudiant;
            (void)Creer(partie);
        }
        // Called once the class's rows exist, so that AjouterPartie finds and counts them instead
        // of appending bare rows without ranks.
        if (AInitialiser)
            AInitialiser(c);
        classes.push_back(c.Numero);
    }
    // One header row per rubric any class holds in a class family, in ascending number.
    std::set<uint32_t> rubriques;
    const std::vector<TFamilleDiplome> familles = FSource.FamillesClasses();
    for (const uint32_t c : classes)
        for (const TFamilleDiplome& f : familles)
            for (const uint32_t r : FSource.RubriquesDeClasse(f.Numero, c))
                rubriques.insert(r);
    for (const uint32_t r : rubriques) {
        TypePartieAffecte rubrique;
        rubrique.NumeroInfo = int32_t(r);
        rubrique.EstDeploye = true;
        (void)Creer(rubrique);
    }
    // Sort keys are still unset and every rubric row still counts as shown; Trier settles both, so
    // it has to run before the list is displayed.
    Reordonner();
}

std::vector<size_t> TXiPartieAffecte::OrdreParClasse() const
{
    std::vector<size_t> ordre(FLignes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [this](size_t a, size_t b) { return AvantParClasse(FLignes[a], FLignes[b]); });
    return ordre;
}

std::vector<const TypePartieAffecte*> TXiPartieAffecte::LignesParClasse() const
{
    std::vector<const TypePartieAffecte*> lignes;
    for (const size_t i : OrdreParClasse())
        lignes.push_back(&FLignes[i]);
    return lignes;
}

void TXiPartieAffecte::Reordonner()
{
    std::vector<size_t> ordre(FLignes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [this](size_t a, size_t b) { return AvantAffichage(FLignes[a], FLignes[b]); });
    FVisibles.clear();
    for (const size_t i : ordre) {
        if (!FLignes[i].EstDeploye || !FLignes[i].EstExtrait)
            break;
        FVisibles.push_back(i);
    }
}

void TXiPartieAffecte::Trier(int32_t ATri)
{
    FTri = ATri;
    // The key is computed at the class row of each group and given to its TDs and options.
    const std::vector<size_t> ordre = OrdreParClasse();
    std::map<int32_t, QString> nomsRubriques;
    for (size_t debut = 0; debut < ordre.size();) {
        TypePartieAffecte& tete = FLignes[ordre[debut]];
        if (tete.EstRubrique()) {
            const uint32_t rubrique = uint32_t(tete.NumeroInfo);
            // Headers show only for the family being sorted by; under sorts of 0 or below they are
            // all hidden.
            tete.EstDeploye = ATri > 0 && FSource.FamilleDeRubrique(rubrique) == ATri;
            tete.RangDuTri = ATri > 0 ? FSource.NomRubrique(rubrique) : QString();
            ++debut;
            continue;
        }
        size_t fin = debut + 1;
        // A group is the class row plus the rows that share its rank, so two classes of equal rank
        // would get a single key.
        while (fin < ordre.size() && FLignes[ordre[fin]].RangClasse == tete.RangClasse && !FLignes[ordre[fin]].EstRubrique())
            ++fin;
        QString cle;
        switch (ATri) {
        case TriDiplomesParAffectation: {
            bool coche = false;
            // One ticked or grey row moves the whole group to the front. A later click does not
            // recompute this key, so the group keeps its place until the next Trier.
            for (size_t i = debut; i < fin; ++i)
                coche = coche || FLignes[ordre[i]].EstCoche || FLignes[ordre[i]].EstGrise;
            cle = coche ? QStringLiteral("0") : QStringLiteral("1");
            break;
        }
        case TriDiplomesParNom:
            cle = FSource.NomClasse(tete.NumeroClasse);
            break;
        // The widest uint32_t, 4294967295, fills exactly ten digits, so no count outgrows the
        // padding.
        case TriDiplomesParEffectif:
            // Ten digits, so that 9 comes before 10.
            cle = QStringLiteral("%1").arg(tete.NbEtudiant, 10, 10, QLatin1Char('0'));
            break;
        default: {
            // A positive sort is the family number. Only the class's first rubric in it counts,
            // and its name equals the header row's key, which places the class beneath that
            // header.
            const std::vector<uint32_t> rubriques = FSource.RubriquesDeClasse(ATri, tete.NumeroClasse);
            if (!rubriques.empty())
                cle = FSource.NomRubrique(rubriques.front());
            break;
        }
        }
        for (size_t i = debut; i < fin; ++i)
            FLignes[ordre[i]].RangDuTri = cle;
        debut = fin;
    }
    Reordonner();
}

void TXiPartieAffecte::DeployerClassesCochees()
{
    const std::vector<size_t> ordre = OrdreParClasse();
    for (size_t debut = 0; debut < ordre.size();) {
        size_t fin = debut + 1;
        const TypePartieAffecte& tete = FLignes[ordre[debut]];
        while (fin < ordre.size() && !tete.EstRubrique() && FLignes[ordre[fin]].RangClasse == tete.RangClasse &&
               !FLignes[ordre[fin]].EstRubrique())
            ++fin;
        bool cochee = false;
        // The walk starts after the class row, so the class's own tick does not unfold it. Groups
        // without a tick are left as they are, never folded.
        for (size_t i = debut + 1; i < fin; ++i)
            cochee = cochee || FLignes[ordre[i]].EstCoche || FLignes[ordre[i]].EstGrise;
        if (cochee)
            for (size_t i = debut + 1; i < fin; ++i)
                FLignes[ordre[i]].EstDeploye = true;
        debut = fin;
    }
    Reordonner();
}

void TXiPartieAffecte::DefinirUniquementExtraits(bool AUniquementExtraits)
{
    FUniquementExtraits = AUniquementExtraits;
    std::map<uint32_t, bool> extraitParRang;
    // Class rows alone carry the number ClasseExtraite needs, so the answer is stored by rank,
    // then read back for the TDs and options.
    for (const TypePartieAffecte& l : FLignes)
        if (l.EstClasse())
            extraitParRang[l.RangClasse] = !AUniquementExtraits || FSource.ClasseExtraite(l.NumeroClasse);
    for (TypePartieAffecte& l : FLignes)
        if (!l.EstRubrique())
            l.EstExtrait = extraitParRang[l.RangClasse];
    Trier(FTri);
}

// The pointer aims into FLignes and may go stale once a row is added or Remplir runs again.
const TypePartieAffecte* TXiPartieAffecte::LigneDeRang(uint32_t ARang) const
{
    return ARang >= 1 && ARang <= FVisibles.size() ? &FLignes[FVisibles[ARang - 1]] : nullptr;
}

const TypePartieAffecte* TXiPartieAffecte::Ligne(uint32_t AClasse, uint32_t APartie) const
{
    // AClasse is ignored when APartie is not 0. The -1 keeps rubric rows out of reach.
    const auto it = FIndex.find(TCle{APartie == 0 ? AClasse : 0, APartie, -1});
    return it != FIndex.end() ? &FLignes[it->second] : nullptr;
}

bool TXiPartieAffecte::AvecPlusieursParties(const TypePartieAffecte& ALigne) const
{
    if (!ALigne.EstClasse())
        return false;
    size_t parties = 0;
    for (const TypePartieAffecte& l : FLignes)
        if (!l.EstRubrique() && !l.EstClasse() && l.RangClasse == ALigne.RangClasse)
            ++parties;
    return parties > 1;
}

void TXiPartieAffecte::Cliquer(uint32_t ARang, TypeColonnePartie AColonne, bool ADeselectionnerParties, bool AConsultation)
{
    // Rank 0 is refused here, since ARang - 1 would wrap round to a huge index.
    if (AConsultation || ARang < 1 || ARang > FVisibles.size())
        return;
    TypePartieAffecte& ligne = FLignes[FVisibles[ARang - 1]];
    if (ligne.EstRubrique()) {
        // The classes of that rubric fold when one of them shows, else they all show.
        const QString cle = ligne.RangDuTri;
        bool uneVisible = false;
        for (const TypePartieAffecte& l : FLignes)
            uneVisible = uneVisible || (l.EstClasse() && l.RangDuTri == cle && l.EstDeploye);
        for (TypePartieAffecte& l : FLignes)
            if (!l.EstRubrique() && l.RangDuTri == cle) {
                // Folding hides classes, TDs and options alike, whereas showing brings back class
                // rows only, so their TDs and options stay folded.
                if (uneVisible)
                    l.EstDeploye = false;
                else if (l.EstClasse())
                    l.EstDeploye = true;
            }
        Reordonner();
        return;
    }
    const uint32_t rangClasse = ligne.RangClasse;
    if (AColonne == TypeColonnePartie::Coche) {
        // A grey tick clears on the first click and becomes full on the second; clicks never bring
        // grey back.
        if (ligne.EstGrise) {
            ligne.EstGrise = false;
            ligne.EstCoche = false;
        } else
            ligne.EstCoche = !ligne.EstCoche;
        ligne.AEteModifie = true;
        // Unticking can spread downwards, ticking does not. Only TDs and options that had a tick
        // are marked AEteModifie here.
        if (ADeselectionnerParties && ligne.EstClasse() && !ligne.EstCoche)
            for (TypePartieAffecte& l : FLignes)
                if (!l.EstRubrique() && !l.EstClasse() && l.RangClasse == rangClasse && (l.EstCoche || l.EstGrise)) {
                    l.EstCoche = l.EstGrise = false;
                    l.AEteModifie = true;
                }
    } else if (AColonne == TypeColonnePartie::Libelle && ligne.EstClasse()) {
        for (TypePartieAffecte& l : FLignes)
            if (!l.EstRubrique() && !l.EstClasse() && l.RangClasse == rangClasse)
                l.EstDeploye = !l.EstDeploye;
    }
    Reordonner();
}

} // namespace orv
