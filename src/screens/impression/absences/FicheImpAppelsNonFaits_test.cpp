// The calls-not-made print dialog over a small world of its own: the caption and the box's text
// by the grouping, nothing to print without rows, the page box greyed until one list per group
// is ticked and both kept in the settings, and the road to a PDF read back with pdftotext.

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/absences/FicheImpAppelsNonFaits.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/MondeImpAppelsNonFaits.h"
#include "screens/impression/absences/OptionsAppelsNonFaits.h"
#include "screens/impression/absences/testing/FicheImpAbsencesEssai.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace orv {

namespace {

// Each teacher heads his calls not made.
class TTableFicheAppelsEssai : public ITableAppelsNonFaits
{
public:
    // Lays out two rows per teacher, the group line and then one call: two teachers give group
    // lines at ranks 1 and 3 and calls at 2 and 4. ACumul changes only what ColonCumul answers;
    // the group lines carry teacher names even when grouping by day.
    TTableFicheAppelsEssai(TypeColonCumulAppelsNonFaits ACumul, const QStringList& AEnseignants) : FCumul(ACumul)
    {
        for (const QString& e : AEnseignants) {
            TypeAffichageAppelsNonFaits groupe;
            groupe.EstLigneCumul = true;
            groupe.StrCumul = e;
            FLignes.push_back(groupe);
            TypeAffichageAppelsNonFaits cours;
            cours.Enseignant = e;
            cours.DateEtHeureStr = QStringLiteral("lundi 7 à 08h00");
            cours.Promotion = QStringLiteral("TS1");
            FLignes.push_back(cours);
        }
    }
    TypeColonCumulAppelsNonFaits ColonCumul() const override { return FCumul; }
    int32_t NombreArticlesVisibles() const override { return int32_t(FLignes.size()); }
    // Ranks count from 1, so rank 1 reads FLignes[0]. With four rows, ranks 0 and 5 return false
    // and leave AResultat untouched.
    bool GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat) override
    {
        if (ARang < 1 || ARang > int32_t(FLignes.size()))
            return false;
        AResultat = FLignes[size_t(ARang) - 1];
        return true;
    }
    // Relies on the constructor's layout, one call right after its group line: rank 3 gives {4}.
    // The rank is not checked, so it has to be that of a group line.
    std::vector<int32_t> RangsArticlesDuCumul(int32_t ARang) const override { return {ARang + 1}; }
    QString TexteDateDebut() const override { return QStringLiteral("lundi 7"); }
    QString TexteDateFin() const override { return QStringLiteral("vendredi 11"); }

private:
    TypeColonCumulAppelsNonFaits FCumul;
    std::vector<TypeAffichageAppelsNonFaits> FLignes;
};

// World whose table is described by two public members, the grouping and the teachers. The
// defaults serve the tests that set neither.
class TMondeAppelsEssai : public test::TServicesImpressionRapportEssai<IMondeImpAppelsNonFaits>
{
public:
    // Makes a new table from the members as they stand at the call and gives it away to the
    // dialog. A test must therefore change Cumul or Enseignants before Ouvrir; a dialog already
    // open keeps its rows.
    Possede<ITableAppelsNonFaits> CreerTable() override
    {
        return FairePossede<TTableFicheAppelsEssai>(Cumul, Enseignants);
    }

    TypeColonCumulAppelsNonFaits Cumul = TypeColonCumulAppelsNonFaits::ccEnseignant;
    QStringList Enseignants{QStringLiteral("DURAND Paul"), QStringLiteral("MARTIN Anne")};
};

struct FicheImpAppelsNonFaitsEssai : public test::TFicheImpAbsencesEssai<TFicheImpAppelsNonFaits>
{
    // Uses the same names at each call, which lets the box test read back at its second opening
    // what the first one kept.
    TFicheImpAppelsNonFaits& Ouvrir()
    {
        return OuvrirSur(Monde, {QStringLiteral("GESTIONAPPELS"), QStringLiteral("APPELSNONFAITS")},
                         QStringLiteral("ImpAppelsNonFaits"));
    }

    TMondeAppelsEssai Monde;
};

} // namespace

