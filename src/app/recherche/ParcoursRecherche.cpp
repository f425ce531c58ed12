#include "app/recherche/ParcoursRecherche.h"

#include "app/recherche/MotifsRecherche.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace orv {

namespace {

QDir DossierDuChemin(const QString& AChemin)
{
    return QDir(AChemin.isEmpty() ? QDir::rootPath() : AChemin);
}

} // namespace

void TParcoursRecherche::AjouterSousDossiers(const QString& AChemin, QStringList& AListe) const
{
    const QFileInfoList dossiers =
        DossierDuChemin(AChemin).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                                                   QDir::NoSymLinks,
                                               QDir::NoSort);
    for (const QFileInfo& dossier : dossiers)
        AListe.append(AChemin + QLatin1Char('/') + dossier.fileName());
}

void TParcoursRecherche::RechercheOV(const QString& AChemin)
{
    if (Motifs.isEmpty())
        return;
    for (const QString& motif : Motifs) {
        const QRegularExpression expression = ExpressionMotif(motif);
        const QFileInfoList entrees = DossierDuChemin(AChemin).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo& entree : entrees) {
            if (entree.fileName().isEmpty() || !expression.match(entree.fileName()).hasMatch())
                continue;
            ++CompteurFichiersTrouves;
            if (SurEntree)
                SurEntree(AChemin, entree);
        }
        ++CompteurDossiersScannes;
        if (SurDossierCherche)
            SurDossierCherche();
    }
}

bool TParcoursRecherche::ParcourirNiveau(const QStringList& ASource, QStringList& ACible)
{
    ACible.clear();
    for (const QString& dossier : ASource) {
        if (AvantDossier)
            AvantDossier();
        if (Arret)
            return false;
        AjouterSousDossiers(dossier, ACible);
        RechercheOV(dossier);
    }
    return true;
}

bool TParcoursRecherche::RechercheGenerale(const QString& ALecteur)
{
    CompteurFichiersTrouves = 0;
    CompteurDossiersScannes = 0;
    FList1.clear();
    FList2.clear();
    AjouterSousDossiers(ALecteur, FList1);
    RechercheOV(ALecteur);
    // The two lists take turns: the folders of one level in one, their sub-folders in the other.
    while (!FList1.isEmpty()) {
        if (!ParcourirNiveau(FList1, FList2))
            return true;
        FList1.clear();
        if (FList2.isEmpty())
            break;
        if (!ParcourirNiveau(FList2, FList1))
            return true;
    }
    return false;
}

} // namespace orv
