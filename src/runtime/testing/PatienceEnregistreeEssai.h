#pragma once
// A caller's waiting box as the tests see it: it records its text, runs the work inside it and
// records "fin" when the work ends, even when the work raises, so a test checks that the work ran
// inside the box and that the box closed with it.
//
//   QStringList boites;
//   DetecterElevesEnCommun(..., test::PatienceEnregistree(boites));
//   EXPECT_EQ(boites, (QStringList{texte, QStringLiteral("fin")}));

#include "runtime/application/AvecPatience.h"

#include <QStringList>

namespace orv::test {

inline TAvecPatience PatienceEnregistree(QStringList& ABoites)
{
    return [&ABoites](const QString& ATexte, const std::function<void()>& ATravail) {
        ABoites << ATexte;
        struct TFin
        {
            QStringList& Boites;
            ~TFin() { Boites << QStringLiteral("fin"); }
        } fin{ABoites};
        ATravail();
    };
}

} // namespace orv::test
