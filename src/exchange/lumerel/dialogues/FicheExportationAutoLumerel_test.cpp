// The dialog of the automatic export to Lumerel, offscreen on its real controls: the folder and
// hosted modes, a school already hosted kept from setting a folder, an active export without
// destination kept open, an inactive hosted export clearing the number, the moment and the
// groups as chosen, the timed moment kept. The dialog is on show; its boxes and radios are
// clicked and its fields typed into, as a user does.

#include "exchange/lumerel/dialogues/FicheExportationAutoLumerel.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

using namespace orv;

namespace {

using M = TypeFrequenceImportExport;
using G = TypeGestionGroupeExportVersLumerel;

class FicheExportationAutoLumerel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        ASSERT_TRUE(QDir().mkpath(FDossier.filePath(QStringLiteral("base"))));
        ASSERT_TRUE(QDir().mkpath(FDossier.filePath(QStringLiteral("lumerel"))));
        FFiche.SetDossierBase(FDossier.filePath(QStringLiteral("base")));
        FFiche.show();
    }
    TParametresExportAutoLumerel Reglages(bool AActif, M AFrequence, G AGroupes, const QString& ADossier) const
    {
        TParametresExportAutoLumerel p;
        p.Actif = AActif;
        p.Frequence = AFrequence;
        p.GestionGroupe = AGroupes;
        p.Repertoire = ADossier.isEmpty() ? QString() : FDossier.filePath(ADossier) + QLatin1Char('/');
        p.Heure = 0.5;
        p.Intervalle = 4;
        return p;
    }

    QTemporaryDir FDossier;
    test::TEnregistreurMessages FMessages;
    TFicheExportationAutoLumerel FFiche;
};

TEST_F(FicheExportationAutoLumerel, TheFolderModeValidatesTheChoicesIntoTheSettings)
{
    FFiche.SetParametres(Reglages(true, M::FE_Fermeture, G::GGEP_ConservationDansListeGroupe, QStringLiteral("lumerel")));
    EXPECT_TRUE(FFiche.pnlRepertoire->isVisibleTo(&FFiche));
    EXPECT_FALSE(FFiche.pnlNumHeberge->isVisibleTo(&FFiche));
    EXPECT_TRUE(FFiche.EditChemin1Etab->isVisibleTo(&FFiche));
    EXPECT_FALSE(FFiche.Label4->isVisibleTo(&FFiche));
    EXPECT_TRUE(FFiche.RadioFermeture->Checked());
    EXPECT_TRUE(FFiche.RadioConserver->Checked());
    EXPECT_TRUE(FFiche.RadioSave->isEnabled());

    test::CocherCase(*FFiche.RadioSave, true);
    test::CocherCase(*FFiche.RadioSupprimer, true);
    EXPECT_FALSE(FFiche.RadioFermeture->Checked());
    EXPECT_FALSE(FFiche.RadioConserver->Checked());
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    const TParametresExportAutoLumerel& p = FFiche.Parametres();
    EXPECT_TRUE(p.Actif);
    EXPECT_EQ(p.Frequence, M::FE_Enregistrement);
    EXPECT_EQ(p.GestionGroupe, G::GGEP_Suppression);
    EXPECT_EQ(p.Repertoire, FDossier.filePath(QStringLiteral("lumerel")) + QLatin1Char('/'));
    EXPECT_EQ(p.Intervalle, 4);
    EXPECT_DOUBLE_EQ(double(p.Heure), 0.5);
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

TEST_F(FicheExportationAutoLumerel, AMissingFolderKeepsAnActiveExportOpenAndAnInactiveOneAsItWas)
{
    const TParametresExportAutoLumerel stockes = Reglages(true, M::FE_Enregistrement, G::GGEP_Suppression, QString());
    FFiche.SetParametres(stockes);
    // A folder that is not there shows as the base's.
    EXPECT_EQ(QDir::fromNativeSeparators(FFiche.EditChemin1Etab->text()),
              FDossier.filePath(QStringLiteral("base")) + QLatin1Char('/'));
    // The folder gone since it was browsed to (the field is read-only to the user).
    FFiche.EditChemin1Etab->setText(FDossier.filePath(QStringLiteral("absent")));
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), 0);
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_TRUE(FMessages.Messages[0].Message.contains(QStringLiteral("absent")));

    FMessages.Messages.clear();
    test::CocherCase(*FFiche.CheckBoxActiver, false);
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    EXPECT_TRUE(FMessages.Messages.isEmpty());
    EXPECT_TRUE(FFiche.Parametres().Actif) << "the settings it had";
    EXPECT_EQ(FFiche.Parametres().Repertoire, stockes.Repertoire);
}

