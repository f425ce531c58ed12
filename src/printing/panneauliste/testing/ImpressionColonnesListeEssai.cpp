/*
 * Prints a list's columns through the real columns panel and page, and reads the printed table
 * back for comparison. ImprimerColonnesListe lays out the panel, notes the printed columns and
 * runs the print on a recording target. LirePremierePage then builds the expected table from the
 * list, and uses its texts to find the printed ones on the first page.
 */
#include "printing/panneauliste/testing/ImpressionColonnesListeEssai.h"

#include "core/objet/ObjetInterfacable.h"
#include "presentation/cellules/ColonnesListeImprimee.h"
#include "printing/panneauliste/GestionnaireColonnesListe.h"
#include "printing/panneauliste/ImprimableColonnesListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/testing/RapportEssai.h"

#include <QApplication>
#include <QSet>

#include <algorithm>
#include <utility>

namespace orv::test {

TImpressionColonnesListe ImprimerColonnesListe(const IColonnesListeImprimee& AColonnes)
{
    TImpressionColonnesListe r;
    TSXSkinListeParametrable panneau;
    panneau.SetNombreLignesTitre(1);
    panneau.SetHauteurLigneListe(24);
    panneau.SetNombreTris(0);
    panneau.resize(509, 200);
    const IPtr<TGestionnaireColonnesListe> gestionnaire = CreerPartage<TGestionnaireColonnesListe>(AColonnes, panneau);
    panneau.SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(gestionnaire.get()));
    panneau.FinChargement();
    panneau.SetLargeurPageMM(190);
    panneau.show();
    QApplication::processEvents();
    // The columns are defined once the page width is known, so their widths have a scale to
    // convert to pixels.
    gestionnaire->DefinirContenuColonnes();
    for (int32_t p = 1; p <= panneau.NbColVisibleImpression(); ++p) {
        QString nom;
        panneau.NomColonneAffichee(p, nom);
        r.Colonnes.append(nom);
        r.Largeurs.push_back(panneau.LargeurImpressionColonne(p));
    }
    TRapportEssai e;
    e.Rapport.CreerImprimable<TImprimableColonnesListe>(AColonnes, panneau);
    e.Cible.Lancer();
    r.Pages = e.Cible.Pages;
    // The manager was built on this panel and the panel refers to it in turn. The panel lets go of
    // it before both are destroyed.
    panneau.SetGestionnaireColonnes({});
    return r;
}

std::vector<QStringList> TableauImprime(const TPageEnregistree& APage, const QStringList& AUnivers)
{
    // Each text at the middle of its line's height: the cells of a row share it, whatever the size
    // their text was printed at.
    struct TPlace
    {
        int32_t Milieu;
        int32_t X;
        int32_t DemiHauteur;
        QString Texte;
    };
    std::vector<TPlace> places;
    // The set removes repeated texts: searching the page twice for the same one would enter each
    // of its places twice.
    for (const QString& texte : QSet<QString>(AUnivers.begin(), AUnivers.end()))
        for (const TOpTexte& op : OperationsTexte(APage, texte))
            places.push_back({op.Origine.y() + op.HauteurCellule / 2, op.Origine.x(), op.HauteurCellule / 2, texte});
    std::sort(places.begin(), places.end(), [](const TPlace& A, const TPlace& B) {
        return A.Milieu != B.Milieu ? A.Milieu < B.Milieu : A.X < B.X;
    });
    std::vector<QStringList> tableau;
    std::vector<std::pair<int32_t, QString>> ligne;
    int32_t milieu = 0;
    const auto finir = [&] {
        if (ligne.empty())
            return;
        // The places came sorted by middle first, so texts of one line with slightly different
        // middles may be out of order from left to right.
        std::sort(ligne.begin(), ligne.end());
        QStringList textes;
        for (const auto& [x, texte] : ligne)
            textes.append(texte);
        tableau.push_back(textes);
        ligne.clear();
    };
    for (const TPlace& p : places) {
        // The distance is measured from the first text of the line, not the previous one. With
        // that middle at 100 and a half height of 10, a text at 110 joins the line and one at 111
        // starts the next.
        if (!ligne.empty() && p.Milieu - milieu > p.DemiHauteur)
            finir();
        if (ligne.empty())
            milieu = p.Milieu;
        ligne.emplace_back(p.X, p.Texte);
    }
    finir();
    return tableau;
}

std::vector<QStringList> TableauAttendu(const IColonnesListeImprimee& AColonnes, const QStringList& AColonnesImprimees)
{
    std::vector<QStringList> tableau(1);
    for (const QString& nom : AColonnesImprimees)
        tableau[0].append(AColonnes.TitreColonne(nom));
    // Rows are numbered from 1, and the titles already hold the table's first line.
    for (int32_t rang = 1; size_t(rang) <= AColonnes.NombreLignes(); ++rang) {
        QStringList ligne;
        for (const QString& nom : AColonnesImprimees)
            if (const QString texte = AColonnes.TexteCellule(nom, rang); !texte.isEmpty())
                ligne.append(texte);
        if (!ligne.isEmpty())
            tableau.push_back(ligne);
    }
    return tableau;
}

TTablesImprimees LirePremierePage(const TImpressionColonnesListe& AImpression, const IColonnesListeImprimee& AColonnes)
{
    TTablesImprimees r;
    r.Attendu = TableauAttendu(AColonnes, AImpression.Colonnes);
    QStringList univers;
    for (const QStringList& ligne : r.Attendu)
        univers.append(ligne);
    // A print without pages leaves Imprime empty, while Attendu still has its titles line, so the
    // two differ.
    if (!AImpression.Pages.empty())
        r.Imprime = TableauImprime(AImpression.Pages[0], univers);
    return r;
}

} // namespace orv::test
