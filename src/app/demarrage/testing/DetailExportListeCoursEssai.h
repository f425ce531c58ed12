#pragma once
// For the program tests and the screen tour over the course list's export status: no base here
// has a course exported to Lumerel, so one of the list's placed courses with its teacher and
// students is given the status "exported to OZM" through the program's status operation; the
// status column, hidden by default, is shown through the list's key button as a user shows it
// (moved to the front, so that it is in view); then the long click on the course's status icon
// is pressed, held until the box shows, read and released.
//
//   const uint32_t cours = test::CoursExportableDeTete(base, *liste.TableAffichage());
//   test::RendreExportableOZM(operations.Contexte(), cours);
//   if (test::AfficherColonneStatutExport(liste)) {
//       const test::TClicLongStatutExport clic = test::ClicLongSurStatutExport(liste, cours);
//       ... clic.Semaines, clic.Fermee
//   }
//
// Threads: the user-interface thread only.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "exchange/lumerel/AffichageDetailExportLumerel.h"
#include "exchange/lumerel/detail/CadreDetailCoursExportLUMEREL.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/dialogues/StatutExportLumerel.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/parametres/colonnes/FicheEditionDesListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv::test {

inline const QString KColonneStatutExport = QStringLiteral("ColCoursStatusExportLumerel");

// Selects the data row (from 1) of a skinned list as a click does. In code: the screen tour,
// built without the test gestures, shares this header; the program tests click the rows
// themselves (test::CliquerLigne).
inline void SelectionnerLigneListeEssai(TSXSkinListe& AListe, uint32_t ALigne)
{
    AListe.DeselectionnerLignes();
    AListe.AjouterSelection(ALigne);
    if (AListe.SurSelection)
        AListe.SurSelection(&AListe);
    QCoreApplication::processEvents();
}

// The first simple course among the list's first rows whose export nothing blocks and that
// needs its weeks detailed (placed, with its teacher and students); 0 when none.
inline uint32_t CoursExportableDeTete(TBaseXiOV& ABase, TAffichageListeCours& ATable)
{
    for (uint32_t rang = 1; rang <= std::min(ATable.NombreArticlesVisibles(), 20u); ++rang) {
        const uint32_t c = ATable.NumeroDuRang(rang);
        if (c == 0 || ABase.XiCours()->EstFils(c) || ABase.RequetesCours()->NombreFils(c) != 0)
            continue;
        const TypeInfosComplementairesLumerel infos = CalculerInfosComplementairesExportLumerel(ABase, c);
        if ((infos & KInfosLumerelBloquantes).EstVide() && !(infos & KInfosLumerelADetailler).EstVide())
            return c;
    }
    return 0;
}

// The program's status operation over the course of the context's sheet's base, its dialog
// answered "exported to OZM"; nothing without a sheet.
inline void RendreExportableOZM(TContexteOperationsCours AContexte, uint32_t ACours)
{
    if (AContexte.Fiche == nullptr)
        return;
    ModifierStatusExportLumerel(AContexte.Fiche->Base(), AContexte, {ACours}, true, [](TypeStatusExportationLumerel& AStatus) {
        AStatus = TypeStatusExportationLumerel::SLM_ExporterOZM;
        return true;
    });
}

// The list's key button opens its column settings: the status column passed to the shown ones,
// moved up as far as it goes, then "Fermer". False when the dialog did not show or did not offer
// the column.
inline bool AfficherColonneStatutExport(TFicheListeCours2& AListe)
{
    bool passee = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fiche = dynamic_cast<TFicheEditionDesListes*>(w);
            if (!fiche || !fiche->isVisible())
                continue;
            TSXSkinTransfert& transfert = *fiche->OzMSelectionColonnes;
            const std::vector<QString> disponibles = fiche->NomsOrigine();
            const auto it = std::find(disponibles.begin(), disponibles.end(), KColonneStatutExport);
            if (it != disponibles.end()) {
                SelectionnerLigneListeEssai(*transfert.FenetreOrigine(), uint32_t(it - disponibles.begin()) + 1);
                transfert.PasserSelectionVersDestination();
                for (int essai = 0; essai < 64; ++essai) {
                    const std::vector<QString> affichees = fiche->NomsDestination();
                    const auto ici = std::find(affichees.begin(), affichees.end(), KColonneStatutExport);
                    if (ici == affichees.end() || ici == affichees.begin())
                        break;
                    SelectionnerLigneListeEssai(*transfert.FenetreDestination(), uint32_t(ici - affichees.begin()) + 1);
                    transfert.MonterElement();
                    if (fiche->NomsDestination() == affichees)
                        break;
                }
                const std::vector<QString> affichees = fiche->NomsDestination();
                passee = std::find(affichees.begin(), affichees.end(), KColonneStatutExport) != affichees.end();
            }
            // Pressed, not clicked: the screen tour, built without the test libraries, runs
            // this step too.
            fiche->BtnFermer->ButtonClick();
            return;
        }
    });
    if (!AListe.Liste() || !AListe.Liste()->OnBoutonCleClick)
        return false;
    AListe.Liste()->OnBoutonCleClick(AListe.Liste());
    QCoreApplication::processEvents();
    return passee && AListe.Liste()->Liste()->ColonneAfficheeParNom(KColonneStatutExport);
}

