#pragma once
// For the tests of the boxes: each test starts with a recording message hook, an empty queue
// of waiting boxes, no form assistant registered, and Arial drawn as DejaVu Sans (the
// reference pictures' font).

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/dialogues/SXCustomMessage.h"
#include "controls/formes/MonsieurFiche.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QList>
#include <QStringList>

#include <algorithm>

#include <memory>

namespace orv::test {

class BoitesMessagesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSize(9);
        QApplication::setFont(police);
        QApplication::setStyle(QStringLiteral("Fusion"));
        TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
        TSXCustomMessage::LibererMessagesEnAttente();
        FEnregistreur = FairePossede<TEnregistreurMessages>();
    }
    void TearDown() override
    {
        FEnregistreur.reset();
        TSXCustomMessage::LibererMessagesEnAttente();
        TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
        HookOzmMessage() = {};
        HookOzmMessageAvecDelai() = {};
    }

    Possede<TEnregistreurMessages> FEnregistreur;
};

// The captions of a box's shown buttons, from left to right.
inline QStringList TitresBoutonsDeGaucheADroite(const TSXCustomBoiteDeDialogue& ABoite)
{
    QList<TSXbsSkinButton*> boutons;
    for (int r = 1; r < NombreBoutonsDialogue; ++r)
        if (TSXbsSkinButton* b = ABoite.Bouton(BoutonDeRang(r)))
            boutons.append(b);
    std::sort(boutons.begin(), boutons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList titres;
    for (TSXbsSkinButton* b : boutons)
        titres << b->Caption();
    return titres;
}

} // namespace orv::test
