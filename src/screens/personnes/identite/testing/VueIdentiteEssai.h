#pragma once
// For the tests of the identity views (a student's, teachers'): the fixture that builds the view
// over its recording world at the first call of Vue(), shows it at the size given and frees it
// after the test, and the checks both views pass alike through their telephone and e-mail panels.
//
//   class IdentiteEleve : public test::TVueIdentiteEssai<TFicheAffichageInfosEleveIdent, test::MondeIdentiteEleveEssai>
//   {
//   protected:
//       IdentiteEleve() : TVueIdentiteEssai({650, 420}) {}
//       void Actualiser() override { Vue().ActualiserAffichageInfosEleveIdent(false); }
//   };

#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/testing/SaisieIdentiteEssai.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace orv::test {

template <class TVue, class TMonde>
class TVueIdentiteEssai : public ::testing::Test
{
protected:
    explicit TVueIdentiteEssai(QSize ATaille) : FTaille(ATaille) {}
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    TVue& Vue()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TVue>(nullptr, Monde);
            Fiche->resize(FTaille);
            Fiche->show();
        }
        return *Fiche;
    }
    // The view shown anew over the world's current selection.
    virtual void Actualiser() = 0;

    // The SMS button of the mobile row over the one person APersonne, the SMS command applying
    // or not (ADisponible); null when a user cannot click it.
    TSXFlatBoutonImage* BoutonSMSDe(uint32_t APersonne, bool ADisponible)
    {
        Monde.SMSDisponible = ADisponible;
        Monde.Selection = {APersonne};
        Vue();
        Actualiser();
        return BoutonSMSCliquable(*Fiche->PanelTelephone);
    }

    // ANom, too long for ALabel, given to the one person APersonne shown (AChamp, the name in the
    // world's record): the label cuts it with "...", the full name given as the label's hint.
    void VerifierNomCoupe(uint32_t APersonne, QString& AChamp, const QString& ANom, QLabel* TVue::*ALabel)
    {
        AChamp = ANom;
        Monde.Selection = {APersonne};
        const QLabel& label = *(Vue().*ALabel);
        EXPECT_TRUE(label.text().endsWith(QStringLiteral("...")));
        EXPECT_TRUE(label.toolTip().contains(ANom));
    }

    // The e-mail panel accepts no sending of its own: its request goes to the world's e-mail of
    // the list, unless it only ended an in-place input.
    void VerifierDemandeEmail()
    {
        ASSERT_TRUE(Vue().PanelEmail->SurEnvoieEMail);
        Fiche->PanelEmail->SurEnvoieEMail(*Fiche->PanelEmail);
        EXPECT_EQ(Monde.Journal, std::vector<QString>{QStringLiteral("EnvoyerEmail")});

        Monde.Journal.clear();
        Monde.SaisieDynamiqueOuverte = true;
        Fiche->PanelEmail->SurEnvoieEMail(*Fiche->PanelEmail);
        EXPECT_TRUE(Monde.Journal.empty());
    }

    TMonde Monde;
    QPointer<TVue> Fiche;

private:
    QSize FTaille;
};

} // namespace orv::test