// The shown box of a long click on a status icon; nullptr when none shows.
inline QWidget* BoiteInfosExportMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("BoiteInfosExportLumerel") && w->isVisible())
            return w;
    return nullptr;
}

// The detail frame the box holds. The frames carry no meta-object of their own, so the kind is
// told by the language, not by Qt's findChild.
inline TCadreDetailCoursExportLUMEREL* CadreDetailExportDe(QWidget& ABoite)
{
    for (QWidget* w : ABoite.findChildren<QWidget*>())
        if (auto* c = dynamic_cast<TCadreDetailCoursExportLUMEREL*>(w))
            return c;
    return nullptr;
}

struct TClicLongStatutExport
{
    // The status cell was in view and the press on its icon armed the box.
    bool CelluleEnVue = false;
    bool Armee = false;
    bool Montree = false;
    // The frame shows whole in the box, at least at the size of its list.
    bool CadreEntier = false;
    // The weeks of the frame's rows in their order; empty without a frame.
    std::vector<uint32_t> Semaines;
    // After the release.
    bool Fermee = false;
};

// The course selected in the list, the button pressed on its status icon and held until the
// box shows; AVoir reads the shown box before the release.
template <class TVoir>
TClicLongStatutExport ClicLongSurStatutExport(TFicheListeCours2& AListe, uint32_t ACours, const TVoir& AVoir)
{
    TClicLongStatutExport r;
    TAffichageListeCours* table = AListe.TableAffichage();
    if (!table)
        return r;
    TOzMStringList& grille = *AListe.Liste()->Liste();
    SelectionnerLigneListeEssai(*AListe.Liste(), table->RangDuNumero(ACours));
    const int32_t position = grille.PositionAfficheeColonne(grille.NumeroColonneParNom(KColonneStatutExport));
    const int32_t ligne = int32_t(table->RangDuNumero(ACours)) + grille.FixedRows() - 1;
    const QRect cellule = position > 0 ? grille.CellRect(position - 1, ligne) : QRect();
    r.CelluleEnVue = !cellule.isEmpty();
    if (!r.CelluleEnVue)
        return r;
    // The icon sits at the right end of the cell.
    AListe.ListeCoursMouseDown(cellule.right() - 1, cellule.center().y());
    r.Armee = AListe.InfosExportArmees();
    AListe.AfficherInfosExportLumerel();
    if (QWidget* boite = BoiteInfosExportMontree()) {
        r.Montree = true;
        if (TCadreDetailCoursExportLUMEREL* cadre = CadreDetailExportDe(*boite)) {
            for (uint32_t l = 0; l < cadre->Table().NombreLignes(); ++l)
                r.Semaines.push_back(cadre->Table().Ligne(l).NumeroSemaine);
            const QSize liste(cadre->FListeCours->LargeurTotale(), cadre->FListeCours->HauteurTotale());
            r.CadreEntier = cadre->width() >= liste.width() && cadre->height() >= liste.height()
                            && boite->rect().contains(QRect(cadre->mapTo(boite, QPoint()), cadre->size()));
        }
        AVoir(*boite);
    }
    (void)AListe.ListeCoursMouseUp(ligne, false);
    QCoreApplication::processEvents();
    r.Fermee = BoiteInfosExportMontree() == nullptr;
    return r;
}

inline TClicLongStatutExport ClicLongSurStatutExport(TFicheListeCours2& AListe, uint32_t ACours)
{
    return ClicLongSurStatutExport(AListe, ACours, [](QWidget&) {});
}

} // namespace orv::test
