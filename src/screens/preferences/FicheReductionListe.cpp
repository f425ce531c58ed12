/*
 * Shows the groups and users in a list with a tick for each mark, and passes the user's choices to
 * a world object that keeps them. FTable is a snapshot of that world: Remplir reloads it, and the
 * columns read it whenever a cell is painted. A click on a row goes to the world first and the
 * snapshot is then reloaded, so the screen follows what the world answers. The radio buttons only
 * set a flag there; the destructor makes the lists follow it. Rows count from 0 in the list and
 * from 1 in the table, hence the + 1 at each access.
 */
#include "screens/preferences/FicheReductionListe.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/preferences/MondeReductionListe.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

// The two columns of the list: "1" the green tick of a marked row, "2" the name.
class TInfoColonneReductionListe : public TInfoColonneOVClientGraphique
{
public:
    // The column keeps a reference to the frame and copies no data, so a reloaded table needs only
    // a repaint. The frame must exist for as long as cells are drawn.
    TInfoColonneReductionListe(const QString& ANom, int32_t ALargeur, const TFicheReductionListe& AFiche)
        : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche)
    {
        // Cells are not edited in place; a mark changes through the selection of its row.
        Editable = false;
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        // Without a string list or its canvas there is nothing to draw on, so the cell is skipped.
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        // Paired with RestituerParametresCellule at the end; an early return added between the two
        // would skip that second step.
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        canevas->CouleurPinceau = 0x00FFFFFF;
        canevas->CouleurPolice = 0x00000000;
        // List row 0 is table row 1. The mark is read at paint time, so it is as fresh as the last
        // Remplir.
        if (Nom == u"1")
            DessinerCocheVerte(*canevas, cellule, FFiche.Table().Ligne(uint32_t(ARow + 1)).EstInteressant);
        else
            AfficherChaine(*canevas, cellule, false, FFiche.TexteNom(ARow), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        RestituerParametresCellule(ARect, cellule);
    }

private:
    const TFicheReductionListe& FFiche;
};

QLabel* CreerLibelle(QWidget* AParent, QVBoxLayout* ADisposition, const char* ANom, const char16_t* ACle,
                     const QString& ADefaut)
{
    // The parent owns the label, so the pointer returned must not be deleted by the caller.
    auto* l = FairePossede<QLabel>(TxtOuDefaut(ACle, ADefaut), AParent).release();
    l->setObjectName(QLatin1String(ANom));
    l->setWordWrap(true);
    ADisposition->addWidget(l);
    return l;
}

} // namespace

