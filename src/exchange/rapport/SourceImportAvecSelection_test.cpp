/*
 * Follows one source from the selectable fields to the chosen names, then to the correspondence
 * built from them. The steps share their state: the correspondence made by the first call is given
 * back to the second, which shows the difference between making one and emptying one.
 */
#include "exchange/rapport/SourceImportAvecSelection.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/ChampsTexteEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A source with field selection that offers no tuple: what its base does is the subject.
class TSourceSelectionEssai : public TSourceImportAvecSelection
{
public:
    void InitialiserSource() override {}
    bool ProchainTupleImport() override { return false; }
    void ImporterTuple(TCorrespondanceImport&) override {}
};

TEST(SourceImportAvecSelection, ChosenColumnsAreOfferedUnboundInOrder)
{
    TSourceSelectionEssai source;
    source.AjouterChampSelectionnable(QStringLiteral("user"), QStringLiteral("sn"));
    source.AjouterChampSelectionnable(QStringLiteral("user"), QStringLiteral("mail"));
    // Stops the test if an entry is missing, as the next lines index the second one.
    ASSERT_EQ(source.TousLesChampsSource().size(), 2u);
    EXPECT_EQ(source.TousLesChampsSource()[1].Table, QStringLiteral("user"));
    EXPECT_EQ(source.TousLesChampsSource()[1].Champs, QStringLiteral("mail"));

    QStringList choix{QStringLiteral("sn"), QStringLiteral("mail")};
    source.SetListeChamps(choix);
    // Changes the caller's list after it was handed over: the source must still hold two names,
    // which proves that it kept a copy.
    choix.append(QStringLiteral("cn"));
    EXPECT_EQ(source.GetListeChamps(), QStringList({QStringLiteral("sn"), QStringLiteral("mail")}));
    EXPECT_EQ(source.GetNbChampsSources(), 2);

    // Made with auto-correction when none is given.
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    ASSERT_TRUE(correspondance);
    EXPECT_TRUE(correspondance->AutoCorrection());
    EXPECT_EQ(correspondance->NbChampsSources(), 2);
    EXPECT_EQ(correspondance->NbChampsAssocies(), 0);

    // A given one is emptied: its former binding goes.
    test::TChampImportTexteEssai champ(QStringLiteral("NOM"), false);
    // A correspondence made anew would have auto-correction on, so turning it off here lets the
    // check below tell that the object was kept, along with its address.
    correspondance->SetAutoCorrection(false);
    correspondance->Associer(QStringLiteral("uid"), &champ);
    TCorrespondanceImport* avant = correspondance.get();
    // The name chosen is the one just bound, so a null result from GetAssocie means that the
    // binding itself was dropped, not merely that the name is unknown. The count of 1 shows that
    // the two former columns went too.
    source.SetListeChamps({QStringLiteral("uid")});
    source.InitialiserCorrespondance(correspondance);
    EXPECT_EQ(correspondance.get(), avant);
    EXPECT_FALSE(correspondance->AutoCorrection());
    EXPECT_EQ(correspondance->NbChampsSources(), 1);
    EXPECT_EQ(correspondance->GetAssocie(QStringLiteral("uid")), nullptr);

    source.ViderChampsSelection();
    EXPECT_TRUE(source.GetListeChamps().isEmpty());
    EXPECT_TRUE(source.TousLesChampsSource().empty());
}

} // namespace
} // namespace orv
