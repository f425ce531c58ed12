// Reference pictures of the form furniture (the committed PNGs under references/): a settings
// form with two group boxes, section titles, a page control in the program's tab look and a
// splitter under the pointer; the rubric form's outline; each with and without skin data.
// ORV_REFERENCES=ecrire writes them again for review.

#include "controls/mobilier/SXSkinForm.h"
#include "controls/mobilier/SXSkinFormRubrique.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPuceTitre.h"
#include "controls/mobilier/SXSkinSplitter.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QPainter>

#include <memory>

namespace orv {
namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

class ReferencesMobilier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerSkinEssai(FSkin));
    }

    static QString Nom(const QString& ABase, const TSXbsSkinData* ASkin)
    {
        return ABase + (ASkin ? QStringLiteral("_skin") : QStringLiteral("_sans_skin"));
    }

    TSXbsSkinData FSkin;
};

// A settings form: two framed groups with a section title and two boxes each, a page control
// below them, a splitter between the groups with the pointer over its handle.
Possede<TSXSkinForm> FormeParametres(TSXbsSkinData* ASkin)
{
    auto fiche = FairePossede<TSXSkinForm>();
    fiche->resize(420, 300);
    auto* separateur = test::CreerEnfant<TSXSkinSplitter>(Qt::Horizontal, fiche.get());
    separateur->setGeometry(8, 8, 404, 150);
    separateur->setHandleWidth(6);
    for (const char* titre : {"Affichage", "Impression"}) {
        auto* boite = test::CreerEnfant<TSXSkinGroupBox>(separateur);
        boite->SetCaption(QString::fromLatin1(titre));
        auto* puce = test::CreerEnfant<TSXSkinPuceTitre>(boite);
        puce->SetCaption(QStringLiteral("Options"));
        puce->setGeometry(boite->contentsRect().left(), boite->contentsRect().top(), 170, 20);
        for (int i = 0; i < 2; ++i) {
            auto* caseACocher = test::CreerEnfant<QCheckBox>(boite);
            caseACocher->setText(QStringLiteral("Choix %1").arg(i + 1));
            caseACocher->setGeometry(14, 60 + 24 * i, 150, 20);
        }
    }
    separateur->setSizes({199, 199});
    auto* pages = test::CreerEnfant<TSXbsSkinPageControl>(fiche.get());
    pages->setGeometry(8, 166, 404, 126);
    for (const char* onglet : {"Général", "Couleurs", "Polices"}) {
        auto* feuille = test::CreerEnfant<TSXbsSkinTabSheet>();
        pages->addTab(feuille, QString::fromUtf8(onglet));
        test::CreerEnfant<QCheckBox>(feuille)->setText(QStringLiteral("Activer"));
    }
    if (ASkin)
        fiche->SetSXSkinData(ASkin);
    fiche->show();
    QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(separateur->handle(1), &entree);
    return fiche;
}

TEST_F(ReferencesMobilier, FicheDeParametres)
{
    for (TSXbsSkinData* skin : {static_cast<TSXbsSkinData*>(nullptr), &FSkin}) {
        const Possede<TSXSkinForm> fiche = FormeParametres(skin);
        EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), DossierReferences,
                                                Nom(QStringLiteral("parametres"), skin)));
    }
}

TEST_F(ReferencesMobilier, ContourDeLaFicheRubrique)
{
    for (TSXbsSkinData* skin : {static_cast<TSXbsSkinData*>(nullptr), &FSkin}) {
        TSXSkinFormRubrique fiche;
        fiche.AvecContour = true;
        fiche.resize(300, 200);
        if (skin)
            fiche.SetSXSkinData(skin);
        const QImage image = fiche.grab().toImage();
        // The outline as the window shows it: outside the region, white.
        QImage decoupe(image.size(), QImage::Format_RGB32);
        decoupe.fill(Qt::white);
        QPainter p(&decoupe);
        p.setClipRegion(fiche.mask());
        p.drawImage(0, 0, image);
        p.end();
        EXPECT_TRUE(test::ComparerAvecReference(decoupe, DossierReferences, Nom(QStringLiteral("rubrique"), skin)));
    }
}

} // namespace
} // namespace orv
