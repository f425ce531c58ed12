// The host's part of a program world, answered once: the base handed in, the boxes over the one
// road of messages, the user's choice not to be asked honoured.

#include "app/mondes/hote/HoteEcranProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/trace/Publisher.h"
#include "display/principal/BoutonOeil.h"
#include "controls/testing/MessagesEssai.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Exception.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A screen's world: the host's services and one of its own.
struct IMondeHoteEssai : IHoteEcran
{
    virtual int32_t Lignes() = 0;
};

class TMondeHoteEssaiProgramme final : public THoteEcranProgramme<IMondeHoteEssai>
{
public:
    TMondeHoteEssaiProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres) : THoteEcranProgramme(ABase, AParametres) {}
    explicit TMondeHoteEssaiProgramme(TBaseXiOV& ABase) : THoteEcranProgramme(ABase) {}
    explicit TMondeHoteEssaiProgramme(TSourceBase ASource) : THoteEcranProgramme(std::move(ASource)) {}
    using THoteEcranProgramme::BaseOuverte;
    int32_t Lignes() override { return BaseOuverte() ? 3 : 0; }
};

// A world a wider one extends (as the students of promotions' extends the student list's), both
// answered by one program world whose host's part is made once, the world a virtual base.
struct IMondeElargiEssai : virtual IMondeHoteEssai
{
    virtual int32_t Colonnes() = 0;
};

class TMondeListeProgramme : public THoteEcranProgramme<IMondeHoteEssai, true>
{
public:
    explicit TMondeListeProgramme(TBaseXiOV& ABase) : THoteEcranProgramme(ABase) {}
    int32_t Lignes() override { return 4; }
};

class TMondeElargiProgramme final : public TMondeListeProgramme, public IMondeElargiEssai
{
public:
    using TMondeListeProgramme::TMondeListeProgramme;
    int32_t Colonnes() override { return 2; }
};

class HoteEcranProgramme : public ::testing::Test
{
protected:
    // The connection's access mode is the session's: each test starts from a modifying one.
    HoteEcranProgramme() { ReinitialiserEtatSession(); }
    ~HoteEcranProgramme() override { ReinitialiserEtatSession(); }

    test::TBaseEssaiVide FBase;
    TParametresUtilisateur FParametres{*FBase.Base};
    TMondeHoteEssaiProgramme FMonde{*FBase.Base, FParametres};
    test::TEnregistreurMessages FMessages;
};

TEST_F(HoteEcranProgramme, TheWorldAnswersTheBaseItWasHandedAndItsOwnMembers)
{
    IMondeHoteEssai& monde = FMonde;
    EXPECT_EQ(&monde.Base(), FBase.Base);
    EXPECT_EQ(monde.Lignes(), 3);
    EXPECT_EQ(monde.Consultation(), monde.Acces() == TypeAcces::Consultation);
}

TEST_F(HoteEcranProgramme, AQuestionIsAskedYesOrNoUnlessTheUserChoseNotToBeAsked)
{
    const struct
    {
        bool Demander;
        int32_t Reponse;
        bool Attendu;
        int32_t Boites;
    } cas[] = {{true, mrYes, true, 1}, {true, mrNo, false, 1}, {false, mrNo, true, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "asked " << c.Demander << ", answer " << c.Reponse);
        FMessages.Messages.clear();
        FParametres.SetConfirmerMessages(c.Demander);
        FMessages.Reponse = [&](const test::TMessageEnregistre&) { return c.Reponse; };
        EXPECT_EQ(FMonde.Confirmer(QStringLiteral("Supprimer le cursus ?")), c.Attendu);
        ASSERT_EQ(FMessages.Messages.size(), c.Boites);
        if (c.Boites == 1) {
            EXPECT_EQ(FMessages.Messages[0].Message, QStringLiteral("Supprimer le cursus ?"));
            EXPECT_EQ(FMessages.Messages[0].Type, TOzMMsgDlgType::MDTConfirmation);
            EXPECT_EQ(FMessages.Messages[0].Boutons, MDBYes | MDBNo);
        }
    }
}

TEST_F(HoteEcranProgramme, AWorldMadeWithoutTheUsersSettingsAlwaysAsks)
{
    TMondeHoteEssaiProgramme monde(*FBase.Base);
    FParametres.SetConfirmerMessages(false);
    FMessages.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
    EXPECT_FALSE(monde.Confirmer(QStringLiteral("Supprimer le modèle ?")));
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_EQ(&monde.Base(), FBase.Base);
}

TEST_F(HoteEcranProgramme, AWorldMadeForTheProgramsLifeFollowsTheOpenBase)
{
    TBaseXiOV* ouverte = nullptr;
    TMondeHoteEssaiProgramme monde([&] { return ouverte; });
    // Between bases: nothing to read, and the base asked for is refused, not made up.
    EXPECT_EQ(monde.BaseOuverte(), nullptr);
    EXPECT_EQ(monde.Lignes(), 0);
    EXPECT_THROW((void)monde.Base(), Exception);
    ouverte = FBase.Base;
    EXPECT_EQ(&monde.Base(), FBase.Base);
    EXPECT_EQ(monde.Lignes(), 3);
    // Its questions are always asked.
    FParametres.SetConfirmerMessages(false);
    FMessages.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    EXPECT_TRUE(monde.Confirmer(QStringLiteral("Modifier la pause ?")));
    EXPECT_EQ(FMessages.Messages.size(), 1);
    ouverte = nullptr;
    EXPECT_THROW((void)monde.Base(), Exception);
}

