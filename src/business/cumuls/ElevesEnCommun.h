#pragma once
// Students in common between parts: for a set of classes, every pair of parts (TD groups) that
// no part link ties and that yet share students (a stay in each part over a common time), kept
// in two small tables that a dialog shows and edits: one row per pair (and one header row per
// class, class 0 for pairs found across classes), and one row per shared student telling whether
// he stays in the first part, the second, or both.
//
// The tables exist while a detection or its dialog runs (process-wide; none otherwise). Each
// keeps a current row, as the dialog's cursors.
// Threads: the user-interface thread only.

#include "runtime/application/AvecPatience.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeEtatDuLien : uint8_t {
    Rien,           // not linked, no student left in both parts
    Bonhomme,       // not linked, students still in both parts
    Lien,           // linked, students still in both parts
    LienSsBonhomme, // linked, no student left in both parts
};

struct TypePartieEleveEnCommun
{
    uint32_t NumeroClasse = 0;
    uint32_t NumeroPartition1 = 0;
    uint32_t NumeroPartie1 = 0;
    uint32_t NumeroPartition2 = 0;
    uint32_t NumeroPartie2 = 0;
    TypeEtatDuLien EtatDuLien = TypeEtatDuLien::Rien;
};

// Bit 1: the student stays in the first part; bit 0: in the second; 3: both.
inline constexpr uint32_t ElevesDansLesDeux = 3;

struct TypeEleveEnCommun
{
    uint32_t NumeroPartieEleve = 0;
    uint8_t EtatCoches = 0;
    uint32_t NumeroEleve = 0;
    uint32_t EtatCochesEdites = 0;
};

// A small table of rows numbered from 1 in creation order, unique on its key, with a current
// row (0: none).
template <class T, class Cle>
class TTableEleveEnCommun
{
public:
    // 0 when a row of the same key exists.
    uint32_t Creer(const T& ALigne)
    {
        if (!FParCle.emplace(Cle::De(ALigne), uint32_t(FLignes.size()) + 1).second)
            return 0;
        FLignes.push_back(ALigne);
        return uint32_t(FLignes.size());
    }
    uint32_t NombreArticles() const { return uint32_t(FLignes.size()); }
    bool Existe(uint32_t ANumero) const { return ANumero >= 1 && ANumero <= FLignes.size(); }
    const T& Get(uint32_t ANumero) const { return FLignes[ANumero - 1]; }
    // The row takes its new key; false (nothing changed) when another row holds that key.
    bool Modifier(uint32_t ANumero, const T& ALigne)
    {
        const typename Cle::Type ancienne = Cle::De(FLignes[ANumero - 1]), nouvelle = Cle::De(ALigne);
        if (ancienne != nouvelle) {
            if (!FParCle.emplace(nouvelle, ANumero).second)
                return false;
            FParCle.erase(ancienne);
        }
        FLignes[ANumero - 1] = ALigne;
        return true;
    }
    // Row numbers in key order.
    std::vector<uint32_t> NumerosDansLOrdre() const
    {
        std::vector<uint32_t> r;
        r.reserve(FParCle.size());
        for (const auto& [cle, numero] : FParCle)
            r.push_back(numero);
        return r;
    }
    bool Acceder(uint32_t ANumero)
    {
        if (!Existe(ANumero))
            return false;
        FCourant = ANumero;
        return true;
    }
    uint32_t Courant() const { return FCourant; }

private:
    std::vector<T> FLignes;
    std::map<typename Cle::Type, uint32_t> FParCle;
    uint32_t FCourant = 0;
};

struct TCleParClassePartitionEtPartie
{
    using Type = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>;
    static Type De(const TypePartieEleveEnCommun& L)
    {
        return {L.NumeroClasse, L.NumeroPartition1, L.NumeroPartie1, L.NumeroPartition2, L.NumeroPartie2};
    }
};

struct TCleParPartieEleveEtatCocheEtEleve
{
    // EtatCoches descending.
    using Type = std::tuple<uint32_t, int32_t, uint32_t>;
    static Type De(const TypeEleveEnCommun& L) { return {L.NumeroPartieEleve, -int32_t(L.EtatCoches), L.NumeroEleve}; }
};

using TXiPartieEleveEnCommun = TTableEleveEnCommun<TypePartieEleveEnCommun, TCleParClassePartitionEtPartie>;
using TXiEleveEnCommun = TTableEleveEnCommun<TypeEleveEnCommun, TCleParPartieEleveEtatCocheEtEleve>;

// The tables of the detection or dialog under way; none otherwise.
TXiPartieEleveEnCommun* PartiesElevesEnCommun();
TXiEleveEnCommun* ElevesEnCommun();

struct TypeCompteursElevesEnCommun
{
    int32_t Compteur1 = 0, Compteur2 = 0, Compteur3 = 0, Compteur4 = 0;
};

// The caller's display of the pairs found (the dialog), called while the tables exist.
class IAffichageElevesEnCommun
{
public:
    virtual ~IAffichageElevesEnCommun() = default;
    virtual void AfficherElevesEnCommun(TypeCompteursElevesEnCommun& ACompteurs) = 0;
};

// Finds the pairs of the classes among AClasses[0..ADernierIndice] (all classes when forced,
// otherwise those whose links follow their students) and, when the configuration asks, across
// the classes and TD groups of the base; true when pairs were found, the display then shown.
// The search and the display run behind the waiting box the caller hands in (empty: no box);
// the tables are freed when it ends or raises.
bool DetecterElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, int32_t ADernierIndice,
                            bool AForcer, TypeCompteursElevesEnCommun& ACompteurs, IAffichageElevesEnCommun* AAffichage,
                            const TAvecPatience& APatience);
bool ExisteElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, int32_t ADernierIndice,
                          const TAvecPatience& APatience);
// Creates both tables afresh (the detection and the dialog's own copy).
void CreerElevesEnCommun();
void LibererElevesEnCommun();

// ---- the current rows

// Toggles the current student on side 1 or 2 of the current pair, in every pair where that side
// is that part; the pairs' states follow.
void BasculerEleve(int32_t ACote);
uint32_t NombreElevesDansLesDeux();
uint32_t NombreElevesDuCouple();
// "in both/of the pair".
QString TexteElevesEnCommun();
bool ExisteElevesDansLesDeux();
// The student cursor on the n-th (from 1) student row of the current pair.
bool AccederNiemeEleve(uint32_t AN);
bool ExisteCoupleAvecEleves();
int32_t CouleurPartition1(TBaseXiOV& ABase);
int32_t CouleurPartition2(TBaseXiOV& ABase);
uint32_t NombreCouples();
bool EstLigneClasse();
TypeEtatDuLien EtatDuLienCourant();

} // namespace orv
