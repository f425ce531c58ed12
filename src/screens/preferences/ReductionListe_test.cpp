// The content-reduction frame over a world in memory: only the records of existing groups and
// users, never a consultation group, users before groups, two clicks give back the mark and the
// data's visibility, " *" and the note follow the disagreement, the switch is stored and
// applied when the frame goes.

#include "screens/preferences/FicheReductionListe.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/preferences/MondeReductionListe.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using Genre = TypeGenreAdministre;

// Groups 1 "Profs", 2 "Consultants" (consultation), 3 "administration"; users 10 "zoe", 11
// "Albert"; group 4 has a record but no longer exists. Each group or user has data whose
// visibility starts as its mark says; a data item shown against its mark is "personalised".
class TMondeReductionEssai final : public IMondeReductionListe
{
public:
    bool Filtrage = false;
    int FiltragesAppliques = 0;
    std::map<std::pair<Genre, uint32_t>, bool> Interets{{{Genre::Grp, 1}, true},  {{Genre::Grp, 2}, true},
                                                         {{Genre::Grp, 3}, false}, {{Genre::Grp, 4}, true},
                                                         {{Genre::User, 10}, true}, {{Genre::User, 11}, false}};
    // The visibility of their data; a pair absent follows the mark.
    std::map<std::pair<Genre, uint32_t>, bool> Donnees;

    bool FiltrageDonneesActif() const override { return Filtrage; }
    void SetFiltrageDonneesActif(bool A) override { Filtrage = A; }
    std::vector<TypePreferenceVisibilite> Preferences() const override
    {
        std::vector<TypePreferenceVisibilite> r;
        for (const auto& [cle, interet] : Interets)
            r.push_back({cle.first, cle.second, interet});
        return r;
    }
    std::optional<QString> NomGroupe(uint32_t AIdent) const override
    {
        static const std::map<uint32_t, QString> noms{
            {1, QStringLiteral("Profs")}, {2, QStringLiteral("Consultants")}, {3, QStringLiteral("administration")}};
        const auto it = noms.find(AIdent);
        return it == noms.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool GroupeConsultation(uint32_t AIdent) const override { return AIdent == 2; }
    std::optional<QString> LoginUtilisateur(uint32_t AIdent) const override
    {
        if (AIdent == 10)
            return QStringLiteral("zoe");
        if (AIdent == 11)
            return QStringLiteral("Albert");
        return std::nullopt;
    }
    bool VisibilitePersonnalisee(Genre AGenre, uint32_t AIdent) const override
    {
        const auto d = Donnees.find({AGenre, AIdent});
        return d != Donnees.end() && d->second != Interets.at({AGenre, AIdent});
    }
    bool InverserInteret(Genre AGenre, uint32_t AIdent) override
    {
        const auto it = Interets.find({AGenre, AIdent});
        if (it == Interets.end())
            return false;
        it->second = !it->second;
        return true;
    }
    void AppliquerVisibiliteDonnees(Genre AGenre, uint32_t AIdent, bool AVisible) override { Donnees[{AGenre, AIdent}] = AVisible; }
    void AppliquerFiltrageDonnees() override { ++FiltragesAppliques; }
};

std::vector<QString> Noms(const TFicheReductionListe& AFiche)
{
    std::vector<QString> r;
    for (uint32_t l = 0; l < AFiche.Table().Nombre(); ++l)
        r.push_back(AFiche.TexteNom(int32_t(l)));
    return r;
}

TEST(ReductionListe, LignesUtilisateursAvantGroupesSansConsultationNiDisparus)
{
    TMondeReductionEssai monde;
    TFicheReductionListe fiche(nullptr, monde);
    EXPECT_EQ(Noms(fiche), (std::vector<QString>{QStringLiteral("Albert"), QStringLiteral("zoe"),
                                                 QStringLiteral("administration"), QStringLiteral("Profs")}));
    EXPECT_FALSE(fiche.LabelAffichagePersonnalise->isVisibleTo(&fiche));
    EXPECT_TRUE(fiche.CBAfficherTout->Checked());

    TMondeReductionEssai sansEnregistrement;
    sansEnregistrement.Interets.clear();
    TFicheReductionListe vide(nullptr, sansEnregistrement);
    EXPECT_EQ(vide.Table().Nombre(), 0u);
}

TEST(ReductionListe, DeuxClicsRendentLaMarqueEtLaVisibilite)
{
    TMondeReductionEssai monde;
    TFicheReductionListe fiche(nullptr, monde);
    // "Profs" (row 3) is of interest: a click hides its data.
    fiche.ListeGroupesUtilisateursSurSelection(3);
    EXPECT_FALSE(monde.Interets.at({Genre::Grp, 1}));
    EXPECT_FALSE(monde.Donnees.at({Genre::Grp, 1}));
    EXPECT_FALSE(fiche.Table().Ligne(4).EstInteressant);
    fiche.ListeGroupesUtilisateursSurSelection(3);
    EXPECT_TRUE(monde.Interets.at({Genre::Grp, 1}));
    EXPECT_TRUE(monde.Donnees.at({Genre::Grp, 1}));
    EXPECT_TRUE(fiche.Table().Ligne(4).EstInteressant);
}

TEST(ReductionListe, EtoileEtNoteSuiventLeDesaccord)
{
    TMondeReductionEssai monde;
    monde.Donnees[{Genre::User, 10}] = false; // zoe's data hidden though she is of interest
    TFicheReductionListe fiche(nullptr, monde);
    EXPECT_EQ(fiche.TexteNom(1), QStringLiteral("zoe *"));
    EXPECT_TRUE(fiche.LabelAffichagePersonnalise->isVisibleTo(&fiche));
    // Her mark follows her data: no more disagreement.
    fiche.ListeGroupesUtilisateursSurSelection(1);
    EXPECT_EQ(fiche.TexteNom(1), QStringLiteral("zoe"));
    EXPECT_FALSE(fiche.LabelAffichagePersonnalise->isVisibleTo(&fiche));
}

TEST(ReductionListe, LeFiltrageEstStockeEtAppliqueALaFin)
{
    TMondeReductionEssai monde;
    {
        TFicheReductionListe fiche(nullptr, monde);
        fiche.show();
        QApplication::processEvents();
        test::CocherCase(*fiche.CBAfficherSeulement, true);
        EXPECT_TRUE(monde.Filtrage);
        EXPECT_EQ(monde.FiltragesAppliques, 0);
    }
    EXPECT_EQ(monde.FiltragesAppliques, 1);
}

} // namespace
} // namespace orv
