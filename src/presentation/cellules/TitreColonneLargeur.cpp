#include "presentation/cellules/TitreColonneLargeur.h"

#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>

#include <memory>

namespace orv {

namespace {

// The widths of the texts measured in one font.
struct TLargeursPolice
{
    QFont Police;
    Possede<QFontMetrics> Metriques;
    QHash<QString, int> Largeurs;
};

TLargeursPolice& LargeursPolice(const QFont& APolice)
{
    // The user-interface thread only; a handful of fonts paint every header.
    static std::vector<Possede<TLargeursPolice>> polices;
    for (auto& p : polices)
        if (p->Police == APolice)
            return *p;
    // Beyond a few fonts the oldest goes: the cache stays small whatever the screens do.
    constexpr size_t NombreMaxPolices = 8;
    if (polices.size() >= NombreMaxPolices)
        polices.erase(polices.begin());
    auto p = FairePossede<TLargeursPolice>();
    p->Police = APolice;
    p->Metriques = FairePossede<QFontMetrics>(APolice);
    polices.push_back(std::move(p));
    return *polices.back();
}

} // namespace

int LargeurTexteTitre(const QFont& APolice, const QString& ATexte)
{
    TLargeursPolice& p = LargeursPolice(APolice);
    const auto it = p.Largeurs.constFind(ATexte);
    if (it != p.Largeurs.cend())
        return *it;
    const int largeur = p.Metriques->horizontalAdvance(ATexte);
    p.Largeurs.insert(ATexte, largeur);
    return largeur;
}

const QString& ChoisirTitreSelonLargeur(const QFont& APolice, int ALargeur, const QString& ACourt,
                                        const QString& ALong)
{
    return LargeurTexteTitre(APolice, ALong) <= ALargeur ? ALong : ACourt;
}

bool TitreColonneSelonLargeur(TCatalogueColonnes& ACatalogue, const QFont& APolice, const QRect& ARect,
                              TypeEnumereListe AListe, QString& ATitre, const QString& ANomColonne)
{
    if (!ACatalogue.ChercherInfosColonneParNom(AListe, ANomColonne)) {
        ATitre.clear();
        return false;
    }
    const TypeInfosColonne& e = ACatalogue.Courant();
    ATitre = ChoisirTitreSelonLargeur(APolice, ARect.width(), e.LibelleCourt, e.LibelleLong);
    return true;
}

} // namespace orv