TEST_F(HoteEcranProgramme, AListsSettingsAreTheUsersOfItsKindAndNoneWithoutThem)
{
    // Each kind of list keeps its own: the rooms' cumulation leaves the teachers' alone.
    FMonde.DefinirCumulListe(TypeGenreFamilles::GF_Salles, true);
    FMonde.DefinirFamilleCumulListe(TypeGenreFamilles::GF_Salles, 42);
    EXPECT_TRUE(FParametres.GetAffichageParCumulFamilleCourante(TypeGenreFamilles::GF_Salles));
    EXPECT_EQ(FParametres.GetIdentFamillePourCumul(TypeGenreFamilles::GF_Salles), 42u);
    EXPECT_TRUE(FMonde.CumulListe(TypeGenreFamilles::GF_Salles));
    EXPECT_EQ(FMonde.FamilleCumulListe(TypeGenreFamilles::GF_Salles), 42u);
    EXPECT_FALSE(FMonde.CumulListe(TypeGenreFamilles::GF_Professeurs));
    EXPECT_EQ(FMonde.FamilleCumulListe(TypeGenreFamilles::GF_Professeurs), 0u);
    EXPECT_EQ(FMonde.RangFamilleListe(TypeGenreFamilles::GF_Salles),
              FParametres.GetRangFamilleCourante(TypeGenreFamilles::GF_Salles));

    // A world made without the user's settings keeps nothing and shows no cumulation.
    TMondeHoteEssaiProgramme sans(*FBase.Base);
    sans.DefinirCumulListe(TypeGenreFamilles::GF_Classes, true);
    sans.DefinirFamilleCumulListe(TypeGenreFamilles::GF_Classes, 7);
    EXPECT_FALSE(sans.CumulListe(TypeGenreFamilles::GF_Classes));
    EXPECT_EQ(sans.FamilleCumulListe(TypeGenreFamilles::GF_Classes), 0u);
    EXPECT_FALSE(FParametres.GetAffichageParCumulFamilleCourante(TypeGenreFamilles::GF_Classes));
}

// The eye a list asks of its host stands in the list's bottom bar and follows the user's data
// filter; a world made without the user's settings makes none.
TEST_F(HoteEcranProgramme, AListsEyeFollowsTheUsersDataFilterAndNoneWithoutTheSettings)
{
    TPublisher publisher;
    FParametres.Publisher = &publisher;
    TSXSkinListe liste;
    liste.resize(300, 200);
    {
        Possede<TBoutonOeil> oeil;
        IHoteEcran& hote = FMonde;
        hote.CreerBoutonOeilListe(oeil, liste, 0);
        ASSERT_NE(oeil, nullptr);
        ASSERT_NE(oeil->Bouton(), nullptr);
        EXPECT_EQ(oeil->Bouton()->objectName(), QStringLiteral("BtnOeil"));
        EXPECT_EQ(liste.findChildren<TSXFlatBoutonImage*>().count(oeil->Bouton()), 1);
        const QImage inactive = oeil->Bouton()->Strip();
        FParametres.SetFiltrageDonneesActif(true);
        ASSERT_NE(oeil->Bouton(), nullptr);
        EXPECT_NE(oeil->Bouton()->Strip(), inactive);
        FParametres.SetFiltrageDonneesActif(false);
        EXPECT_EQ(oeil->Bouton()->Strip(), inactive);
    }
    // Gone with its owner: the list keeps no eye.
    for (TSXFlatBoutonImage* b : liste.findChildren<TSXFlatBoutonImage*>())
        EXPECT_NE(b->objectName(), QStringLiteral("BtnOeil"));

    TMondeHoteEssaiProgramme sans(*FBase.Base);
    Possede<TBoutonOeil> aucun;
    sans.CreerBoutonOeilListe(aucun, liste, 0);
    EXPECT_EQ(aucun, nullptr);
    FParametres.Publisher = nullptr;
}

TEST_F(HoteEcranProgramme, AWorldExtendedByAWiderOneIsAnsweredOnceThroughEither)
{
    TMondeElargiProgramme monde(*FBase.Base);
    IMondeElargiEssai& large = monde;
    IMondeHoteEssai& liste = large;
    IHoteEcran& hote = liste;
    EXPECT_EQ(&hote.Base(), FBase.Base);
    EXPECT_EQ(liste.Lignes(), 4);
    EXPECT_EQ(large.Colonnes(), 2);
    FMessages.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    EXPECT_TRUE(hote.Confirmer(QStringLiteral("Sortir les élèves ?")));
    EXPECT_EQ(FMessages.Messages.size(), 1);
}

TEST_F(HoteEcranProgramme, AConnectionThatMayOnlyConsultMakesTheScreenReadOnly)
{
    EXPECT_EQ(FMonde.Acces(), TypeAcces::Modification);
    EXPECT_FALSE(FMonde.Consultation());
    DefinirModeAcces(ModeAccesConsultation);
    EXPECT_EQ(FMonde.Acces(), TypeAcces::Consultation);
    EXPECT_TRUE(FMonde.Consultation());
}

TEST_F(HoteEcranProgramme, AMessageIsAnAlertWithItsTitleAndOneButton)
{
    FMonde.Message(QStringLiteral("Ce nom est déjà dans la liste"), QStringLiteral("Modification impossible"));
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_EQ(FMessages.Messages[0].Message, QStringLiteral("Ce nom est déjà dans la liste"));
    EXPECT_EQ(FMessages.Messages[0].Titre, QStringLiteral("Modification impossible"));
    EXPECT_EQ(FMessages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(FMessages.Messages[0].Boutons, MDBOK);
}

} // namespace
} // namespace orv
