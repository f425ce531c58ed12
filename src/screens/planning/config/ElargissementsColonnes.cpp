#include "screens/planning/config/ElargissementsColonnes.h"

#include "controls/listes/OzMStringList.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace orv {

namespace {

// A list's columns by name, read once: the definitions' numbers by name (the first of a name, as
// the list answers), the shown ones, and the new widths kept to be given to the list at once
// (each width given alone would lay the list's columns out again).
class TColonnesOzMStringList final : public IColonnesElargissables
{
public:
    explicit TColonnesOzMStringList(TOzMStringList& AListe) : FListe(AListe), FAffichee(size_t(AListe.TotalColCount()) + 1, 0)
    {
        for (int32_t n = AListe.TotalColCount(); n >= 1; --n)
            FNumeros.insert(AListe.NomColonne(n), n);
        for (int32_t p = 1, n; (n = AListe.NumeroColonneAffichee(p)) > 0; ++p)
            if (size_t(n) < FAffichee.size())
                FAffichee[size_t(n)] = 1;
    }
    bool ColonneAfficheeParNom(const QString& ANom) const override
    {
        const int32_t n = FNumeros.value(ANom, -1);
        return n > 0 && FAffichee[size_t(n)] != 0;
    }
    int32_t LargeurColonneParNom(const QString& ANom) const override
    {
        const int32_t n = FNumeros.value(ANom, -1);
        if (n <= 0)
            return FListe.LargeurColonneParNom(ANom);
        const auto it = FNouvelles.find(n);
        return it != FNouvelles.end() ? it.value() : FListe.LargeurColonne(n);
    }
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override
    {
        if (const int32_t n = FNumeros.value(ANom, -1); n > 0)
            FNouvelles.insert(n, ALargeur);
    }
    void Appliquer()
    {
        std::vector<std::pair<int32_t, int32_t>> largeurs;
        for (auto it = FNouvelles.cbegin(); it != FNouvelles.cend(); ++it)
            largeurs.emplace_back(it.key(), it.value());
        FListe.ModifierLargeursColonnes(largeurs);
    }

private:
    TOzMStringList& FListe;
    QHash<QString, int32_t> FNumeros;
    std::vector<char> FAffichee;
    QHash<int32_t, int32_t> FNouvelles;
};

} // namespace

void TTableElargissementsColonnes::DefinirElargissement(const QString& ANom, int32_t ACoeff, int32_t AMaximum)
{
    if (ACoeff <= 0)
        return;
    TypeElargissementColonne e;
    e.Nom = ANom;
    e.Coeff = ACoeff;
    e.Maximum = AMaximum;
    if (AMaximum == 0) {
        e.Priorite = std::numeric_limits<double>::infinity();
        FDefinies.push_back(e);
        FTriees = false;
        return;
    }
    e.Priorite = double(AMaximum) / double(ACoeff);
    FDefinies.push_back(e);
    FTriees = false;
}

const std::vector<TypeElargissementColonne>& TTableElargissementsColonnes::Colonnes() const
{
    if (FTriees)
        return FColonnes;
    // The capped entries by ascending priority, among equal priorities the one defined last
    // first (each was put before the first entry of a priority not lower); the uncapped ones
    // after them, in the order of definition.
    std::vector<size_t> ordre(FDefinies.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [this](size_t a, size_t b) {
        const TypeElargissementColonne &x = FDefinies[a], &y = FDefinies[b];
        const bool libreX = x.Maximum == 0, libreY = y.Maximum == 0;
        if (libreX || libreY)
            return !libreX && libreY;
        return x.Priorite != y.Priorite ? x.Priorite < y.Priorite : a > b;
    });
    FColonnes.clear();
    FColonnes.reserve(ordre.size());
    for (size_t i : ordre)
        FColonnes.push_back(FDefinies[i]);
    FTriees = true;
    return FColonnes;
}

int32_t TTableElargissementsColonnes::Elargir(IColonnesElargissables& AColonnes, int32_t ADisponible) const
{
    const std::vector<TypeElargissementColonne>& colonnes = Colonnes();
    if (colonnes.empty())
        return 0;
    std::vector<const TypeElargissementColonne*> affichees;
    affichees.reserve(colonnes.size());
    int64_t somme = 0;
    for (const TypeElargissementColonne& e : colonnes)
        if (AColonnes.ColonneAfficheeParNom(e.Nom)) {
            affichees.push_back(&e);
            somme += e.Coeff;
        }
    if (somme == 0)
        return 0;
    // 64 bits: a wide list times a large share must not overflow.
    int64_t reste = ADisponible;
    for (const TypeElargissementColonne* e : affichees) {
        int64_t a = reste * e->Coeff / somme;
        if (e->Maximum != 0 && a > e->Maximum)
            a = e->Maximum;
        AColonnes.ModifierLargeurColonneParNom(e->Nom, AColonnes.LargeurColonneParNom(e->Nom) + int32_t(a));
        reste -= a;
        somme -= e->Coeff;
    }
    return ADisponible - int32_t(reste);
}

int32_t TTableElargissementsColonnes::Elargir(TOzMStringList& AListe, int32_t ADisponible) const
{
    TColonnesOzMStringList colonnes(AListe);
    const int32_t resultat = Elargir(colonnes, ADisponible);
    colonnes.Appliquer();
    return resultat;
}

} // namespace orv
