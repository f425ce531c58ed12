/*
 * Builds the base menus of a grid and runs the window of a tab group's expanded grid. Each request
 * turns what was clicked into a text and goes through MenuTrace, which replaces the one menu kept,
 * so a menu returned earlier must not be used after the next request. The tab group's menu gets a
 * second item that finds the group again and calls DevelopperOnglets. While that modal window is
 * open, a grid that asks to be rebuilt is covered by FermerSurModification.
 */
#include "controls/grillevue/FournisseurPopupGrilleStd.h"

#include "controls/grillevue/GrilleVueOnglets.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/Messages.h"
#include "controls/grillevue/NomClasse.h"
#include "controls/grillevue/OngletNonDeveloppable.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/menus/SXPopupMenu.h"
#include "core/trace/Trace.h"
#include "platform/rtl/Possede.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>

namespace orv {

using grillevue::NomClasse;

TFournisseurPopupGrille::TFournisseurPopupGrille(TCustomTraceur* ATraceur, TFabriqueGrilleDeveloppee AFabrique)
    : FTraceur(ATraceur), FFabrique(std::move(AFabrique))
{
}

TFournisseurPopupGrille::~TFournisseurPopupGrille()
{
    // In a destructor this call reaches this class's LibererMenu, not an override of a derived
    // class.
    LibererMenu();
}

Possede<TSXPopupMenu> TFournisseurPopupGrille::CreerMenu()
{
    return FairePossede<TSXPopupMenu>();
}

void TFournisseurPopupGrille::LibererMenu()
{
    FMenuEnCours.reset();
}

TSXPopupMenu* TFournisseurPopupGrille::NouveauMenu()
{
    // The old menu goes before CreerMenu runs, so the two do not exist at once.
    LibererMenu();
    FMenuEnCours = CreerMenu();
    return FMenuEnCours.get();
}

TSXPopupMenu* TFournisseurPopupGrille::MenuTrace(const QString& AClasseSender, const QString& AMessage)
{
    TSXPopupMenu* m = NouveauMenu();
    // Set after NouveauMenu has freed the previous menu, so the text always belongs to the menu
    // that can still be clicked.
    FMessageDebug = grillevue::MsgTraceDepuis(AMessage, AClasseSender);
    QAction* a = m->addAction(grillevue::MsgTracePourDebug());
    // The action belongs to the menu, which the supplier frees at the latest in its destructor, so
    // the captured this stays valid as long as the item.
    QObject::connect(a, &QAction::triggered, [this] {
        if (FTraceur)
            FTraceur->TracerChaine(FMessageDebug);
    });
    return m;
}

TSXPopupMenu* TFournisseurPopupGrille::GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule)
{
    return MenuTrace(NomClasse(*ASender), QStringLiteral("Cellule = ") + CelluleMasterEnTexte(ACellule));
}

TSXPopupMenu* TFournisseurPopupGrille::GetPopupOnglets(TSXGroupeOnglets* ASender)
{
    TSXPopupMenu* m = MenuTrace(NomClasse(*ASender), QStringLiteral("Groupe onglets = #%1").arg(ASender->NumeroGroupe()));
    AjouterItemDevelopperOnglets(m, grillevue::MsgDevelopperOnglets(), ASender);
    return m;
}

TSXPopupMenu* TFournisseurPopupGrille::GetPopupBlocs(TSXControleGrille* ASender, const TypeInfosBlocs& ASelection)
{
    QString t = QStringLiteral("Popup blocs sélectionnés : ");
    for (const TInfoBloc* b : ASelection)
        t += QStringLiteral("<cours %1 tranche %2>").arg(b->InfoCours->NumeroRef).arg(b->Tranche);
    return MenuTrace(NomClasse(*ASender), t);
}

TSXPopupMenu* TFournisseurPopupGrille::GetPopupGabaritDeplacement(TSXControleGrille* ASender)
{
    const TMarqueur* m = ASender->GrilleParente()->InfoGrille().InfoCommune()->MarqueurDeplacement();
    // Course 0 stands for no move marker, or a marker without a course.
    const uint32_t cours = m && m->InfoCours ? m->InfoCours->NumeroRef : 0;
    return MenuTrace(NomClasse(*ASender), QStringLiteral("GabaritDeplacement = cours %1").arg(cours));
}

void TFournisseurPopupGrille::AjouterItemDevelopperOnglets(TSXPopupMenu* AMenu, const QString& ATitre, TSXGroupeOnglets* AGroupe)
{
    QAction* a = AMenu->addAction(ATitre);
    // The grid may be destroyed and the group freed before the click: QPointer becomes null in the
    // first case, and the lookup by number finds nothing in the second.
    QPointer<TSXGrille> grille(AGroupe->GrilleParente());
    const uint64_t numero = AGroupe->Numero();
    QObject::connect(a, &QAction::triggered, [this, grille, numero] {
        if (!grille)
            return;
        if (auto* g = dynamic_cast<TSXGroupeOnglets*>(grille->ControleParNumero(numero)))
            DevelopperOnglets(g);
    });
}

Possede<QDialog> TFournisseurPopupGrille::CreerFicheDeveloppement()
{
    auto f = FairePossede<QDialog>(nullptr, Qt::Tool);
    f->setSizeGripEnabled(true);
    f->setWindowTitle(grillevue::MsgTitreFicheDeveloppement());
    // Room for the tabs side by side; the grid has no size of its own to ask for.
    f->resize(640, 480);
    return f;
}

void TFournisseurPopupGrille::DevelopperOnglets(TSXGroupeOnglets* AGroupe)
{
    // Owned by this call: every way out, an exception included, frees the window and the grid made
    // as its child.
    const Possede<QDialog> fiche = CreerFicheDeveloppement();
    TSXGrille* grille = nullptr;
    try {
        // Only EOngletNonDeveloppable is swallowed here; other exceptions pass to the caller.
        grille = FFabrique ? FFabrique(AGroupe, fiche.get()) : CreerGrilleVueOnglets(AGroupe, fiche.get(), true, nullptr);
    } catch (const EOngletNonDeveloppable&) {
        return;
    }
    if (!grille)
        return;
    // Must be set before exec, which returns only once the window is closed.
    grille->SurReconstruire = &TFournisseurPopupGrille::FermerSurModification;
    // The grid fills the window as it is resized.
    if (!fiche->layout()) {
        auto* l = new QVBoxLayout(fiche.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(grille);
    }
    fiche->exec();
}

void TFournisseurPopupGrille::FermerSurModification(TSXGrille* AGrille)
{
    QWidget* parent = AGrille->parentWidget();
    const QString nom = QStringLiteral("PanneauCoursModifie");
    // The object name marks a message already shown, so a second request adds no second label.
    if (!parent || parent->findChild<QLabel*>(nom, Qt::FindDirectChildrenOnly))
        return;
    auto* panneau = new QLabel(grillevue::MsgCoursModifie(), parent);
    panneau->setObjectName(nom);
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setFrameShape(QFrame::NoFrame);
    panneau->setAutoFillBackground(true);
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, parent->palette().color(QPalette::Window));
    panneau->setPalette(palette);
    if (parent->layout())
        parent->layout()->addWidget(panneau);
    else
        panneau->setGeometry(parent->rect());
    panneau->show();
    // Hidden, not deleted: the grid stays a child of the window and is freed with it.
    AGrille->hide();
}

} // namespace orv