TEST_F(FicheExportationAutoLumerel, AHostingNumberHidesTheFolderAndSaysWhy)
{
    FFiche.SetNumeroHebergement(QStringLiteral("h42"));
    FFiche.SetParametres(Reglages(false, M::FE_Fermeture, G::GGEP_Suppression, QStringLiteral("lumerel")));
    EXPECT_TRUE(FFiche.Label4->isVisibleTo(&FFiche));
    EXPECT_FALSE(FFiche.EditChemin1Etab->isVisibleTo(&FFiche));
    EXPECT_FALSE(FFiche.ParcourirOne->isVisibleTo(&FFiche));
    EXPECT_FALSE(FFiche.LabelCheminPrincipal->isVisibleTo(&FFiche));
    EXPECT_TRUE(FFiche.Label4->text().contains(QStringLiteral("Vous exportez déjà vers un serveur hébergé")));
    EXPECT_TRUE(FFiche.Label4->text().contains(QStringLiteral("\"Fichier > Vers LUMEREL HEBERGE > Export automatisé\"")));
    // Off, the moment is not offered.
    EXPECT_FALSE(FFiche.RadioSave->isEnabled());
}

TEST_F(FicheExportationAutoLumerel, TheHostedModeAsksForTheNumberAndClearsItWhenTurnedOff)
{
    FFiche.SetModeHeberge(true);
    FFiche.SetNumeroHebergement(QStringLiteral("h42"));
    FFiche.SetParametres(Reglages(true, M::FE_Enregistrement, G::GGEP_ConservationDansListeGroupe, QString()));
    EXPECT_TRUE(FFiche.pnlNumHeberge->isVisibleTo(&FFiche));
    EXPECT_FALSE(FFiche.pnlRepertoire->isVisibleTo(&FFiche));
    EXPECT_EQ(FFiche.EdtNumHeberge->text(), QStringLiteral("h42"));
    EXPECT_EQ(FFiche.EdtNumHeberge->maxLength(), 12);

    // Active without a number: the dialog stays, without a message.
    test::TaperDansLaZone(*FFiche.EdtNumHeberge, QString());
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), 0);
    EXPECT_TRUE(FMessages.Messages.isEmpty());

    test::TaperDansLaZone(*FFiche.EdtNumHeberge, QStringLiteral("h77"));
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    EXPECT_EQ(FFiche.NumeroHebergementSaisi(), QStringLiteral("h77"));
    EXPECT_TRUE(FFiche.Parametres().Actif);
    EXPECT_TRUE(FFiche.Parametres().Repertoire.isEmpty());

    // Opened again and turned off: the number is cleared.
    FFiche.show();
    test::CocherCase(*FFiche.CheckBoxActiver, false);
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    EXPECT_TRUE(FFiche.NumeroHebergementSaisi().isEmpty());
    EXPECT_FALSE(FFiche.Parametres().Actif);
}

TEST_F(FicheExportationAutoLumerel, ATimedMomentIsKeptAndAnInactiveExportShowsClosing)
{
    FFiche.SetParametres(Reglages(false, M::FE_HeureFixe, G::GGEP_Suppression, QStringLiteral("lumerel")));
    // Neither offered moment matches: closing is shown.
    EXPECT_TRUE(FFiche.RadioFermeture->Checked());

    FFiche.SetParametres(Reglages(true, M::FE_IntervalleRegulier, G::GGEP_Suppression, QStringLiteral("lumerel")));
    EXPECT_FALSE(FFiche.RadioFermeture->Checked());
    EXPECT_FALSE(FFiche.RadioSave->Checked());
    FFiche.Valider();
    EXPECT_EQ(FFiche.ResultatModal(), mrOk);
    EXPECT_EQ(FFiche.Parametres().Frequence, M::FE_IntervalleRegulier);
}

} // namespace
