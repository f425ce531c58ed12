/*
 * Saves and reloads the choices for a printed course in a TProprietes tree. Writing and reading go
 * through parallel tables that pair a key name with a member, so a key or member changed in one
 * table has to be changed in the other. Seven resources get a sub-tree with an "Actif" flag and a
 * one-byte "Rendu" set, nine further contents get a flag at the root, and the printing order is a
 * sub-tree of numbered integers.
 */
#include "printing/aides/RenduCoursOV.h"

#include "printing/options/ProprietesOptions.h"

#include "core/proprietes/Proprietes.h"

#include <QList>

#include <utility>

namespace orv {

namespace {

const QString CleOrdreContenu = QStringLiteral("OrdreContenu");

// Builds a dotted path into the sub-tree: "OrdreContenu" and 7 give "OrdreContenu.Elt_7".
QString CleElement(const QString& ANomProp, int APosition)
{
    return ANomProp + QStringLiteral(".Elt_") + QString::number(APosition);
}

void EcrireEnsembleRendu(TProprietes& AProps, const QString& ACle, uint8_t AValeur)
{
    AProps.AffecterSet(ACle, &AValeur, 1);
}

void LireEnsembleRendu(const TProprietes& AProps, const QString& ACle, uint8_t& AValeur)
{
    // A missing key leaves the caller's byte alone, so the member's default survives.
    if (AProps.ProprieteExiste(ACle))
        AValeur = AProps.GetAvecException(ACle).EnSet().Octets[0];
}

} // namespace

void TOrdresNodeTreeControlOV::EcrireProps(TProprietes& AProps, const QString& ANomProp) const
{
    // Returning before the removal below means an empty list also leaves an order already stored
    // under the key.
    if (NombreElements() == 0)
        return;
    // Entries of a longer saved list must not survive: LireProps compares counts, so an old Elt_16
    // beside sixteen new entries would get the whole order refused.
    AProps.Supprimer(ANomProp, false);
    CreerSousArbreImp(AProps, ANomProp);
    for (int i = 0; i < NombreElements(); ++i)
        EcrireOptionImp(AProps, CleElement(ANomProp, i), GetElement(i));
}

void TOrdresNodeTreeControlOV::LireProps(const TProprietes& AProps, const QString& ANomProp)
{
    if (!AProps.ProprieteExiste(ANomProp))
        return;
    const TProprietes* sousArbre = AProps.GetAvecException(ANomProp).EnProprietes();
    if (!sousArbre || sousArbre->NbProprietes() != NombreElements())
        return;
    // The values are gathered here and applied after the loop, so an entry found missing halfway
    // leaves the list unchanged.
    QList<int32_t> lus;
    for (int i = 0; i < NombreElements(); ++i) {
        const QString cle = CleElement(ANomProp, i);
        if (!AProps.ProprieteExiste(cle))
            return;
        lus.push_back(AProps.GetAvecException(cle).EnInteger());
    }
    for (int i = 0; i < lus.size(); ++i)
        SetElement(i, lus[i]);
}

TRenduCoursOV::TRenduCoursOV()
{
    // Position i starts with content value i; position 7, for instance, holds impContenuSalle.
    for (int i = 0; i < NombreContenusCours; ++i)
        OrdreContenu.SetElement(i, i);
}

void TRenduCoursOV::EcrireProps(TProprietes& AProps) const
{
    // The set byte is copied here, while the table of LireProps needs its address to fill it.
    const std::pair<const char*, std::pair<const TypeRenduInfoCours*, uint8_t>> ressources[] = {
        {"Matiere", {&Matiere, RenduMatiere}}, {"Enseignant", {&Enseignant, RenduProf}},
        {"Regroupement", {&Regroupement, RenduGroupe}}, {"Salle", {&Salle, RenduSalle}},
        {"Diplome", {&Diplome, RenduDiplome}}, {"Option", {&Option, RenduOption}}, {"TD", {&TD, RenduTD}}};
    for (const auto& [nom, rendu] : ressources) {
        const QString racine = QString::fromLatin1(nom);
        // The sub-tree comes first because both values are written to paths below it, such as
        // "Salle.Actif".
        CreerSousArbreImp(AProps, racine);
        EcrireOptionImp(AProps, racine + QStringLiteral(".Actif"), rendu.first->Actif);
        EcrireEnsembleRendu(AProps, racine + QStringLiteral(".Rendu"), rendu.second);
    }
    const std::pair<const char*, const TypeRenduInfoCours*> autres[] = {
        {"Site", &Site}, {"DateSeance", &DateSeance}, {"NumeroSeance", &NumeroSeance},
        {"Typologie", &Typologie}, {"Ponderation", &Ponderation}, {"Memo", &Memo},
        {"Effectif", &Effectif}, {"Duree", &Duree}, {"DureePonderee", &DureePonderee}};
    // These contents have no naming set, so the flag sits directly under the name, without
    // ".Actif".
    for (const auto& [nom, rendu] : autres)
        EcrireOptionImp(AProps, QString::fromLatin1(nom), rendu->Actif);
    OrdreContenu.EcrireProps(AProps, CleOrdreContenu);
}

void TRenduCoursOV::LireProps(const TProprietes& AProps)
{
    const std::pair<const char*, std::pair<TypeRenduInfoCours*, uint8_t*>> ressources[] = {
        {"Matiere", {&Matiere, &RenduMatiere}}, {"Enseignant", {&Enseignant, &RenduProf}},
        {"Regroupement", {&Regroupement, &RenduGroupe}}, {"Salle", {&Salle, &RenduSalle}},
        {"Diplome", {&Diplome, &RenduDiplome}}, {"Option", {&Option, &RenduOption}}, {"TD", {&TD, &RenduTD}}};
    for (const auto& [nom, rendu] : ressources) {
        const QString racine = QString::fromLatin1(nom);
        LireOptionImp(AProps, racine + QStringLiteral(".Actif"), rendu.first->Actif);
        LireEnsembleRendu(AProps, racine + QStringLiteral(".Rendu"), *rendu.second);
    }
    const std::pair<const char*, TypeRenduInfoCours*> autres[] = {
        {"Site", &Site}, {"DateSeance", &DateSeance}, {"NumeroSeance", &NumeroSeance},
        {"Typologie", &Typologie}, {"Ponderation", &Ponderation}, {"Memo", &Memo},
        {"Effectif", &Effectif}, {"Duree", &Duree}, {"DureePonderee", &DureePonderee}};
    for (const auto& [nom, rendu] : autres)
        LireOptionImp(AProps, QString::fromLatin1(nom), rendu->Actif);
    OrdreContenu.LireProps(AProps, CleOrdreContenu);
}

} // namespace orv
