#include "controls/grillemodele/GrapheComplementaire.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

namespace orv {

TGrapheComplementaire::TGrapheComplementaire(std::vector<int32_t> AClasses, int32_t ANbClasses)
    : FClasses(std::move(AClasses)),
      FNbClasses(std::max(ANbClasses, 0)),
      FDebuts(size_t(FNbClasses) + 1, 0),
      FMasques(FClasses.size(), 0),
      FVue(FClasses.size(), -1),
      FLocale(size_t(FNbClasses), -1)
{
}

TGrapheComplementaire::TGrapheComplementaire(int32_t ANbNoeuds)
    : TGrapheComplementaire(
          [&] {
              std::vector<int32_t> classes(size_t(std::max(ANbNoeuds, 0)));
              for (size_t i = 0; i < classes.size(); ++i)
                  classes[i] = int32_t(i);
              return classes;
          }(),
          ANbNoeuds)
{
}

void TGrapheComplementaire::DeclarerNonRelation(int32_t CX, int32_t CY)
{
    if (CX < 0 || CY < 0 || CX >= FNbClasses || CY >= FNbClasses)
        return;
    FPaires.emplace_back(std::min(CX, CY), std::max(CX, CY));
    FIndexe = false;
}

void TGrapheComplementaire::Indexer() const
{
    if (FIndexe)
        return;
    FIndexe = true;
    std::sort(FPaires.begin(), FPaires.end());
    FPaires.erase(std::unique(FPaires.begin(), FPaires.end()), FPaires.end());
    std::fill(FDebuts.begin(), FDebuts.end(), 0);
    for (const auto& [x, y] : FPaires) {
        ++FDebuts[size_t(x) + 1];
        if (y != x)
            ++FDebuts[size_t(y) + 1];
    }
    for (size_t i = 1; i < FDebuts.size(); ++i)
        FDebuts[i] += FDebuts[i - 1];
    FVoisines.assign(size_t(FDebuts.back()), 0);
    std::vector<int32_t> suite(FDebuts.begin(), FDebuts.end() - 1);
    for (const auto& [x, y] : FPaires) {
        FVoisines[size_t(suite[size_t(x)]++)] = y;
        if (y != x)
            FVoisines[size_t(suite[size_t(y)]++)] = x;
    }
}

bool TGrapheComplementaire::EnRelation(int32_t X, int32_t Y) const
{
    if (X == Y || X < 0 || Y < 0 || X >= NbNoeuds() || Y >= NbNoeuds() || EstMasque(X) || EstMasque(Y))
        return false;
    Indexer();
    const int32_t cx = FClasses[size_t(X)], cy = FClasses[size_t(Y)];
    return std::find(DebutVoisines(cx), FinVoisines(cx), cy) == FinVoisines(cx);
}

// The partition follows the dense graph's rule step for step:
// 1. each node in ascending order joins the first group holding a node it is linked to, or
//    starts a group at the end;
// 2. until no merge happens: for each place j, from the place after it, each group linked to the
//    group at j joins it (its members appended), the last group takes its place and is tested
//    in turn.
// Step 1 keeps, per class, the first group holding one of its nodes so far. Step 2 reads the
// links between groups from the classes they hold, and visits only the places of linked groups,
// in ascending order, through a heap of the places of the groups met; groups are named by their
// first group of step 1, merged ones found through a union-find.
void TGrapheComplementaire::Partitionner(std::vector<int32_t>& AIndicesIsoles, TypePartitionIndices& AGroupesIndices) const
{
    Indexer();
    constexpr int32_t Aucun = std::numeric_limits<int32_t>::max();
    const int32_t n = NbNoeuds();
    std::vector<int32_t> groupeDe(size_t(n), -1), premierGroupe(size_t(FNbClasses), Aucun);
    std::vector<int32_t> tete, queue, suivant(size_t(n), -1);
    for (int32_t a = 0; a < n; ++a) {
        const int32_t c = FClasses[size_t(a)];
        int32_t premier = Aucun;
        for (const int32_t* v = DebutVoisines(c); v != FinVoisines(c); ++v)
            premier = std::min(premier, premierGroupe[size_t(*v)]);
        if (premier == Aucun) {
            premier = int32_t(tete.size());
            tete.push_back(a);
            queue.push_back(a);
        } else {
            suivant[size_t(queue[size_t(premier)])] = a;
            queue[size_t(premier)] = a;
        }
        groupeDe[size_t(a)] = premier;
        premierGroupe[size_t(c)] = std::min(premierGroupe[size_t(c)], premier);
    }

    // The classes of each group of step 1, and the groups of each class, each once.
    const int32_t nbInitial = int32_t(tete.size());
    std::vector<int32_t> debutClassesDe(size_t(nbInitial) + 1, 0), classesDe;
    std::vector<int32_t> debutGroupesDe(size_t(FNbClasses) + 1, 0), groupesDe;
    {
        std::vector<int32_t> vuPar(size_t(FNbClasses), -1);
        for (int32_t g = 0; g < nbInitial; ++g) {
            for (int32_t m = tete[size_t(g)]; m >= 0; m = suivant[size_t(m)]) {
                const int32_t c = FClasses[size_t(m)];
                if (vuPar[size_t(c)] != g) {
                    vuPar[size_t(c)] = g;
                    classesDe.push_back(c);
                    ++debutGroupesDe[size_t(c) + 1];
                }
            }
            debutClassesDe[size_t(g) + 1] = int32_t(classesDe.size());
        }
        for (size_t c = 1; c < debutGroupesDe.size(); ++c)
            debutGroupesDe[c] += debutGroupesDe[c - 1];
        groupesDe.resize(classesDe.size());
        std::vector<int32_t> suite(debutGroupesDe.begin(), debutGroupesDe.end() - 1);
        for (int32_t g = 0; g < nbInitial; ++g)
            for (int32_t i = debutClassesDe[size_t(g)]; i < debutClassesDe[size_t(g) + 1]; ++i)
                groupesDe[size_t(suite[size_t(classesDe[size_t(i)])]++)] = g;
    }

    std::vector<int32_t> parent(tete.size()), place(tete.size()), aLaPlace(tete.size());
    // The groups of step 1 that a group holds, as a list.
    std::vector<int32_t> teteInitiaux(tete.size()), queueInitiaux(tete.size()), suivantInitial(tete.size(), -1);
    for (int32_t g = 0; g < nbInitial; ++g)
        parent[size_t(g)] = place[size_t(g)] = aLaPlace[size_t(g)] = teteInitiaux[size_t(g)] = queueInitiaux[size_t(g)] = g;
    const auto racine = [&](int32_t g) {
        int32_t r = g;
        while (parent[size_t(r)] != r)
            r = parent[size_t(r)];
        while (parent[size_t(g)] != r) {
            const int32_t p = parent[size_t(g)];
            parent[size_t(g)] = r;
            g = p;
        }
        return r;
    };
    std::vector<uint32_t> lie(tete.size(), 0), classeVue(size_t(FNbClasses), 0), voisineVue(size_t(FNbClasses), 0);
    uint32_t tampon = 0;
    // Min-heap of (place, group), its storage kept from one place to the next.
    using TypeEntree = std::pair<int32_t, int32_t>;
    std::vector<TypeEntree> tas;
    int32_t nbGroupes = nbInitial;

    bool fusion;
    do {
        fusion = false;
        for (int32_t j = 0; j < nbGroupes; ++j) {
            const int32_t groupe = aLaPlace[size_t(j)];
            ++tampon;
            tas.clear();
            // The groups linked to the groups of step 1 from AInitial on, those past ASeuil to be
            // visited. A class met once in this scan has given all its links.
            const auto noterLiens = [&](int32_t AInitial, int32_t ASeuil) {
                for (int32_t f = AInitial; f >= 0; f = suivantInitial[size_t(f)])
                    for (int32_t i = debutClassesDe[size_t(f)]; i < debutClassesDe[size_t(f) + 1]; ++i) {
                        const int32_t c = classesDe[size_t(i)];
                        if (classeVue[size_t(c)] == tampon)
                            continue;
                        classeVue[size_t(c)] = tampon;
                        for (const int32_t* v = DebutVoisines(c); v != FinVoisines(c); ++v) {
                            if (voisineVue[size_t(*v)] == tampon)
                                continue;
                            voisineVue[size_t(*v)] = tampon;
                            for (int32_t h = debutGroupesDe[size_t(*v)]; h < debutGroupesDe[size_t(*v) + 1]; ++h) {
                                const int32_t x = racine(groupesDe[size_t(h)]);
                                if (x == groupe || lie[size_t(x)] == tampon)
                                    continue;
                                lie[size_t(x)] = tampon;
                                if (place[size_t(x)] > ASeuil) {
                                    tas.emplace_back(place[size_t(x)], x);
                                    std::push_heap(tas.begin(), tas.end(), std::greater<>());
                                }
                            }
                        }
                    }
            };
            noterLiens(teteInitiaux[size_t(groupe)], j);
            int32_t k = j + 1;
            while (!tas.empty()) {
                std::pop_heap(tas.begin(), tas.end(), std::greater<>());
                const auto [p, x] = tas.back();
                tas.pop_back();
                if (p < k || p >= nbGroupes || aLaPlace[size_t(p)] != x)
                    continue; // passed, or merged or moved since
                k = p;
                while (k < nbGroupes && lie[size_t(aLaPlace[size_t(k)])] == tampon) {
                    const int32_t absorbe = aLaPlace[size_t(k)];
                    suivant[size_t(queue[size_t(groupe)])] = tete[size_t(absorbe)];
                    queue[size_t(groupe)] = queue[size_t(absorbe)];
                    const int32_t premierInitial = teteInitiaux[size_t(absorbe)];
                    suivantInitial[size_t(queueInitiaux[size_t(groupe)])] = premierInitial;
                    queueInitiaux[size_t(groupe)] = queueInitiaux[size_t(absorbe)];
                    parent[size_t(absorbe)] = groupe;
                    fusion = true;
                    const int32_t dernier = nbGroupes - 1;
                    if (k != dernier) {
                        aLaPlace[size_t(k)] = aLaPlace[size_t(dernier)];
                        place[size_t(aLaPlace[size_t(k)])] = k;
                    }
                    --nbGroupes;
                    noterLiens(premierInitial, k);
                }
                ++k;
            }
        }
    } while (fusion);

    AIndicesIsoles.clear();
    AGroupesIndices.clear();
    for (int32_t p = 0; p < nbGroupes; ++p) {
        const int32_t g = aLaPlace[size_t(p)];
        if (suivant[size_t(tete[size_t(g)])] < 0) {
            AIndicesIsoles.push_back(tete[size_t(g)]);
            continue;
        }
        std::vector<int32_t> membres;
        for (int32_t m = tete[size_t(g)]; m >= 0; m = suivant[size_t(m)])
            membres.push_back(m);
        AGroupesIndices.push_back(std::move(membres));
    }
}

// Each pass follows the dense search's include-first exploration, whose first clique is the
// list of its pivots. The search starts from the view's nodes in order; masked nodes at the
// front are set aside one by one, which leaves the others in order, so the first pivot is the
// first unmasked node. Its candidates are filtered as the search does (a rejected candidate
// swapped with the last one, which also drops every masked node): the kept ones are the live
// nodes outside the pivot's neighbour classes, the first places keep theirs and each rejected one
// among them takes, in order, a kept one from the end, the last first; so the pass reads bit sets
// of the live and the rejected places, and writes only the kept places. Each later pivot rejects
// only the candidates of its neighbour classes, by the same rule; so a pivot costs the live nodes
// of its neighbour classes, each class read once in a pass (a node out of place, taken or set
// aside, never comes back in it), the masked ones taken out of their class as they are masked.
void TGrapheComplementaire::ExtraireCliques(const std::vector<int32_t>& ANoeuds, const TypeMethodeClique& ACallback)
{
    Indexer();
    const int32_t k = int32_t(ANoeuds.size());
    if (k == 0)
        return;
    // The view's nodes by class (classes numbered in the order met), read once per search.
    std::vector<int32_t> classeVue(ANoeuds.size()), classesLocales;
    std::vector<char> masqueVue(ANoeuds.size());
    const size_t nbMots = (ANoeuds.size() + 63) / 64;
    // The live (unmasked) places of the view.
    std::vector<uint64_t> vivants(nbMots, 0);
    for (int32_t i = 0; i < k; ++i) {
        const int32_t n = ANoeuds[size_t(i)];
        FVue[size_t(n)] = i;
        masqueVue[size_t(i)] = FMasques[size_t(n)];
        if (!masqueVue[size_t(i)])
            vivants[size_t(i) / 64] |= uint64_t(1) << (size_t(i) % 64);
        int32_t& locale = FLocale[size_t(FClasses[size_t(n)])];
        if (locale < 0) {
            locale = int32_t(classesLocales.size());
            classesLocales.push_back(FClasses[size_t(n)]);
        }
        classeVue[size_t(i)] = locale;
    }
    const int32_t nbLocales = int32_t(classesLocales.size());
    // Each class's live members from debutMembres[c], nbVivants[c] of them; a node masked leaves
    // its class (the last live member takes its place: their order counts for nothing).
    std::vector<int32_t> debutMembres(size_t(nbLocales) + 1, 0), nbVivants(size_t(nbLocales), 0);
    std::vector<int32_t> membres(ANoeuds.size()), placeMembre(ANoeuds.size(), -1);
    for (int32_t i = 0; i < k; ++i)
        ++debutMembres[size_t(classeVue[size_t(i)]) + 1];
    for (size_t c = 1; c < debutMembres.size(); ++c)
        debutMembres[c] += debutMembres[c - 1];
    for (int32_t i = 0; i < k; ++i) {
        if (masqueVue[size_t(i)])
            continue;
        const int32_t c = classeVue[size_t(i)];
        const int32_t m = debutMembres[size_t(c)] + nbVivants[size_t(c)]++;
        membres[size_t(m)] = i;
        placeMembre[size_t(i)] = m;
    }
    // The neighbour classes of each class of the view, in local numbers (others are not in it).
    std::vector<int32_t> debutVoisines(size_t(nbLocales) + 1, 0), voisines;
    for (int32_t c = 0; c < nbLocales; ++c) {
        const int32_t globale = classesLocales[size_t(c)];
        for (const int32_t* v = DebutVoisines(globale); v != FinVoisines(globale); ++v)
            if (FLocale[size_t(*v)] >= 0)
                voisines.push_back(FLocale[size_t(*v)]);
        debutVoisines[size_t(c) + 1] = int32_t(voisines.size());
    }

    std::vector<int32_t> noeuds(ANoeuds.size()), rang(ANoeuds.size());
    std::vector<uint32_t> lue(size_t(nbLocales), 0);
    uint32_t passe = 0;
    std::vector<uint64_t> marques(nbMots, 0), gardes(nbMots, 0);
    const auto bit = [](const std::vector<uint64_t>& AMots, int32_t p) {
        return (AMots[size_t(p) / 64] >> (size_t(p) % 64) & 1u) != 0;
    };
    int32_t premierLibre = 0;
    for (;;) {
        while (premierLibre < k && masqueVue[size_t(premierLibre)])
            ++premierLibre;
        if (premierLibre >= k)
            break;
        ++passe;
        // The first pivot's candidates: the live places after it outside its neighbour classes
        // (marked for this pass: their nodes go now), in the bit set gardes.
        const int32_t c0 = classeVue[size_t(premierLibre)];
        const size_t motDebut = size_t(premierLibre) / 64;
        for (size_t mot = motDebut; mot < nbMots; ++mot)
            gardes[mot] = vivants[mot];
        gardes[motDebut] &= ~uint64_t(0) << (size_t(premierLibre) % 64) << 1;
        for (int32_t v = debutVoisines[size_t(c0)]; v < debutVoisines[size_t(c0) + 1]; ++v) {
            const int32_t voisine = voisines[size_t(v)];
            lue[size_t(voisine)] = passe;
            for (int32_t m = debutMembres[size_t(voisine)]; m < debutMembres[size_t(voisine)] + nbVivants[size_t(voisine)]; ++m)
                gardes[size_t(membres[size_t(m)]) / 64] &= ~(uint64_t(1) << (size_t(membres[size_t(m)]) % 64));
        }
        int32_t nbGardes = 0;
        for (size_t mot = motDebut; mot < nbMots; ++mot)
            nbGardes += std::popcount(gardes[mot]);
        // Places are counted from the pivot: place p holds the view's node premierLibre + p
        // unless that one was dropped, then the next kept one from the end.
        noeuds[0] = premierLibre;
        rang[size_t(premierLibre)] = 0;
        int32_t source = k - 1;
        for (int32_t p = 1; p <= nbGardes; ++p) {
            int32_t x = premierLibre + p;
            if (!bit(gardes, x)) {
                while (!bit(gardes, source))
                    --source;
                x = source--;
            }
            noeuds[size_t(p)] = x;
            rang[size_t(x)] = p;
        }
        int32_t fin = nbGardes + 1;
        for (int32_t debut = 1; fin > debut + 1; ++debut) {
            const int32_t c = classeVue[size_t(noeuds[size_t(debut)])];
            const int32_t premier = debut + 1, borne = fin;
            // The rejected places marked in a bit set, read in ascending order in front and
            // skipped in descending order behind: no sort of the rejected ones.
            int32_t nbRejetes = 0;
            for (int32_t v = debutVoisines[size_t(c)]; v < debutVoisines[size_t(c) + 1]; ++v) {
                const int32_t voisine = voisines[size_t(v)];
                if (lue[size_t(voisine)] == passe)
                    continue;
                lue[size_t(voisine)] = passe;
                const int32_t* m = membres.data() + debutMembres[size_t(voisine)];
                for (const int32_t* finM = m + nbVivants[size_t(voisine)]; m != finM; ++m) {
                    const int32_t r = rang[size_t(*m)];
                    if (r >= premier && r < borne) {
                        marques[size_t(r) / 64] |= uint64_t(1) << (size_t(r) % 64);
                        rang[size_t(*m)] = borne; // set aside
                        ++nbRejetes;
                    }
                }
            }
            if (nbRejetes == 0)
                continue;
            fin = borne - nbRejetes;
            int32_t depuis = borne - 1;
            for (size_t mot = size_t(premier) / 64; fin > premier && mot <= size_t(fin - 1) / 64; ++mot) {
                uint64_t bits = marques[mot];
                if (mot == size_t(premier) / 64)
                    bits &= ~uint64_t(0) << (size_t(premier) % 64);
                if (mot == size_t(fin - 1) / 64 && (size_t(fin - 1) % 64) != 63)
                    bits &= (uint64_t(2) << (size_t(fin - 1) % 64)) - 1;
                for (; bits != 0; bits &= bits - 1) {
                    const int32_t cible = int32_t(mot * 64 + size_t(std::countr_zero(bits)));
                    while (bit(marques, depuis))
                        --depuis;
                    noeuds[size_t(cible)] = noeuds[size_t(depuis)];
                    rang[size_t(noeuds[size_t(cible)])] = cible;
                    --depuis;
                }
            }
            for (size_t mot = size_t(premier) / 64; mot <= size_t(borne - 1) / 64; ++mot)
                marques[mot] = 0;
        }
        std::vector<int32_t> clique(static_cast<size_t>(fin));
        for (int32_t i = 0; i < fin; ++i) {
            const int32_t x = noeuds[size_t(i)];
            masqueVue[size_t(x)] = 1;
            vivants[size_t(x) / 64] &= ~(uint64_t(1) << (size_t(x) % 64));
            const int32_t c = classeVue[size_t(x)];
            const int32_t dernier = debutMembres[size_t(c)] + --nbVivants[size_t(c)];
            const int32_t place = placeMembre[size_t(x)];
            membres[size_t(place)] = membres[size_t(dernier)];
            placeMembre[size_t(membres[size_t(place)])] = place;
            clique[size_t(i)] = ANoeuds[size_t(x)];
            FMasques[size_t(clique[size_t(i)])] = 1;
        }
        if (ACallback(clique))
            break;
    }
    for (int32_t n : ANoeuds)
        FVue[size_t(n)] = -1;
    for (int32_t c : classesLocales)
        FLocale[size_t(c)] = -1;
}

} // namespace orv
