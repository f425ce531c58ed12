#pragma once
// The grids published for the resource being published: each picture's name with its footnote
// blocks and the font they are shown in, in publication order.

#include "printing/grille/PublicationRenvois.h"
#include "printing/options/PoliceImpression.h"

#include <QString>

#include <memory>
#include <vector>

namespace orv {

struct TRenvoisGrillePubliee
{
    TPoliceImpression FPolice;
    TypePublicationRenvois FTabRenvois;
};

class TGrillePubliee
{
public:
    explicit TGrillePubliee(QString AFichierImage) : FFichierImage(std::move(AFichierImage)) {}

    // The grid's blocks become copies of those given, in order.
    void AjouterRenvois(const TypePublicationRenvois& ARenvois) { FRenvoisGrille.FTabRenvois.Affecter(ARenvois); }

    QString FFichierImage; // without extension
    TRenvoisGrillePubliee FRenvoisGrille;
};

class TListeGrillesPubliees
{
public:
    TGrillePubliee& Ajouter(QString AFichierImage)
    {
        FGrilles.push_back(std::make_unique<TGrillePubliee>(std::move(AFichierImage)));
        return *FGrilles.back();
    }
    void Vider() { FGrilles.clear(); }
    int Count() const { return int(FGrilles.size()); }
    const TGrillePubliee& GetElement(int APosition) const { return *FGrilles[size_t(APosition)]; }

private:
    std::vector<std::unique_ptr<TGrillePubliee>> FGrilles;
};

} // namespace orv
