#pragma once
// The footnotes of a set of printed grids as the web publishing takes them: one entry per grid,
// its title and one line per footnote. A copy holds lines of its own.
//
//   TypePublicationRenvois p;
//   imprimable.GetRenvoisPublies({1, 4}, p);
//   p.GetTexte(0);                       // the first grid's title

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TypePublicationRenvois
{
    struct TypeEntree
    {
        QString Titre;
        QStringList Lignes;
    };

    int32_t FCount = 0;
    std::vector<TypeEntree> FListe;

    // Appends an entry and answers its position, from 0.
    int32_t Ajouter(const QString& ATitre, const QStringList& ALignes)
    {
        FListe.push_back({ATitre, ALignes});
        FCount = int32_t(FListe.size());
        return FCount - 1;
    }
    // Entry n, from 0 to FCount - 1.
    QString GetTexte(int32_t ANumero) const { return FListe[size_t(ANumero)].Titre; }
    QStringList GetLignes(int32_t ANumero) const { return FListe[size_t(ANumero)].Lignes; }
    void Vider()
    {
        FListe.clear();
        FCount = 0;
    }
    // A copy of the source's entries, in order; the source is taken by value, so that a record
    // copied onto itself keeps its entries.
    void Affecter(TypePublicationRenvois ASource)
    {
        Vider();
        for (int32_t i = 0; i < ASource.FCount; ++i)
            Ajouter(ASource.GetTexte(i), ASource.GetLignes(i));
    }
};

} // namespace orv
