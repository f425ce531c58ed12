// The direct entry of an hour label over a grid's row title, with a scripted editor, a service
// that writes into the labels (or refuses) and a recording message box; and the grid position.
#include "screens/planning/config/PositionGrilleSouris.h"
#include "screens/planning/config/SaisieDirecteLibelleHoraire.h"

#include "controls/anciens/CustomGrille.h"
#include "controls/testing/MessagesEssai.h"
#include "data/acces/ServicesOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

// Writes into the labels as the base's service would, or refuses.
class TServiceLibelleHeureEssai final : public IServiceLibelleHeure
{
public:
    // Keeps a reference to the same labels the context reads, so a change made through the service
    // is what the tested code finds when it reads the label back.
    explicit TServiceLibelleHeureEssai(TParametresLibelleHeure& ALibelles) : FLibelles(ALibelles) {}
    // Clears the output pointer before failing, so a caller is not left with an uninitialised one.
    HRESULT QueryInterface(const TGUID&, IInterface** AObjet) override
    {
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    // No counting takes place: the fixture holds the service by value, so its lifetime is the
    // fixture's and a release deletes nothing.
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }
    void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& ATexte) override
    {
        // Counted before the refusal, so a refused call still shows in Appels; a text stopped
        // before the service leaves the count unchanged.
        ++Appels;
        if (Refuser)
            throw std::runtime_error("refus");
        FLibelles.Info(APosition, APlace).StrHeure.DepuisChaine(ATexte);
    }
    void ModifierVisibleEcran(TypePositionPlage, uint32_t, bool) override {}
    void ModifierVisibleImpression(TypePositionPlage, uint32_t, bool) override {}
    void ModifierTableauHoraire(const std::vector<uint32_t>&, const QStringList&, const QStringList&) override {}
    void ModifierTableauVisibleEcran(const std::vector<uint32_t>&, const std::vector<bool>&) override {}
    void ModifierTableauVisibleImpression(const std::vector<uint32_t>&, const std::vector<bool>&) override {}

    bool Refuser = false;
    int Appels = 0;

private:
    TParametresLibelleHeure& FLibelles;
};

class SaisieLibelleHoraire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The label of the start of place 3 begins at 09h00, the value the tests look for when
        // nothing must have changed.
        FLibelles.Info(TypePositionPlage::H_Debut, 3).StrHeure.DepuisChaine(QStringLiteral("09h00"));
        FContexte.Libelles = &FLibelles;
        FContexte.Service = &FService;
        // Stands in for the user: it records the rectangle and the text it was opened with, then
        // either cancels or types Saisie. Both are recorded before Valider is looked at, so a
        // cancelled entry can still be examined.
        FContexte.Editeur = [this](QWidget*, const QRect& ARect, QChar AMarque, QString& ATexte) {
            RectEditeur = ARect;
            TexteInitial = ATexte;
            EXPECT_EQ(AMarque, QChar(u'h'));
            if (!Valider)
                return false;
            ATexte = Saisie;
            return true;
        };
    }

    // Double click on the title of the start of place 3; the text shown and the redraw flag.
    std::pair<QString, bool> DoubleClic(const QRect& ARect = QRect(0, 0, 40, 20))
    {
        // Both outputs start at values that differ from a cancelled or rejected entry's result, an
        // empty text and false. The tested code therefore has to write both; leaving them alone
        // would fail the comparison.
        QString texte = QStringLiteral("inchangé");
        bool redessiner = true;
        TSaisieDirecteLibelleHoraireSurGrille::OnTitreLigneDblClickOnLibelleHoraire(
            FContexte, nullptr, ARect, texte, redessiner, TInfosLibelleHoraire(TypePositionPlage::H_Debut, 3));
        return {texte, redessiner};
    }
    QString Stocke() const { return FLibelles.GetLibelleHeure(TypePositionPlage::H_Debut, 3); }

    TParametresLibelleHeure FLibelles;
    // Declared after FLibelles, so the labels are built before the service that refers to them and
    // destroyed after it.
    TServiceLibelleHeureEssai FService{FLibelles};
    TContexteSaisieLibelleHoraire FContexte;
    test::TEnregistreurMessages FMessages;
    QString Saisie;
    bool Valider = true;
    QRect RectEditeur;
    QString TexteInitial;
};

