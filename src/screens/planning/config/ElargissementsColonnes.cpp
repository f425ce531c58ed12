#include "screens/planning/config/ElargissementsColonnes.h"

#include "controls/listes/OzMStringList.h"

#include <algorithm>
#include <limits>

namespace orv {

namespace {

class TColonnesOzMStringList final : public IColonnesElargissables
{
public:
    explicit TColonnesOzMStringList(TOzMStringList& AListe) : FListe(AListe) {}
    bool ColonneAfficheeParNom(const QString& ANom) const override { return FListe.ColonneAfficheeParNom(ANom); }
    int32_t LargeurColonneParNom(const QString& ANom) const override { return FListe.LargeurColonneParNom(ANom); }
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override
    {
        FListe.ModifierLargeurColonneParNom(ANom, ALargeur);
    }

private:
    TOzMStringList& FListe;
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
        FColonnes.push_back(e);
        return;
    }
    e.Priorite = double(AMaximum) / double(ACoeff);
    // Before the first entry whose priority is not lower: among equal priorities the entry
    // defined last comes first.
    const auto position = std::lower_bound(FColonnes.begin(), FColonnes.end(), e.Priorite,
                                           [](const TypeElargissementColonne& c, double p) { return c.Priorite < p; });
    FColonnes.insert(position, e);
}

int32_t TTableElargissementsColonnes::Elargir(IColonnesElargissables& AColonnes, int32_t ADisponible) const
{
    if (FColonnes.empty())
        return 0;
    std::vector<const TypeElargissementColonne*> affichees;
    affichees.reserve(FColonnes.size());
    int64_t somme = 0;
    for (const TypeElargissementColonne& e : FColonnes)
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
    return Elargir(colonnes, ADisponible);
}

} // namespace orv
