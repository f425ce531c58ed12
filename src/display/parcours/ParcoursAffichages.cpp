#include "display/parcours/ParcoursAffichages.h"

#include "display/arbre/ArbreAffichage.h"

#include <set>
#include <utility>

namespace orv {

namespace {

bool Accessible(const TObjetAffichage* AObjet)
{
    return AObjet && AObjet->Actif && AObjet->Visible;
}

// Walks the children of ACollection that the filter's level ANiveau lets through.
void Parcourir(const TCollectionAffichage* ACollection, const QStringList& AFiltre, int ANiveau,
               QStringList& AAdresses, int AProfondeurFeuille)
{
    if (!ACollection)
        return;
    const QString voulu = ANiveau < AFiltre.size() ? AFiltre.at(ANiveau).toUpper() : QString();
    for (int i = 0; i < ACollection->Nombre(); ++i) {
        const TObjetAffichage* objet = ACollection->Objet(i);
        if (!Accessible(objet))
            continue;
        if (!voulu.isEmpty() && objet->ID().toUpper() != voulu)
            continue;
        const TCollectionAffichage* fils = objet->CollectionAffichageFils();
        const bool sansFils = !fils || fils->Nombre() == 0;
        if (sansFils || ANiveau + 1 >= AProfondeurFeuille)
            AAdresses << objet->IDComplet();
        else
            Parcourir(fils, AFiltre, ANiveau + 1, AAdresses, AProfondeurFeuille);
        if (!voulu.isEmpty())
            break;
    }
}

} // namespace

QString TexteAdresseParDefaut()
{
    return QStringLiteral("Saisir une adresse d'affichage");
}

QStringList ListerAdressesAffichage(const TGroupesDeTravail& ARacine, const QString& AFiltre)
{
    QStringList filtre;
    if (!AFiltre.trimmed().isEmpty())
        filtre = TCollectionAffichage::SplitAdresse(AFiltre.trimmed()).value_or(QStringList());
    QStringList adresses;
    // Work groups, tabs, displays and child displays: four levels at most.
    Parcourir(&ARacine, filtre, 0, adresses, 4);
    return adresses;
}

QStringList PermuterAdresses(const QStringList& AAdresses)
{
    QStringList liste;
    std::set<std::pair<int, int>> paires;
    for (int i = 0; i < AAdresses.size(); ++i) {
        liste << AAdresses.at(i);
        for (int j = 0; j < AAdresses.size(); ++j) {
            if (j == i || !paires.insert({std::min(i, j), std::max(i, j)}).second)
                continue;
            liste << AAdresses.at(j) << AAdresses.at(i);
        }
    }
    return liste;
}

std::vector<EnumResolution> OrdonnerResolutions(bool A1024, bool A1280, bool A1600, bool APleinEcran)
{
    std::vector<EnumResolution> resultat;
    if (A1024)
        resultat.push_back(EnumResolution::ER_1024);
    if (A1600)
        resultat.push_back(EnumResolution::ER_1600);
    if (APleinEcran)
        resultat.push_back(EnumResolution::ER_PLEINECRAN);
    if (A1280 || resultat.empty())
        resultat.insert(resultat.begin(), EnumResolution::ER_1280);
    return resultat;
}

std::vector<EnumEtape> OrdonnerEtapes(bool ASans, bool AMono, bool AMulti)
{
    std::vector<EnumEtape> resultat;
    if (AMono)
        resultat.push_back(EnumEtape::ET_MONOSELECTION);
    if (AMulti)
        resultat.push_back(EnumEtape::ET_MULTISELECTION);
    if (ASans || resultat.empty())
        resultat.insert(resultat.begin(), EnumEtape::ET_NOSELECTION);
    return resultat;
}

QString NomResolution(EnumResolution AResolution)
{
    switch (AResolution) {
    case EnumResolution::ER_1024:
        return QStringLiteral("1024");
    case EnumResolution::ER_1280:
        return QStringLiteral("1280");
    case EnumResolution::ER_1600:
        return QStringLiteral("1600");
    case EnumResolution::ER_PLEINECRAN:
        break;
    }
    return {};
}

QString NomEtape(EnumEtape AEtape)
{
    switch (AEtape) {
    case EnumEtape::ET_NOSELECTION:
        return QStringLiteral("ET_NOSELECTION");
    case EnumEtape::ET_MONOSELECTION:
        return QStringLiteral("ET_MONOSELECTION");
    case EnumEtape::ET_MULTISELECTION:
        return QStringLiteral("ET_MULTISELECTION");
    }
    return {};
}

std::optional<std::pair<int, int>> TailleResolution(EnumResolution AResolution)
{
    switch (AResolution) {
    case EnumResolution::ER_1024:
        return std::pair{1024, 768};
    case EnumResolution::ER_1280:
        return std::pair{1280, 1024};
    case EnumResolution::ER_1600:
        return std::pair{1600, 1200};
    case EnumResolution::ER_PLEINECRAN:
        break;
    }
    return std::nullopt;
}

bool TAttenteSaisie::AAnnuler(bool ASaisieEnCours, int64_t AInstantMs)
{
    if (!ASaisieEnCours) {
        FDepuis = -1;
        return false;
    }
    if (FDepuis < 0)
        FDepuis = AInstantMs;
    if (AInstantMs - FDepuis < FAttenteMs)
        return false;
    FDepuis = -1;
    return true;
}

} // namespace orv