TFicheReductionListe::TFicheReductionListe(QWidget* AProprietaire, IMondeReductionListe& AMonde)
    : TSXSkinFrame(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    GBReductionListe = FairePossede<QGroupBox>(
        TxtOuDefaut(u"EcrParametrePreferenceDonneesFiltrageDonnees", QStringLiteral("Filtrage des données")), this).release();
    GBReductionListe->setObjectName(QStringLiteral("GBReductionListe"));
    disposition->addWidget(GBReductionListe);
    auto* groupe = FairePossede<QVBoxLayout>(GBReductionListe).release();
    CBAfficherSeulement = FairePossede<TSXSkinRadioButton>(GBReductionListe).release();
    CBAfficherSeulement->setObjectName(QStringLiteral("CBAfficherSeulement"));
    CBAfficherSeulement->SetCaption(TxtOuDefaut(u"EcrParametrePreferenceDonneesActiverFiltrageDonnees2",
                                                QStringLiteral("Afficher seulement les données des groupes et utilisateurs cochés")));
    CBAfficherTout = FairePossede<TSXSkinRadioButton>(GBReductionListe).release();
    CBAfficherTout->setObjectName(QStringLiteral("CBAfficherTout"));
    CBAfficherTout->SetCaption(TxtOuDefaut(u"EcrParametrePreferenceDonneesActiverFiltrageDonnees3",
                                           QStringLiteral("Afficher toutes les données")));
    for (TSXSkinRadioButton* r : {CBAfficherSeulement, CBAfficherTout}) {
        r->setMinimumHeight(19);
        groupe->addWidget(r);
        // Both buttons share one handler, which looks at the state of the buttons and not at which
        // one was clicked.
        r->OnClick = [this](TSXCustomCBRB&) { CBRessourcesVisualisablesClick(); };
    }
    // Both states come from the same flag, one inverted, so exactly one button starts checked.
    CBAfficherSeulement->InitialiserChecked(FMonde.FiltrageDonneesActif());
    CBAfficherTout->InitialiserChecked(!FMonde.FiltrageDonneesActif());
    LabelCommentaireFiltrage = CreerLibelle(GBReductionListe, groupe, "LabelCommentaireFiltrage",
                                            u"EcrParametrePreferenceDonneesCommentaireFiltrageDonnees",
                                            QStringLiteral("Cochez les groupes et les utilisateurs dont les données vous intéressent."));
    CreerLibelle(GBReductionListe, groupe, "Label1", u"EcrParametrePreferenceDonneesCommentaireFiltrageDonnees4",
                 QStringLiteral("La visibilité de chaque donnée reste modifiable depuis les listes."));
    LabelCommentaireFiltrage2 = CreerLibelle(GBReductionListe, groupe, "LabelCommentaireFiltrage2",
                                             u"EcrParametrePreferenceDonneesCommentaireFiltrageDonnees2",
                                             QStringLiteral("Données créées par :"));
    ListeGroupesUtilisateurs = FairePossede<TSXSkinListe>(GBReductionListe).release();
    ListeGroupesUtilisateurs->setObjectName(QStringLiteral("ListeGroupesUtilisateurs"));
    ListeGroupesUtilisateurs->SetFixedRows(0);
    ListeGroupesUtilisateurs->SetScrollBars(TScrollStyle::ssVertical);
    // The columns are handed over without release(): unlike the widgets, they are given no Qt
    // parent to own them.
    ListeGroupesUtilisateurs->AjouterColonne(FairePossede<TInfoColonneReductionListe>(QStringLiteral("1"), 30, *this));
    ListeGroupesUtilisateurs->AjouterColonne(FairePossede<TInfoColonneReductionListe>(QStringLiteral("2"), 240, *this));
    ListeGroupesUtilisateurs->setMinimumSize(290, 160);
    // The selection can be empty, so the first selected row is read only when there is one.
    // Selected entries are numbered from 1, while the row number passed on counts from 0.
    ListeGroupesUtilisateurs->SurSelection = [this](TSXSkinListe* AListe) {
        if (AListe->NombreLignesSelectionnees() >= 1)
            ListeGroupesUtilisateursSurSelection(int32_t(AListe->LigneSelectionnee(1)));
    };
    groupe->addWidget(ListeGroupesUtilisateurs);
    LabelAffichagePersonnalise = CreerLibelle(GBReductionListe, groupe, "LabelAffichagePersonnalise",
                                              u"EcrParametrePreferenceDonneesAfichagePersonnalise",
                                              QStringLiteral("* : affichage personnalisé"));
    // Has to come after the list and the note are created, since it uses both.
    Remplir();
}

TFicheReductionListe::~TFicheReductionListe()
{
    // The flag may have been switched several times while the frame was open; applying it here
    // does the work on the lists once, with the final value. It is applied even if nothing was
    // changed.
    FMonde.AppliquerFiltrageDonnees();
}

void TFicheReductionListe::Remplir()
{
    // The table is reloaded before the list is sized, so the row count matches the rows that the
    // columns will read.
    FTable.Remplir(FMonde);
    ListeGroupesUtilisateurs->InitialiserNombreLignes(int32_t(FTable.Nombre()), 2);
    // An inverted mark leaves the number of rows as it was, so a repaint is asked for explicitly.
    ListeGroupesUtilisateurs->Liste()->update();
    LabelAffichagePersonnalise->setVisible(FTable.AuMoinsUnAffichagePersonnalise());
}

QString TFicheReductionListe::TexteNom(int32_t ALigne) const
{
    const TypeAffPreferenceVisibilite l = FTable.Ligne(uint32_t(ALigne + 1));
    // A personalised row named "Admin" reads "Admin *"; the star exists only in the displayed
    // text, not in the table.
    return l.EstPersonalise ? l.Nom + QStringLiteral(" *") : l.Nom;
}

void TFicheReductionListe::CBRessourcesVisualisablesClick()
{
    // Reading one button is enough because the two are opposites: checked means filtering on,
    // unchecked means all data are shown.
    FMonde.SetFiltrageDonneesActif(CBAfficherSeulement->Checked());
}

void TFicheReductionListe::ListeGroupesUtilisateursSurSelection(int32_t ALigne)
{
    // The negative test comes first because -1 converted to unsigned would become 4294967295. An
    // out-of-range row is ignored, which also covers an empty table.
    if (ALigne < 0 || uint32_t(ALigne) >= FTable.Nombre())
        return;
    // A copy, so the row's former mark remains available after the world has changed and until the
    // table is reloaded.
    const TypeAffPreferenceVisibilite l = FTable.Ligne(uint32_t(ALigne + 1));
    // When the world does not invert the mark, the data and the list are left as they are.
    if (!FMonde.InverserInteret(l.Genre, l.Ident))
        return;
    // A row that was of interest hides their data; the other shows them.
    FMonde.AppliquerVisibiliteDonnees(l.Genre, l.Ident, !l.EstInteressant);
    // Reloads everything, not just the clicked row, since the personalised stars and the note
    // below the list may change too.
    Remplir();
}

} // namespace orv
