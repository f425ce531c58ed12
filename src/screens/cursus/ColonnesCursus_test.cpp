// The cursus list's visible columns follow the column catalogue: a column hidden there loses its
// bit, an unknown catalogue shows nothing. The list takes its order and shown columns from the
// catalogue, unless only the creation order is asked for, and creates a cursus from its label.

#include "screens/cursus/ColonnesCursus.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

using namespace orv;

namespace {

constexpr uint16_t BitColonneCursus(TypeColonneCursus AColonne)
{
    return uint16_t(1u << unsigned(AColonne));
}

QString NomCursus(TypeColonneCursus AColonne)
{
    return QString::fromLatin1(NomColonneCursus(AColonne));
}

// A catalogue entry of the cursus list changed before the list applies it.
struct TModifEntreeCursus
{
    TypeColonneCursus Colonne;
    uint32_t Rang;  // 0 keeps the entry's rank
    bool Visible;
};

struct TCasCatalogueCursus
{
    const char* Nom;
    std::vector<TModifEntreeCursus> Modifs;
    bool OrdreCreationSeulement;
    QStringList Affichees;
};

QStringList ColonnesAffichees(const TOzMStringList& AListe)
{
    QStringList noms;
    for (int32_t p = 1; AListe.NumeroColonneAffichee(p) > 0; ++p)
        noms << AListe.NomColonne(AListe.NumeroColonneAffichee(p));
    return noms;
}

bool EntreeAutorisee(TCatalogueColonnes& ACatalogue, TypeColonneCursus AColonne)
{
    return ACatalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCursus, NomCursus(AColonne))
           && ACatalogue.Courant().Attributs.Contient(TypeAttributColonne::ColAutorise);
}

} // namespace

TEST(AppliquerCatalogueColonnesCursus, OrdreEtColonnesAffichees)
{
    using C = TypeColonneCursus;
    const QString code = NomCursus(C::ColCursusCode);
    const QString libelle = NomCursus(C::ColCursusLibelle);
    const QString famille = NomCursus(C::ColCursusFamille);
    const std::vector<TCasCatalogueCursus> cas = {
        {"catalogue par defaut", {}, false, {code, libelle, famille}},
        {"code cache", {{C::ColCursusCode, 0, false}}, false, {libelle, famille}},
        {"rangs inverses",
         {{C::ColCursusFamille, 1, true}, {C::ColCursusLibelle, 2, true}, {C::ColCursusCode, 3, true}},
         false,
         {famille, libelle, code}},
        {"ordre de creation seulement: rien ne bouge",
         {{C::ColCursusFamille, 1, true}, {C::ColCursusCode, 3, false}},
         true,
         {code, libelle, famille}},
    };
    for (const TCasCatalogueCursus& c : cas) {
        SCOPED_TRACE(c.Nom);
        TCatalogueColonnes catalogue;
        catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        for (const TModifEntreeCursus& m : c.Modifs) {
            ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCursus, NomCursus(m.Colonne)));
            if (m.Rang != 0)
                catalogue.Courant().Rang = m.Rang;
            if (m.Visible)
                catalogue.Courant().Attributs.Inclure(TypeAttributColonne::ColVisible);
            else
                catalogue.Courant().Attributs.Exclure(TypeAttributColonne::ColVisible);
            ASSERT_TRUE(catalogue.EnregistrerCourant());
        }
        const bool dureeAutoriseeAvant = EntreeAutorisee(catalogue, C::ColCursusDuree);
        const bool bidonAutoriseAvant = EntreeAutorisee(catalogue, C::ColCursusBidon);

        // The screen's first columns: code then label, the family after them; no duration column.
        TSXSkinListe liste;
        for (const QString& nom : {code, libelle, famille})
            liste.AjouterColonne(liste.Liste()->CreerColonne(nom, 60));
        liste.show();

        AppliquerCatalogueColonnesCursus(catalogue, liste, TypeGenreResolution::Taille1024X768,
                                         c.OrdreCreationSeulement);

        EXPECT_EQ(ColonnesAffichees(*liste.Liste()), c.Affichees);
        EXPECT_TRUE(liste.isVisible()) << "the list is shown again";
        EXPECT_EQ(liste.Liste()->OrdreCreation(1), 2) << "a cursus is created from its label";
        EXPECT_EQ(liste.Liste()->OrdreCreation(2), 0) << "and from nothing else";
        if (c.OrdreCreationSeulement) {
            EXPECT_EQ(EntreeAutorisee(catalogue, C::ColCursusDuree), dureeAutoriseeAvant)
                << "the catalogue is left alone";
        } else {
            EXPECT_FALSE(EntreeAutorisee(catalogue, C::ColCursusDuree)) << "the list has no duration column";
            EXPECT_TRUE(EntreeAutorisee(catalogue, C::ColCursusCode));
            EXPECT_EQ(liste.Liste()->LargeurColonneParNom(libelle), 140) << "the width of the 1024x768 class";
        }
        EXPECT_EQ(EntreeAutorisee(catalogue, C::ColCursusBidon), bidonAutoriseAvant)
            << "the walk starts after the placeholder";
    }
}

TEST(ColonnesCursusVisibles, SuiventLeCatalogue)
{
    TCatalogueColonnes catalogue;
    EXPECT_EQ(ColonnesCursusVisibles(catalogue), 0u) << "an empty catalogue shows no column";

    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const uint16_t avant = ColonnesCursusVisibles(catalogue);
    EXPECT_NE(avant & BitColonneCursus(TypeColonneCursus::ColCursusLibelle), 0u);
    EXPECT_NE(avant & BitColonneCursus(TypeColonneCursus::ColCursusCode), 0u);

    catalogue.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageCursus,
                                       QString::fromLatin1(NomColonneCursus(TypeColonneCursus::ColCursusCode)),
                                       {TypeAttributColonne::ColVisible}, false);
    const uint16_t apres = ColonnesCursusVisibles(catalogue);
    EXPECT_EQ(apres, uint16_t(avant & ~BitColonneCursus(TypeColonneCursus::ColCursusCode)))
        << "only the hidden column changes";
}
