#pragma once
// For tests: the curriculum list screen of one kind (TGenre, TFicheListeCursus or
// TFicheListeModules with its traits) as its tests drive it on the real list control: made over
// its world and laid out at a size, its row table and grid, the grid row of a record, the grid
// column and the column object of a kind of cell, the in-place edit of a cell, the kind's shared
// selection, and the screen freed (the display's way: owned, then destroyed).
//
//   class ListeCursusEcran : public ::testing::Test,
//                            public test::TEcranListeCursusModulesEssai<TGenreListeCursus, TFicheListeCursus>
//   {  ...  TMondeListeCursusEssai M;  };
//   Creer(M, 900, 500);  Editer(Col::ColCursusLibelle, Ligne(licence));

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/InfosListes.h"
#include "values/conteneurs/Ensemble.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv::test {

template <class TGenre, class TEcran>
class TEcranListeCursusModulesEssai
{
public:
    using TCol = typename TGenre::TCol;

    TEcran* Creer(typename TGenre::TMonde& AMonde, int ALargeur, int AHauteur)
    {
        TEcran* e = TImplFrameAffichage::Construire<TEcran>(nullptr, AMonde);
        Ecran = e;
        e->resize(ALargeur, AHauteur);
        QRect r(0, 0, ALargeur, AHauteur);
        e->RetaillerAffichage(nullptr, r);
        e->InitialiserListe();
        e->ActualiserElements(false);
        return e;
    }
    void LibererEcran() { Possede<QWidget> fin(Ecran.data()); }

    typename TGenre::TTable& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    int32_t Ligne(uint32_t ANumero) { return int32_t(Table().RangDuNumero(ANumero)) + Grille().FixedRows() - 1; }
    int32_t Colonne(TCol AGenre)
    {
        const QString nom = QString::fromLatin1(TGenre::NomColonne(AGenre));
        for (int32_t p = 1; p <= Grille().ColCount(); ++p)
            if (Grille().NomColonneAffichee(p) == nom)
                return p - 1;
        return -1;
    }
    typename TGenre::TColonne* InfoColonne(TCol AGenre)
    {
        return dynamic_cast<typename TGenre::TColonne*>(
            Grille().Colonne(Grille().NumeroColonneParNom(QString::fromLatin1(TGenre::NomColonne(AGenre)))));
    }
    // Whether the input goes on to the next line.
    bool Editer(TCol AGenre, int32_t ALigne)
    {
        TypeToucheDeValidation touche{};
        bool continuer = false;
        InfoColonne(AGenre)->AppliquerProcedureEdition(Colonne(AGenre), ALigne, touche, continuer);
        return continuer;
    }
    std::vector<uint32_t> SelectionPartagee()
    {
        return InfosListes()[size_t(TGenre::Genre)].Selection.CopierVersTableau();
    }
    static TEMPLATE_ENSEMBLE<uint32_t> EnsembleDe(const std::vector<uint32_t>& ANumeros)
    {
        TEMPLATE_ENSEMBLE<uint32_t> e;
        e.AffecterValeurs(ANumeros);
        return e;
    }

    QPointer<TEcran> Ecran;
};

} // namespace orv::test
