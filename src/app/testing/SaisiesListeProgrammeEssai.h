#pragma once
// For the program tests of a list screen made from the frame registry over the program's world:
// an answer to every in-place input of the list (the next text, then Return; once the texts are
// typed, the next inputs left or cancelled), the same answer for a world a test derives
// (SaisirDepuisFile), the guard that lets the test's references to the frame go before the frame
// itself (a deferred deletion the direct one removes), even when an assertion ends the test
// early, the list frame the program registered under a screen's class name made, laid out and
// filled, and the texts typed on its creation row or in one of its cells.
//
//   Possede<QWidget> cadre;
//   test::TFinListeProgramme fin{cadre, {}};
//   auto* fiche = test::ListeProgrammeMontree<TFicheListeSalle>(ecran, cadre, fin, TypeGenreListe::GL_Salle);
//   const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneSalle::ColSalleNom);
//   test::SaisirSurLigneDeCreation(*fiche, {{colNom, QStringLiteral("Salle A")}});

#include "controls/listes/SaisieDynamique.h"
#include "controls/listes/TypesListe.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

class TImplFrameAffichageListe;

} // namespace orv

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
    Possede<QWidget>& Cadre;
    IPtr<IAffichageListeOV> Garde;
    ~TFinListeProgramme()
    {
        ReinitialiserInfosListes();
        Garde = nullptr;
        Cadre.reset();
    }
};

// The frame the program registered under that class name, made on AEcran; null when none is.
QWidget* CreerCadreProgramme(const char* ANomClasse, QWidget& AEcran);
// The list frame laid out over AEcran, shown, initialised and filled; AFin keeps it as the
// display of the selection entry of AGenre.
void MontrerListeProgramme(QWidget& AEcran, TImplFrameAffichageListe& AListe, TFinListeProgramme& AFin,
                           TypeGenreListe AGenre);

// The list frame of class F the program registered, shown as MontrerListeProgramme shows it;
// null when the registry made another frame (the placeholder of a screen not built).
template <class F>
F* ListeProgrammeMontree(QWidget& AEcran, Possede<QWidget>& ACadre, TFinListeProgramme& AFin,
                         TypeGenreListe AGenre)
{
    ACadre.reset(CreerCadreProgramme(F::NomClasse, AEcran));
    auto* fiche = dynamic_cast<F*>(ACadre.get());
    if (fiche)
        MontrerListeProgramme(AEcran, *fiche, AFin, AGenre);
    return fiche;
}

// The place among the list's columns of the column of that kind; -1 when the list shows none.
template <class F, class C>
int32_t ColonneAfficheeDe(F& AFiche, C AGenre)
{
    for (int32_t c = 0; c < AFiche.Liste()->Liste()->ColCount(); ++c)
        if (auto* col = AFiche.ColonneAffichee(c); col && col->Genre() == AGenre)
            return c;
    return -1;
}

// Types the texts on the creation row, one column after the other, as the list runs its inputs;
// ASuite says what becomes of the inputs that open once a column's text is typed.
template <class F>
void SaisirSurLigneDeCreation(F& AFiche, const std::vector<std::pair<int32_t, QString>>& ASaisies,
                              TSuiteSaisiesListe ASuite = TSuiteSaisiesListe::Laisser)
{
    auto& grille = *AFiche.Liste()->Liste();
    for (const auto& [colonne, texte] : ASaisies) {
        QTimer sonde;
        RepondreSaisiesListe(sonde, {texte}, ASuite);
        grille.ModeState = AvecCreation;
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = true;
        AFiche.ColonneAffichee(colonne)->AppliquerProcedureEdition(colonne, grille.FixedRows() - 1, touche, continuer);
        grille.ModeState = 0;
    }
}

// Pastes the text on the creation row's cell of that column as a user does: the text put on the
// clipboard, the row's input opened, Ctrl+V in its visible editor, then Return; the inputs that
// open after it are typed from ASuivants, then cancelled; the clipboard is emptied at the end.
// AColle receives what the editor held before Return.
template <class F>
void CollerSurLigneDeCreation(F& AFiche, int32_t AColonne, const QString& ATexte, QString& AColle,
                              QStringList ASuivants = {})
{
    QApplication::clipboard()->setText(ATexte);
    auto& grille = *AFiche.Liste()->Liste();
    QTimer sonde;
    sonde.setInterval(5);
    bool colle = false;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        auto* e = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
        if (!e || !e->isVisible() || IndicateursSaisieDynamique() != 0)
            return;
        if (colle) {
            if (ASuivants.isEmpty()) {
                QTest::keyClick(e, Qt::Key_Escape);
                return;
            }
            if (auto* ligne = qobject_cast<QLineEdit*>(e))
                ligne->selectAll();
            QTest::keyClicks(e, ASuivants.takeFirst());
            QTest::keyClick(e, Qt::Key_Return);
            return;
        }
        colle = true;
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        if (auto* ligne = qobject_cast<QLineEdit*>(e))
            AColle = ligne->text();
        else if (auto* texte = qobject_cast<QPlainTextEdit*>(e))
            AColle = texte->toPlainText();
        QTest::keyClick(e, Qt::Key_Return);
    });
    sonde.start();
    grille.ModeState = AvecCreation;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = true;
    AFiche.ColonneAffichee(AColonne)->AppliquerProcedureEdition(AColonne, grille.FixedRows() - 1, touche, continuer);
    grille.ModeState = 0;
    // The clipboard is the process's: the next test finds it empty.
    QApplication::clipboard()->clear();
}

// Types the text in the cell of that column on the list's line of that rank (1 for the first
// line under the fixed rows), as the list runs the input.
template <class F>
void SaisirDansCellule(F& AFiche, int32_t AColonne, uint32_t ARang, const QString& ATexte)
{
    QTimer sonde;
    RepondreSaisiesListe(sonde, {ATexte});
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = false;
    AFiche.ColonneAffichee(AColonne)->AppliquerProcedureEdition(
        AColonne, int32_t(ARang) + AFiche.Liste()->Liste()->FixedRows() - 1, touche, continuer);
}

} // namespace orv::test