// Goes through both groupings and an empty table. The grouping has to show in the caption and in
// the box's text alike, since both end with the same word.
TEST_F(FicheImpAppelsNonFaitsEssai, LeGroupementNommeLaFicheEtLaCase)
{
    struct TCas
    {
        TypeColonCumulAppelsNonFaits Cumul;
        QStringList Enseignants;
        const char* Titre;
        const char* Case;
        // Expected number of rows, group lines included: two teachers with one call each make 4,
        // and no teacher makes 0.
        uint32_t Tout;
    };
    const QStringList deux{QStringLiteral("DURAND Paul"), QStringLiteral("MARTIN Anne")};
    // The last case has no texts because only the message is checked when there are no rows.
    for (const TCas& cas : {TCas{TypeColonCumulAppelsNonFaits::ccEnseignant, deux,
                                 "Impression de la liste des appels non faits par enseignant", "Une liste par enseignant", 4},
                            TCas{TypeColonCumulAppelsNonFaits::ccJour, deux,
                                 "Impression de la liste des appels non faits par jour", "Une liste par jour", 4},
                            TCas{TypeColonCumulAppelsNonFaits::ccEnseignant, {}, "", "", 0}}) {
        SCOPED_TRACE(cas.Titre);
        Monde.Cumul = cas.Cumul;
        Monde.Enseignants = cas.Enseignants;
        TFicheImpAppelsNonFaits& fiche = Ouvrir();
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total(), cas.Tout);
        // The dialog offers no selection of its own, so this count is 0 even when the display has
        // rows.
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impSelection).Total(), 0u);
        if (cas.Tout == 0) {
            EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
        } else {
            EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
            EXPECT_EQ(fiche.Caption(), QString::fromUtf8(cas.Titre));
            EXPECT_EQ(fiche.CBListeParDiplome->Caption(), QString::fromUtf8(cas.Case));
        }
        Fermer();
    }
}

// Checks that the page box depends on the group box for being enabled but not for its value, first
// through clicks and then through the saved settings.
TEST_F(FicheImpAppelsNonFaitsEssai, LaCaseParPageGriseeEtGardee)
{
    {
        TFicheImpAppelsNonFaits& fiche = Ouvrir();
        // The boxes are reachable: the options page holding them is offered.
        EXPECT_TRUE(fiche.QRVCLImprimante1->PageControlePpy->isTabVisible(2));
        EXPECT_FALSE(fiche.CBListeParDiplome->Checked());
        EXPECT_FALSE(fiche.CBParPage->isEnabled());
        test::CliquerCase(*fiche.CBListeParDiplome);
        EXPECT_TRUE(fiche.CBParPage->isEnabled());
        // The option is read as well as the box, to show that the click reached what will be
        // printed and not only the screen.
        EXPECT_TRUE(fiche.OptionsAppels().FUneListeParRessource);
        test::CliquerCase(*fiche.CBParPage);
        EXPECT_TRUE(fiche.OptionsAppels().AutoriserSautPageAnticipe);
        // Unticked again, the page box is greyed but keeps its value.
        test::CliquerCase(*fiche.CBListeParDiplome);
        EXPECT_FALSE(fiche.CBParPage->isEnabled());
        EXPECT_TRUE(fiche.CBParPage->Checked());
        // The reference above is finished with here; the second opening below has to show the kept
        // values in a new dialog.
        Fermer();
    }
    TFicheImpAppelsNonFaits& fiche = Ouvrir();
    // The group box would be unticked by default too; it is the ticked page box below that proves
    // the settings were read. Being ticked and greyed at once, it also shows that the value is
    // restored whatever the group box says.
    EXPECT_FALSE(fiche.CBListeParDiplome->Checked());
    EXPECT_TRUE(fiche.CBParPage->Checked());
    EXPECT_FALSE(fiche.CBParPage->isEnabled());
    EXPECT_TRUE(fiche.OptionsAppels().AutoriserSautPageAnticipe);
}

TEST_F(FicheImpAppelsNonFaitsEssai, UnPdfReluParPdftotext)
{
    (void)Ouvrir();
    QString texte, erreur;
    // The wrapper stops the test if the helper fails fatally, before an empty text is searched.
    ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte, &erreur));
    ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    // One list per group is unticked at a first opening, so both teachers share a single list and
    // its title comes once.
    EXPECT_EQ(texte.count(QStringLiteral("Liste des appels non faits")), 1);
    // Joins the table's two date texts, "lundi 7" and "vendredi 11", into one line of the print.
    EXPECT_TRUE(texte.contains(QStringLiteral("Du lundi 7 au vendredi 11")));
    EXPECT_TRUE(texte.contains(QStringLiteral("DURAND Paul")));
    EXPECT_TRUE(texte.contains(QStringLiteral("MARTIN Anne")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Enseignant")));
}

} // namespace orv
