#pragma once
// For the program tests of a list screen made from the frame registry over the program's world:
// an answer to every in-place input of the list (the next text, then Return; once the texts are
// typed, the next inputs left or cancelled), the same answer for a world a test derives
// (SaisirDepuisFile), and the guard that
// lets the test's references to the frame go before the frame itself (a deferred deletion the
// direct one removes), even when an assertion ends the test early.
//
//   QTimer sonde;
//   test::RepondreSaisiesListe(sonde, {QStringLiteral("Salle A")});
//   test::TFinListeProgramme fin{cadre, {}};

#include "controls/listes/SaisieDynamique.h"
#include "controls/listes/TypesListe.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <memory>

namespace orv::test {

// What becomes of the inputs that open once every text is typed: left to the test, or cancelled
// with Escape.
enum class TSuiteSaisiesListe : uint8_t { Laisser, Annuler };

inline void RepondreSaisiesListe(QTimer& ASonde, QStringList ATextes,
                                 TSuiteSaisiesListe ASuite = TSuiteSaisiesListe::Laisser)
{
    ASonde.setInterval(5);
    QObject::connect(&ASonde, &QTimer::timeout, [ATextes, ASuite]() mutable {
        auto* e = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
        // An input is running while its editor is named (a list never shown has it hidden); a new
        // input starts with no end-of-input flag, and the key sent below sets one at once.
        if (!e || IndicateursSaisieDynamique() != 0)
            return;
        if (ATextes.isEmpty()) {
            if (ASuite == TSuiteSaisiesListe::Annuler)
                QTest::keyClick(e, Qt::Key_Escape);
            return;
        }
        // The line and text fields of the lists: what they hold is replaced.
        if (auto* ligne = qobject_cast<QLineEdit*>(e))
            ligne->selectAll();
        else if (auto* texte = qobject_cast<QPlainTextEdit*>(e))
            texte->selectAll();
        QTest::keyClicks(e, ATextes.takeFirst());
        QTest::keyClick(e, Qt::Key_Return);
    });
    ASonde.start();
}

// A world's in-place input answered from a queue, for the worlds a test derives: the next text,
// validated with Return; false once the queue is empty.
inline bool SaisirDepuisFile(std::deque<QString>& AFile, TypeToucheDeValidation& ATouche, QString& ATexte)
{
    ATouche = TypeToucheDeValidation::tvRetour;
    if (AFile.empty())
        return false;
    ATexte = AFile.front();
    AFile.pop_front();
    return true;
}

struct TFinListeProgramme
{
    std::unique_ptr<QWidget>& Cadre;
    IPtr<IAffichageListeOV> Garde;
    ~TFinListeProgramme()
    {
        ReinitialiserInfosListes();
        Garde = nullptr;
        Cadre.reset();
    }
};

} // namespace orv::test
