#pragma once
// For the tests of one kind of the resource list screen: the fixture that owns the kind's texts
// (Traductions), test world (M) and screen (Ecran), the screen going first; every column of the
// kind shown in the world's catalogue, the lists' process-wide entries reset before and after
// each test, and the helpers of EcranListeEssai.h on the kind's columns. A kind's fixture derives from it and says how its
// rows read (Lignes), which the rank of a name (RangDe) looks up. What every kind's screen does
// the same way is checked by the Verifier… helpers: a world made without families
// (TMondeEssai(false)), the deletion and creation a display, a right and the access allow, a row
// gone from the base behind the list's back.
//
//   class ListeSallesEcran : public test::TEcranListeRessourceEssai<TGenreListeSalle, test::TMondeListeSalleEssai>
//   {
//   protected:
//       QStringList Lignes() override { return test::TextesDesLignes<...>(Table(), ...); }
//   };

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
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
#include <span>
#include <string>
#include <vector>

namespace orv::test {

// What the list offers in a display, with or without the right to delete, in consultation or not:
// deletion, the creation row, and its fixed rows (the title, and the creation row when offered).
struct TCasRequetesListe
{
    const char* Affichage;
    bool DroitSuppression;
    bool Consultation;
    bool Suppression;
    bool Creation;
    int32_t Fixes;
};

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

    // A screen over a world without families that was listing by families: the cumulation button
    // is off, the list flat and the world's setting put back; the kind is the current list while
    // the screen lives, and none after it.
    void VerifierCumulSansFamilles()
    {
        TMondeEssai sansFamilles(false);
        sansFamilles.ParCumul = true;
        Possede<TFiche> e(TImplFrameAffichage::Construire<TFiche>(nullptr, sansFamilles));
        e->InitialiserListe();
        e->ActualiserListe();
        EXPECT_FALSE(e->BoutonCumul()->isEnabled());
        EXPECT_FALSE(e->TableAffichage()->AffichageParCumul());
        EXPECT_FALSE(sansFamilles.ParCumul);
        EXPECT_EQ(GenreListeCourant(), TGenre::Noms.Genre);
        e.reset();
        EXPECT_EQ(GenreListeCourant(), TypeGenreListe::GL_Aucune);
    }

    // Each case on a screen made again over ARect: the world's display, right to delete
    // (ADroitSuppression) and session access as the case says, the list's options and fixed rows too.
    template <class TDroit>
    void VerifierRequetes(std::span<const TCasRequetesListe> ACas, TDroit ADroitSuppression, QRect ARect)
    {
        for (const TCasRequetesListe& c : ACas) {
            M.Affichage = QString::fromLatin1(c.Affichage);
            M.Droits[ADroitSuppression] = c.DroitSuppression;
            M.Commun.AccesSession = c.Consultation ? TypeAcces::Consultation : TypeAcces::Modification;
            Creer(ARect);
            const std::string cas = QStringLiteral("%1 droit %2 consultation %3")
                                        .arg(QString::fromLatin1(c.Affichage))
                                        .arg(c.DroitSuppression)
                                        .arg(c.Consultation)
                                        .toStdString();
            EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.Suppression) << cas;
            EXPECT_EQ((Grille().OzMOptions() & AvecCreation) != 0, c.Creation) << cas;
            EXPECT_EQ(Grille().FixedRows(), c.Fixes) << cas;
        }
    }

    // The selected row of ARessource (read as ANom), gone from the base with its relation behind
    // the list's back: a click on the list tells it once (the fixture loads
    // "SupConstArticleNExistePlus" as "N'existe plus"), the rows lose it and the selection is empty.
    void VerifierDisparueAuClic(uint32_t ARessource, const QString& ANom)
    {
        Selectionner({RangDe(ANom)});
        const uint32_t relation = M.Relation(ARessource);
        M.B.Base->XiRelationRessources()->DetruireCS(relation);
        M.B.Base->XiRessource()->DetruireCS(ARessource);
        Ecran->ListeMouseUp(Qt::LeftButton, 5, 5, false);
        EXPECT_EQ(M.Commun.Alertes, QStringList({QStringLiteral("N'existe plus")}));
        EXPECT_FALSE(Lignes().contains(ANom));
        EXPECT_TRUE(SelectionPubliee().empty());
    }

    // The kind's texts, loaded by its fixture.
    TTraductionsEssai Traductions;
    TMondeEssai M;
    Possede<TFiche> Ecran;
};

} // namespace orv::test