TEST_F(SaisieLibelleHoraire, HeureValideOuVideStockeeEtRelue)
{
    Saisie = QStringLiteral("10h15");
    EXPECT_EQ(DoubleClic(), std::make_pair(QStringLiteral("10h15"), true));
    EXPECT_EQ(TexteInitial, QStringLiteral("09h00"));
    EXPECT_EQ(Stocke(), QStringLiteral("10h15"));

    // The hour mark with nothing but blanks around it counts as an empty entry: it is stored as an
    // empty label, asks for a redraw and raises no alert.
    Saisie = QStringLiteral("  h  ");
    EXPECT_EQ(DoubleClic(), std::make_pair(QString(), true));
    EXPECT_EQ(Stocke(), QString());
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

TEST_F(SaisieLibelleHoraire, TexteNonHoraireAlerteSansRienChanger)
{
    // Three different ways to miss the format: an hour out of range, digits without the mark, and
    // no digits at all.
    for (const QString& saisie : {QStringLiteral("25h00"), QStringLiteral("1030"), QStringLiteral("abc")}) {
        SCOPED_TRACE(saisie.toStdString());
        // Emptied on each turn, so the count of one below belongs to the current text alone.
        FMessages.Messages.clear();
        Saisie = saisie;
        EXPECT_EQ(DoubleClic(), std::make_pair(QString(), false));
        EXPECT_EQ(Stocke(), QStringLiteral("09h00"));
        ASSERT_EQ(FMessages.Messages.size(), 1);
        EXPECT_EQ(FMessages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    }
    // The three texts were rejected before the service was reached, which is why the label could
    // not change.
    EXPECT_EQ(FService.Appels, 0);
}

TEST_F(SaisieLibelleHoraire, AnnulationEtRefusDuService)
{
    // The cancelled entry comes first and must not reach the service: the count of 1 at the end of
    // the test belongs to the second double click alone.
    Valider = false;
    EXPECT_EQ(DoubleClic(), std::make_pair(QString(), false));
    Valider = true;
    FService.Refuser = true;
    Saisie = QStringLiteral("11h00");
    // The title is redrawn from the base, which still holds the old label.
    EXPECT_EQ(DoubleClic(), std::make_pair(QStringLiteral("09h00"), true));
    EXPECT_EQ(FService.Appels, 1);
}

TEST_F(SaisieLibelleHoraire, EditeurDAuMoinsDouzePixels)
{
    // Cancelling is enough here, since the editor notes its rectangle before answering. A label 10
    // high at top 30 lacks 2 pixels, one on each side, giving top 29 and height 12; one 16 high is
    // already tall enough and keeps its rectangle.
    Valider = false;
    DoubleClic(QRect(5, 30, 40, 10));
    EXPECT_EQ(RectEditeur, QRect(5, 29, 40, 12));
    DoubleClic(QRect(5, 30, 40, 16));
    EXPECT_EQ(RectEditeur, QRect(5, 30, 40, 16));
}

TEST_F(SaisieLibelleHoraire, BrancheeSurLesTitresDeLignes)
{
    TCustomGrille grille;
    const TInfosLibelleHoraire debut3(TypePositionPlage::H_Debut, 3);
    QList<std::pair<int, QString>> ecrits;
    // Titles count from 1 and the list from 0: title 1 meets the null entry and title 2 meets
    // debut3. The list holds pointers, so debut3 has to outlive the double clicks below.
    TSaisieDirecteLibelleHoraireSurGrille::Brancher(grille, FContexte, {nullptr, &debut3},
                                                    [&](int AIndice, const QString& ATexte) { ecrits.append({AIndice, ATexte}); });
    ASSERT_TRUE(grille.SurTitreLigneDblClickOnLibelle);
    Saisie = QStringLiteral("07h45");
    // Shared by the three double clicks: it must stay false through the two ignored titles and
    // turn true only with title 2.
    bool invalider = false;
    // Title 1 is not an hour title; title 3 is beyond the information given.
    grille.SurTitreLigneDblClickOnLibelle(grille, QRect(0, 0, 30, 10), 1, invalider);
    grille.SurTitreLigneDblClickOnLibelle(grille, QRect(0, 0, 30, 10), 3, invalider);
    EXPECT_FALSE(invalider);
    EXPECT_TRUE(ecrits.isEmpty());
    grille.SurTitreLigneDblClickOnLibelle(grille, QRect(0, 0, 30, 10), 2, invalider);
    EXPECT_TRUE(invalider);
    ASSERT_EQ(ecrits.size(), 1);
    EXPECT_EQ(ecrits[0], std::make_pair(2, QStringLiteral("07h45")));
    EXPECT_EQ(Stocke(), QStringLiteral("07h45"));
}

TEST(PositionGrille, EgaliteEtCopie)
{
    TPositionGrille a;
    // A position that has not been set is on no part of the grid.
    EXPECT_EQ(a.PositionGrille(), TypePositionGrille::phg_Aucun);
    a.SetPositionGrille({2, 5}, TypePositionGrille::phg_Grille, TypeEtatTouches(Qt::NoModifier));
    TPositionGrille b;
    b.SetPositionGrille({2, 5}, TypePositionGrille::phg_Grille, TypeEtatTouches(Qt::ShiftModifier));
    // Cell and part are the same; the differing keyboard modifier alone makes the positions
    // unequal.
    EXPECT_FALSE(TPositionGrille::Equal(a, b));
    b.Assign(a);
    EXPECT_TRUE(TPositionGrille::Equal(a, b));
    // This time the modifier matches again and only the part of the grid differs.
    b.SetPositionGrille({2, 5}, TypePositionGrille::phg_Ligne, TypeEtatTouches(Qt::NoModifier));
    EXPECT_FALSE(TPositionGrille::Equal(a, b));
    // Resetting gives back the state of a newly built position, whatever was set before.
    b.ReInit();
    EXPECT_TRUE(TPositionGrille::Equal(b, TPositionGrille()));
}

} // namespace
} // namespace orv
