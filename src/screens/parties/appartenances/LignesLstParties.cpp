/*
 * Builds the list in two phases. Each student's promotions, TDs and options at the date go to a
 * builder that keeps one line per resource and counts repeats; a closing call then sorts the
 * lines. The grouping comes entirely from five sort texts, filled in when a line is created and
 * corrected at the end for items whose promotion was not met. The builder gives its lines away in
 * that closing call, so it serves for one list.
 */
#include "screens/parties/appartenances/LignesLstParties.h"

#include "domain/ressources/Partition.h"
#include "platform/rtl/Locale.h"
#include "rules/noms/NomsRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orv {

namespace {

// Sorts after any real sort text: the options after the TDs, the items outside the promotions
// after every promotion.
const QString& TexteFinLstParties()
{
    static const QString z(38, QLatin1Char('z'));
    return z;
}

// The first sort text that differs decides, so the order of the fields is the grouping: promotion,
// partition, then the item itself. A promotion leaves the last three empty, which puts it ahead of
// its own TDs and options.
int ComparerLignesLstParties(const TypeLigneLstParties& A, const TypeLigneLstParties& B)
{
    for (const auto champ : {&TypeLigneLstParties::ValeurTriPromo1, &TypeLigneLstParties::ValeurTriPromo2,
                             &TypeLigneLstParties::ValeurTriPartition, &TypeLigneLstParties::ValeurTriTDOpt1,
                             &TypeLigneLstParties::ValeurTriTDOpt2})
        if (const int c = CompareTextFr(A.*champ, B.*champ); c != 0)
            return c;
    return 0;
}

class TConstructionLstParties
{
public:
    TConstructionLstParties(TBaseXiOV& ABase, const TNomsRessources& ANoms) : FBase(ABase), FNoms(ANoms) {}

    // One more student has the resource: a new line, or one more on its line.
    void Ajouter(uint32_t ANumero, bool AEstClasse, bool AEstUneOption)
    {
        // Only the first meeting sets the flags and sort texts; later ones just count. If two of
        // three students have the same TD, its line ends with NbPartielle 2.
        if (const auto it = FIndex.find(ANumero); it != FIndex.end()) {
            ++FLignes[it->second].NbPartielle;
            return;
        }
        TypeLigneLstParties l;
        l.Numero = ANumero;
        l.EstClasse = AEstClasse;
        l.EstUneOption = AEstUneOption;
        l.NbPartielle = 1;
        if (AEstClasse) {
            std::tie(l.ValeurTriPromo1, l.ValeurTriPromo2) = Tri(ANumero);
        } else {
            l.NumeroMere = FBase.RequetesClasses()->NumeroMere(ANumero);
            // The promotion's sort texts keep a TD or an option beside it; the item's own go in
            // the last two fields.
            std::tie(l.ValeurTriPromo1, l.ValeurTriPromo2) = Tri(l.NumeroMere);
            l.ValeurTriPartition = AEstUneOption ? TexteFinLstParties() : NomPartition(ANumero);
            std::tie(l.ValeurTriTDOpt1, l.ValeurTriTDOpt2) = Tri(ANumero);
        }
        FIndex.emplace(ANumero, FLignes.size());
        FLignes.push_back(std::move(l));
    }

    std::vector<TypeLigneLstParties> Terminer()
    {
        // The promotions are gathered before any line is judged, because a TD met with the first
        // student may belong to a promotion met only with a later one.
        std::unordered_set<uint32_t> promotions;
        for (const TypeLigneLstParties& l : FLignes)
            if (l.EstClasse)
                promotions.insert(l.Numero);
        bool horsPromotion = false;
        for (TypeLigneLstParties& l : FLignes)
            if (!l.EstClasse && !promotions.contains(l.NumeroMere)) {
                l.ValeurTriPromo1 = TexteFinLstParties();
                l.ValeurTriPromo2 = TexteFinLstParties();
                horsPromotion = true;
            }
        if (horsPromotion) {
            TypeLigneLstParties entete;
            entete.EstClasse = true;
            entete.NbPartielle = 1;
            // ValeurTriPromo2 stays empty here, while the lines under the heading have the 38 "z"
            // in both fields, so the heading sorts just before them.
            entete.ValeurTriPromo1 = TexteFinLstParties();
            FLignes.push_back(std::move(entete));
        }
        // Lines with equal sort texts keep the order in which they were met. The positions in
        // FIndex no longer match after this.
        std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeLigneLstParties& A, const TypeLigneLstParties& B) {
            return ComparerLignesLstParties(A, B) < 0;
        });
        return std::move(FLignes);
    }

private:
    std::pair<QString, QString> Tri(uint32_t ARessource) const
    {
        return FNoms.LibellesRessourceSelonChampsTri(ARessource, TypeGenreAffichage::GA_Liste);
    }
    QString NomPartition(uint32_t ARessource) const
    {
        TypePartition p;
        const uint32_t n = FBase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource);
        return n != 0 && FBase.XiPartition()->TryGet(n, p) ? p.Nom : QString();
    }

    TBaseXiOV& FBase;
    const TNomsRessources& FNoms;
    std::vector<TypeLigneLstParties> FLignes;
    // Resource number to position in FLignes; a position stays good when the vector grows, where a
    // pointer might not.
    std::unordered_map<uint32_t, size_t> FIndex;
};

} // namespace

std::vector<TypeLigneLstParties> ConstruireLignesLstParties(TBaseXiOV& ABase, const TNomsRessources& ANoms,
                                                            const std::vector<uint32_t>& AEleves, TDateTime ADate)
{
    TConstructionLstParties construction(ABase, ANoms);
    const TRequetesEleves* requetes = ABase.RequetesEleves();
    if (!requetes)
        return {};
    for (const uint32_t eleve : AEleves) {
        for (const uint32_t p : requetes->ListeClassesDeLEleveNumero(eleve, ADate))
            construction.Ajouter(p, true, false);
        for (const uint32_t td : requetes->ListeTdDeLEleveNumero(eleve, ADate))
            construction.Ajouter(td, false, false);
        for (const uint32_t o : requetes->ListeOptionsDeLEleveNumero(eleve, ADate))
            construction.Ajouter(o, false, true);
    }
    return construction.Terminer();
}

} // namespace orv
