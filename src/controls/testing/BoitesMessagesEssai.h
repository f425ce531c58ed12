#pragma once
// For the tests of the boxes: each test starts with a recording message hook, an empty queue
// of waiting boxes, no form assistant registered, and Arial drawn as DejaVu Sans (the
// reference pictures' font).

#include "controls/dialogues/SXCustomMessage.h"
#include "controls/formes/MonsieurFiche.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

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
        FEnregistreur = std::make_unique<TEnregistreurMessages>();
    }
    void TearDown() override
    {
        FEnregistreur.reset();
        TSXCustomMessage::LibererMessagesEnAttente();
        TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
        HookOzmMessage() = {};
        HookOzmMessageAvecDelai() = {};
    }

    std::unique_ptr<TEnregistreurMessages> FEnregistreur;
};

} // namespace orv::test
