#pragma once
// For the tests of one kind of the resource list screen: the fixture that owns the kind's texts
// (Traductions), test world (M) and screen (Ecran), the screen going first; every column of the
// kind shown in the world's catalogue, the lists' process-wide entries reset before and after
// each test, and the helpers of EcranListeEssai.h on the kind's columns. A kind's fixture derives from it and says how its
// rows read (Lignes), which the rank of a name (RangDe) looks up.
//
//   class ListeSallesEcran : public test::TEcranListeRessourceEssai<TGenreListeSalle, test::TMondeListeSalleEssai>
//   {
//   protected:
//       QStringList Lignes() override { return test::TextesDesLignes<...>(Table(), ...); }
//   };

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv::test {

template <class TGenre, class TMondeEssai>
class TEcranListeRessourceEssai : public ::testing::Test
{
protected:
    using TFiche = typename TGenre::TFiche;
    using TCol = typename TGenre::TCol;

    TEcranListeRessourceEssai()
    {
        ReinitialiserInfosListes();
        MontrerToutesLesColonnes();
    }
    ~TEcranListeRessourceEssai() override
    {
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    // Every column of the kind but its placeholder shown.
    void MontrerToutesLesColonnes()
    {
        for (size_t c = 1; c < TColonnesListe<TCol>::Nombre; ++c)
            M.Catalogue_.ModifierAttributsColonne(TGenre::Noms.EnumereListe, TGenre::NomColonne(TCol(c)),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
    }
    // The screen opened on the world over that rectangle and filled from the base.
    TFiche* Creer(QRect ARect)
    {
        Ecran.reset();
        Ecran = MontrerEcranListe<TFiche>(M, ARect);
        Ecran->ActualiserListe();
        return Ecran.get();
    }

    auto& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    // The shown rows as the kind's test reads them.
    virtual QStringList Lignes() = 0;
    // The rank (from 1) of the row read as that text, 0 for none.
    uint32_t RangDe(const QString& ATexte) { return uint32_t(Lignes().indexOf(ATexte) + 1); }
    // The list column (position from 0) of a column of the kind, -1 when not shown.
    int32_t Colonne(TCol AGenre) { return ColonneDeListe(*Ecran, AGenre); }
    int32_t Ligne(uint32_t ARang) { return LigneDeRang(*Ecran, ARang); }
    std::vector<uint32_t> SelectionPubliee() { return SelectionPublieeDe(TGenre::Noms.Genre); }
    void Selectionner(const std::vector<uint32_t>& ARangs) { SelectionnerRangs(*Ecran, ARangs); }
    // The cell of that column on the row of that rank edited through the column's procedure.
    bool Editer(TCol AGenre, uint32_t ARang, TypeToucheDeValidation& ATouche)
    {
        return EditerCellule(*Ecran, AGenre, Ligne(ARang), ATouche);
    }

    // The kind's texts, loaded by its fixture.
    TTraductionsEssai Traductions;
    TMondeEssai M;
    Possede<TFiche> Ecran;
};

} // namespace orv::test
